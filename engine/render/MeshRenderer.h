#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine
{

/// Draws a mesh where its object is, one material per submesh.
class MeshRenderer : public Renderer
{
public:
    static void Describe(auto& fields)
    {
        fields("mesh", &MeshRenderer::mesh);
        DescribeRenderer(fields);
    }

    Bounds WorldBounds() const override;
    const Mesh* DrawnMesh() const override { return mesh.get(); }

    std::shared_ptr<Mesh> mesh;

private:
    mutable Bounds cachedBounds;
    mutable std::uint64_t cachedTransform = 0;
    mutable std::uint64_t cachedMesh = 0;
    mutable const Mesh* cachedMeshPointer = nullptr;
};

/// The box round a mesh's box once a matrix has moved it.
Bounds TransformBounds(const Bounds& local, const Matrix4& matrix);

} // namespace Engine
