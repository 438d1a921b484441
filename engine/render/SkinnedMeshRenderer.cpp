/*
 * Poses a skinned mesh for drawing: BeforeDraw fills the bone matrices that BoneMatrices then
 * hands out by pointer, so it has to run first.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine
{

namespace
{
/// Skinned vertices reach a little past their bones; the box is widened by this share of the mesh's size.
constexpr float BoundsMargin = 0.1f;
} // namespace

void SkinnedMeshRenderer::UpdateBoneMatrices() const
{
    const std::size_t count = mesh ? std::min<std::size_t>(mesh->BindPoses().size(), Mesh::MaximumBones) : 0;
    boneMatrices.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const SceneObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // The bind pose acts on the vertex first and the bone's own transform second, so the order
        // of the product matters. An index past the end of `bones` counts as a missing bone.
        boneMatrices[i] = bone ? bone->LocalToWorld() * mesh->BindPoses()[i] : Owner().LocalToWorld();
    }
}

void SkinnedMeshRenderer::BeforeDraw(const Camera&)
{
    UpdateBoneMatrices();
}

const Mesh* SkinnedMeshRenderer::MeshAtSize(float screenHeight, DrawPass pass)
{
    return lodChoice.Choose(mesh.get(), lods, screenHeight, pass);
}

const std::vector<Matrix4>* SkinnedMeshRenderer::BoneMatrices() const
{
    return mesh && mesh->IsSkinned() ? &boneMatrices : nullptr;
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    if (!mesh)
        return Bounds(Owner().Position(), {});
    Bounds bounds = TransformBounds(mesh->GetBounds(), Owner().LocalToWorld());
    for (const auto& bone : bones)
        if (const SceneObject* object = bone.Get())
            bounds.Encapsulate(object->Position());
    // The margin follows the diagonal of the mesh's box: a size of (3, 4, 0) has a diagonal of 5,
    // so Expand gets 0.5.
    bounds.Expand(Magnitude(mesh->GetBounds().Size()) * BoundsMargin);
    return bounds;
}

} // namespace Engine
