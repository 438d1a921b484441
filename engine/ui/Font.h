#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Overlay.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine
{

class Texture;

enum class HorizontalWrapMode : std::uint8_t
{
    Wrap,     ///< Lines break between words (and between Chinese characters) to stay inside the rectangle.
    Overflow, ///< Lines break only at line ends and may run past the rectangle.
};

/// How a text is laid out in its rectangle. Sizes are in the units of its canvas; glyphs are drawn at
/// `pixelsPerUnit` pixels a unit, the canvas's scale, so that they stay sharp at any screen size and density.
struct TextSettings
{
    float fontSize = 14;     ///< Units, from one line to the next at a line spacing of 1.
    float pixelsPerUnit = 1; ///< Pixels of the screen per unit.
    Vector2 size{0, 0};      ///< The rectangle, in units.
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;  ///< Times the font's own line height.
    float outlineWidth = 0; ///< Units round every glyph; 0 draws no outline.
    bool bestFit = false;   ///< Takes the largest whole size from `minSize` to `maxSize` that fits the rectangle.
    int minSize = 10;
    int maxSize = 40;

    bool operator==(const TextSettings&) const = default;
};

/// One glyph's picture, placed in a text's rectangle.
struct PlacedGlyph
{
    Rect quad;            ///< Units, from the rectangle's bottom left.
    Rect uv;              ///< Where the picture lies in the font's atlas.
    bool outline = false; ///< The glyph's outline, drawn under the fills.
};

/// Where a caret stands before a character: on its baseline at the pen's position.
struct CaretStop
{
    Vector2 position{0, 0}; ///< Units, from the rectangle's bottom left.
    float height = 0;       ///< From the descender to the ascender, in units.
};

/// A text laid out in its rectangle, ready to be drawn.
struct TextLayout
{
    std::vector<PlacedGlyph> glyphs; ///< Every outline first, so that no fill lies under a neighbour's outline.
    std::vector<CaretStop> carets;   ///< One before each character and one after the last.
    Vector2 preferredSize{0, 0};     ///< The widest line and the height of all lines, in units.
    float fontSize = 0;              ///< The size used, which best fit may have chosen.
    int lineCount = 0;
    std::uint64_t atlasGeneration = 0; ///< The atlas that `uv` refers to.
};

/// A typeface with fallbacks: each character is drawn by the first face that has it, and a character that none
/// has gets a missing-glyph box, from the first face that draws one. Glyphs are rendered by FreeType at the pixel size
/// they are shown at, outlines stroked round them, and both kept in one atlas texture (white, coverage in alpha) that
/// grows, and starts over when full.
/// A face of the UI's typeface: where the data folder keeps it (none for a face that is not carried), and where the
/// Debian package puts it.
struct FontFaceFile
{
    const char* dataPath;
    const char* systemPath;
};

class Font
{
public:
    /// League Spartan ExtraBold, then WenQuanYi Micro Hei; `bake` copies those with a data path into the data folder.
    static std::span<const FontFaceFile> DefaultFaceFiles();

    /// The UI's typeface: League Spartan ExtraBold, with WenQuanYi Micro Hei for what it lacks (Chinese). Each is
    /// read from the data folder's "fonts/" when it is carried there, else from the system's fonts. None, after one
    /// error, when neither file can be read.
    static std::shared_ptr<Font> Default();

    /// Faces read from font files, the first preferred; none, after an error, when none of them can be read.
    static std::shared_ptr<Font> Open(const std::vector<std::filesystem::path>& files);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TextLayout Layout(std::string_view text, const TextSettings& settings);

    /// The face that draws a character: 0 for the first, 1 for its fallback; -1 when no face has it.
    int FaceOf(char32_t character);

    const std::shared_ptr<Texture>& Atlas() const;
    /// Counts the times the atlas started over; a layout of an older generation must be made again.
    std::uint64_t AtlasGeneration() const;
    /// Sends new glyphs to the atlas's copy on the graphics card; the UI system calls it before drawing.
    void ApplyAtlas();

private:
    struct Faces;
    explicit Font(std::unique_ptr<Faces> faces);
    TextLayout Place(std::string_view text, const TextSettings& settings);

    std::unique_ptr<Faces> faces;
};

} // namespace Engine
