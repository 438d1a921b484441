#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class TextAnchor : std::uint8_t
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct LabelStyle
{
    int fontSize = 14; ///< Pixels.
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::White;
};

/// Drawing for development overlays, asked for in `OnOverlay` and drawn over everything else at the end
/// of that frame: lines in normalised screen coordinates (0 to 1 from the bottom left), and labels in a
/// rectangle of screen pixels. Labels are drawn by the painter that the text code sets; without one they
/// are counted but not shown.
class Overlay
{
public:
    static void Line(Vector2 from, Vector2 to, const Color& color);
    static void Label(const Rect& pixels, std::string_view text, const LabelStyle& style = {});

    using LabelPainter = std::function<void(const Rect& pixels, std::string_view text, const LabelStyle& style)>;
    static void SetLabelPainter(LabelPainter painter);

    // What the drawing system takes at the end of the frame.
    struct LineEntry
    {
        Vector2 from;
        Vector2 to;
        Color color;
    };
    struct LabelEntry
    {
        Rect pixels;
        std::string text;
        LabelStyle style;
    };
    static const std::vector<LineEntry>& Lines();
    static std::span<const LabelEntry> Labels();
    /// Hands every label to the painter, if there is one.
    static void PaintLabels();
    /// Forgets the frame's lines and labels; their storage is kept.
    static void Clear();
};

} // namespace Engine
