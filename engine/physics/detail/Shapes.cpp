#include "engine/physics/detail/Shapes.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail
{

namespace
{
constexpr float SmallestExtent = 1e-4f; ///< Metres: a thinner shape is built this thick.
constexpr float BoxMargin = 0.04f;      ///< Metres of a box's rounding, inside its faces.
} // namespace

ShapeGeometry GeometryOf(const Collider& collider, const Vector3& lossyScale)
{
    const Vector3 scale = glm::abs(lossyScale);
    ShapeGeometry geometry;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
    {
        geometry.kind = ShapeGeometry::Kind::Box;
        geometry.halfExtents = glm::max(glm::abs(box->Size()) * scale * 0.5f, Vector3(SmallestExtent));
    }
    else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
    {
        geometry.kind = ShapeGeometry::Kind::Sphere;
        geometry.radius = std::max(std::abs(sphere->Radius()) * std::max({scale.x, scale.y, scale.z}), SmallestExtent);
    }
    else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
    {
        const int axis = static_cast<int>(capsule->Axis());
        const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        geometry.kind = ShapeGeometry::Kind::Capsule;
        geometry.axis = axis;
        geometry.radius = std::max(std::abs(capsule->Radius()) * across, SmallestExtent);
        geometry.halfLength = std::max(std::abs(capsule->Height()) * scale[axis] * 0.5f - geometry.radius, 0.0f);
    }
    return geometry;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeGeometry& geometry)
{
    switch (geometry.kind)
    {
    case ShapeGeometry::Kind::Box:
        return MakeBox(geometry.halfExtents);
    case ShapeGeometry::Kind::Sphere:
        return std::make_unique<btSphereShape>(geometry.radius);
    case ShapeGeometry::Kind::Capsule:
        if (geometry.axis == 0)
            return std::make_unique<btCapsuleShapeX>(geometry.radius, geometry.halfLength * 2);
        if (geometry.axis == 2)
            return std::make_unique<btCapsuleShapeZ>(geometry.radius, geometry.halfLength * 2);
        return std::make_unique<btCapsuleShape>(geometry.radius, geometry.halfLength * 2);
    }
    return std::make_unique<btSphereShape>(geometry.radius);
}

float SignedDistance(const ShapeGeometry& geometry, const btVector3& local)
{
    switch (geometry.kind)
    {
    case ShapeGeometry::Kind::Box:
    {
        const Vector3 q = glm::abs(FromBullet(local)) - geometry.halfExtents;
        const float outside = Magnitude(glm::max(q, Vector3(0)));
        const float inside = std::min(std::max({q.x, q.y, q.z}), 0.0f);
        return outside + inside;
    }
    case ShapeGeometry::Kind::Sphere:
        return local.length() - geometry.radius;
    case ShapeGeometry::Kind::Capsule:
    {
        btVector3 nearest(0, 0, 0);
        nearest[geometry.axis] = std::clamp(local[geometry.axis], -geometry.halfLength, geometry.halfLength);
        return (local - nearest).length() - geometry.radius;
    }
    }
    return 0;
}

float ThinnestHalfExtent(const ShapeGeometry& geometry)
{
    if (geometry.kind == ShapeGeometry::Kind::Box)
        return std::min({geometry.halfExtents.x, geometry.halfExtents.y, geometry.halfExtents.z});
    return geometry.radius;
}

std::unique_ptr<btBoxShape> MakeBox(const Vector3& halfExtents)
{
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(SmallestExtent));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(std::min(BoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

} // namespace Engine::Detail
