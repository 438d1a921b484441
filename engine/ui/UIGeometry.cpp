/*
 * Gathers the frame's triangles into one vertex list and one index list, cut into spans. `SetClip`
 * and `Begin` set the state that later pieces take up, so both must come before the pieces they
 * concern. Each piece goes through `AddVertex`, which takes it to the screen, and `AddIndices`,
 * which extends the last span or opens a new one.
 */
#include "engine/ui/UIGeometry.h"

namespace Engine
{

void UIGeometry::Clear()
{
    vertices.clear();
    indices.clear();
    spans.clear();
    clip.reset();
    texture = nullptr;
}

void UIGeometry::SetClip(std::optional<Rect> newClip)
{
    clip = newClip;
}

void UIGeometry::Begin(const GraphicFrame& graphicFrame, const Texture* graphicTexture)
{
    frame = graphicFrame;
    texture = graphicTexture;
}

void UIGeometry::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color)
{
    const Color32 packed = (color * Color{1, 1, 1, frame.alpha}).ToColor32();
    const std::uint32_t first = AddVertex(corners[0], uvs[0], packed);
    AddVertex(corners[1], uvs[1], packed);
    AddVertex(corners[2], uvs[2], packed);
    AddVertex(corners[3], uvs[3], packed);
    // Two triangles share the diagonal from corner 0 to corner 2: with `first` at 8 they are 8, 9,
    // 10 and 8, 10, 11.
    AddIndices({first, first + 1, first + 2, first, first + 2, first + 3});
}

void UIGeometry::AddRect(const Rect& rect, const Rect& uv, const Color& color)
{
    AddQuad({Vector2{rect.XMin(), rect.YMin()}, Vector2{rect.XMax(), rect.YMin()}, Vector2{rect.XMax(), rect.YMax()},
             Vector2{rect.XMin(), rect.YMax()}},
            {Vector2{uv.XMin(), uv.YMin()}, Vector2{uv.XMax(), uv.YMin()}, Vector2{uv.XMax(), uv.YMax()},
             Vector2{uv.XMin(), uv.YMax()}},
            color);
}

void UIGeometry::AddPolygon(std::span<const Vector2> corners, std::span<const Vector2> uvs, const Color& color)
{
    if (corners.size() < 3 || uvs.size() < corners.size())
        return;
    const Color32 packed = (color * Color{1, 1, 1, frame.alpha}).ToColor32();
    const std::uint32_t first = AddVertex(corners[0], uvs[0], packed);
    for (std::size_t i = 1; i < corners.size(); ++i)
        AddVertex(corners[i], uvs[i], packed);
    // Five corners give three triangles: 0, 1, 2, then 0, 2, 3, then 0, 3, 4, counted from
    // `first`.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        AddIndices({first, first + i, first + i + 1});
}

std::uint32_t UIGeometry::AddVertex(Vector2 local, Vector2 uv, Color32 color)
{
    const Vector3 screen = MultiplyPoint(frame.toScreen, {local.x, local.y, 0});
    const Vector2 centre = frame.rect.Center();
    UIVertex vertex;
    vertex.position = Vector2{screen.x, screen.y} + frame.screenOffset;
    vertex.uv = uv;
    vertex.color = color;
    // For a graphic of 100 by 40 units at 2 pixels per unit, the bottom left corner gets {-100,
    // -40, 100, 40}. The screen offset plays no part in it.
    vertex.shape = {(local.x - centre.x) * frame.pixelsPerUnit, (local.y - centre.y) * frame.pixelsPerUnit,
                    frame.rect.width / 2 * frame.pixelsPerUnit, frame.rect.height / 2 * frame.pixelsPerUnit};
    vertex.dissolve = frame.dissolve;
    // Must follow the copy of `dissolve`, which would otherwise overwrite the radius.
    vertex.dissolve.w = frame.cornerRadius * frame.pixelsPerUnit;
    vertex.shine = frame.shine;
    vertex.edgeColor = frame.edgeColor;
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UIGeometry::AddIndices(std::initializer_list<std::uint32_t> added)
{
    // Neighbouring pieces with the same texture and clip share a span, even across graphics. Only
    // the last span is looked at, because joining an earlier one would change the drawing order.
    // `firstIndex` is taken before the new indices go in.
    if (spans.empty() || spans.back().texture != texture || spans.back().clip != clip)
        spans.push_back({texture, clip, static_cast<std::uint32_t>(indices.size()), 0});
    indices.insert(indices.end(), added);
    spans.back().indexCount += static_cast<std::uint32_t>(added.size());
}

} // namespace Engine
