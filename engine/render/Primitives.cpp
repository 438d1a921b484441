/*
 * Builds the vertex and index lists of a few simple shapes in code and hands each out as one
 * shared mesh. The cubes and the plane are put together face by face through `AddFace`, while the
 * sphere is a grid of rings between two poles. Each public shape function keeps its mesh in a
 * local static, made on the first call and held until the program ends, so a change to that mesh
 * shows wherever it is used.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <string>

namespace Engine
{

namespace
{
constexpr float PlaneSize = 10;
// Bands from pole to pole, and strips round the axis: both come to steps of 15 degrees (180 / 12
// and 360 / 24).
constexpr int SphereRings = 12;
constexpr int SphereSegments = 24;

/// Adds a square face: four corners clockwise seen from outside, with their normal.
void AddFace(std::vector<Vector3>& positions, std::vector<Vector3>& normals, std::vector<Vector2>& uvs,
             std::vector<std::uint32_t>& indices, const std::array<Vector3, 4>& corners, Vector3 normal)
{
    // Taken before the corners go in, so that the indices point at this face's own vertices: a
    // mesh's second face starts at 4 and gets 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(positions.size());
    const std::array<Vector2, 4> cornerUVs{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        positions.push_back(corners[i]);
        normals.push_back(normal);
        uvs.push_back(cornerUVs[i]);
    }
    // Two triangles that share the diagonal from corner 0 to corner 2; both keep the clockwise
    // order of the corners.
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(first + corner);
}

/// A cube of edge 1 about its centre, with the faces asked for: the ends (back and front), the sides and the top,
/// the bottom.
std::shared_ptr<Mesh> MakeCube(const char* name, bool ends, bool bottom)
{
    // Faces share no vertices, since each needs its own normal at the edges: the full cube has 24
    // vertices and 36 indices, the one without ends and bottom 12 and 18.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    constexpr float h = 0.5f;
    // Each face's corners go bottom left, top left, top right, bottom right, seen from outside.
    if (ends)
    {
        AddFace(positions, normals, uvs, indices, {Vector3{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}},
                Vector3Back);
        AddFace(positions, normals, uvs, indices, {Vector3{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}},
                Vector3Forward);
    }
    // These three faces are in every cube, and alone they already reach from -0.5 to 0.5 on each
    // axis.
    AddFace(positions, normals, uvs, indices, {Vector3{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, Vector3Right);
    AddFace(positions, normals, uvs, indices, {Vector3{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}, Vector3Left);
    AddFace(positions, normals, uvs, indices, {Vector3{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}, Vector3Up);
    if (bottom)
        AddFace(positions, normals, uvs, indices, {Vector3{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}},
                Vector3Down);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    // `Find` matches this path, so the name must differ from those of the other primitives.
    mesh->SetAssetPath(std::string(Primitives::Folder) + name);
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(indices);
    return mesh;
}

std::shared_ptr<Mesh> MakePlane()
{
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    // The corners lie 5 from the centre, and the texture spans the whole square once.
    constexpr float h = PlaneSize / 2;
    AddFace(positions, normals, uvs, indices, {Vector3{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}}, Vector3Up);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    mesh->SetAssetPath(std::string(Primitives::Folder) + "Plane");
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(indices);
    return mesh;
}

std::shared_ptr<Mesh> MakeSphere()
{
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    // Both loops include their last step, which gives 13 rows of 25 vertices, 325 in all.
    for (int ring = 0; ring <= SphereRings; ++ring)
    {
        const float polar = Pi * static_cast<float>(ring) / SphereRings;
        // The last column lies on the first but has u = 1 instead of 0; without it the closing
        // strip would squeeze the texture backwards from 23/24 to 0.
        for (int segment = 0; segment <= SphereSegments; ++segment)
        {
            const float around = 2 * Pi * static_cast<float>(segment) / SphereSegments;
            // The minus puts ring 0 at the bottom pole, so v grows upwards. The vector has length
            // 1, so it serves as the normal, and half of it as the position.
            const Vector3 normal{std::sin(polar) * std::sin(around), -std::cos(polar),
                                 std::sin(polar) * std::cos(around)};
            positions.push_back(normal * 0.5f);
            normals.push_back(normal);
            uvs.push_back({static_cast<float>(segment) / SphereSegments, static_cast<float>(ring) / SphereRings});
        }
    }
    constexpr auto row = static_cast<std::uint32_t>(SphereSegments + 1);
    for (std::uint32_t ring = 0; ring < SphereRings; ++ring)
    {
        for (std::uint32_t segment = 0; segment < SphereSegments; ++segment)
        {
            // Here b is the vertex one ring above a. For ring 1 and segment 2, a is 27 and b is
            // 52, giving the triangles 27, 53, 52 and 27, 28, 53. At each pole one triangle of the
            // pair has no area, because two of its corners meet there.
            const std::uint32_t a = ring * row + segment;
            const std::uint32_t b = a + row;
            indices.insert(indices.end(), {a, b + 1, b, a, a + 1, b + 1});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    mesh->SetAssetPath(std::string(Primitives::Folder) + "Sphere");
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(indices);
    return mesh;
}
} // namespace

std::shared_ptr<Mesh> Primitives::Cube()
{
    static const std::shared_ptr<Mesh> cube = MakeCube("Cube", true, true);
    return cube;
}

std::shared_ptr<Mesh> Primitives::RowCube()
{
    static const std::shared_ptr<Mesh> cube = MakeCube("RowCube", false, false);
    return cube;
}

std::shared_ptr<Mesh> Primitives::Plane()
{
    static const std::shared_ptr<Mesh> plane = MakePlane();
    return plane;
}

std::shared_ptr<Mesh> Primitives::Sphere()
{
    static const std::shared_ptr<Mesh> sphere = MakeSphere();
    return sphere;
}

std::shared_ptr<Mesh> Primitives::Find(std::string_view path)
{
    // The list calls all four functions, so the first search builds every primitive. The whole
    // path must match: "Cube" without its folder finds none.
    for (const auto& primitive : {Cube(), RowCube(), Plane(), Sphere()})
        if (primitive->AssetPath() == path)
            return primitive;
    return nullptr;
}

} // namespace Engine
