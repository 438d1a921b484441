/*
 * Builds meshes out of simple shapes. A shape method calls Begin to mark its start, works out
 * corners and hands them to AddPlanarFace or AddFace, which settle the winding, leave out faces
 * without area and append vertices through AddVertex. Paint, InSlot, Shade and OnBone set state
 * that stays until it is changed and is copied into what is added next, so they must be called
 * before the shape they are meant for. Each face gets vertices of its own; Build then merges equal
 * ones and sorts the triangles into one sub-mesh for each material slot.
 */
#include "content/shapes/MeshBuilder.h"

#include "content/shapes/Outline.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace Content
{

using Engine::Vector2;
using Engine::Vector3;

namespace
{
// Fewer enclose nothing, and with two sides the neighbouring directions that Lathe adds up to find
// a side's middle would cancel out.
constexpr int FewestSides = 3;
// Each level has four times the triangles of the one before: 20 at detail 0, 320 at 2 and 5120 at
// 4.
constexpr int MostSphereDetail = 4;
/// A face whose corners span less than this (in square metres, twice over) is a line or a point: left out.
constexpr float SmallestFaceArea = 1e-10f;

/// A flat face: its corners in order round it, either way, and the way it faces.
struct Face
{
    std::vector<Vector3> corners;
    Vector3 normal;
};

/// Which way is up in a face's texture: up the world, or forward for a face that lies flat.
Vector3 TextureUp(Vector3 normal)
{
    // Expects a unit normal. Within about 8 degrees of flat, what projection leaves of the world's
    // up is too short to give a steady direction, and for a level face it is nothing at all, so
    // forward takes over.
    constexpr float flatEnough = 0.99f;
    if (std::abs(normal.y) > flatEnough)
        return Engine::Vector3Forward;
    return Engine::Normalized(Engine::ProjectOnPlane(Engine::Vector3Up, normal));
}

/// Across a flat face, seen from the side it faces: x to its right and y up, each from 0 to 1.
std::vector<Vector2> PlanarUVs(std::span<const Vector3> positions, Vector3 normal)
{
    const Vector3 up = TextureUp(normal);
    // For a face that looks along -z, up is +y and this comes out as +x, which is on the right for
    // a viewer in front of it.
    const Vector3 right = Engine::Cross(normal, up);
    std::vector<Vector2> uvs;
    Vector2 min{Engine::Infinity, Engine::Infinity};
    Vector2 max = -min;
    for (const Vector3& position : positions)
    {
        uvs.push_back({Engine::Dot(position, right), Engine::Dot(position, up)});
        min = Engine::Min(min, uvs.back());
        max = Engine::Max(max, uvs.back());
    }
    // The texture stretches over the whole face whatever its proportions: on a face 2 m wide, -1
    // becomes 0, 0 becomes 0.5 and 1 becomes 1. The floor keeps a face without width or height
    // from dividing by zero.
    const Vector2 size = Engine::Max(max - min, Vector2{Engine::Epsilon, Engine::Epsilon});
    for (Vector2& uv : uvs)
        uv = (uv - min) / size;
    return uvs;
}

/// The six sides of a box of half-size `half`, each cut back to `inner` from its edges.
std::vector<Face> BoxSides(Vector3 half, Vector3 inner)
{
    std::vector<Face> faces;
    const std::array<Vector2, 4> round{Vector2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int axis = 0; axis < 3; ++axis)
    {
        for (const float side : {-1.0f, 1.0f})
        {
            Face face{{}, Engine::Vector3Zero};
            face.normal[axis] = side;
            for (const Vector2 corner : round)
            {
                // On its own axis the corner lies at the full half-size, on the other two at the
                // cut-back one: with half 1 and inner 0.9, the +x side lies at x = 1 and spans
                // -0.9 to 0.9 in y and z.
                Vector3 position;
                position[axis] = side * half[axis];
                position[(axis + 1) % 3] = corner.x * inner[(axis + 1) % 3];
                position[(axis + 2) % 3] = corner.y * inner[(axis + 2) % 3];
                face.corners.push_back(position);
            }
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

/// The strips that bevel a box's twelve edges, each between two cut-back sides.
std::vector<Face> BevelStrips(Vector3 half, Vector3 inner)
{
    std::vector<Face> faces;
    for (int along = 0; along < 3; ++along)
    {
        const int a = (along + 1) % 3;
        const int b = (along + 2) % 3;
        for (const float signA : {-1.0f, 1.0f})
        {
            for (const float signB : {-1.0f, 1.0f})
            {
                Face face{{}, Engine::Vector3Zero};
                face.normal[a] = signA;
                face.normal[b] = signB;
                // The diagonal fits exactly because the cut is the same on each axis, so the strip
                // leans at 45 degrees.
                face.normal = Engine::Normalized(face.normal);
                // Along the edge on side a's border, and back along it on side b's.
                for (const float end : {-1.0f, 1.0f})
                {
                    Vector3 position;
                    position[a] = signA * half[a];
                    position[b] = signB * inner[b];
                    position[along] = end * inner[along];
                    face.corners.push_back(position);
                }
                // Running back the other way keeps the corners in order round the strip; in the
                // same direction its outline would cross itself.
                for (const float end : {1.0f, -1.0f})
                {
                    Vector3 position;
                    position[a] = signA * inner[a];
                    position[b] = signB * half[b];
                    position[along] = end * inner[along];
                    face.corners.push_back(position);
                }
                faces.push_back(std::move(face));
            }
        }
    }
    return faces;
}

/// The triangles that bevel a box's eight corners, where three strips meet.
std::vector<Face> BevelCorners(Vector3 half, Vector3 inner)
{
    std::vector<Face> faces;
    for (const float x : {-1.0f, 1.0f})
    {
        for (const float y : {-1.0f, 1.0f})
        {
            for (const float z : {-1.0f, 1.0f})
            {
                const Vector3 sign{x, y, z};
                Face face{{}, Engine::Normalized(sign)};
                for (int axis = 0; axis < 3; ++axis)
                {
                    // Each corner of the triangle is also a corner of one cut-back side, so the
                    // gap closes exactly. With half 1 and inner 0.9 they are (1, 0.9, 0.9), (0.9,
                    // 1, 0.9) and (0.9, 0.9, 1).
                    Vector3 position = sign * inner;
                    position[axis] = sign[axis] * half[axis];
                    face.corners.push_back(position);
                }
                faces.push_back(std::move(face));
            }
        }
    }
    return faces;
}

/// The twenty triangles of an icosahedron, split into four `detail` times, on the unit sphere.
std::vector<std::array<Vector3, 3>> Icosphere(int detail)
{
    // The twelve corners of an icosahedron lie on three golden rectangles.
    const float golden = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vector3> points{
        {-1, golden, 0},  {1, golden, 0},  {-1, -golden, 0}, {1, -golden, 0}, {0, -1, golden},  {0, 1, golden},
        {0, -1, -golden}, {0, 1, -golden}, {golden, 0, -1},  {golden, 0, 1},  {-golden, 0, -1}, {-golden, 0, 1},
    };
    std::vector<std::array<std::uint32_t, 3>> faces{
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1},
    };
    for (int level = 0; level < detail; ++level)
    {
        // Remembers the middle of each edge at this level, so that the two triangles along an edge
        // share one point. The first level turns 12 points into 42, one more for each of the 30
        // edges.
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
        auto middle = [&](std::uint32_t a, std::uint32_t b)
        {
            // Smaller index first, because the two triangles along an edge may name it from
            // opposite ends.
            const auto key = std::minmax(a, b);
            if (const auto found = middles.find(key); found != middles.end())
                return found->second;
            points.push_back((points[a] + points[b]) / 2.0f);
            return middles[key] = static_cast<std::uint32_t>(points.size() - 1);
        };
        std::vector<std::array<std::uint32_t, 3>> finer;
        for (const auto& [a, b, c] : faces)
        {
            const std::uint32_t ab = middle(a, b);
            const std::uint32_t bc = middle(b, c);
            const std::uint32_t ca = middle(c, a);
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    std::vector<std::array<Vector3, 3>> triangles;
    triangles.reserve(faces.size());
    // Points are pushed out to the unit sphere only here; while splitting, the middles stay on the
    // icosahedron's flat faces.
    for (const auto& [a, b, c] : faces)
        triangles.push_back(
            {Engine::Normalized(points[a]), Engine::Normalized(points[b]), Engine::Normalized(points[c])});
    return triangles;
}

/// The rings of a tube round a path: square to it at its ends, and at a bend on the plane halfway between
/// the two lengths, where both of them meet it. The frame is carried along without twisting.
std::vector<std::vector<Vector3>> TubeRings(std::span<const Vector3> path, std::span<const Vector3> directions,
                                            float radius, int sides)
{
    // Any direction square to the first length will do to start the ring from. Up leaves nothing
    // after projection when the tube sets off straight up or down, so right is used there.
    Vector3 reference = Engine::ProjectOnPlane(Engine::Vector3Up, directions.front());
    if (Engine::SqrMagnitude(reference) < Engine::Epsilon)
        reference = Engine::ProjectOnPlane(Engine::Vector3Right, directions.front());
    reference = Engine::Normalized(reference);

    std::vector<std::vector<Vector3>> rings;
    for (std::size_t point = 0; point < path.size(); ++point)
    {
        // There is one direction fewer than there are points. The first and the last point get the
        // same one as incoming and outgoing, which makes their rings square to the path.
        const Vector3 incoming = directions[point == 0 ? 0 : point - 1];
        const Vector3 outgoing = directions[std::min(point, directions.size() - 1)];
        Vector3 mitre = Engine::Normalized(incoming + outgoing);
        // Where the path doubles straight back, the two directions cancel and there is no plane
        // halfway; the incoming one keeps the division below from being by zero.
        if (Engine::SqrMagnitude(mitre) < Engine::Epsilon)
            mitre = incoming;
        const Vector3 side = Engine::Cross(incoming, reference);
        std::vector<Vector3> ring;
        for (int k = 0; k < sides; ++k)
        {
            const float angle = 2 * Engine::Pi * static_cast<float>(k) / static_cast<float>(sides);
            // At a right-angled bend, a point on the inside of the turn slides back by one radius
            // and the point opposite slides on by as much.
            const Vector3 offset = radius * (std::cos(angle) * reference + std::sin(angle) * side);
            // Slid along the incoming length onto the mitre plane.
            ring.push_back(path[point] + offset -
                           incoming * (Engine::Dot(offset, mitre) / Engine::Dot(incoming, mitre)));
        }
        rings.push_back(std::move(ring));
        reference = Engine::Normalized(Engine::ProjectOnPlane(reference, outgoing));
    }
    return rings;
}

/// The directions round a ring of `sides`, starting half a side round so that a flat side faces each axis.
Vector3 AroundY(int side, int sides)
{
    // With four sides the corners stand at 45, 135, 225 and 315 degrees. The radius reaches to the
    // corners, so that square is 1.41 times the radius wide. A side equal to `sides` comes round
    // to the first corner again.
    const float angle = 2 * Engine::Pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
    return {std::cos(angle), 0, std::sin(angle)};
}

/// One member of each item, in order.
template <typename Item, typename Value>
std::vector<Value> Each(const std::vector<Item>& items, Value Item::* member)
{
    std::vector<Value> values;
    values.reserve(items.size());
    for (const Item& item : items)
        values.push_back(item.*member);
    return values;
}

/// Drops points that repeat the one before, and for a closed outline the last when it repeats the first.
template <typename Point>
std::vector<Point> WithoutRepeats(std::span<const Point> points, bool closed)
{
    std::vector<Point> kept;
    // A repeat would make a length of zero, which has no direction. As a closed outline, a, a, b,
    // a becomes a, b.
    for (const Point& point : points)
        if (kept.empty() || point != kept.back())
            kept.push_back(point);
    if (closed && kept.size() > 1 && kept.front() == kept.back())
        kept.pop_back();
    return kept;
}

/// Where along a line of points each one lies, as a share of its whole length.
template <typename Point>
std::vector<float> ShareAlong(std::span<const Point> points, bool closed)
{
    // An open line gives one entry for each point; a closed one gives one more, for the way back
    // to the first, so a square gives 0, 0.25, 0.5, 0.75 and 1. An open line needs at least one
    // point, or the unsigned count wraps round.
    std::vector<float> along{0};
    const std::size_t count = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < count; ++i)
        along.push_back(along.back() + Engine::Distance(points[i], points[(i + 1) % points.size()]));
    // The whole length is read afresh at each step, which works because it sits in the last entry
    // and is divided last. Lengths of 1 and 3 give 0, 0.25 and 1.
    for (float& share : along)
        share /= std::max(along.back(), Engine::Epsilon);
    return along;
}
} // namespace

// What the shapes that follow take.

MeshBuilder& MeshBuilder::Paint(const Engine::Color& color)
{
    paint = color.ToColor32();
    return *this;
}

MeshBuilder& MeshBuilder::InSlot(int materialSlot)
{
    // Build uses the slot as an index into its list of sub-meshes, so a negative one becomes 0.
    slot = std::max(0, materialSlot);
    return *this;
}

MeshBuilder& MeshBuilder::Shade(Shading newShading)
{
    shading = newShading;
    return *this;
}

MeshBuilder& MeshBuilder::OnBone(int newBone)
{
    // A negative number ends the binding: AddVertex then leaves vertices without a bone.
    bone = newBone;
    return *this;
}

// Faces.

Part MeshBuilder::Begin()
{
    // Must come before the shape's first face, since the sizes taken here mark where the Part
    // starts. Shapes that turn out empty are counted too.
    ++shapeCount;
    return Part(*this, vertices.size(), triangles.size());
}

std::uint32_t MeshBuilder::AddVertex(const Corner& corner, Vector3 flatNormal)
{
    Vertex vertex;
    vertex.position = corner.position;
    // Smooth normals may arrive with other lengths, some as sums of two, and are brought to length
    // 1 here. With flat shading they are ignored for the normal that AddFace measured.
    vertex.normal = shading == Shading::Smooth ? Engine::Normalized(corner.smoothNormal) : flatNormal;
    vertex.uv = corner.uv;
    vertex.color = paint;
    if (bone >= 0)
    {
        // Only the first bone's index is set; the weights stay as a new Vertex has them. The flag
        // tells Build and ShareVertices that they count.
        vertex.weight.bones[0] = static_cast<std::uint16_t>(bone);
        vertex.weighted = true;
    }
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddFace(std::span<const Corner> corners, Vector3 outward)
{
    // A corner that repeats the one before (a cone's tip) leaves a triangle where a square was.
    std::vector<Corner> kept;
    for (const Corner& corner : corners)
        if (kept.empty() || corner.position != kept.back().position)
            kept.push_back(corner);
    // The face is a closed outline, so its last corner may repeat the first as well. With fewer
    // than three left the fan is empty and the face is left out.
    while (kept.size() > 1 && kept.front().position == kept.back().position)
        kept.pop_back();
    std::vector<std::uint32_t> fan;
    // Five corners give 0 1 2, 0 2 3 and 0 3 4. Such a fan is right for convex faces; Extrusion's
    // caps bring triangles of their own.
    for (std::uint32_t i = 1; i + 1 < kept.size(); ++i)
        fan.insert(fan.end(), {0, i, i + 1});
    AddFace(kept, fan, outward);
}

// Takes the triangles as indices into `corners`. `outward` may be rough and of any length: it only
// decides which side is the front, while the flat normal is measured from the triangles. They must
// all run the same way round, because they are turned together or not at all.
void MeshBuilder::AddFace(std::span<const Corner> corners, std::span<const std::uint32_t> indices, Vector3 outward)
{
    Vector3 facing = Engine::Vector3Zero;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        const Vector3 a = corners[indices[i]].position;
        facing += Engine::Cross(corners[indices[i + 1]].position - a, corners[indices[i + 2]].position - a);
    }
    // `facing` is twice the face's area long and its square is compared, so a face under about
    // 5e-6 square metres, a square some 2 mm wide, is dropped. This comes before any vertex is
    // added, so nothing is left behind.
    if (Engine::SqrMagnitude(facing) < SmallestFaceArea)
        return;
    // The renderer draws triangles clockwise seen from the front: that face points along (b - a) x (c - a).
    const bool turnedAround = Engine::Dot(facing, outward) < 0;
    const Vector3 flatNormal = Engine::Normalized(turnedAround ? -facing : facing);

    // The indices count from the face's own first corner, so they are shifted by the number of
    // vertices already there.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Corner& corner : corners)
        AddVertex(corner, flatNormal);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        Triangle triangle{{first + indices[i], first + indices[i + 1], first + indices[i + 2]}, slot};
        if (turnedAround)
            std::swap(triangle.corners[1], triangle.corners[2]);
        triangles.push_back(triangle);
    }
}

void MeshBuilder::AddPlanarFace(std::span<const Vector3> positions, Vector3 normal)
{
    // Each corner gets the face's own normal, so the face looks flat even with smooth shading,
    // which keeps box sides and tube ends crisp. It is cut as a fan, so the positions must go
    // round a convex outline in order.
    const std::vector<Vector2> uvs = PlanarUVs(positions, normal);
    std::vector<Corner> corners;
    corners.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        corners.push_back({positions[i], normal, uvs[i]});
    AddFace(corners, normal);
}

// Shapes.

Part MeshBuilder::Box(Vector3 size, float bevel)
{
    Part part = Begin();
    const Vector3 half = Engine::Max(size / 2.0f, Engine::Vector3Zero);
    // The cut stops at half the thinnest dimension: a box of 2 x 1 x 0.4 with a bevel of 0.5 is
    // cut by 0.2. Sides that shrink to a line this way are left out by AddFace.
    const float cut = Engine::Clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const Vector3 inner = half - Vector3{cut, cut, cut};

    std::vector<Face> faces = BoxSides(half, inner);
    // A bevel brings the 6 sides to 26 faces, with 12 strips and 8 corners. Without one the sides
    // already meet at the edges.
    if (cut > 0)
    {
        std::ranges::move(BevelStrips(half, inner), std::back_inserter(faces));
        std::ranges::move(BevelCorners(half, inner), std::back_inserter(faces));
    }
    for (const Face& face : faces)
        AddPlanarFace(face.corners, face.normal);
    return part;
}

Part MeshBuilder::Slab(Vector3 size, float bevel)
{
    Part part = Box(size, bevel);
    // Box is centred on the origin; this lifts it to stand on y = 0.
    part.At({0, size.y / 2, 0});
    return part;
}

Part MeshBuilder::Cylinder(float radius, float height, int sides)
{
    // The profile starts and ends on the axis, so Lathe closes the bottom and the top too; running
    // upwards makes the wall face outwards.
    const std::array<Vector2, 4> profile{
        Vector2{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}};
    return Lathe(profile, sides);
}

Part MeshBuilder::Post(float radius, float height, int sides)
{
    Part part = Cylinder(radius, height, sides);
    part.At({0, height / 2, 0});
    return part;
}

Part MeshBuilder::Ring(float outerRadius, float innerRadius, float height, int sides)
{
    // Up the outside, in across the top, down the inside and out across the bottom.
    const std::array<Vector2, 5> profile{Vector2{outerRadius, -height / 2},
                                         {outerRadius, height / 2},
                                         {innerRadius, height / 2},
                                         {innerRadius, -height / 2},
                                         {outerRadius, -height / 2}};
    // The first point comes again at the end to close the loop. Lathe drops only repeats that are
    // neighbours, so it is kept.
    return Lathe(profile, sides);
}

Part MeshBuilder::Rod(Vector3 from, Vector3 to, float radius, int sides)
{
    // Two equal ends collapse into one point, and Tube then returns an empty part.
    const std::array<Vector3, 2> path{from, to};
    return Tube(path, radius, sides);
}

Part MeshBuilder::Tube(std::span<const Vector3> pathPoints, float radius, int sides)
{
    Part part = Begin();
    const std::vector<Vector3> path = WithoutRepeats(pathPoints, false);
    if (path.size() < 2)
        return part;
    sides = std::max(sides, FewestSides);
    std::vector<Vector3> directions;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        directions.push_back(Engine::Normalized(path[i + 1] - path[i]));
    const std::vector<std::vector<Vector3>> rings = TubeRings(path, directions, radius, sides);
    const std::vector<float> along = ShareAlong<Vector3>(path, false);

    for (std::size_t length = 0; length < directions.size(); ++length)
    {
        for (int k = 0; k < sides; ++k)
        {
            // Each corner's smooth normal points straight out from this length of the tube.
            auto corner = [&](std::size_t point, int around)
            {
                // The last side wraps round to the ring's first point, while its u goes on to 1 so
                // that the texture does not run backwards across the seam.
                const Vector3 position = rings[point][static_cast<std::size_t>(around % sides)];
                // The ring at a bend leans, so the share along the tube is taken out. The two
                // lengths that meet there have normals of their own, which leaves a crease at the
                // bend even with smooth shading.
                const Vector3 out = Engine::ProjectOnPlane(position - path[point], directions[length]);
                return Corner{position, out, {static_cast<float>(around) / static_cast<float>(sides), along[point]}};
            };
            const std::array<Corner, 4> corners{corner(length, k), corner(length, k + 1), corner(length + 1, k + 1),
                                                corner(length + 1, k)};
            AddFace(corners, corners[0].smoothNormal + corners[2].smoothNormal);
        }
    }
    AddPlanarFace(rings.front(), -directions.front());
    AddPlanarFace(rings.back(), directions.back());
    return part;
}

Part MeshBuilder::Sphere(float radius, int detail)
{
    Part part = Begin();
    for (const auto& triangle : Icosphere(std::clamp(detail, 0, MostSphereDetail)))
    {
        std::array<Corner, 3> corners;
        for (std::size_t k = 0; k < 3; ++k)
        {
            const Vector3 direction = triangle[k];
            // Seen from the centre, +z lands at u 0.5 and +x at 0.75; v runs from 0 at the bottom
            // to 1 at the top. The clamp guards asin against a y that rounding has pushed past 1.
            const Vector2 uv{0.5f + std::atan2(direction.x, direction.z) / (2 * Engine::Pi),
                             0.5f + std::asin(Engine::Clamp(direction.y, -1.0f, 1.0f)) / Engine::Pi};
            corners[k] = {direction * radius, direction, uv};
        }
        AddFace(corners, triangle[0] + triangle[1] + triangle[2]);
    }
    return part;
}

Part MeshBuilder::Wedge(Vector3 size)
{
    // Stands on y = 0 with its upright side at the back (-z) and slopes down to the ground at the
    // front.
    Part part = Begin();
    const float x = size.x / 2;
    const float z = size.z / 2;
    const float y = size.y;
    const Vector3 backLeft{-x, 0, -z};
    const Vector3 backRight{x, 0, -z};
    const Vector3 frontLeft{-x, 0, z};
    const Vector3 frontRight{x, 0, z};
    const Vector3 topLeft{-x, y, -z};
    const Vector3 topRight{x, y, -z};

    AddPlanarFace(std::array{backLeft, backRight, frontRight, frontLeft}, Engine::Vector3Down);
    AddPlanarFace(std::array{backLeft, topLeft, topRight, backRight}, Engine::Vector3Back);
    // The slope falls by y over a run of size.z, and (0, size.z, y) is square to that fall.
    AddPlanarFace(std::array{topLeft, frontLeft, frontRight, topRight}, Engine::Normalized(Vector3{0, size.z, y}));
    AddPlanarFace(std::array{backLeft, frontLeft, topLeft}, Engine::Vector3Left);
    AddPlanarFace(std::array{backRight, topRight, frontRight}, Engine::Vector3Right);
    return part;
}

Part MeshBuilder::Quad(Vector2 size)
{
    Part part = Begin();
    const float x = size.x / 2;
    const float y = size.y / 2;
    // One face, looking along -z, so its front is seen by a viewer who looks along +z.
    AddPlanarFace(std::array{Vector3{-x, -y, 0}, Vector3{-x, y, 0}, Vector3{x, y, 0}, Vector3{x, -y, 0}},
                  Engine::Vector3Back);
    return part;
}

Part MeshBuilder::Extrusion(std::span<const Vector2> outlinePoints, float depth)
{
    Part part = Begin();
    std::vector<Vector2> outline = WithoutRepeats(outlinePoints, true);
    if (outline.size() < 3 || std::abs(SignedArea(outline)) < SmallestFaceArea)
        return part;
    // The wall normals below, (edge.y, -edge.x), point outwards only when the outline runs
    // anticlockwise: a bottom edge along +x then gives straight down.
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    const std::size_t count = outline.size();

    // The two caps, each cut into the same triangles.
    const std::vector<std::uint32_t> cut = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f})
    {
        std::vector<Vector3> positions;
        positions.reserve(outline.size());
        for (const Vector2 point : outline)
            positions.push_back({point.x, point.y, side * depth / 2});
        const Vector3 normal{0, 0, side};
        const std::vector<Vector2> uvs = PlanarUVs(positions, normal);
        std::vector<Corner> corners;
        corners.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            corners.push_back({positions[i], normal, uvs[i]});
        // The overload with indices is called directly: it drops no repeated corners, so the
        // indices in `cut` stay valid, and a fan would spill out of a concave outline.
        AddFace(corners, cut, normal);
    }

    // The walls: a flat side along each edge, smooth round the outline's corners when shading is smooth.
    const std::vector<float> along = ShareAlong<Vector2>(outline, true);
    std::vector<Vector3> edgeNormals;
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vector2 edge = outline[(i + 1) % count] - outline[i];
        edgeNormals.push_back(Engine::Normalized(Vector3{edge.y, -edge.x, 0}));
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::size_t next = (i + 1) % count;
        // Halfway between the edges that meet at this corner. The wall before works out the same
        // sum for its end, so with smooth shading the two agree. Adding count before taking 1 away
        // keeps the unsigned index from wrapping.
        const Vector3 startNormal = edgeNormals[(i + count - 1) % count] + edgeNormals[i];
        const Vector3 endNormal = edgeNormals[i] + edgeNormals[next];
        auto corner = [&](std::size_t point, float share, Vector3 normal, float side)
        { return Corner{{outline[point].x, outline[point].y, side * depth / 2}, normal, {share, side / 2 + 0.5f}}; };
        // `along` has one entry more than the outline, so the last wall ends at a share of 1 and
        // not back at 0.
        const std::array<Corner, 4> corners{
            corner(i, along[i], startNormal, -1), corner(next, along[i + 1], endNormal, -1),
            corner(next, along[i + 1], endNormal, 1), corner(i, along[i], startNormal, 1)};
        AddFace(corners, edgeNormals[i]);
    }
    return part;
}

