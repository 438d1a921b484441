#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/render/RenderAsset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// The bones that move one vertex of a skinned mesh, and how much each counts; the weights add up to 1.
struct BoneWeight
{
    std::array<std::uint16_t, 4> bones{0, 0, 0, 0};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A shape to draw: vertices with normals, texture coordinates and colours, and one list of triangles per
/// submesh, each drawn with its own material. A skinned mesh adds bone weights and the bind poses (from the
/// mesh's space into each bone's). Loaded from glTF binary files of the data folder, or built in code.
class Mesh : public RenderAsset
{
public:
    /// The most bones one skinned mesh may use.
    static constexpr int MaximumBones = 128;

    Mesh() = default;

    /// The lists are copied into the mesh's own, which keep their storage, so that a mesh rebuilt every frame
    /// allocates nothing once it has grown. Setting the positions recomputes the bounds. The other lists are
    /// empty or hold one value per vertex; a list of another length is refused with an error.
    void SetVertices(const std::vector<Vector3>& positions);
    void SetNormals(const std::vector<Vector3>& values);
    void SetUVs(const std::vector<Vector2>& values);
    void SetColors(const std::vector<Color32>& values);
    void SetBoneWeights(const std::vector<BoneWeight>& values);
    void SetBindPoses(const std::vector<Matrix4>& poses);

    void SetSubMeshCount(int count);
    /// Three indices a triangle, clockwise seen from the side it faces. Refused, with an error, when an
    /// index is not a vertex or the count is not a multiple of three.
    void SetTriangles(const std::vector<std::uint32_t>& indices, int subMesh = 0);

    const std::vector<Vector3>& Vertices() const { return positions; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& UVs() const { return uvs; }
    const std::vector<Color32>& Colors() const { return colors; }
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights; }
    const std::vector<Matrix4>& BindPoses() const { return bindPoses; }
    const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const;

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    int TriangleCount() const; ///< Of every submesh.
    bool IsSkinned() const { return !boneWeights.empty() && !bindPoses.empty(); }

    /// The box round every vertex, in the mesh's own space.
    const Bounds& GetBounds() const { return bounds; }
    void RecalculateBounds();
    /// Smooth normals, from the faces round each vertex.
    void RecalculateNormals();
    void Clear();

private:
    bool CheckLength(std::size_t count, const char* what) const;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4> bindPoses;
    std::vector<std::vector<std::uint32_t>> subMeshes{{}};
    Bounds bounds;
};

/// Loads "path.glb" from the data folder: every primitive of its first mesh becomes a submesh, in order.
std::shared_ptr<Mesh> LoadMeshAsset(const std::string& path);

/// Reads a glTF binary file; none, after an error naming `source`, when it is damaged or holds no mesh.
std::shared_ptr<Mesh> DecodeGlb(std::span<const std::uint8_t> bytes, const std::string& source);

/// Writes a mesh as a glTF binary file that other tools open, one primitive a submesh.
std::vector<std::uint8_t> EncodeGlb(const Mesh& mesh);

} // namespace Engine
