#pragma once

// The colliders' shapes in world units: built for Bullet, and measured without it. Private to engine/physics.

#include "engine/core/Maths.h"
#include "engine/physics/detail/Bullet.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine
{
class Collider;
}

namespace Engine::Detail
{

/// A collider's shape in world units, as it was last built.
struct ShapeGeometry
{
    enum class Kind : std::uint8_t
    {
        Box,
        Sphere,
        Capsule,
    };

    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f}; ///< Of a box.
    float radius = 0.5f;                   ///< Of a sphere or a capsule.
    float halfLength = 0;                  ///< Of a capsule: half the distance between the centres of its ends.
    int axis = 1;                          ///< Of a capsule.
};

/// The shape of a collider under its object's scale.
ShapeGeometry GeometryOf(const Collider& collider, const Vector3& lossyScale);
std::unique_ptr<btCollisionShape> MakeShape(const ShapeGeometry& geometry);
/// A box whose rounding stays inside its faces however thin it is.
std::unique_ptr<btBoxShape> MakeBox(const Vector3& halfExtents);

/// Metres: shapes that reach this far into each other surely overlap, whatever Bullet's margins make of their
/// edges; the queries and the triggers settle such cases without its narrow phase.
constexpr float SureOverlap = 0.05f;

/// How far a point lies outside the shape (negative inside), in the shape's own space.
float SignedDistance(const ShapeGeometry& geometry, const btVector3& local);
float ThinnestHalfExtent(const ShapeGeometry& geometry);
/// The point of the shape nearest to a point outside it, in the shape's own space.
btVector3 NearestPoint(const ShapeGeometry& geometry, const btVector3& local);

/// Where a sphere moving from `from` to `to` (in the shape's own space) first touches the shape.
struct SphereSweep
{
    float fraction = 0; ///< Of the way from `from` to `to`.
    btVector3 point;    ///< On the shape's surface.
    btVector3 normal;   ///< The shape's, outwards there.
};
/// The first touch of a sphere of `radius` swept from `from` to `to` with the shape, worked out exactly; none
/// when it touches nothing on the way, or starts inside.
std::optional<SphereSweep> SweepSphere(const ShapeGeometry& geometry, const btVector3& from, const btVector3& to,
                                       float radius);

} // namespace Engine::Detail