Part MeshBuilder::Lathe(std::span<const Vector2> profilePoints, int sides)
{
    Part part = Begin();
    const std::vector<Vector2> profile = WithoutRepeats(profilePoints, false);
    if (profile.size() < 2)
        return part;
    sides = std::max(sides, FewestSides);
    const std::vector<float> along = ShareAlong<Vector2>(profile, false);

    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
    {
        // A negative radius is pulled in to the axis, so that the surface cannot cross it.
        const Vector2 from{std::max(profile[i].x, 0.0f), profile[i].y};
        const Vector2 to{std::max(profile[i + 1].x, 0.0f), profile[i + 1].y};
        // Going up the profile, the surface faces to its right: out from the axis, or up across a top.
        const Vector2 facing = Engine::Normalized(Vector2{to.y - from.y, from.x - to.x});
        // A cone's side from (1, 0) up to (0, 1) faces (0.71, 0.71), as much out as up. The same
        // two points in the other order would face in and down, so a profile's direction matters.
        auto normal = [&](Vector3 direction) { return direction * facing.x + Vector3{0, facing.y, 0}; };
        for (int side = 0; side < sides; ++side)
        {
            auto corner = [&](int around, Vector2 point, float share)
            {
                const Vector3 direction = AroundY(around, sides);
                return Corner{direction * point.x + Vector3{0, point.y, 0},
                              normal(direction),
                              {static_cast<float>(around) / static_cast<float>(sides), share}};
            };
            // Both ends of a length of the profile take that length's normal, so smooth shading
            // rounds the shape about the axis but keeps the profile's corners sharp. Where the
            // profile touches the axis two corners coincide, and AddFace leaves a triangle.
            const std::array<Corner, 4> corners{corner(side, from, along[i]), corner(side + 1, from, along[i]),
                                                corner(side + 1, to, along[i + 1]), corner(side, to, along[i + 1])};
            AddFace(corners, normal(Engine::Normalized(AroundY(side, sides) + AroundY(side + 1, sides))));
        }
    }
    return part;
}

