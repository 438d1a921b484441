/*
 * Computes scalar, vector, mesh and line results from the arguments alone; nothing is kept between
 * calls, so they can come in any order. The vector forms of stepping and clamping apply a scalar
 * function to each axis. Both point-in-mesh tests share one walk over the triangles and differ
 * only in how a vertex is placed, and the mesh collision tests repeat that walk for each vertex of
 * one mesh. Among the line functions, the rectangle test builds on the plane test, and the
 * centroid comes from the closest points of two lines.
 */
#include "framework/core/maths/Math.h"

#include "engine/core/Failure.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Maldrek
{

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;

namespace
{
constexpr int VerticesPerTriangle = 3;

// The lower bound is tested first, so the result is defined even when min is above max: with min 5
// and max 1, a value of 3 gives 5 and a value of 7 gives 1. NaN fails both comparisons and comes
// back unchanged.
float ClampComponent(float value, float min, float max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

/// The vertex at one corner of a triangle, taken through `place`.
template <typename Place>
Vector3 Corner(const Math::MeshView& mesh, std::size_t index, const Place& place)
{
    // The index is unsigned, so the single comparison below covers every bad value, and it has to
    // come before the vertex is read.
    const std::uint32_t vertex = mesh.triangles[index];
    if (vertex >= mesh.vertices.size())
    {
        Engine::Fail("A triangle names vertex " + std::to_string(vertex) + " of a mesh of " +
                     std::to_string(mesh.vertices.size()));
    }
    return place(mesh.vertices[vertex]);
}

// Treats each triangle as a plane and stops at the first one that has the point in front. With
// corners (0,0,0), (0,0,1), (1,0,0) the normal is (0,1,0), so a point at height 2 gives 2 and is
// outside, while height 0 gives 0 and passes.
template <typename Place>
bool IsPointInsidePlaced(const Math::MeshView& mesh, Vector3 point, const Place& place)
{
    // Whole division drops leftover indices: 7 indices make 2 triangles. This keeps first + 2
    // within the index list.
    const std::size_t triangleCount = mesh.triangles.size() / VerticesPerTriangle;
    for (std::size_t triangle = 0; triangle < triangleCount; ++triangle)
    {
        const std::size_t first = triangle * VerticesPerTriangle;
        const Vector3 a = Corner(mesh, first, place);
        const Vector3 b = Corner(mesh, first + 1, place);
        const Vector3 c = Corner(mesh, first + 2, place);

        // A triangle without area has a zero normal, so its dot product is 0 and it excludes no
        // point.
        const Vector3 normal = Engine::Normalized(Engine::Cross(b - a, c - a));
        if (Engine::Dot(normal, point - a) > 0)
            return false;
    }
    return true;
}

Vector3 Flattened(Vector3 v)
{
    return Engine::Normalized(Vector3(v.x, 0, v.z));
}
} // namespace

int Math::TriangularNumber(int value)
{
    if (value < 2)
        return 0;
    // The product leaves the range of int from 46342 on, although its half still fits up to 65536.
    // One of the two factors is even, so the halving is exact.
    const auto wide = static_cast<long long>(value);
    return static_cast<int>(wide * (wide - 1) / 2);
}

int Math::Mod(int a, int b)
{
    if (b == 0)
        Engine::Fail("Math::Mod by 0");
    if (b == -1)
        return 0; // The remainder is 0, and a % -1 overflows for the smallest int.

    // Takes the divisor's sign without adding b first, which could overflow.
    const int remainder = a % b;
    // -7 and 3 leave -1, which becomes 2; 7 and -3 leave 1, which becomes -2. A remainder of 0
    // must be kept out, or 6 and -3 would give -3. The two addends have opposite signs, so the sum
    // cannot overflow.
    if (remainder != 0 && (remainder < 0) != (b < 0))
        return remainder + b;
    return remainder;
}

float Math::Mod(float a, float b)
{
    // The inner fmod keeps the sign of a, adding b shifts it to the divisor's side, and the outer
    // fmod removes a surplus b: -7 and 3 go through -1 to 2, 7 and 3 through 1 and 4 to 1. A
    // divisor of 0 gives NaN here, not a failure.
    return std::fmod(std::fmod(a, b) + b, b);
}

float Math::GetFurtherFromZero(float a, float b)
{
    return std::abs(a) > std::abs(b) ? a : b;
}

int Math::GetFurtherFromZero(int a, int b)
{
    // The wide form is needed because the smallest int has no positive counterpart in int.
    return std::llabs(a) > std::llabs(b) ? a : b;
}

// Uses the same comparison as GetFurtherFromZero with the results swapped, so for one pair of
// arguments the two functions return one argument each, ties included.
float Math::GetCloserFromZero(float a, float b)
{
    return std::abs(a) > std::abs(b) ? b : a;
}

int Math::GetCloserFromZero(int a, int b)
{
    return std::llabs(a) > std::llabs(b) ? b : a;
}

float Math::Step(float value, float target, float step)
{
    // The direction comes from this comparison, so step is a size without direction: from 5
    // towards 2, a step of 1 gives 4 and a step of 10 stops at 2. A negative step moves away from
    // the target.
    if (target < value)
        return std::max(target, value - step);
    return std::min(target, value + step);
}

float Math::Step(int value, int target, int step)
{
    // Widened so that value plus or minus step cannot overflow before the target limits it. The
    // result is still a float, which holds every whole number exactly only up to 16777216 in size.
    const auto wideValue = static_cast<long long>(value);
    if (target < value)
        return static_cast<float>(std::max<long long>(target, wideValue - step));
    return static_cast<float>(std::min<long long>(target, wideValue + step));
}

Vector2 Math::Step(Vector2 value, Vector2 target, Vector2 step)
{
    return {Step(value.x, target.x, step.x), Step(value.y, target.y, step.y)};
}

// Each axis arrives on its own, so the path need not be straight: from (0,0) to (4,1) with a step
// of 1 it passes (1,1), then (2,1).
Vector2 Math::Step(Vector2 value, Vector2 target, float step)
{
    return Step(value, target, Vector2(step));
}

Vector3 Math::Step(Vector3 value, Vector3 target, Vector3 step)
{
    return {Step(value.x, target.x, step.x), Step(value.y, target.y, step.y), Step(value.z, target.z, step.z)};
}

Vector3 Math::Step(Vector3 value, Vector3 target, float step)
{
    return Step(value, target, Vector3(step));
}

Vector2 Math::MultiplyVector(Vector2 first, Vector2 second)
{
    return Engine::Scale(first, second);
}

Vector3 Math::MultiplyVector(Vector3 first, Vector3 second)
{
    return Engine::Scale(first, second);
}

Vector2Int Math::MultiplyVector(Vector2Int first, Vector2Int second)
{
    return first * second;
}

Vector3Int Math::MultiplyVector(Vector3Int first, Vector3Int second)
{
    return first * second;
}

Vector2 Math::DivideVector(Vector2 first, Vector2 second)
{
    return first / second;
}

Vector3 Math::DivideVector(Vector3 first, Vector3 second)
{
    return first / second;
}

Vector2 Math::ClampVector(Vector2 vector, Vector2 min, Vector2 max)
{
    return {ClampComponent(vector.x, min.x, max.x), ClampComponent(vector.y, min.y, max.y)};
}

Vector3 Math::ClampVector(Vector3 vector, Vector3 min, Vector3 max)
{
    return {ClampComponent(vector.x, min.x, max.x), ClampComponent(vector.y, min.y, max.y),
            ClampComponent(vector.z, min.z, max.z)};
}

bool Math::IsPointInside(const MeshView& mesh, Vector3 localPoint)
{
    return IsPointInsidePlaced(mesh, localPoint, [](Vector3 vertex) { return vertex; });
}

bool Math::IsPointInside(const MeshView& mesh, const Engine::SceneObject& meshTransform, Vector3 point)
{
    // The vertices are moved and the point is not, so the normals are built from world positions.
    // A vertex shared by several triangles is transformed again for each of them.
    return IsPointInsidePlaced(mesh, point, [&](Vector3 vertex) { return meshTransform.TransformPoint(vertex); });
}

// The test runs one way: a small box within a large aMesh gives true, but with the arguments
// swapped no corner of the large box is inside the small one and the result is false. An otherMesh
// without vertices gives false.
bool Math::MeshColliding(const MeshView& aMesh, const MeshView& otherMesh)
{
    for (const Vector3 vertex : otherMesh.vertices)
    {
        if (IsPointInside(aMesh, vertex))
            return true;
    }
    return false;
}

bool Math::MeshColliding(const MeshView& aMesh, const Engine::SceneObject& meshTransform, const MeshView& collider,
                         const Engine::SceneObject& colliderTransform)
{
    // Here the first mesh supplies the vertices and the second the triangles, the reverse of the
    // overload above. Both are taken to the world, so the comparison happens in one space.
    for (const Vector3 vertex : aMesh.vertices)
    {
        if (IsPointInside(collider, colliderTransform, meshTransform.TransformPoint(vertex)))
            return true;
    }
    return false;
}

Vector2 Math::Geometry::PerpendicularClockwise(Vector2 v)
{
    // (0,1) becomes (1,0), with x to the right and y up; the length is kept.
    return {v.y, -v.x};
}

Vector2 Math::Geometry::PerpendicularCounterClockwise(Vector2 v)
{
    return {-v.y, v.x};
}

Vector3 Math::Geometry::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles)
{
    // The rotation turns about the origin, so the pivot is subtracted before it and added back
    // after it.
    return Engine::Rotate(Engine::Euler(angles), point - pivot) + pivot;
}

float Math::Geometry::AngleBetweenVectorAxisYAbs(Vector3 first, Vector3 second)
{
    return Engine::Angle(Flattened(first), Flattened(second));
}

float Math::Geometry::AngleBetweenVectorAxisY(Vector3 first, Vector3 second)
{
    const Vector3 from = Flattened(first);
    const Vector3 to = Flattened(second);
    const float angle = Engine::Angle(from, to);
    // Angle has no sign, so the cross product's height supplies it: from (0,0,1) to (1,0,0) it is
    // 1, giving 90, and the other way round -90. Exactly opposite directions give 0 there and stay
    // at 180.
    return Engine::Cross(from, to).y < 0 ? -angle : angle;
}

Vector3 Math::Geometry::SetVectorLength(Vector3 vector, float length)
{
    // A negative length reverses the direction. (3,0,4) at length 10 becomes (6,0,8).
    return Engine::Normalized(vector) * length;
}

Engine::RectInt Math::Geometry::CropBoundsForAdjust(Vector2Int size, Engine::RectInt bounds)
{
    if (bounds.XMin() < 0)
        bounds.SetXMin(0);
    if (bounds.XMax() > size.x)
        bounds.SetXMax(size.x);
    if (bounds.YMin() < 0)
        bounds.SetYMin(0);
    if (bounds.YMax() > size.y)
        bounds.SetYMax(size.y);
    return bounds;
}

Engine::RectInt Math::Geometry::CropBoundsLocal(Engine::RectInt bounds, Engine::RectInt cropped)
{
    // For bounds from x = -2 to 14 cropped to 0 to 10, the local rectangle starts at x = 2 and is
    // 10 wide.
    return {cropped.XMin() - bounds.XMin(), cropped.YMin() - bounds.YMin(), cropped.width, cropped.height};
}

bool Math::Geometry::VectorSameDirection(Vector3 a, Vector3 b)
{
    // Opposite directions are 2 apart, so they never match; LineRectIntersection relies on this to
    // tell the two sides of an edge apart.
    return Engine::Magnitude(Engine::Normalized(a) - Engine::Normalized(b)) < Engine::Epsilon;
}

bool Math::Geometry::VectorSameDirection(Vector3 a, Vector3 b, float eps)
{
    // The tolerance is on the cosine, not in degrees: 0.01 allows about 8 degrees.
    return Engine::Dot(Engine::Normalized(a), Engine::Normalized(b)) >= 1 - eps;
}

bool Math::Geometry::VectorNearZero(Vector3 vec, float eps)
{
    return Engine::Magnitude(vec) < eps;
}

Vector2 Math::Geometry::ClosestPointOnLine2D(Vector2 point, Vector2 a, Vector2 b)
{
    // The direction must have unit length for the dot product to be a distance. Its sign cancels
    // out because it is used twice: for a (0,0), b (4,0) and point (3,5) it is (-1,0), the dot
    // product is -3 and the result is (3,0). When a equals b, the result is a.
    const Vector2 direction = Engine::Normalized(a - b);
    return a + direction * Engine::Dot(direction, point - a);
}

Vector3 Math::Geometry::ClosestPointOnLine(Vector3 point, Vector3 a, Vector3 b)
{
    const Vector3 direction = Engine::Normalized(a - b);
    return a + direction * Engine::Dot(direction, point - a);
}

bool Math::Geometry::ClosestPointsOnTwoLines(Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2, Vector3 lineVec2,
                                             Vector3& closestPointLine1, Vector3& closestPointLine2)
{
    // Set before the parallel test, so a false return leaves both outputs at the sentinel.
    closestPointLine1 = NullVector3;
    closestPointLine2 = NullVector3;

    const float a = Engine::Dot(lineVec1, lineVec1);
    const float b = Engine::Dot(lineVec1, lineVec2);
    const float e = Engine::Dot(lineVec2, lineVec2);
    // This is 0 for parallel lines and also when either direction is zero; it divides both results
    // below.
    const float d = a * e - b * b;
    if (d == 0)
        return false;

    const Vector3 r = linePoint1 - linePoint2;
    const float c = Engine::Dot(lineVec1, r);
    const float f = Engine::Dot(lineVec2, r);
    // s and t make the gap between the two points perpendicular to both lines, and count multiples
    // of the direction vectors as given. For (0,0,0) along (1,0,0) and (2,1,0) along (0,0,1), s is
    // 2 and t is 0, giving (2,0,0) and (2,1,0).
    const float s = (b * f - c * e) / d;
    const float t = (a * f - c * b) / d;

    closestPointLine1 = linePoint1 + lineVec1 * s;
    closestPointLine2 = linePoint2 + lineVec2 * t;
    return true;
}

void Math::Geometry::PlaneFrom3Points(Vector3 pointA, Vector3 pointB, Vector3 pointC, Vector3& planeNormal,
                                      Vector3& planePoint)
{
    // The order of the corners decides which way the normal faces; swapping two of them reverses
    // it.
    planeNormal = Engine::Normalized(Engine::Cross(pointB - pointA, pointC - pointA));

    // The medians from two corners meet at the centroid.
    const Vector3 middleAB = pointA + (pointB - pointA) / 2.0f;
    const Vector3 middleAC = pointA + (pointC - pointA) / 2.0f;
    Vector3 onSecondMedian;
    // For corners (0,0,0), (6,0,0), (0,6,0) the medians start at (3,0,0) and (0,3,0) and meet at
    // (2,2,0). The return value can be ignored because a failure already leaves the sentinel in
    // planePoint.
    ClosestPointsOnTwoLines(middleAB, pointC - middleAB, middleAC, pointB - middleAC, planePoint, onSecondMedian);
}

bool Math::Geometry::LinePlaneIntersection(Vector3 linePoint, Vector3 lineDirection, Vector3 planeNormal,
                                           Vector3 planePoint, Vector3& intersection)
{
    intersection = NullVector3;

    const float towardsPlane = Engine::Dot(planePoint - linePoint, planeNormal);
    const float alongNormal = Engine::Dot(lineDirection, planeNormal);
    // A line lying within the plane also ends here, without an intersection.
    if (alongNormal == 0)
        return false;

    // Both dot products scale with the direction's length, so their ratio steps along the direction as given.
    intersection = linePoint + lineDirection * (towardsPlane / alongNormal);
    return true;
}

bool Math::Geometry::LineRectIntersection(Vector3 linePoint, Vector3 lineDirection, Vector3 rectNormal,
                                          Vector3 rectOrigin, Vector3 rectRight, Vector3 rectUp, Vector2 rectSize,
                                          Vector3& intersection)
{
    intersection = NullVector3;

    // Kept apart from the output, so a plane hit outside the rectangle does not reach the caller.
    Vector3 hit;
    if (!LinePlaneIntersection(linePoint, lineDirection, rectNormal, rectOrigin, hit))
        return false;

    const Vector3 fromOrigin = hit - rectOrigin;
    const Vector3 alongRight = Engine::Project(fromOrigin, rectRight);
    const Vector3 alongUp = Engine::Project(fromOrigin, rectUp);
    // The projection's length has no sign, so the direction is checked too: with a width of 4, a
    // hit 3 behind the origin has the same length as one 3 ahead, but points the other way. A hit
    // level with the origin projects to zero, which matches no direction.
    const bool insideAcross = VectorSameDirection(alongRight, rectRight) && Engine::Magnitude(alongRight) <= rectSize.x;
    const bool insideUp = VectorSameDirection(alongUp, rectUp) && Engine::Magnitude(alongUp) <= rectSize.y;
    if (!insideAcross || !insideUp)
        return false;

    intersection = hit;
    return true;
}

Vector2 Math::Geometry::GetRectLocalPosition(Vector3 pos, Vector3 rectNormal, Vector3 rectOrigin, Vector3 rectRight,
                                             Vector3 rectUp, Vector2 rectSize)
{
    (void)rectNormal;
    (void)rectSize;
    // A position 3 behind the origin reads the same as one 3 ahead, so the result identifies a
    // place only for positions known to be on the rectangle's side of it, such as a hit from
    // LineRectIntersection.
    const Vector3 fromOrigin = pos - rectOrigin;
    return {Engine::Magnitude(Engine::Project(fromOrigin, rectRight)),
            Engine::Magnitude(Engine::Project(fromOrigin, rectUp))};
}

Vector2 Math::Geometry::GetRectNormalizedPosition(Vector3 pos, Vector3 rectNormal, Vector3 rectOrigin,
                                                  Vector3 rectRight, Vector3 rectUp, Vector2 rectSize)
{
    // Divides axis by axis: distances (1,3) in a size of (2,4) give (0.5,0.75). Above 1 means past
    // the far edge.
    return GetRectLocalPosition(pos, rectNormal, rectOrigin, rectRight, rectUp, rectSize) / rectSize;
}

} // namespace Maldrek
