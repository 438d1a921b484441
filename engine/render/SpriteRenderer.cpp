/*
 * Draws a sprite through a private quad and material, which Refresh brings up to date before a
 * draw or a mesh visit.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

SpriteRenderer::SpriteRenderer()
{
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

Bounds SpriteRenderer::WorldBounds() const
{
    return sprite ? TransformBounds(sprite->LocalBounds(), Owner().LocalToWorld()) : Bounds(Owner().Position(), {});
}

const Mesh* SpriteRenderer::DrawnMesh() const
{
    return sprite ? quad.get() : nullptr;
}

void SpriteRenderer::BeforeDraw(const Camera&)
{
    Refresh();
}

void SpriteRenderer::ForEachMesh(const std::function<void(const Mesh&)>& visit)
{
    // The visitor may come before the first BeforeDraw, when the quad would still be empty.
    Refresh();
    if (sprite)
        visit(*quad);
}

void SpriteRenderer::Refresh()
{
    if (!sprite)
        return;
    // The quad depends on the sprite and the flips alone, so it is rebuilt just when one of them
    // differs; the colour is set on the material each time.
    if (sprite.get() != builtFor || flipX != builtFlipX || flipY != builtFlipY)
        BuildQuad();
    spriteMaterial->SetMainTexture(sprite->GetTexture());
    spriteMaterial->SetMainColor(color);
}

const Material* SpriteRenderer::MaterialFor(int subMesh) const
{
    return sharedMaterials.empty() ? spriteMaterial.get() : Renderer::MaterialFor(subMesh);
}

void SpriteRenderer::BuildQuad()
{
    const Bounds box = sprite->LocalBounds();
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    quad->SetVertices({{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}});
    const Rect uv = sprite->UVRect();
    // A flip swaps texture coordinates and leaves the corners in place, so the winding and the
    // bounds stay the same. With u from 0.25 to 0.75, flipX gives the left edge 0.75 and the right
    // edge 0.25.
    const float left = flipX ? uv.XMax() : uv.XMin();
    const float right = flipX ? uv.XMin() : uv.XMax();
    const float bottom = flipY ? uv.YMax() : uv.YMin();
    const float top = flipY ? uv.YMin() : uv.YMax();
    quad->SetUVs({{left, bottom}, {left, top}, {right, top}, {right, bottom}});
    quad->SetNormals({Vector3Back, Vector3Back, Vector3Back, Vector3Back});
    // Clockwise seen from -z, the side it faces.
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    builtFor = sprite.get();
    builtFlipX = flipX;
    builtFlipY = flipY;
}

} // namespace Engine