// The result.

Engine::Bounds MeshBuilder::Bounds() const
{
    return BoundsFrom(0);
}

// Measures from firstVertex to the last vertex there is, so it covers a single shape only while no
// other has been added after it. With no vertices in that range it gives default bounds.
Engine::Bounds MeshBuilder::BoundsFrom(std::size_t firstVertex) const
{
    if (firstVertex >= vertices.size())
        return {};
    Vector3 min = vertices[firstVertex].position;
    Vector3 max = min;
    for (std::size_t i = firstVertex; i < vertices.size(); ++i)
    {
        min = Engine::Min(min, vertices[i].position);
        max = Engine::Max(max, vertices[i].position);
    }
    return Engine::Bounds::FromMinMax(min, max);
}

bool MeshBuilder::IsSkinned() const
{
    // One weighted vertex is enough: Build then writes weights for the whole mesh.
    return std::any_of(vertices.begin(), vertices.end(), [](const Vertex& vertex) { return vertex.weighted; });
}

Engine::Mesh MeshBuilder::Build(std::string name) const
{
    const bool skinned = IsSkinned();
    std::vector<Vertex> kept;
    // Fills `kept` and returns, for each old index, its place there. The builder itself does not
    // change, so shapes can be added and Build called again.
    std::vector<std::uint32_t> remap = ShareVertices(kept);

    // The highest slot sets the count, so that sub-mesh and slot have the same number: triangles
    // in slots 0 and 2 give three sub-meshes, the middle one empty. Without triangles there is
    // still one.
    int slots = 1;
    for (const Triangle& triangle : triangles)
        slots = std::max(slots, triangle.slot + 1);
    std::vector<std::vector<std::uint32_t>> subMeshes(static_cast<std::size_t>(slots));
    for (const Triangle& triangle : triangles)
    {
        const std::array<std::uint32_t, 3> corners{remap[triangle.corners[0]], remap[triangle.corners[1]],
                                                   remap[triangle.corners[2]]};
        // Two corners made one by sharing leave a triangle with no area.
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0])
            continue;
        auto& indices = subMeshes[static_cast<std::size_t>(triangle.slot)];
        indices.insert(indices.end(), corners.begin(), corners.end());
    }

    Engine::Mesh mesh;
    mesh.name = std::move(name);
    mesh.SetVertices(Each(kept, &Vertex::position));
    mesh.SetNormals(Each(kept, &Vertex::normal));
    mesh.SetUVs(Each(kept, &Vertex::uv));
    mesh.SetColors(Each(kept, &Vertex::color));
    if (skinned)
        mesh.SetBoneWeights(Each(kept, &Vertex::weight));
    mesh.SetSubMeshCount(slots);
    for (int i = 0; i < slots; ++i)
        mesh.SetTriangles(subMeshes[static_cast<std::size_t>(i)], i);
    return mesh;
}

