#pragma once

#include "engine/core/Maths.h"
#include "engine/core/RectInt.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>

namespace Engine
{
class SceneObject;
}

namespace Maldrek
{

/// A ray as the engine gives one: an origin and a direction of unit length.
template <typename R>
concept RayLike = requires(const R& ray) {
    { ray.origin } -> std::convertible_to<Engine::Vector3>;
    { ray.direction } -> std::convertible_to<Engine::Vector3>;
};

/// Small numeric and vector helpers beside the engine's maths: component-wise products and quotients, steps
/// towards a target, sign-aware comparisons, point-in-mesh tests, and sentinel vectors that stand for "no
/// result". Everything is stateless; angles are in degrees.
class Math
{
public:
    /// A mesh as the point tests read it: its vertices and its triangles, three vertex indices each.
    struct MeshView
    {
        std::span<const Engine::Vector3> vertices;
        std::span<const std::uint32_t> triangles;
    };

    // A result equal to one of these means that there is no value; callers compare against them.
    static constexpr Engine::Vector3 NullVector3{std::numeric_limits<float>::lowest()};
    static constexpr Engine::Vector2 NullVector2{std::numeric_limits<float>::lowest()};
    static constexpr Engine::Vector2Int NullVector2Int{std::numeric_limits<int>::min()};

    /// 0 + 1 + ... + (value - 1): 4 gives 6. 0 below 2.
    static int TriangularNumber(int value);

    /// The remainder that takes the divisor's sign: for b > 0 it lies in 0 .. b - 1. A divisor of 0 is a
    /// checked failure.
    static int Mod(int a, int b);
    static float Mod(float a, float b);

    /// The argument further from zero; a tie gives b.
    static float GetFurtherFromZero(float a, float b);
    static int GetFurtherFromZero(int a, int b);
    /// The argument closer to zero; a tie gives a.
    static float GetCloserFromZero(float a, float b);
    static int GetCloserFromZero(int a, int b);

    /// Both ends count as inside.
    template <std::totally_ordered T>
    static bool IsBetween(const T& value, const T& min, const T& max)
    {
        return min <= value && max >= value;
    }

    // Moves value towards target by step without passing it; vectors component by component.
    static float Step(float value, float target, float step);
    static float Step(int value, int target, int step);
    static Engine::Vector2 Step(Engine::Vector2 value, Engine::Vector2 target, Engine::Vector2 step);
    static Engine::Vector2 Step(Engine::Vector2 value, Engine::Vector2 target, float step);
    static Engine::Vector3 Step(Engine::Vector3 value, Engine::Vector3 target, Engine::Vector3 step);
    static Engine::Vector3 Step(Engine::Vector3 value, Engine::Vector3 target, float step);

    // Component by component.
    static Engine::Vector2 MultiplyVector(Engine::Vector2 first, Engine::Vector2 second);
    static Engine::Vector3 MultiplyVector(Engine::Vector3 first, Engine::Vector3 second);
    static Engine::Vector2Int MultiplyVector(Engine::Vector2Int first, Engine::Vector2Int second);
    static Engine::Vector3Int MultiplyVector(Engine::Vector3Int first, Engine::Vector3Int second);
    static Engine::Vector2 DivideVector(Engine::Vector2 first, Engine::Vector2 second);
    static Engine::Vector3 DivideVector(Engine::Vector3 first, Engine::Vector3 second);

    /// Each component below min gives min, else above max gives max.
    static Engine::Vector2 ClampVector(Engine::Vector2 vector, Engine::Vector2 min, Engine::Vector2 max);
    static Engine::Vector3 ClampVector(Engine::Vector3 vector, Engine::Vector3 min, Engine::Vector3 max);

    /// True when the point lies on the positive side of none of the triangles' planes, so a point on a face
    /// is inside; a mesh without a whole triangle holds every point. Meant for convex meshes whose triangles
    /// face outwards. A triangle index outside the vertices is a checked failure.
    static bool IsPointInside(const MeshView& mesh, Engine::Vector3 localPoint);
    /// The same with the mesh's vertices taken to the world through its object's transform.
    static bool IsPointInside(const MeshView& mesh, const Engine::SceneObject& meshTransform, Engine::Vector3 point);

    /// True when a vertex of `otherMesh`, taken in its own coordinates, is inside `aMesh`.
    static bool MeshColliding(const MeshView& aMesh, const MeshView& otherMesh);
    /// True when a vertex of `aMesh`, taken to the world, is inside `collider` placed by its own transform.
    static bool MeshColliding(const MeshView& aMesh, const Engine::SceneObject& meshTransform, const MeshView& collider,
                              const Engine::SceneObject& colliderTransform);

    /// Perpendiculars, rotation about a pivot, angles in the ground plane, closest points, planes, and where
    /// lines meet planes and rectangles. Where there is no answer the outputs hold `NullVector3`.
    class Geometry
    {
    public:
        static Engine::Vector2 PerpendicularClockwise(Engine::Vector2 v);
        static Engine::Vector2 PerpendicularCounterClockwise(Engine::Vector2 v);

