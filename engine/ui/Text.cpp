/*
 * Lays a string out with the default font and adds its glyphs, then its caret, to the frame's
 * geometry. `LayOut` holds one cached layout that `Draw` and `CurrentLayout` share, and makes it
 * anew only when something it depends on differs. `PreferredSize` goes round that cache. Without a
 * font nothing is drawn and the sizes are zero.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

#include <cmath>

namespace Engine
{

namespace
{
/// A caret's width in pixels, whatever the scale.
constexpr float CaretPixels = 2;

/// Whether a transform only moves and scales by the canvas's own scale, so that a glyph's pixels can land on the
/// screen's pixels one for one.
bool KeepsPixels(const Matrix4& toScreen, float pixelsPerUnit)
{
    // The first two tests rule out rotation and skew. The scale is compared relative to its size:
    // at 2 pixels per unit it may be off by less than 0.002.
    constexpr float tolerance = 1e-3f;
    return std::abs(toScreen[1][0]) < tolerance && std::abs(toScreen[0][1]) < tolerance &&
           std::abs(toScreen[0][0] - pixelsPerUnit) < tolerance * pixelsPerUnit &&
           std::abs(toScreen[1][1] - pixelsPerUnit) < tolerance * pixelsPerUnit;
}
} // namespace

Text::Text()
{
    raycastTarget = false;
}

TextSettings Text::SettingsFor(Vector2 size, float pixelsPerUnit) const
{
    TextSettings settings;
    settings.fontSize = static_cast<float>(fontSize);
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.size = size;
    settings.alignment = alignment;
    settings.horizontalOverflow = horizontalOverflow;
    settings.lineSpacing = lineSpacing;
    settings.outlineWidth = outlineWidth;
    settings.bestFit = bestFit;
    settings.minSize = minSize;
    settings.maxSize = maxSize;
    return settings;
}

const TextLayout& Text::LayOut(const TextSettings& settings)
{
    const auto font = Font::Default();
    if (!font)
    {
        layout = {};
        return layout;
    }
    // The text and the settings are compared by value because the public fields can be written
    // without any call here. The atlas generation counts too, since the glyphs' texture
    // coordinates are used with the font's present atlas.
    const bool stale = !hasLayout || layoutDirty || settings != laidOutWith || text != laidOutText ||
                       layout.atlasGeneration != font->AtlasGeneration();
    if (stale)
    {
        layout = font->Layout(text, settings);
        laidOutWith = settings;
        laidOutText = text;
        hasLayout = true;
        layoutDirty = false;
    }
    return layout;
}

// The reference points to the cached layout, whose contents the next call that lays out anew
// replaces. An object without a rectangle is laid out at size zero, and one without a canvas at
// scale 1.
const TextLayout& Text::CurrentLayout()
{
    const RectTransform* rect = GetRectTransform();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    return LayOut(SettingsFor(rect ? rect->Size() : Vector2Zero, canvas ? canvas->ScaleFactor() : 1));
}

Vector2 Text::PreferredSize()
{
    const auto font = Font::Default();
    if (!font)
        return Vector2Zero;
    const RectTransform* rect = GetRectTransform();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    TextSettings settings = SettingsFor(rect ? rect->Size() : Vector2Zero, canvas ? canvas->ScaleFactor() : 1);
    // Overflow keeps the rectangle's width from breaking lines, and without best fit the size is
    // measured at `fontSize`. The result is not cached, so each call lays the whole text out
    // again.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.bestFit = false;
    return font->Layout(text, settings).preferredSize;
}

void Text::ShowCaret(std::size_t index, const Color& caretColor)
{
    caret = Caret{index, caretColor};
}

void Text::Draw(UIGeometry& geometry, const GraphicFrame& frame)
{
    const auto font = Font::Default();
    if (!font)
        return;
    const TextLayout& laidOut = LayOut(SettingsFor(frame.rect.Size(), frame.pixelsPerUnit));

    GraphicFrame placed = frame;
    const Vector2 origin = frame.rect.Position();
    if (KeepsPixels(frame.toScreen, frame.pixelsPerUnit))
    {
        // Glyphs lie on whole pixels from the text's corner, so putting the corner on a whole pixel keeps them sharp.
        const Vector3 corner = MultiplyPoint(frame.toScreen, {origin.x, origin.y, 0});
        // A corner at (10.3, 20.6) gets an offset of (-0.3, 0.4) and lands on (10, 21). Under a
        // rotation or another scale this would gain nothing, so it is skipped.
        placed.screenOffset += Vector2{std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
    }

    const Color drawn = DrawnColor();
    // The outline fades with the text: an outline alpha of 0.8 and a drawn alpha of 0.5 give 0.4.
    // The frame's own alpha is multiplied in later by the geometry.
    const Color outline{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * drawn.a};
    geometry.Begin(placed, font->Atlas().get());
    for (const PlacedGlyph& glyph : laidOut.glyphs)
    {
        const Rect quad{origin.x + glyph.quad.x, origin.y + glyph.quad.y, glyph.quad.width, glyph.quad.height};
        geometry.AddRect(quad, glyph.uv, glyph.outline ? outline : drawn);
    }

    if (caret && !laidOut.carets.empty())
    {
        // An index past the end takes the last stop: with 4 stops, index 9 becomes 3.
        const CaretStop& stop = laidOut.carets[std::min(caret->index, laidOut.carets.size() - 1)];
        // Divided by the scale that the transform multiplies in again: at 4 pixels per unit the
        // caret is 0.5 units wide.
        const float width = CaretPixels / frame.pixelsPerUnit;
        // The caret needs no texture, so it begins anew; coming after the glyphs, it lies over
        // them.
        geometry.Begin(placed, nullptr);
        geometry.AddRect({origin.x + stop.position.x, origin.y + stop.position.y, width, stop.height}, {0, 0, 1, 1},
                         caret->color);
    }
}

} // namespace Engine
