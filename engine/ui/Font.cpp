/*
 * Opens font faces with FreeType, draws glyphs into one shared atlas texture and lays texts out as
 * quads with coordinates into it. Place decodes a text, measures it, breaks it into lines and asks
 * Faces for each glyph's picture; Faces keeps characters, advances and pictures in maps, so a
 * glyph is normally loaded once for each size. A full atlas is started over, which drops its
 * pictures and raises the generation, and each layout records the generation its coordinates
 * belong to. ApplyAtlas has to follow the layouts, so that new pictures are applied to the
 * texture.
 */
#include "engine/ui/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/ui/Utf8.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace Engine
{

namespace
{
constexpr int FirstAtlasSize = 1024;
// Growth stops here: a full atlas of this size starts over at the same size, and a picture that
// cannot fit in it with its padding is not drawn.
constexpr int LargestAtlasSize = 2048;
/// Clear pixels round each picture, so that filtering never draws in a neighbour.
constexpr int GlyphPadding = 1;
/// FreeType measures in 64ths of a pixel.
constexpr FT_Pos OneSixtyFourth = 64;
constexpr char32_t Space = ' ';
/// Light hinting keeps the glyphs' shapes and lines their stems up with pixels; outlines only, so that advances and
/// pictures come from the same shapes.
constexpr FT_Int32 GlyphLoading = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

// The order is the priority: a later face serves only characters that the earlier ones lack. A
// null data path means that only the system path is tried.
constexpr FontFaceFile DefaultFaces[] = {
    {"fonts/LeagueSpartan-ExtraBold.otf", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf"},
    // Five megabytes for the few Chinese texts: read where its package puts it rather than carried.
    {nullptr, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

/// A character as one face draws it.
struct FaceGlyph
{
    int face = 0;
    FT_UInt index = 0;
};

/// One picture of the atlas: a glyph's fill, or its outline of one width, at one pixel size.
struct GlyphKey
{
    int face = 0;
    FT_UInt index = 0;
    int pixelSize = 0;
    FT_Pos outline = 0; ///< 64ths of a pixel; 0 for the fill.

    bool operator==(const GlyphKey&) const = default;
};

// Mixes the same four fields that equality compares, so equal keys hash alike. The arithmetic is
// unsigned, so overflow simply wraps.
struct GlyphKeyHash
{
    std::size_t operator()(const GlyphKey& key) const
    {
        std::uint64_t hash = static_cast<std::uint64_t>(key.face);
        hash = hash * 1000003u + key.index;
        hash = hash * 1000003u + static_cast<std::uint64_t>(key.pixelSize);
        hash = hash * 1000003u + static_cast<std::uint64_t>(key.outline);
        return static_cast<std::size_t>(hash);
    }
};

/// Where a picture lies in the atlas, and how it sits on the pen: `left` pixels right of it and `top` rows
/// above the baseline. An empty one (a space) has no size.
struct AtlasGlyph
{
    // The lower left corner of the picture itself, inside its padding, in atlas pixels.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

/// The lines of a text: characters [begin, end) are drawn, `width` leaves out trailing spaces.
struct Line
{
    // A newline lies between one line's end and the next one's begin; at a wrap the next line
    // begins where this one ends.
    std::size_t begin = 0;
    std::size_t end = 0;
    FT_Pos width = 0;
};

bool IsSpace(char32_t character)
{
    return character == Space || character == '\t' || character == 0x3000;
}

/// Chinese, Japanese and Korean text may break between any two of its characters.
bool BreaksAnywhere(char32_t character)
{
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xAC00 && character <= 0xD7AF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

/// Characters that take no room and draw nothing.
bool IsControl(char32_t character)
{
    return character < Space && character != '\t';
}

// Adding half a pixel before the shift rounds to the nearest pixel, halves upward: 95 gives 127 >>
// 6 = 1, and 96 gives 128 >> 6 = 2.
int RoundToPixel(FT_Pos value)
{
    return static_cast<int>((value + OneSixtyFourth / 2) >> 6);
}
} // namespace

// The FreeType objects of a font together with its caches and atlas. A face has one current size
// and one glyph slot, so UseSize must come before each scaled load, and a loaded glyph must be
// used before the same face loads another.
struct Font::Faces
{
    // The stroker and the faces belong to the library and go before it. The null checks let a set
    // that Open gave up on halfway be destroyed too.
    ~Faces()
    {
        if (stroker)
            FT_Stroker_Done(stroker);
        for (FT_Face face : faces)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<FT_Face> faces;
    std::vector<int> sizes; ///< The pixel size each face is set to.
    int missingFace = 0;    ///< The first face whose missing-glyph box shows: League Spartan's is empty.

    std::unordered_map<char32_t, FaceGlyph> characters;
    std::unordered_map<GlyphKey, FT_Pos, GlyphKeyHash> advances;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> pictures;

    std::shared_ptr<Texture> atlas;
    int atlasSize = 0;
    int penX = 0;
    int penY = 0;
    int rowHeight = 0;
    std::uint64_t generation = 0;
    bool atlasChanged = false;

    void UseSize(int face, int pixelSize)
    {
        auto index = static_cast<std::size_t>(face);
        // `sizes` mirrors what FreeType has set, so a size must be changed only through here; a
        // change made elsewhere would leave this check wrong.
        if (sizes[index] == pixelSize)
            return;
        // A width of 0 tells FreeType to use the height for both.
        FT_Set_Pixel_Sizes(faces[index], 0, static_cast<FT_UInt>(pixelSize));
        sizes[index] = pixelSize;
    }

    FaceGlyph Resolve(char32_t character)
    {
        if (const auto found = characters.find(character); found != characters.end())
            return found->second;
        // Glyph 0 is a face's missing-glyph picture, so a character that no face has shows
        // missingFace's box. This result is kept as well, so the faces are not searched again for
        // it.
        FaceGlyph glyph{missingFace, 0};
        for (std::size_t face = 0; face < faces.size(); ++face)
        {
            if (const FT_UInt index = FT_Get_Char_Index(faces[face], character))
            {
                glyph = {static_cast<int>(face), index};
                break;
            }
        }
        characters.emplace(character, glyph);
        return glyph;
    }

    FT_Pos Advance(FaceGlyph glyph, int pixelSize)
    {
        // The outline is left at 0: an outlined text advances like a plain one, which keeps
        // outline and fill on the same pen positions.
        const GlyphKey key{glyph.face, glyph.index, pixelSize, 0};
        if (const auto found = advances.find(key); found != advances.end())
            return found->second;
        UseSize(glyph.face, pixelSize);
        const FT_Face face = faces[static_cast<std::size_t>(glyph.face)];
        // In 64ths of a pixel. A glyph that cannot be loaded takes no room, and that 0 is kept
        // like any other advance.
        const FT_Pos advance = FT_Load_Glyph(face, glyph.index, GlyphLoading) == 0 ? face->glyph->advance.x : 0;
        advances.emplace(key, advance);
        return advance;
    }

    FT_Pos Kerning(FaceGlyph left, FaceGlyph right, int pixelSize)
    {
        // Glyph indexes mean something only within their own face, so a pair from two faces has no
        // kerning.
        if (left.face != right.face)
            return 0;
        const FT_Face face = faces[static_cast<std::size_t>(left.face)];
        if (!FT_HAS_KERNING(face))
            return 0;
        UseSize(left.face, pixelSize);
        FT_Vector kerning{};
        if (FT_Get_Kerning(face, left.index, right.index, FT_KERNING_DEFAULT, &kerning) != 0)
            return 0;
        return kerning.x;
    }

    void StartAtlas(int size)
    {
        // The old texture is replaced, not cleared; whoever still shares it keeps it alive.
        atlas = Texture::Create(size, size, TextureFormat::RGBA32, false, true);
        atlas->name = "Glyph atlas";
        atlas->filterMode = FilterMode::Bilinear;
        atlas->wrapMode = TextureWrapMode::Clamp;
        // White everywhere, so that filtering at a picture's edge blends toward white and never darkens it.
        atlas->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(size) * size, Color32{255, 255, 255, 0}));
        atlasSize = size;
        penX = 0;
        penY = 0;
        rowHeight = 0;
        // The stored positions belong to the old texture. Characters and advances do not depend on
        // the atlas, so they stay.
        pictures.clear();
        ++generation;
        atlasChanged = true;
    }

    /// Finds room for a picture, growing the atlas or starting it over when it is full.
    std::optional<std::pair<int, int>> Allocate(int width, int height)
    {
        // Padding goes on both sides: a picture of 20 by 30 takes up 22 by 32.
        const int paddedWidth = width + 2 * GlyphPadding;
        const int paddedHeight = height + 2 * GlyphPadding;
        // This also ends the recursion below: what passes here fits into an empty atlas of the
        // largest size.
        if (paddedWidth > LargestAtlasSize || paddedHeight > LargestAtlasSize)
            return std::nullopt;
        // Pictures fill a row from left to right. When the next one does not fit, a new row starts
        // above the tallest picture of this one.
        if (penX + paddedWidth > atlasSize)
        {
            penY += rowHeight;
            penX = 0;
            rowHeight = 0;
        }
        if (penY + paddedHeight > atlasSize)
        {
            // Even a growing atlas starts empty: 1024 becomes 2048, and 2048 stays 2048. Nothing
            // is copied over; a dropped picture is drawn again when next asked for.
            StartAtlas(std::min(atlasSize * 2, LargestAtlasSize));
            return Allocate(width, height);
        }
        const std::pair<int, int> at{penX + GlyphPadding, penY + GlyphPadding};
        penX += paddedWidth;
        rowHeight = std::max(rowHeight, paddedHeight);
        return at;
    }

    /// Copies FreeType's coverage into the atlas, the picture's top row highest.
    void Write(const FT_Bitmap& bitmap, int x, int y)
    {
        const int width = static_cast<int>(bitmap.width);
        const int height = static_cast<int>(bitmap.rows);
        std::vector<Color> block(static_cast<std::size_t>(width) * height);
        for (int row = 0; row < height; ++row)
        {
            // A positive pitch means that the top row comes first in memory, while the block
            // starts with the lowest, so the rows are flipped: of 3 rows, row 0 reads source row
            // 2. A negative pitch already has the lowest first.
            const int sourceRow = bitmap.pitch >= 0 ? height - 1 - row : row;
            // Rows are stepped by the pitch, since it may be longer than the width; only the block
            // is packed tightly.
            const unsigned char* source =
                bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(bitmap.pitch);
            for (int column = 0; column < width; ++column)
            {
                const float coverage = static_cast<float>(source[column]) / 255;
                // Coverage goes into alpha alone, and the colour stays white like the clear pixels
                // around it.
                block[static_cast<std::size_t>(row) * width + column] = {1, 1, 1, coverage};
            }
        }
        atlas->SetPixelBlock(x, y, width, height, block);
        atlasChanged = true;
    }

    AtlasGlyph Store(const GlyphKey& key, const FT_Bitmap& bitmap, int left, int top)
    {
        AtlasGlyph picture;
        picture.left = left;
        picture.top = top;
        // Write reads one byte a pixel, so only gray bitmaps are taken. An empty bitmap, such as a
        // space's, keeps a size of 0 and is later skipped.
        if (bitmap.width > 0 && bitmap.rows > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
        {
            // When the atlas starts over to make room, this picture is the first of the new one.
            if (const auto at = Allocate(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)))
            {
                picture.x = at->first;
                picture.y = at->second;
                picture.width = static_cast<int>(bitmap.width);
                picture.height = static_cast<int>(bitmap.rows);
                Write(bitmap, picture.x, picture.y);
            }
        }
        // Entered only after Allocate, which may start the atlas over and clear this map. A
        // picture that found no room is entered too, without a size.
        pictures[key] = picture;
        return picture;
    }

    AtlasGlyph Picture(FaceGlyph glyph, int pixelSize, FT_Pos outline)
    {
        const GlyphKey key{glyph.face, glyph.index, pixelSize, outline};
        if (const auto found = pictures.find(key); found != pictures.end())
            return found->second;
        UseSize(glyph.face, pixelSize);
        const FT_Face face = faces[static_cast<std::size_t>(glyph.face)];
        // Failures are kept as empty pictures, so a glyph that cannot be drawn is not tried again
        // until the atlas starts over.
        if (FT_Load_Glyph(face, glyph.index, GlyphLoading) != 0)
            return pictures[key] = {};
        if (outline == 0)
        {
            if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
                return pictures[key] = {};
            return Store(key, face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
        }

        // A copy apart from the face's slot, owned by this method and freed at its end.
        FT_Glyph stroked = nullptr;
        if (FT_Get_Glyph(face->glyph, &stroked) != 0)
            return pictures[key] = {};
        AtlasGlyph picture;
        // The stroker's radius is the outline's width in 64ths, so the border reaches that far
        // beyond the shape.
        FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border only: the glyph's own shape filled out by the outline's width.
        if (stroked->format == FT_GLYPH_FORMAT_OUTLINE && FT_Glyph_StrokeBorder(&stroked, stroker, false, true) == 0 &&
            FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        {
            // Both calls above were told to destroy their input, so `stroked` now names the bitmap
            // glyph, and the single FT_Done_Glyph below frees whichever glyph it holds.
            const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(stroked);
            picture = Store(key, bitmapGlyph->bitmap, bitmapGlyph->left, bitmapGlyph->top);
        }
        else
        {
            pictures[key] = picture;
        }
        FT_Done_Glyph(stroked);
        return picture;
    }
};

namespace
{
/// A text measured at one pixel size: each character's face and the pen's advance to it from the one before.
struct Measured
{
    // Both lists have one entry for each character, control characters included, so one index
    // serves the text and both lists.
    std::vector<FaceGlyph> glyphs;
    std::vector<FT_Pos> advances;
};

struct LineMetrics
{
    float ascender = 0;   ///< Pixels above the baseline.
    float descender = 0;  ///< Pixels below it, negative.
    float lineHeight = 0; ///< From one baseline to the next.

    float BlockHeight(std::size_t lineCount) const
    {
        // The first line takes its ascender and descender, and each further line one line height:
        // 12, -4 and 20 with three lines give 16 + 40 = 56. The count must be at least 1, because
        // the subtraction is unsigned.
        return ascender - descender + static_cast<float>(lineCount - 1) * lineHeight;
    }
};

// `tried` is kept apart from the font, so that a failed opening is remembered as well and not
// repeated on each call.
struct FontState
{
    std::shared_ptr<Font> font;
    bool tried = false;
};

PerRun<FontState> sDefaultFont;

// Fills each line until a visible character would cross the width, then goes back to the last
// allowed break. `x` is the width of the current line so far, and `lastBreak` the index where a
// next line may begin. With advances of 10 and a width of 35, "ab cd" overflows at c and breaks at
// index 3, giving a first line of width 20.
std::vector<Line> BreakLines(const std::vector<char32_t>& characters, const Measured& measured, FT_Pos maxWidth,
                             bool wrap)
{
    const auto trimmedWidth = [&](std::size_t begin, std::size_t end)
    {
        // Trailing spaces are left out, so that centred and right-aligned lines are placed by what
        // is visible.
        while (end > begin && IsSpace(characters[end - 1]))
            --end;
        FT_Pos width = 0;
        for (std::size_t i = begin; i < end; ++i)
            width += measured.advances[i];
        return width;
    };

    constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastBreak = None;
    FT_Pos x = 0;
    for (std::size_t i = 0; i < characters.size(); ++i)
    {
        const char32_t character = characters[i];
        if (character == '\n')
        {
            // The newline belongs to neither line. A newline at the very end leaves an empty last
            // line: "a" and a newline give [0, 1) and [2, 2).
            lines.push_back({begin, i, trimmedWidth(begin, i)});
            begin = i + 1;
            lastBreak = None;
            x = 0;
            continue;
        }
        // Set before the overflow check, so that such a character can itself begin the next line
        // when it does not fit.
        if (BreaksAnywhere(character))
            lastBreak = i;
        // Spaces may run past the edge without a wrap. Requiring i > begin leaves at least one
        // character on a line, so even a box narrower than one character makes progress.
        if (wrap && !IsSpace(character) && i > begin && x + measured.advances[i] > maxWidth)
        {
            // Break at the last opportunity on the line; a word wider than the line breaks where it overflows.
            const std::size_t next = lastBreak != None && lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, next, trimmedWidth(begin, next)});
            begin = next;
            while (begin < i && IsSpace(characters[begin]))
                ++begin;
            lastBreak = None;
            x = 0;
            // The characters since the break have moved to the new line, so its width is summed
            // again from them.
            for (std::size_t j = begin; j < i; ++j)
                x += measured.advances[j];
        }
        x += measured.advances[i];
        if (IsSpace(character) || BreaksAnywhere(character))
            lastBreak = i + 1;
    }
    // Added unconditionally, so even an empty text has one line, which BlockHeight and the last
    // caret rely on.
    lines.push_back({begin, characters.size(), trimmedWidth(begin, characters.size())});
    return lines;
}
} // namespace

Font::Font(std::unique_ptr<Faces> faces) : faces(std::move(faces)) {}

// Defined here, where Faces is complete, because the unique_ptr has to destroy it.
Font::~Font() = default;

std::span<const FontFaceFile> Font::DefaultFaceFiles()
{
    return DefaultFaces;
}

std::shared_ptr<Font> Font::Default()
{
    FontState& state = *sDefaultFont;
    if (state.tried)
        return state.font;
    state.tried = true;
    std::vector<std::filesystem::path> files;
    for (const FontFaceFile& file : DefaultFaces)
    {
        // The file among the assets is preferred; without one, the system path is used, and
        // whether that can be read shows only in Open.
        const auto inData =
            file.dataPath && Assets::Exists(file.dataPath) ? Assets::Resolve(file.dataPath) : std::nullopt;
        files.push_back(inData ? *inData : std::filesystem::path(file.systemPath));
    }
    state.font = Open(files);
    return state.font;
}

std::shared_ptr<Font> Font::Open(const std::vector<std::filesystem::path>& files)
{
    // Held by a unique_ptr from the start, so each early return frees what has been opened so far.
    auto faces = std::make_unique<Faces>();
    if (FT_Init_FreeType(&faces->library) != 0)
    {
        Console::Error("FreeType cannot be started, so no text can be drawn");
        return nullptr;
    }
    for (const auto& file : files)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(faces->library, file.c_str(), 0, &face) != 0)
        {
            Console::Warning(fmt::format("The font {} cannot be read", file.string()));
            // An unreadable file is skipped and leaves no gap: a face's number is its place among
            // those that opened, not in `files`.
            continue;
        }
        faces->faces.push_back(face);
        // No real pixel size is 0, so the first UseSize of a face always takes effect.
        faces->sizes.push_back(0);
    }
    if (faces->faces.empty())
    {
        Console::Error("No font can be read, so no text can be drawn");
        return nullptr;
    }
    // Runs from last to first, so the earliest face with a visible box is the one that stays. If
    // none has one, missingFace remains 0.
    for (std::size_t face = faces->faces.size(); face-- > 0;)
    {
        FT_Face candidate = faces->faces[face];
        // No size has been set yet, so the glyph is loaded unscaled; an outline without points
        // would draw nothing.
        if (FT_Load_Glyph(candidate, 0, FT_LOAD_NO_SCALE) == 0 && candidate->glyph->outline.n_points > 0)
            faces->missingFace = static_cast<int>(face);
    }
    FT_Stroker_New(faces->library, &faces->stroker);
    faces->StartAtlas(FirstAtlasSize);
    return std::shared_ptr<Font>(new Font(std::move(faces)));
}

// Gives -1 for a character that no face has, although such a character is still drawn with
// missingFace's glyph.
int Font::FaceOf(char32_t character)
{
    const FaceGlyph glyph = faces->Resolve(character);
    return glyph.index == 0 ? -1 : glyph.face;
}

const std::shared_ptr<Texture>& Font::Atlas() const
{
    return faces->atlas;
}

std::uint64_t Font::AtlasGeneration() const
{
    return faces->generation;
}

void Font::ApplyAtlas()
{
    // Many pictures can be written between two calls and share one Apply; without new ones there
    // is nothing to do.
    if (!faces->atlasChanged)
        return;
    faces->atlas->Apply(false);
    faces->atlasChanged = false;
}

TextLayout Font::Layout(std::string_view text, const TextSettings& settings)
{
    // The atlas may start over while a text is placed, taking its earlier pictures with it; the text is then placed
    // again in the fresh atlas, which has room for it unless one text needs more than all of it.
    TextLayout layout = Place(text, settings);
    if (layout.atlasGeneration != faces->generation)
        layout = Place(text, settings);
    return layout;
}

TextLayout Font::Place(std::string_view text, const TextSettings& settings)
{
    TextLayout layout;
    // Noted before any picture is asked for, so that Layout can tell when the atlas started over
    // during the placing.
    layout.atlasGeneration = faces->generation;
    // Such settings give an empty layout without even a caret, and toUnits never divides by a
    // scale of 0.
    if (settings.pixelsPerUnit <= 0 || settings.fontSize <= 0)
        return layout;
    const std::vector<char32_t> characters = DecodeUtf8(text);
    const float pixelsPerUnit = settings.pixelsPerUnit;
    // In 64ths of a pixel like the advances, rounded down: 10 units at 1.5 pixels each give 960.
    const auto boxWidth = static_cast<FT_Pos>(std::floor(settings.size.x * pixelsPerUnit * OneSixtyFourth));
    const float boxHeight = settings.size.y * pixelsPerUnit;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;

    // Glyphs are drawn at whole pixel sizes of at least 1: 14 units at 1.5 pixels each give 21.
    const auto pixelSizeOf = [&](float units)
    { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
    const auto measure = [&](int pixelSize)
    {
        Measured measured;
        measured.glyphs.reserve(characters.size());
        measured.advances.reserve(characters.size());
        for (std::size_t i = 0; i < characters.size(); ++i)
        {
            const char32_t character = characters[i] == '\t' ? Space : characters[i];
            // A control character gets a placeholder that is never drawn, which keeps the lists in
            // step with the text.
            const FaceGlyph glyph = IsControl(character) ? FaceGlyph{} : faces->Resolve(character);
            FT_Pos advance = IsControl(character) ? 0 : faces->Advance(glyph, pixelSize);
            if (i > 0 && !IsControl(character))
                advance += faces->Kerning(measured.glyphs.back(), glyph, pixelSize);
            measured.glyphs.push_back(glyph);
            measured.advances.push_back(advance);
        }
        return measured;
    };
    const auto metricsAt = [&](int pixelSize)
    {
        // Line metrics come from the first face alone, so a character from another face does not
        // change the spacing of its line.
        faces->UseSize(0, pixelSize);
        const FT_Size_Metrics& size = faces->faces.front()->size->metrics;
        return LineMetrics{static_cast<float>(RoundToPixel(size.ascender)),
                           static_cast<float>(RoundToPixel(size.descender)),
                           static_cast<float>(size.height) / OneSixtyFourth * settings.lineSpacing};
    };

    float fontSize = settings.fontSize;
    if (settings.bestFit)
    {
        const auto fits = [&](int size)
        {
            const int pixelSize = pixelSizeOf(static_cast<float>(size));
            const std::vector<Line> lines = BreakLines(characters, measure(pixelSize), boxWidth, wrap);
            // Wrapped lines are already cut to the width, so with wrapping this mainly catches a
            // single character wider than the box; without it, any long line. Half a pixel is
            // allowed for rounding.
            const bool narrow = std::all_of(lines.begin(), lines.end(), [&](const Line& line)
                                            { return line.width <= boxWidth + OneSixtyFourth / 2; });
            return narrow && metricsAt(pixelSize).BlockHeight(lines.size()) <= boxHeight + 0.5f;
        };
        // Searches by halves for the largest size that fits, taking it that sizes below a fitting
        // one fit too. From 10 to 20 with 16 the largest that fits, it tries 15, 18, 16 and 17 and
        // keeps 16. If nothing fits, the smallest size is used.
        int low = std::max(1, settings.minSize);
        int high = std::max(low, settings.maxSize);
        fontSize = static_cast<float>(low);
        while (low <= high)
        {
            const int middle = (low + high) / 2;
            if (fits(middle))
            {
                fontSize = static_cast<float>(middle);
                low = middle + 1;
            }
            else
            {
                high = middle - 1;
            }
        }
    }

    const int pixelSize = pixelSizeOf(fontSize);
    const auto outline = static_cast<FT_Pos>(std::lround(settings.outlineWidth * pixelsPerUnit * OneSixtyFourth));
    const Measured measured = measure(pixelSize);
    const std::vector<Line> lines = BreakLines(characters, measured, boxWidth, wrap);
    const LineMetrics metrics = metricsAt(pixelSize);

    // The alignment values count row by row from the upper left: 5 gives column 2 and row 1, which
    // is right and middle.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const float height = metrics.BlockHeight(lines.size());
    // Heights run up from the bottom of the box. For a box of 100 and three lines with ascender
    // 12, descender -4 and line height 20, the first baseline is 88 at the top, (100 + 56) / 2 -
    // 12 = 66 in the middle and 4 + 40 = 44 at the bottom.
    float firstBaseline = boxHeight - metrics.ascender;
    if (row == 1)
        firstBaseline = (boxHeight + height) / 2 - metrics.ascender;
    else if (row == 2)
        firstBaseline = -metrics.descender + static_cast<float>(lines.size() - 1) * metrics.lineHeight;

    const float boxWidthPixels = static_cast<float>(boxWidth) / OneSixtyFourth;
    const auto toUnits = [&](float pixels) { return pixels / pixelsPerUnit; };
    const auto atlasSize = static_cast<float>(faces->atlasSize);
    const auto place =
        [&](const AtlasGlyph& picture, float penX, float baseline, bool isOutline, std::vector<PlacedGlyph>& into)
    {
        if (picture.width == 0)
            return;
        PlacedGlyph placed;
        // `top` counts rows above the baseline, so the lower edge is top - height: a picture 11
        // high with a top of 8 starts 3 pixels below the baseline.
        placed.quad = {toUnits(penX + static_cast<float>(picture.left)),
                       toUnits(baseline + static_cast<float>(picture.top - picture.height)),
                       toUnits(static_cast<float>(picture.width)), toUnits(static_cast<float>(picture.height))};
        placed.uv = {static_cast<float>(picture.x) / atlasSize, static_cast<float>(picture.y) / atlasSize,
                     static_cast<float>(picture.width) / atlasSize, static_cast<float>(picture.height) / atlasSize};
        placed.outline = isOutline;
        into.push_back(placed);
    };

    // Fills are gathered apart and appended after all outlines, so that no outline is drawn over a
    // neighbour's fill.
    std::vector<PlacedGlyph> fills;
    std::vector<bool> caretSet(characters.size() + 1, false);
    // One caret more than there are characters: entry i stands before character i, and the last
    // one at the end of the text.
    layout.carets.assign(characters.size() + 1, {});
    const float caretHeight = toUnits(metrics.ascender - metrics.descender);
    float widest = 0;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex)
    {
        const Line& line = lines[lineIndex];
        // Each baseline is rounded from the exact position, not from the line before, so a
        // fractional line height does not drift over many lines.
        const float baseline = std::round(firstBaseline - static_cast<float>(lineIndex) * metrics.lineHeight);
        const float lineWidth = static_cast<float>(line.width) / OneSixtyFourth;
        widest = std::max(widest, lineWidth);
        float left = 0;
        if (column == 1)
            left = std::round((boxWidthPixels - lineWidth) / 2);
        else if (column == 2)
            left = std::round(boxWidthPixels - lineWidth);

        FT_Pos pen = 0;
        // Includes line.end for the caret behind the last character. At a wrap that index also
        // begins the next line, which overwrites it, so the caret shows at the start of the lower
        // line.
        for (std::size_t i = line.begin; i <= line.end; ++i)
        {
            // The pen itself stays in 64ths and only the drawn position is rounded, so rounding
            // errors do not add up along the line.
            const float penX = left + static_cast<float>(RoundToPixel(pen));
            layout.carets[i] = {{toUnits(penX), toUnits(baseline + metrics.descender)}, caretHeight};
            caretSet[i] = true;
            if (i == line.end)
                break;
            const char32_t character = characters[i];
            if (!IsControl(character) && !IsSpace(character))
            {
                if (outline > 0)
                    place(faces->Picture(measured.glyphs[i], pixelSize, outline), penX, baseline, true, layout.glyphs);
                place(faces->Picture(measured.glyphs[i], pixelSize, 0), penX, baseline, false, fills);
            }
            pen += measured.advances[i];
        }
    }
    // Spaces dropped where a line wrapped take the caret of the character after them.
    for (std::size_t i = characters.size(); i-- > 0;)
    {
        // Running backward, the entry after this one is already filled; the last line has set the
        // final one.
        if (!caretSet[i])
            layout.carets[i] = layout.carets[i + 1];
    }

    layout.glyphs.insert(layout.glyphs.end(), fills.begin(), fills.end());
    // The size of the broken lines themselves, whatever the alignment, with trailing spaces left
    // out of the width.
    layout.preferredSize = {toUnits(widest), toUnits(height)};
    layout.fontSize = fontSize;
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

} // namespace Engine
