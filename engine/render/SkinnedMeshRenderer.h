#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <vector>

namespace Engine
{

/// Draws a mesh whose vertices follow bones: bone i of the mesh's weights is `bones[i]`, and the mesh's
/// bind pose i takes a vertex from the mesh's space into that bone's. A bone that is missing holds its
/// vertices where the bind pose put them, relative to the renderer's object. Far away it draws one of its lighter
/// `lods`, lightest last, which are skinned to the same bones with the same bind poses.
class SkinnedMeshRenderer : public Renderer
{
public:
    static void Describe(auto& fields)
    {
        fields("mesh", &SkinnedMeshRenderer::mesh);
        fields("lods", &SkinnedMeshRenderer::lods);
        fields("bones", &SkinnedMeshRenderer::bones);
        DescribeRenderer(fields);
    }

    Bounds WorldBounds() const override;
    const Mesh* DrawnMesh() const override { return mesh.get(); }
    const Mesh* MeshAtSize(float screenHeight, DrawPass pass) override;
    void ForEachMesh(const std::function<void(const Mesh&)>& visit) override { VisitMeshAndLods(mesh, lods, visit); }
    int LodLevel(DrawPass pass) const { return lodChoice.Level(pass); }
    void BeforeDraw(const Camera& camera) override;
    const std::vector<Matrix4>* BoneMatrices() const override;

    std::shared_ptr<Mesh> mesh;
    std::vector<MeshLod> lods;
    std::vector<Ref<SceneObject>> bones;

private:
    LodChoice lodChoice;
    void UpdateBoneMatrices() const;

    mutable std::vector<Matrix4> boneMatrices;
};

} // namespace Engine
