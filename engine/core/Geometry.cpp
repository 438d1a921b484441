/*
 * Tests points, boxes and rays against axis-aligned boxes, and points against rectangles. A box is
 * stored as centre and half size, so the tests derive its corners on demand, while Encapsulate
 * merges corners and rebuilds both fields through SetMinMax. Nothing is cached between calls.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max)
{
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

void Bounds::SetMinMax(Vector3 min, Vector3 max)
{
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point)
{
    // The Engine:: prefix is needed because the members Min() and Max() hide the free functions of
    // those names.
    SetMinMax(Engine::Min(Min(), point), Engine::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    SetMinMax(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
}

void Bounds::Expand(float amount)
{
    extents += Vector3(amount * 0.5f);
}

bool Bounds::Contains(Vector3 point) const
{
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return glm::clamp(point, Min(), Max());
}

float Bounds::SqrDistance(Vector3 point) const
{
    return SqrMagnitude(ClosestPoint(point) - point);
}

bool Bounds::IntersectRay(const Ray& ray, float* distance) const
{
    // The slab test: the ray is inside the box where it is between the planes of all three axes.
    float enter = 0;
    // With enter starting at 0, a box wholly behind the origin makes leave negative and so counts
    // as a miss.
    float leave = Infinity;
    const Vector3 min = Min();
    const Vector3 max = Max();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to this pair of planes never crosses them, so it misses unless it starts
        // between them; skipping also avoids dividing by zero.
        if (std::abs(direction) < Epsilon)
        {
            if (origin < min[axis] || origin > max[axis])
                return false;
            continue;
        }
        // From origin -5 along +1, a slab from -1 to 1 gives 4 and 6; a negative direction gives
        // them in reverse, hence the swap.
        float near = (min[axis] - origin) / direction;
        float far = (max[axis] - origin) / direction;
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return false;
    }
    if (distance)
        *distance = enter;
    return true;
}

bool Rect::Contains(Vector2 point) const
{
    // Half-open edges give a point on the border of two adjoining rectangles to just one of them.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

} // namespace Engine
