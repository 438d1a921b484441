#include "content/shapes/Part.h"

#include "content/shapes/MeshBuilder.h"

#include <glm/mat3x3.hpp>

#include <cassert>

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

Part::Part(MeshBuilder& builder, std::size_t firstVertex, std::size_t firstTriangle)
    : builder(&builder)
    , firstVertex(firstVertex)
    , firstTriangle(firstTriangle)
    , shape(builder.shapeCount)
{
}

void Part::CheckNewest() const
{
    assert(shape == builder->shapeCount && "a part is used only until the next shape is added");
}

void Part::Transform(const Engine::Matrix4& transform)
{
    CheckNewest();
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

Part& Part::Bent(int before, int after, Vector3 joint, Vector3 along, float blendLength)
{
    CheckNewest();
    const Vector3 direction = Engine::Normalized(along);
    for (std::size_t i = firstVertex; i < builder->vertices.size(); ++i)
    {
        auto& vertex = builder->vertices[i];
        const float ahead = Engine::Dot(vertex.position - joint, direction);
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
