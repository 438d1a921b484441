#include "engine/navigation/NavigationBox.h"

#include "engine/scene/SceneObject.h"

#include <array>

namespace Engine
{

namespace
{
/// The corners of a unit cube: bit 0 picks x, bit 1 y and bit 2 z, each -0.5 or +0.5.
Vector3 UnitCorner(int corner)
{
    return {(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f};
}

/// Each face as two triangles of corner numbers.
constexpr std::array<int, 36> FaceTriangles{
    2, 6, 7, 2, 7, 3, // top
    0, 1, 5, 0, 5, 4, // bottom
    0, 4, 6, 0, 6, 2, // left
    1, 3, 7, 1, 7, 5, // right
    0, 2, 3, 0, 3, 1, // back
    4, 5, 7, 4, 7, 6, // front
};
} // namespace

void AppendBoxTriangles(const Matrix4& toWorld, Vector3 center, Vector3 size, std::vector<Vector3>& vertices,
                        std::vector<int>& indices)
{
    const int first = static_cast<int>(vertices.size());
    for (int corner = 0; corner < 8; ++corner)
        vertices.push_back(Vector3(toWorld * Vector4(center + Scale(UnitCorner(corner), size), 1)));
    for (const int corner : FaceTriangles)
        indices.push_back(first + corner);
}

void NavigationBox::CollectTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const
{
    AppendBoxTriangles(Owner().LocalToWorld(), center, size, vertices, indices);
}

} // namespace Engine
