#pragma once

#include "engine/core/Maths.h"

namespace Engine
{

/// A half-line from `origin` along `direction`, which is kept of unit length (or zero).
struct Ray
{
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
};

/// An axis-aligned box in world units: its centre and its extents, which are half its size.
struct Bounds
{
    static void Describe(auto& fields)
    {
        fields("center", &Bounds::center);
        fields("extents", &Bounds::extents);
    }

    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max);

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    /// Grows the box to take in a point or another box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows each side by half of `amount`.
    void Expand(float amount);

    bool Contains(Vector3 point) const;         ///< The faces count as inside.
    bool Intersects(const Bounds& other) const; ///< Touching counts.
    Vector3 ClosestPoint(Vector3 point) const;  ///< The point itself when it is inside.
    float SqrDistance(Vector3 point) const;     ///< 0 inside.

    /// Where a ray enters the box, as a distance along it; 0 when it starts inside, false when it misses.
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;

    bool operator==(const Bounds&) const = default;

    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};
};

/// A rectangle from its minimum corner: `x` and `y`, then its width and height.
struct Rect
{
    static void Describe(auto& fields)
    {
        fields("x", &Rect::x);
        fields("y", &Rect::y);
        fields("width", &Rect::width);
        fields("height", &Rect::height);
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The edges at the minimum count as inside, those at the maximum do not.
    bool Contains(Vector2 point) const;

    bool operator==(const Rect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

} // namespace Engine
