#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace Engine
{

/// A text in its object's rectangle, in the UI's typeface (with its fallback for Chinese), wrapped, aligned and,
/// with an outline width, outlined in `outlineColor`: cream on ink over the scene. Glyphs are drawn at the pixel size
/// that the canvas shows them at and put on whole pixels, so the text is sharp on any screen. Best fit takes the
/// largest size from `minSize` to `maxSize` at which the text fits its rectangle. Unlike images, a text is not hit by
/// the pointer unless it is asked to be.
class Text : public Graphic
{
public:
    static void Describe(auto& fields)
    {
        DescribeGraphic(fields);
        fields("text", &Text::text);
        fields("fontSize", &Text::fontSize);
        fields("alignment", &Text::alignment);
        fields("horizontalOverflow", &Text::horizontalOverflow);
        fields("lineSpacing", &Text::lineSpacing);
        fields("bestFit", &Text::bestFit);
        fields("minSize", &Text::minSize);
        fields("maxSize", &Text::maxSize);
        fields("outlineColor", &Text::outlineColor);
        fields("outlineWidth", &Text::outlineWidth);
    }

    Text();

    std::string text;  ///< UTF-8.
    int fontSize = 14; ///< Units from one line to the next, at a line spacing of 1.
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color outlineColor = Palette::Ink;
    float outlineWidth = 0; ///< Units; 0 draws no outline.

    /// The text as it is drawn now, laid out in its rectangle at its canvas's scale.
    const TextLayout& CurrentLayout();
    /// The size it takes with lines broken only where it says, in units.
    Vector2 PreferredSize();
    /// Lays the text out again when it is next drawn, as after a change that its settings do not show.
    void SetLayoutDirty() { layoutDirty = true; }

    /// Shows a caret before the character at `index` (past the end: after the last); an input field's.
    void ShowCaret(std::size_t index, const Color& caretColor);
    void HideCaret() { caret.reset(); }

    void Draw(UIGeometry& geometry, const GraphicFrame& frame) override;

private:
    TextSettings SettingsFor(Vector2 size, float pixelsPerUnit) const;
    const TextLayout& LayOut(const TextSettings& settings);

    struct Caret
    {
        std::size_t index = 0;
        Color color;
    };

    TextLayout layout;
    TextSettings laidOutWith;
    std::string laidOutText;
    bool hasLayout = false;
    bool layoutDirty = false;
    std::optional<Caret> caret;
};

} // namespace Engine
