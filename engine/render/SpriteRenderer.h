#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine
{

/// Shows a sprite as a flat picture in its object's x-y plane, facing -z, tinted by `color`. Without a
/// material of its own it is drawn unlit and blended by alpha.
class SpriteRenderer : public Renderer
{
public:
    static void Describe(auto& fields)
    {
        fields("sprite", &SpriteRenderer::sprite);
        fields("color", &SpriteRenderer::color);
        fields("flipX", &SpriteRenderer::flipX);
        fields("flipY", &SpriteRenderer::flipY);
        DescribeRenderer(fields);
    }

    SpriteRenderer();

    Bounds WorldBounds() const override;
    const Mesh* DrawnMesh() const override;
    void BeforeDraw(const Camera& camera) override;
    void ForEachMesh(const std::function<void(const Mesh&)>& visit) override;
    const Material* MaterialFor(int subMesh) const override;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White;
    bool flipX = false;
    bool flipY = false;

private:
    /// The quad and its material for the sprite as it is now.
    void Refresh();
    void BuildQuad();

    std::shared_ptr<Mesh> quad = std::make_shared<Mesh>();
    std::shared_ptr<Material> spriteMaterial = std::make_shared<Material>("Sprite");
    const Sprite* builtFor = nullptr;
    bool builtFlipX = false;
    bool builtFlipY = false;
};

} // namespace Engine
