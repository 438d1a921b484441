#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Engine
{

/// Draws a mesh where its object is, one material per submesh; far away, one of its lighter `lods`, lightest
/// last, whose submeshes take the same materials. Its box is the full mesh's.
class MeshRenderer : public Renderer
{
public:
    static void Describe(auto& fields)
    {
        fields("mesh", &MeshRenderer::mesh);
        fields("lods", &MeshRenderer::lods);
        DescribeRenderer(fields);
    }

    Bounds WorldBounds() const override;
    const Mesh* DrawnMesh() const override { return mesh.get(); }
    const Mesh* MeshAtSize(float screenHeight, DrawPass pass) override;
    void ForEachMesh(const std::function<void(const Mesh&)>& visit) override { VisitMeshAndLods(mesh, lods, visit); }
    /// 0 while the full mesh is drawn in the pass, else the number of the lighter mesh, from 1.
    int LodLevel(DrawPass pass) const { return lodChoice.Level(pass); }

    std::shared_ptr<Mesh> mesh;
    std::vector<MeshLod> lods;

private:
    LodChoice lodChoice;
    mutable Bounds cachedBounds;
    mutable std::uint64_t cachedTransform = 0;
    mutable std::uint64_t cachedMesh = 0;
    mutable const Mesh* cachedMeshPointer = nullptr;
};

/// The box round a mesh's box once a matrix has moved it.
Bounds TransformBounds(const Bounds& local, const Matrix4& matrix);

} // namespace Engine
