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

/// The first `t` in [0, 1] at which `from` + t `way` lies `reach` from `centre`; none when it never does or
/// starts nearer.
std::optional<float> MeetSphere(const btVector3& from, const btVector3& way, const btVector3& centre, float reach)
{
    const btVector3 start = from - centre;
    const float c = start.length2() - reach * reach;
    if (c <= 0)
        return std::nullopt;
    const float a = way.length2();
    const float b = start.dot(way);
    const float discriminant = b * b - a * c;
    if (b >= 0 || a == 0 || discriminant < 0)
        return std::nullopt;
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t > 1)
        return std::nullopt;
    return std::max(t, 0.0f);
}

/// The same for the points `reach` from the segment from `low` to `high`: a capsule about it.
std::optional<float> MeetCapsule(const btVector3& from, const btVector3& way, const btVector3& low,
                                 const btVector3& high, float reach)
{
    const btVector3 axis = high - low;
    const float axisLength2 = axis.length2();
    if (axisLength2 == 0)
        return MeetSphere(from, way, low, reach);
    const btVector3 start = from - low;
    const float startAlong = start.dot(axis);
    const btVector3 foot = low + axis * std::clamp(startAlong / axisLength2, 0.0f, 1.0f);
    if ((from - foot).length2() <= reach * reach)
        return std::nullopt; // It starts inside.
    // Against the round side, where the centre's foot on the axis falls between the ends; elsewhere the ends'
    // spheres. Whatever passes the round side by passes the ends by as well.
    const float wayAlong = way.dot(axis);
    const float a = axisLength2 * way.length2() - wayAlong * wayAlong;
    if (a > 1e-12f * axisLength2 * way.length2())
    {
        const float b = axisLength2 * start.dot(way) - wayAlong * startAlong;
        const float c = axisLength2 * (start.length2() - reach * reach) - startAlong * startAlong;
        const float discriminant = b * b - a * c;
        if (discriminant < 0)
            return std::nullopt;
        const float t = (-b - std::sqrt(discriminant)) / a;
        const float along = startAlong + t * wayAlong;
        if (t >= 0 && along >= 0 && along <= axisLength2)
            return t <= 1 ? std::optional<float>(t) : std::nullopt;
    }
    const std::optional<float> atLow = MeetSphere(from, way, low, reach);
    const std::optional<float> atHigh = MeetSphere(from, way, high, reach);
    if (atLow && atHigh)
        return std::min(*atLow, *atHigh);
    return atLow ? atLow : atHigh;
}

/// The sweep's first touch with a box's faces rounded out by `reach`: the box's faces pushed out, its edges'
/// capsules and its corners' spheres.
std::optional<float> MeetRoundedBox(const btVector3& from, const btVector3& way, const btVector3& half, float reach)
{
    btVector3 nearest;
    for (int i = 0; i < 3; ++i)
        nearest[i] = std::clamp(from[i], -half[i], half[i]);
    if ((from - nearest).length2() <= reach * reach)
        return std::nullopt; // It starts inside.
    // The box pushed out by `reach` on every side, as slabs.
    float enter = 0;
    float leave = 1;
    for (int i = 0; i < 3; ++i)
    {
        const float extent = half[i] + reach;
        if (std::abs(way[i]) < 1e-12f)
        {
            if (std::abs(from[i]) > extent)
                return std::nullopt;
            continue;
        }
        float near = (-extent - from[i]) / way[i];
        float far = (extent - from[i]) / way[i];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    // Where it enters, it is beyond the box itself along some axes: none or one, a face; two, an edge; three, a
    // corner, where any of the three edges that meet there may be touched first.
    const btVector3 at = from + way * enter;
    int beyond = 0;
    btVector3 corner;
    for (int i = 0; i < 3; ++i)
    {
        const bool out = std::abs(at[i]) > half[i];
        beyond += out ? 1 : 0;
        corner[i] = at[i] < 0 ? -half[i] : half[i];
    }
    if (beyond <= 1)
        return enter;
    std::optional<float> first;
    for (int i = 0; i < 3; ++i)
    {
        // The edges along axis i through the corner: those where the entry is beyond the box on both other axes.
        if (beyond == 2 && std::abs(at[i]) > half[i])
            continue;
        btVector3 low = corner;
        btVector3 high = corner;
        low[i] = -half[i];
        high[i] = half[i];
        if (const std::optional<float> t = MeetCapsule(from, way, low, high, reach); t && (!first || *t < *first))
            first = t;
    }
    return first;
}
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

btVector3 NearestPoint(const ShapeGeometry& geometry, const btVector3& local)
{
    switch (geometry.kind)
    {
    case ShapeGeometry::Kind::Box:
    {
        btVector3 nearest;
        for (int i = 0; i < 3; ++i)
            nearest[i] = std::clamp(local[i], -geometry.halfExtents[i], geometry.halfExtents[i]);
        return nearest;
    }
    case ShapeGeometry::Kind::Sphere:
        return local.length2() > 0 ? local.normalized() * geometry.radius : btVector3(0, geometry.radius, 0);
    case ShapeGeometry::Kind::Capsule:
    {
        btVector3 foot(0, 0, 0);
        foot[geometry.axis] = std::clamp(local[geometry.axis], -geometry.halfLength, geometry.halfLength);
        const btVector3 out = local - foot;
        return foot + (out.length2() > 0 ? out.normalized() * geometry.radius : btVector3(0, 0, 0));
    }
    }
    return local;
}

std::optional<SphereSweep> SweepSphere(const ShapeGeometry& geometry, const btVector3& from, const btVector3& to,
                                       float radius)
{
    const btVector3 way = to - from;
    std::optional<float> t;
    switch (geometry.kind)
    {
    case ShapeGeometry::Kind::Box:
        t = MeetRoundedBox(from, way, ToBullet(geometry.halfExtents), radius);
        break;
    case ShapeGeometry::Kind::Sphere:
        t = MeetSphere(from, way, btVector3(0, 0, 0), geometry.radius + radius);
        break;
    case ShapeGeometry::Kind::Capsule:
    {
        btVector3 high(0, 0, 0);
        high[geometry.axis] = geometry.halfLength;
        t = MeetCapsule(from, way, -high, high, geometry.radius + radius);
        break;
    }
    }
    if (!t)
        return std::nullopt;
    const btVector3 centre = from + way * *t;
    SphereSweep sweep;
    sweep.fraction = *t;
    sweep.point = NearestPoint(geometry, centre);
    const btVector3 out = centre - sweep.point;
    sweep.normal = out.length2() > 0 ? out.normalized() : (way.length2() > 0 ? -way.normalized() : btVector3(0, 1, 0));
    return sweep;
}

std::unique_ptr<btBoxShape> MakeBox(const Vector3& halfExtents)
{
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(SmallestExtent));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    box->setMargin(std::min(BoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

} // namespace Engine::Detail
