/*
 * Moves, copies, trims and skins the shape most recently added to a MeshBuilder by editing the
 * builder's own vertex and triangle arrays. A part stores only where its range starts; the range
 * runs to the end of the arrays, so copies appended by mirroring or repeating belong to the part
 * and later calls act on them too. Placement and copying both end in Transform, which works about
 * the origin, so call order matters: moving and then rotating swings the shape round the origin.
 */
#include "content/shapes/Part.h"

#include "content/shapes/MeshBuilder.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

namespace Content
{

using Engine::Vector3;

namespace
{
Engine::Matrix4 Translation(Vector3 offset)
{
    return Engine::TRS(offset, Engine::QuaternionIdentity, Engine::Vector3One);
}

Engine::Matrix4 Turn(Engine::Quaternion rotation)
{
    return Engine::TRS(Engine::Vector3Zero, rotation, Engine::Vector3One);
}

Engine::Matrix4 Scale(Vector3 factors)
{
    return Engine::TRS(Engine::Vector3Zero, Engine::QuaternionIdentity, factors);
}
} // namespace

// Keeps a pointer to the builder, which must outlive the part, and notes its shape count for
// CheckNewest to compare.
Part::Part(MeshBuilder& builder, std::size_t firstVertex, std::size_t firstTriangle)
    : builder(&builder)
    , firstVertex(firstVertex)
    , firstTriangle(firstTriangle)
    , shape(builder.shapeCount)
{
}

void Part::CheckNewest() const
{
    // An older part's open-ended range would take in the vertices of the shapes added after it.
    assert(shape == builder->shapeCount && "a part is used only until the next shape is added");
}

void Part::Transform(const Engine::Matrix4& transform)
{
    CheckNewest();
    // The inverse transpose keeps normals perpendicular under uneven scaling: factors (2, 1, 1)
    // take a normal along (1, 1, 0) to (0.5, 1, 0) before normalizing. The 3x3 part leaves out
    // translation, so moving a part does not change its normals.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = firstVertex; i < builder->vertices.size(); ++i)
    {
        auto& vertex = builder->vertices[i];
        vertex.position = Engine::MultiplyPoint(transform, vertex.position);
        vertex.normal = Engine::Normalized(normalTransform * vertex.normal);
    }
    // A mirroring transform turns every face inside out; swapping two corners turns it back.
    if (glm::determinant(glm::mat3(transform)) < 0)
        for (std::size_t i = firstTriangle; i < builder->triangles.size(); ++i)
            std::swap(builder->triangles[i].corners[1], builder->triangles[i].corners[2]);
}

Part Part::Copy(const Engine::Matrix4& transform)
{
    CheckNewest();
    auto& vertices = builder->vertices;
    auto& triangles = builder->triangles;
    Part copy = *this;
    copy.firstVertex = vertices.size();
    copy.firstTriangle = triangles.size();
    // Copied corners must point at the copied vertices: with firstVertex 100 and 24 vertices the
    // copy starts at 124, the shift is 24, and corner 103 becomes 127.
    const auto shift = static_cast<std::uint32_t>(copy.firstVertex - firstVertex);
    for (std::size_t i = firstVertex; i < copy.firstVertex; ++i)
        vertices.push_back(vertices[i]);
    for (std::size_t i = firstTriangle; i < copy.firstTriangle; ++i)
    {
        auto triangle = triangles[i];
        for (std::uint32_t& corner : triangle.corners)
            corner += shift;
        triangles.push_back(triangle);
    }
    copy.Transform(transform);
    return copy;
}

void Part::CopyInSteps(int count, const Engine::Matrix4& step)
{
    // Each copy is of the one before, so the part grows by one unit at a time rather than doubling.
    Part unit = *this;
    // The count includes the original, so 3 adds two copies and 1 or less adds none.
    for (int i = 1; i < count; ++i)
        unit = unit.Copy(step);
}

Part& Part::At(Vector3 offset)
{
    Transform(Translation(offset));
    return *this;
}

Part& Part::Rotated(Vector3 degrees)
{
    return Rotated(Engine::Euler(degrees));
}

Part& Part::Rotated(Engine::Quaternion rotation)
{
    Transform(Turn(rotation));
    return *this;
}

Part& Part::Scaled(Vector3 factors)
{
    Transform(Scale(factors));
    return *this;
}

Part& Part::MirroredInX()
{
    Copy(Scale({-1, 1, 1}));
    return *this;
}

Part& Part::Repeated(int count, Vector3 step)
{
    CopyInSteps(count, Translation(step));
    return *this;
}

Part& Part::RepeatedAround(int count, Vector3 axis)
{
    // A count of 4 steps by 90 degrees, giving copies at 90, 180 and 270. The test keeps zero out
    // of the division.
    if (count > 0)
        CopyInSteps(count, Turn(Engine::AngleAxis(360.0f / static_cast<float>(count), axis)));
    return *this;
}

Part& Part::Tiled(Engine::Vector2 repeats)
{
    CheckNewest();
    for (std::size_t i = firstVertex; i < builder->vertices.size(); ++i)
        builder->vertices[i].uv *= repeats;
    return *this;
}

Part& Part::Without(Vector3 side)
{
    CheckNewest();
    auto& vertices = builder->vertices;
    auto& triangles = builder->triangles;
    const Vector3 direction = Engine::Normalized(side);
    const auto facesAway = [&](const MeshBuilder::Triangle& triangle)
    {
        const auto& [a, b, c] = triangle.corners;
        Vector3 normal =
            Engine::Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
        // The corners' normals tell which way the face looks, whichever way round its corners go.
        if (Engine::Dot(normal, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0)
            normal = -normal;
        const float length = Engine::Magnitude(normal);
        // The normal is not unit length, so the limit is scaled by its length; 0.999 accepts faces
        // within about 2.6 degrees of the direction. Triangles without area are kept.
        return length > 0 && Engine::Dot(normal, direction) > 0.999f * length;
    };
    const auto kept =
        std::remove_if(triangles.begin() + static_cast<std::ptrdiff_t>(firstTriangle), triangles.end(), facesAway);
    triangles.erase(kept, triangles.end());

    // The corners that only those faces used go too.
    std::vector<std::uint32_t> renumbered(vertices.size() - firstVertex, 0);
    for (std::size_t i = firstTriangle; i < triangles.size(); ++i)
        for (const std::uint32_t corner : triangles[i].corners)
            renumbered[corner - firstVertex] = 1;
    auto next = static_cast<std::uint32_t>(firstVertex);
    for (std::size_t i = 0; i < renumbered.size(); ++i)
    {
        if (renumbered[i] == 0)
            continue;
        // Packs in place: next never passes the vertex being read. With firstVertex 10 and marks
        // 1, 0, 1, the kept vertices land at 10 and 11.
        vertices[next] = vertices[firstVertex + i];
        renumbered[i] = next++;
    }
    vertices.resize(next);
    for (std::size_t i = firstTriangle; i < triangles.size(); ++i)
        for (std::uint32_t& corner : triangles[i].corners)
            corner = renumbered[corner - firstVertex];
    return *this;
}

Part& Part::Bent(int before, int after, Vector3 joint, Vector3 along, float blendLength)
{
    CheckNewest();
    const Vector3 direction = Engine::Normalized(along);
    for (std::size_t i = firstVertex; i < builder->vertices.size(); ++i)
    {
        auto& vertex = builder->vertices[i];
        const float ahead = Engine::Dot(vertex.position - joint, direction);
        // The blend is centred on the joint: with blendLength 0.2, a vertex 0.05 ahead gets 0.25 +
        // 0.5 = 0.75 of the after bone and 0.25 of the before bone. A zero length switches bones
        // sharply at the joint.
        const float share = blendLength > 0 ? Engine::Clamp01(ahead / blendLength + 0.5f) : (ahead < 0 ? 0.0f : 1.0f);
        vertex.weight = Engine::BoneWeight{};
        vertex.weight.bones[0] = static_cast<std::uint16_t>(share < 1 ? before : after);
        vertex.weight.weights[0] = share < 1 ? 1 - share : 1;
        if (share > 0 && share < 1)
        {
            vertex.weight.bones[1] = static_cast<std::uint16_t>(after);
            vertex.weight.weights[1] = share;
        }
        vertex.weighted = true;
    }
    return *this;
}

Engine::Bounds Part::Bounds() const
{
    CheckNewest();
    return builder->BoundsFrom(firstVertex);
}

} // namespace Content
