/*
 * Picks the mesh to draw for a size on screen, and keeps a world box that is worked out again only
 * after the object's transform or the full mesh has changed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine
{

Bounds TransformBounds(const Bounds& local, const Matrix4& matrix)
{
    // The centre moves with the matrix; the extents are those of the box's axes once turned and scaled.
    const Vector3 center = MultiplyPoint(matrix, local.center);
    Vector3 extents{0, 0, 0};
    // Absolute values keep negative entries from shrinking the box: a quarter turn about Z takes
    // extents (2, 1, 0) to (1, 2, 0).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            extents[row] += std::abs(matrix[column][row]) * local.extents[column];
    Bounds moved;
    moved.center = center;
    moved.extents = extents;
    return moved;
}

const Mesh* MeshRenderer::MeshAtSize(float screenHeight, DrawPass pass)
{
    return lodChoice.Choose(mesh.get(), lods, screenHeight, pass);
}

Bounds MeshRenderer::WorldBounds() const
{
    const std::uint64_t transform = Owner().TransformRevision();
    const std::uint64_t meshRevision = mesh ? mesh->Revision() : 0;
    // The pointer is compared too, since another mesh may carry the same revision number. Without
    // a mesh the box is a point at the object.
    if (transform != cachedTransform || meshRevision != cachedMesh || mesh.get() != cachedMeshPointer)
    {
        cachedBounds =
            mesh ? TransformBounds(mesh->GetBounds(), Owner().LocalToWorld()) : Bounds(Owner().Position(), {});
        cachedTransform = transform;
        cachedMesh = meshRevision;
        cachedMeshPointer = mesh.get();
    }
    return cachedBounds;
}

} // namespace Engine
