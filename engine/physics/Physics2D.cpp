/*
 * Casts a turned box through the plane by sweeping it against the enabled colliders one after
 * another and keeping the nearest hit. The cast box and each collider are first brought into the
 * same form, so the sweep works on centres, axes and half sizes alone. The sweep knows nothing of
 * components: it leaves the hit's collider unset, and the cast fills it in. Nothing is kept
 * between calls.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine
{

namespace
{
/// A turned rectangle: its centre, its two unit axes and its half size along them.
struct Box
{
    Vector2 center{0, 0};
    std::array<Vector2, 2> axes{Vector2(1, 0), Vector2(0, 1)};
    Vector2 half{0.5f, 0.5f};
};

Box CastBox(const Vector2& origin, const Vector2& size, float angle)
{
    const float radians = angle * Deg2Rad;
    const Vector2 x(std::cos(radians), std::sin(radians));
    // The second axis is the first turned a quarter left; a negative size counts as its absolute
    // value.
    return Box{origin, {x, Vector2(-x.y, x.x)}, glm::abs(size) * 0.5f};
}

Box ColliderBox(const BoxCollider2D& collider)
{
    const SceneObject& object = collider.Owner();
    const Vector3 scale = object.LossyScale();
    const Vector3 center = object.TransformPoint(Vector3(collider.Offset(), 0));
    // Dropping z shortens the axes of an object tilted out of the plane, so they are brought back
    // to unit length.
    const Vector2 x = Normalized(Vector2(object.Right()));
    const Vector2 y = Normalized(Vector2(object.Up()));
    return Box{Vector2(center), {x, y}, glm::abs(collider.Size() * Vector2(scale)) * 0.5f};
}

/// How far the box reaches along a unit axis from its centre.
float Reach(const Box& box, const Vector2& axis)
{
    return box.half.x * std::abs(Dot(box.axes[0], axis)) + box.half.y * std::abs(Dot(box.axes[1], axis));
}

Vector2 NearestPoint(const Box& box, const Vector2& point)
{
    Vector2 nearest = box.center;
    for (int i = 0; i < 2; ++i)
    {
        const float along = Dot(point - box.center, box.axes[static_cast<std::size_t>(i)]);
        nearest += box.axes[static_cast<std::size_t>(i)] * std::clamp(along, -box.half[i], box.half[i]);
    }
    return nearest;
}

/// Sweeps `moving` along the unit `direction` (or zero) against `target`, by separating axes: on each axis the
/// two boxes overlap for an interval of the distance travelled, and they meet where every interval does.
std::optional<RaycastHit2D> Sweep(const Box& moving, const Vector2& direction, float distance, const Box& target)
{
    float enter = -Infinity;
    float exit = Infinity;
    Vector2 normal = -direction;
    const std::array<Vector2, 4> axes{moving.axes[0], moving.axes[1], target.axes[0], target.axes[1]};
    for (const Vector2& axis : axes)
    {
        const float gap = Dot(target.center - moving.center, axis);
        const float reach = Reach(moving, axis) + Reach(target, axis);
        const float speed = Dot(direction, axis);
        if (std::abs(speed) < Epsilon)
        {
            // Travel does not change the overlap on this axis, so it either rules out a hit or
            // sets no limit. With a zero direction each axis ends up here and `enter` stays at
            // -Infinity.
            if (std::abs(gap) > reach)
                return std::nullopt;
            continue;
        }
        // A negative speed swaps the two quotients, hence min and max. Unit boxes 3 apart, moving
        // at speed 1 along the axis: gap 3, reach 1, so they overlap from 2 to 4.
        const float first = std::min((gap - reach) / speed, (gap + reach) / speed);
        const float last = std::max((gap - reach) / speed, (gap + reach) / speed);
        if (first > enter)
        {
            enter = first;
            // The axis that starts to overlap last is the one they touch on; the sign turns it
            // against the travel.
            normal = speed > 0 ? -axis : axis;
        }
        exit = std::min(exit, last);
        if (enter > exit)
            return std::nullopt;
    }
    if (exit < 0 || enter > distance)
        return std::nullopt;

    RaycastHit2D hit;
    // Already overlapping or touching at the start, so no single first point of contact exists and
    // the centre stands for it.
    if (enter <= 0)
    {
        hit.point = moving.center;
        hit.normal = -direction;
        return hit;
    }
    hit.distance = enter;
    hit.normal = normal;
    hit.point = NearestPoint(target, moving.center + direction * enter);
    return hit;
}
} // namespace

std::optional<RaycastHit2D> Physics2D::BoxCast(const Vector2& origin, const Vector2& size, float angle,
                                               const Vector2& direction, float distance, LayerMask mask)
{
    const Box moving = CastBox(origin, size, angle);
    const Vector2 heading = Normalized(direction);
    const float length = std::max(distance, 0.0f);

    std::optional<RaycastHit2D> nearest;
    for (BoxCollider2D* collider : BoxCollider2D::Enabled())
    {
        if (!mask.Contains(collider->Owner().Layer()))
            continue;
        std::optional<RaycastHit2D> hit = Sweep(moving, heading, length, ColliderBox(*collider));
        // On a tie the earlier collider stays, which keeps the order of `Enabled()` decisive.
        if (!hit || (nearest && nearest->distance <= hit->distance))
            continue;
        hit->collider = collider;
        nearest = hit;
    }
    return nearest;
}

} // namespace Engine
