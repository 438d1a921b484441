#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine
{

class Texture;

/// A corner of the UI's triangles as the drawing reads it. Besides its place, picture and colour it carries where it
/// lies in its graphic, so that the UI's shader can round the graphic's corners and play its effects.
struct UIVertex
{
    Vector2 position{0, 0}; ///< Screen pixels from the bottom left.
    Vector2 uv{0, 0};
    Color32 color;
    Vector4 shape{0, 0, 0, 0};    ///< The point from the graphic's centre, and the graphic's half size, in pixels.
    Vector4 dissolve{0, 0, 0, 0}; ///< Amount, softness and edge width (parts of 1), and the corner radius in pixels.
    Vector4 shine{0, 0, 0, 0};    ///< The band's place across the graphic, its width and its brightness.
    Color32 edgeColor;            ///< Of the dissolving edge.
};

/// What one graphic is drawn with this frame, set by the UI system as it walks the canvases.
struct GraphicFrame
{
    Matrix4 toScreen{1};          ///< From the graphic's space (canvas units about its pivot) to screen pixels.
    Rect rect;                    ///< The graphic's rectangle in its space.
    float pixelsPerUnit = 1;      ///< Of its canvas.
    float alpha = 1;              ///< Of the canvas groups above it.
    float cornerRadius = 0;       ///< Units.
    Vector2 screenOffset{0, 0};   ///< Pixels added after the transform, which puts a text on whole pixels.
    Vector4 dissolve{0, 0, 0, 0}; ///< Amount, softness, edge width; see `UIVertex`.
    Vector4 shine{0, 0, 0, 0};    ///< Place, width, brightness; see `UIVertex`.
    Color32 edgeColor;
};

/// The triangles of every canvas of one frame, in drawing order, cut into spans that share a texture and a clip.
/// Graphics add their pieces in their own space; it takes them to the screen.
class UIGeometry
{
public:
    struct Span
    {
        const Texture* texture = nullptr; ///< None: plain white.
        std::optional<Rect> clip;         ///< Screen pixels outside it are not drawn.
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();

    /// Pixels outside the rectangle are not drawn until the clip changes again; none draws everywhere.
    void SetClip(std::optional<Rect> clip);

    /// Starts a graphic's pieces: in `frame`'s space, showing `texture` (none: plain white).
    void Begin(const GraphicFrame& frame, const Texture* texture);

    /// A four-sided piece; corners and texture coordinates go counter-clockwise from the bottom left.
    void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color);
    /// A rectangle of the graphic's space with a rectangle of its texture.
    void AddRect(const Rect& rect, const Rect& uv, const Color& color);
    /// A convex polygon, as a fan round its first point.
    void AddPolygon(std::span<const Vector2> corners, std::span<const Vector2> uvs, const Color& color);

    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Span>& Spans() const { return spans; }

private:
    std::uint32_t AddVertex(Vector2 local, Vector2 uv, Color32 color);
    void AddIndices(std::initializer_list<std::uint32_t> added);

    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Span> spans;
    std::optional<Rect> clip;
    GraphicFrame frame;
    const Texture* texture = nullptr;
};

} // namespace Engine
