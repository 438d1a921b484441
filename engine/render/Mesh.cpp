/*
 * Checks the lists of a mesh as they come in and works out its bounds and normals from them.
 * Positions have to be set first, because the per-vertex lists and the triangle indices are
 * checked against their number, and the submesh count has to be set before triangles go to any
 * submesh but the first. A refused list leaves the old one in place and the mesh unmarked, while
 * an accepted one is reported through MarkChanged.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

bool Mesh::CheckLength(std::size_t count, const char* what) const
{
    // An empty list passes, which is how a caller takes an attribute away again.
    if (count == 0 || count == positions.size())
        return true;
    Console::Error(
        fmt::format("The mesh \"{}\" has {} vertices but was given {} {}", name, positions.size(), count, what));
    return false;
}

void Mesh::SetVertices(const std::vector<Vector3>& values)
{
    // Lists set earlier are not checked again, so a change in the number of vertices calls for
    // setting them anew.
    positions = values;
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetNormals(const std::vector<Vector3>& values)
{
    if (!CheckLength(values.size(), "normals"))
        return;
    normals = values;
    MarkChanged();
}

void Mesh::SetUVs(const std::vector<Vector2>& values)
{
    if (!CheckLength(values.size(), "texture coordinates"))
        return;
    uvs = values;
    MarkChanged();
}

void Mesh::SetColors(const std::vector<Color32>& values)
{
    if (!CheckLength(values.size(), "colours"))
        return;
    colors = values;
    MarkChanged();
}

void Mesh::SetBoneWeights(const std::vector<BoneWeight>& values)
{
    if (!CheckLength(values.size(), "bone weights"))
        return;
    boneWeights = values;
    MarkChanged();
}

void Mesh::SetBindPoses(const std::vector<Matrix4>& poses)
{
    if (poses.size() > static_cast<std::size_t>(MaximumBones))
    {
        Console::Error(fmt::format("The mesh \"{}\" has {} bones, more than the {} a mesh may have", name, poses.size(),
                                   MaximumBones));
        return;
    }
    bindPoses = poses;
    MarkChanged();
}

void Mesh::SetSubMeshCount(int count)
{
    // At least one submesh stays, so asking for 0 gives 1. Shrinking drops the last lists; growing
    // adds empty ones and keeps the rest.
    subMeshes.resize(static_cast<std::size_t>(std::max(1, count)));
    MarkChanged();
}

void Mesh::SetTriangles(const std::vector<std::uint32_t>& indices, int subMesh)
{
    if (subMesh < 0 || subMesh >= SubMeshCount())
    {
        Console::Error(fmt::format("The mesh \"{}\" has no submesh {}", name, subMesh));
        return;
    }
    const auto vertexCount = positions.size();
    // Indices are unsigned, so the upper limit is the only one to test. With 4 vertices, 3 is the
    // highest index taken.
    const bool outside = std::any_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i >= vertexCount; });
    if (outside || indices.size() % 3 != 0)
    {
        Console::Error(fmt::format("The mesh \"{}\" was given triangles that are not {}", name,
                                   outside ? "among its vertices" : "in threes"));
        return;
    }
    subMeshes[static_cast<std::size_t>(subMesh)] = indices;
    MarkChanged();
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const
{
    // Static, so that the reference handed out for a bad submesh stays valid after the return.
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return none;
    return subMeshes[static_cast<std::size_t>(subMesh)];
}

int Mesh::TriangleCount() const
{
    std::size_t count = 0;
    for (const auto& indices : subMeshes)
        count += indices.size() / 3;
    return static_cast<int>(count);
}

void Mesh::RecalculateBounds()
{
    if (positions.empty())
    {
        bounds = Bounds();
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 min = positions.front();
    Vector3 max = positions.front();
    for (const Vector3& position : positions)
    {
        min = Min(min, position);
        max = Max(max, position);
    }
    bounds = Bounds::FromMinMax(min, max);
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> sums(positions.size(), Vector3Zero);
    for (const auto& indices : subMeshes)
    {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            const Vector3& a = positions[indices[i]];
            const Vector3& b = positions[indices[i + 1]];
            const Vector3& c = positions[indices[i + 2]];
            // Clockwise seen from the front: in the left-handed frame that face points along (b - a) x (c - a).
            const Vector3 face = Cross(b - a, c - a);
            // The cross product is as long as twice the triangle's area, so large faces pull a
            // shared normal harder than small ones. Vertices are joined by index: two at the same
            // place keep separate normals, which leaves a hard edge.
            for (std::size_t k = 0; k < 3; ++k)
                sums[indices[i + k]] += face;
        }
    }
    for (Vector3& normal : sums)
        normal = Normalized(normal);
    normals = std::move(sums);
    MarkChanged();
}

void Mesh::Clear()
{
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    boneWeights.clear();
    bindPoses.clear();
    // One empty submesh remains, the same state as a new mesh has.
    subMeshes.assign(1, {});
    bounds = Bounds();
    MarkChanged();
}

} // namespace Engine
