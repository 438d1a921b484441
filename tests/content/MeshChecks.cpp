/*
 * Measures a mesh by walking the triangles of all its submeshes through one shared visitor, which
 * hands over corner positions instead of indices. Volume, edge pairing and facing all depend on
 * the order of those corners. Skinning works on the vertices alone and gives their moved positions
 * in vertex order.
 */
#include "tests/content/MeshChecks.h"

#include <cmath>
#include <map>
#include <tuple>

namespace MeshChecks
{

namespace
{
using Point = std::tuple<float, float, float>;

Point Key(Engine::Vector3 v)
{
    // Rounded to a tenth of a millimetre, so that corners made by different sums meet.
    constexpr float grid = 1e4f;
    // 0.12341 and 0.12344 both become 1234, so vertices split for their normals or texture
    // coordinates still share an edge.
    return {std::round(v.x * grid), std::round(v.y * grid), std::round(v.z * grid)};
}

template <typename Visit>
void EachTriangle(const Engine::Mesh& mesh, Visit visit)
{
    const auto& positions = mesh.Vertices();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
    {
        const auto& indices = mesh.Triangles(subMesh);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            visit(positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]);
    }
}
} // namespace

float SignedVolume(const Engine::Mesh& mesh)
{
    // A unit cube centred on the origin adds 1/12 for each of its 12 triangles, giving 1; turned
    // inside out it gives -1.
    float volume = 0;
    // A front face along (b - a) x (c - a) that points out adds its tetrahedron with the origin.
    EachTriangle(mesh, [&](Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c)
                 { volume += Engine::Dot(a, Engine::Cross(b - a, c - a)) / 6; });
    return volume;
}

bool IsClosedAndConsistent(const Engine::Mesh& mesh)
{
    std::map<std::pair<Point, Point>, int> edges;
    EachTriangle(mesh,
                 [&](Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c)
                 {
                     ++edges[{Key(a), Key(b)}];
                     ++edges[{Key(b), Key(c)}];
                     ++edges[{Key(c), Key(a)}];
                 });
    for (const auto& [edge, count] : edges)
    {
        const auto reverse = edges.find({edge.second, edge.first});
        // A hole leaves an edge without its reverse, while a flipped neighbour runs the same edge
        // the same way and makes its count 2.
        if (count != 1 || reverse == edges.end() || reverse->second != 1)
            return false;
    }
    // A mesh without triangles has no edges and does not count as closed.
    return !edges.empty();
}

int FacesTowards(const Engine::Mesh& mesh, Engine::Vector3 inside)
{
    int wrong = 0;
    EachTriangle(mesh,
                 [&](Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c)
                 {
                     const Engine::Vector3 middle = (a + b + c) / 3.0f;
                     // Only the sign matters, so the normal stays unscaled; a triangle without
                     // area gives 0 and counts as wrong.
                     if (Engine::Dot(Engine::Cross(b - a, c - a), middle - inside) <= 0)
                         ++wrong;
                 });
    return wrong;
}

std::vector<Engine::Vector3> Skinned(const Engine::Mesh& mesh, const std::vector<Engine::Matrix4>& bones)
{
    std::vector<Engine::Vector3> moved;
    for (int i = 0; i < mesh.VertexCount(); ++i)
    {
        const auto& weight = mesh.BoneWeights()[static_cast<std::size_t>(i)];
        Engine::Vector3 sum = Engine::Vector3Zero;
        for (std::size_t k = 0; k < 4; ++k)
        {
            const auto bone = weight.bones[k];
            // The bind pose acts first, taking the vertex into the bone's space. All four slots
            // are read even at weight 0, so each needs a valid bone index.
            const Engine::Matrix4 skin = bones[bone] * mesh.BindPoses()[bone];
            sum += weight.weights[k] * Engine::MultiplyPoint(skin, mesh.Vertices()[static_cast<std::size_t>(i)]);
        }
        moved.push_back(sum);
    }
    return moved;
}

} // namespace MeshChecks
