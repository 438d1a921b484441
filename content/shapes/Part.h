#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"

#include <cstddef>

namespace Content
{

class MeshBuilder;

/// The shape that a `MeshBuilder` added last, to be placed. Each call moves, turns, scales or copies the shape
/// as it stands, in the order written, so `Post(...).At(...).MirroredInX()` puts a post and then its mirror
/// image. A part may be used only until the next shape is added.
class Part
{
public:
    Part& At(Engine::Vector3 offset); ///< Moves it, in metres.
    Part& Rotated(Engine::Vector3 degrees);
    Part& Rotated(Engine::Quaternion rotation);
    /// About the origin. A negative factor mirrors it, and its faces still point out.
    Part& Scaled(Engine::Vector3 factors);
    /// Adds its mirror image across x = 0, which faces out as the original does.
    Part& MirroredInX();
    /// `count` in all, each `step` on from the one before.
    Part& Repeated(int count, Engine::Vector3 step);
    /// `count` in all, turned evenly about `axis` through the origin.
    Part& RepeatedAround(int count, Engine::Vector3 axis = Engine::Vector3Up);
    /// Repeats its texture that many times across each face.
    Part& Tiled(Engine::Vector2 repeats);
    /// Leaves out its flat faces that look toward `side`, as it stands now: those set flush against something
    /// that hides them from every side, as the back of a sill on its wall or the foot of a box on the ground.
    Part& Without(Engine::Vector3 side);

    /// Shares its vertices between two bones, as a limb bends at a joint: those behind the joint (along
    /// `along`) follow `before`, those ahead follow `after`, and across `blendLength` metres they move
    /// between the two.
    Part& Bent(int before, int after, Engine::Vector3 joint, Engine::Vector3 along, float blendLength);

    Engine::Bounds Bounds() const;

private:
    friend class MeshBuilder;
    Part(MeshBuilder& builder, std::size_t firstVertex, std::size_t firstTriangle);

    void Transform(const Engine::Matrix4& transform);
    /// Adds a copy of the part so far, transformed, and gives the copy as a part of its own.
    Part Copy(const Engine::Matrix4& transform);
    /// Adds copies, each one `step` on from the one before.
    void CopyInSteps(int count, const Engine::Matrix4& step);
    void CheckNewest() const;

    MeshBuilder* builder;
    std::size_t firstVertex;
    std::size_t firstTriangle;
    std::size_t shape;
};

} // namespace Content