        /// Turns point about pivot by the Euler angles.
        static Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot,
                                                      Engine::Vector3 angles);

        /// The angle between the two vectors seen from above (heights ignored), 0 to 180.
        static float AngleBetweenVectorAxisYAbs(Engine::Vector3 first, Engine::Vector3 second);
        /// The same angle, negative when turning from first to second goes against a positive yaw.
        static float AngleBetweenVectorAxisY(Engine::Vector3 first, Engine::Vector3 second);

        /// The vector's direction at the given length; a zero vector stays zero.
        static Engine::Vector3 SetVectorLength(Engine::Vector3 vector, float length);

        /// Each edge of bounds moved alone into 0 .. size.
        static Engine::RectInt CropBoundsForAdjust(Engine::Vector2Int size, Engine::RectInt bounds);
        /// The cropped rectangle relative to the corner of bounds.
        static Engine::RectInt CropBoundsLocal(Engine::RectInt bounds, Engine::RectInt cropped);

        /// The directions are equal within the engine's `Epsilon`; a zero vector matches only a zero vector.
        static bool VectorSameDirection(Engine::Vector3 a, Engine::Vector3 b);
        /// The directions are within a tolerance: the dot product of the unit vectors is at least 1 - eps.
        static bool VectorSameDirection(Engine::Vector3 a, Engine::Vector3 b, float eps);
        static bool VectorNearZero(Engine::Vector3 vec, float eps);

        /// The projection of point onto the infinite line through a and b.
        static Engine::Vector2 ClosestPointOnLine2D(Engine::Vector2 point, Engine::Vector2 a, Engine::Vector2 b);
        static Engine::Vector3 ClosestPointOnLine(Engine::Vector3 point, Engine::Vector3 a, Engine::Vector3 b);

        /// The closest points of two infinite lines, each a point and a direction; false for parallel lines.
        static bool ClosestPointsOnTwoLines(Engine::Vector3 linePoint1, Engine::Vector3 lineVec1,
                                            Engine::Vector3 linePoint2, Engine::Vector3 lineVec2,
                                            Engine::Vector3& closestPointLine1, Engine::Vector3& closestPointLine2);

        /// The unit normal of the triangle and its centroid; the point stays `NullVector3` for a degenerate one.
        static void PlaneFrom3Points(Engine::Vector3 pointA, Engine::Vector3 pointB, Engine::Vector3 pointC,
                                     Engine::Vector3& planeNormal, Engine::Vector3& planePoint);

        /// Where the infinite line meets the plane, for a direction of any length; false when it runs parallel.
        static bool LinePlaneIntersection(Engine::Vector3 linePoint, Engine::Vector3 lineDirection,
                                          Engine::Vector3 planeNormal, Engine::Vector3 planePoint,
                                          Engine::Vector3& intersection);

        template <RayLike R>
        static bool RayPlaneIntersection(const R& ray, Engine::Vector3 planeNormal, Engine::Vector3 planePoint,
                                         Engine::Vector3& intersection)
        {
            return LinePlaneIntersection(ray.origin, ray.direction, planeNormal, planePoint, intersection);
        }

        /// Where the line meets the parallelogram from rectOrigin along rectRight over rectSize.x and along
        /// rectUp over rectSize.y. Its far edges count as inside, the edges through its origin do not.
        static bool LineRectIntersection(Engine::Vector3 linePoint, Engine::Vector3 lineDirection,
                                         Engine::Vector3 rectNormal, Engine::Vector3 rectOrigin,
                                         Engine::Vector3 rectRight, Engine::Vector3 rectUp, Engine::Vector2 rectSize,
                                         Engine::Vector3& intersection);

        template <RayLike R>
        static bool RayRectIntersection(const R& ray, Engine::Vector3 rectNormal, Engine::Vector3 rectOrigin,
                                        Engine::Vector3 rectRight, Engine::Vector3 rectUp, Engine::Vector2 rectSize,
                                        Engine::Vector3& intersection)
        {
            return LineRectIntersection(ray.origin, ray.direction, rectNormal, rectOrigin, rectRight, rectUp, rectSize,
                                        intersection);
        }

        /// How far pos lies from rectOrigin along rectRight and along rectUp, both without sign. rectNormal and
        /// rectSize are not used.
        static Engine::Vector2 GetRectLocalPosition(Engine::Vector3 pos, Engine::Vector3 rectNormal,
                                                    Engine::Vector3 rectOrigin, Engine::Vector3 rectRight,
                                                    Engine::Vector3 rectUp, Engine::Vector2 rectSize);
        /// The same distances as fractions of rectSize.
        static Engine::Vector2 GetRectNormalizedPosition(Engine::Vector3 pos, Engine::Vector3 rectNormal,
                                                         Engine::Vector3 rectOrigin, Engine::Vector3 rectRight,
                                                         Engine::Vector3 rectUp, Engine::Vector2 rectSize);
    };
};

} // namespace Maldrek
