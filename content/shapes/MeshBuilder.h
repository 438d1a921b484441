#pragma once

#include "content/shapes/Part.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Content
{

/// Builds meshes from a small vocabulary of chunky shapes, in metres and in the engine's left-handed space
/// (x right, y up, z forward). Shapes take the paint, material slot, shading and bone set before them:
///
///     MeshBuilder bench;
///     bench.Paint(Palette::Wood).Slab({length, 0.06f, 0.45f}).At({0, seatHeight, 0});
///     bench.Paint(Palette::Ink).Post(0.04f, seatHeight).At({length / 2 - 0.1f, 0, 0}).MirroredInX();
///     return bench.Build();
///
/// Shapes "standing" on the origin rise from y = 0; the others are centred on it. Every shape has normals,
/// texture coordinates from 0 to 1 across each face, and its paint as vertex colours.
class MeshBuilder
{
public:
    enum class Shading : std::uint8_t
    {
        Flat,   ///< Every face its own normal: the chunky look.
        Smooth, ///< Round shapes are smooth around, and keep their edges along their length.
    };

    /// The vertex colour of the shapes that follow.
    MeshBuilder& Paint(const Engine::Color& color);
    /// The material, and so the submesh, of the shapes that follow; slots count from 0.
    MeshBuilder& InSlot(int slot);
    MeshBuilder& Shade(Shading shading);
    /// The shapes that follow move wholly with one bone, by its number in the rig; -1 for none.
    MeshBuilder& OnBone(int bone);

    /// A box of `size`, with its edges and corners cut back by `bevel` metres.
    Part Box(Engine::Vector3 size, float bevel = 0);
    /// A box standing on the origin.
    Part Slab(Engine::Vector3 size, float bevel = 0);
    /// A capped cylinder along y.
    Part Cylinder(float radius, float height, int sides = 8);
    /// A capped cylinder standing on the origin.
    Part Post(float radius, float height, int sides = 8);
    /// A hollow cylinder along y, as a tyre or a pipe end.
    Part Ring(float outerRadius, float innerRadius, float height, int sides = 12);
    /// A straight capped rod between two points.
    Part Rod(Engine::Vector3 from, Engine::Vector3 to, float radius, int sides = 6);
    /// A capped tube through a path of points, joined at each bend without a gap.
    Part Tube(std::span<const Engine::Vector3> path, float radius, int sides = 6);
    /// A sphere made from an icosahedron, each level of `detail` with four times the faces (20, 80, 320).
    Part Sphere(float radius, int detail = 1);
    /// A ramp standing on the origin: `size.y` high at the back (-z), down to nothing at the front (+z).
    Part Wedge(Engine::Vector3 size);
    /// A single flat face in the xy plane, facing back (-z) toward a camera that looks forward. A window.
    Part Quad(Engine::Vector2 size);
    /// An outline in the xy plane (either way round, not crossing itself) made `depth` thick along z.
    Part Extrusion(std::span<const Engine::Vector2> outline, float depth);
    /// A profile of (radius, height) points, from the bottom up, turned about y. Start and end it on the
    /// axis (radius 0) for a closed solid.
    Part Lathe(std::span<const Engine::Vector2> profile, int sides = 12);

    /// The box round everything built so far.
    Engine::Bounds Bounds() const;
    bool IsSkinned() const;

    /// The mesh: shared vertices, one submesh per material slot up to the highest used. A skinned mesh has
    /// its bone weights; its rig gives the bind poses.
    Engine::Mesh Build(std::string name = {}) const;

private:
    friend class Part;

    struct Vertex
    {
        Engine::Vector3 position;
        Engine::Vector3 normal;
        Engine::Vector2 uv;
        Engine::Color32 color;
        Engine::BoneWeight weight;
        bool weighted = false;
    };

    struct Triangle
    {
        std::array<std::uint32_t, 3> corners;
        int slot = 0;
    };

    /// One corner of a face, with the normal it has when shading is smooth.
    struct Corner
    {
        Engine::Vector3 position;
        Engine::Vector3 smoothNormal;
        Engine::Vector2 uv;
    };

    Part Begin();
    /// Adds a convex face, turned so that it faces `outward`.
    void AddFace(std::span<const Corner> corners, Engine::Vector3 outward);
    /// Adds a face cut into the given triangles (indices into `corners`), turned so that it faces `outward`.
    void AddFace(std::span<const Corner> corners, std::span<const std::uint32_t> triangles, Engine::Vector3 outward);
    /// Adds a flat convex face with texture coordinates across it.
    void AddPlanarFace(std::span<const Engine::Vector3> positions, Engine::Vector3 normal);
    std::uint32_t AddVertex(const Corner& corner, Engine::Vector3 flatNormal);
    Engine::Bounds BoundsFrom(std::size_t firstVertex) const;
    /// Fills `kept` with the distinct vertices, and gives each vertex's place among them.
    std::vector<std::uint32_t> ShareVertices(std::vector<Vertex>& kept) const;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::size_t shapeCount = 0;
    Engine::Color32 paint = Engine::Color::White.ToColor32();
    int slot = 0;
    Shading shading = Shading::Flat;
    int bone = -1; ///< None: the shapes follow no bone.
};

} // namespace Content