std::vector<std::uint32_t> MeshBuilder::ShareVertices(std::vector<Vertex>& kept) const
{
    // Corners that agree in every value become one vertex. Adding 0 makes -0 and 0 the same.
    std::map<std::array<float, 20>, std::uint32_t> shared;
    std::vector<std::uint32_t> remap;
    // A difference in normal, uv or colour keeps vertices apart, so hard edges and texture seams
    // survive. The smooth wall of an eight-sided cylinder comes in with 32 corners and leaves with
    // 18: two for each of nine columns, as the first and last differ in u.
    for (const Vertex& vertex : vertices)
    {
        Vertex canonical = vertex;
        canonical.position += Engine::Vector3Zero;
        canonical.normal += Engine::Vector3Zero;
        // Without a bone the weight means nothing, so it is set to the default and cannot keep
        // equal vertices apart.
        if (!vertex.weighted)
            canonical.weight = Engine::BoneWeight{};
        const Vector3 p = canonical.position;
        const Vector3 n = canonical.normal;
        const Engine::Color32 c = canonical.color;
        const Engine::BoneWeight& w = canonical.weight;
        const std::array<float, 20> key{
            p.x,
            p.y,
            p.z,
            n.x,
            n.y,
            n.z,
            canonical.uv.x,
            canonical.uv.y,
            static_cast<float>(c.r),
            static_cast<float>(c.g),
            static_cast<float>(c.b),
            static_cast<float>(c.a),
            w.weights[0],
            w.weights[1],
            w.weights[2],
            w.weights[3],
            static_cast<float>(w.bones[0]),
            static_cast<float>(w.bones[1]),
            static_cast<float>(w.bones[2]),
            static_cast<float>(w.bones[3]),
        };
        // The number offered is the place the vertex takes if it is new; for a known key the offer
        // is ignored and the earlier place comes back. The push below must go with it, or numbers
        // and places drift apart.
        const auto [found, added] = shared.try_emplace(key, static_cast<std::uint32_t>(kept.size()));
        remap.push_back(found->second);
        if (added)
            kept.push_back(canonical);
    }
    return remap;
}

} // namespace Content
