#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLod.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

class Camera;
class Mesh;

enum class ShadowCastingMode : std::uint8_t
{
    Off,
    On,
    TwoSided,
    ShadowsOnly, ///< Casts a shadow but is not seen.
};

/// What draws something of an object: its materials (one per submesh), whether it casts and receives
/// shadows, and its box in the world. Switching it off (`SetEnabled`) takes it out of the drawing at no
/// further cost; the drawing system visits only the renderers that are on.
class Renderer : public Component
{
public:
    static void DescribeRenderer(auto& fields)
    {
        fields("materials", &Renderer::sharedMaterials);
        fields("shadowCastingMode", &Renderer::shadowCastingMode);
        fields("receiveShadows", &Renderer::receiveShadows);
    }

    ~Renderer() override;

    /// The box round what it draws, in the world.
    virtual Bounds WorldBounds() const = 0;
    /// The mesh it draws now, if any; the drawing system calls `BeforeDraw` first.
    virtual const Mesh* DrawnMesh() const = 0;
    /// The mesh to draw in a pass where the renderer spans `screenHeight` of the view's height: the drawn mesh,
    /// or a lighter one for renderers that have levels of detail. Called after `BeforeDraw`.
    virtual const Mesh* MeshAtSize(float screenHeight, DrawPass pass)
    {
        (void)screenHeight;
        (void)pass;
        return DrawnMesh();
    }
    /// Every mesh that it may draw, its lighter ones included, made ready to draw with `MaterialFor`, so that the
    /// drawing system can put them on the card before they first show; none for a renderer that builds its shape
    /// as it draws (particles).
    virtual void ForEachMesh(const std::function<void(const Mesh&)>& visit) { (void)visit; }
    /// Lets a renderer that builds its shape for the viewer (particles facing the camera) do so.
    virtual void BeforeDraw(const Camera& camera) { (void)camera; }
    /// Skinned renderers give their bones' matrices from the mesh's space into the world.
    virtual const std::vector<Matrix4>* BoneMatrices() const { return nullptr; }
    /// From the drawn mesh's space into the world: the object's transform, unless the mesh is built in the
    /// world already.
    virtual Matrix4 DrawMatrix() const;
    /// The material of a submesh: its own, else the last one given; none draws nothing.
    virtual const Material* MaterialFor(int subMesh) const;

    /// The first shared material, or none.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The renderer's own copy of its first material, made on first use so that changing it changes only
    /// this renderer.
    std::shared_ptr<Material> OwnMaterial();
    /// Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();

    /// Every renderer that is on, on an active object, in no set order.
    static const std::vector<Renderer*>& EnabledRenderers();

    std::vector<std::shared_ptr<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Unlist();

    std::vector<std::shared_ptr<Material>> ownCopies; ///< Materials that this renderer made for itself.
    std::size_t listIndex = NotListed;
    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);
};

} // namespace Engine
