#include "framework/core/maths/Math.h"

#include "engine/core/Failure.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

using Maldrek::Math;
using Geometry = Maldrek::Math::Geometry;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
constexpr float Tolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

struct TestRay
{
    Vector3 origin;
    Vector3 direction;
};

/// The corner of the unit cube at the origin cut off by the plane x + y + z = 1, its faces turned outwards.
struct Tetrahedron
{
    std::array<Vector3, 4> vertices{Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};
    std::array<std::uint32_t, 12> triangles{0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};

    Math::MeshView View() const { return {vertices, triangles}; }
};

class MathMeshTest : public EngineTest
{
protected:
    Tetrahedron tetrahedron;
};
} // namespace

TEST(MathTest, IntegerHelpersHandleTheEdgesOfTheirRange)
{
    EXPECT_EQ(Math::TriangularNumber(0), 0);
    EXPECT_EQ(Math::TriangularNumber(1), 0);
    EXPECT_EQ(Math::TriangularNumber(2), 1);
    EXPECT_EQ(Math::TriangularNumber(4), 6);
    EXPECT_EQ(Math::TriangularNumber(65536), 2147450880);

    struct Case
    {
        int a;
        int b;
        int mod;
    };
    for (const auto [a, b, mod] : {Case{-1, 5, 4}, Case{7, 5, 2}, Case{-10, 5, 0}, Case{1, -5, -4}, Case{-7, -5, -2},
                                   Case{INT_MIN, -1, 0}, Case{INT_MAX, INT_MAX - 1, 1}, Case{-1, INT_MAX, INT_MAX - 1}})
    {
        SCOPED_TRACE(testing::Message() << a << " mod " << b);
        EXPECT_EQ(Math::Mod(a, b), mod);
    }
    EXPECT_THROW(Math::Mod(3, 0), Engine::CheckedFailure);
    EXPECT_FLOAT_EQ(Math::Mod(-1.5f, 5.0f), 3.5f);
}

TEST(MathTest, SignAwareComparisonsBreakTiesAsDocumented)
{
    EXPECT_EQ(Math::GetFurtherFromZero(-3, 3), 3);
    EXPECT_EQ(Math::GetCloserFromZero(-3, 3), -3);
    EXPECT_EQ(Math::GetFurtherFromZero(-4, 3), -4);
    EXPECT_EQ(Math::GetCloserFromZero(-4, 3), 3);
    EXPECT_EQ(Math::GetFurtherFromZero(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(Math::GetFurtherFromZero(-2.5f, 1.0f), -2.5f);
    EXPECT_EQ(Math::GetCloserFromZero(-2.5f, 1.0f), 1.0f);

    EXPECT_TRUE(Math::IsBetween(5, 5, 5));
    EXPECT_TRUE(Math::IsBetween(6, 5, 6));
    EXPECT_FALSE(Math::IsBetween(4, 5, 6));
    EXPECT_FALSE(Math::IsBetween(1.5f, 2.0f, 1.0f));
}

TEST(MathTest, StepsReachTheTargetWithoutPassingIt)
{
    struct Case
    {
        float value;
        float target;
        float step;
        float result;
    };
    for (const auto [value, target, step, result] :
         {Case{5, 3, 10, 3}, Case{3, 3, 1, 3}, Case{1, 4, 2, 3}, Case{-1, -4, 2, -3}, Case{1, 4, 10, 4}})
    {
        SCOPED_TRACE(testing::Message() << value << " to " << target << " by " << step);
        EXPECT_EQ(Math::Step(value, target, step), result);
        EXPECT_EQ(Math::Step(static_cast<int>(value), static_cast<int>(target), static_cast<int>(step)), result);
    }
    EXPECT_EQ(Math::Step(INT_MIN + 1, INT_MIN, INT_MAX), static_cast<float>(INT_MIN));

    EXPECT_EQ(Math::Step(Vector3{0, 10, 5}, Vector3{3, 0, 5}, 2), Vector3(2, 8, 5));
    EXPECT_EQ(Math::Step(Vector2{0, 10}, Vector2{3, 0}, Vector2{5, 1}), Vector2(3, 9));
}

TEST(MathTest, VectorsCombineComponentByComponent)
{
    EXPECT_EQ(Math::MultiplyVector(Vector3{1, 2, 3}, Vector3{4, -5, 0}), Vector3(4, -10, 0));
    EXPECT_EQ(Math::MultiplyVector(Engine::Vector2Int{3, -2}, Engine::Vector2Int{4, 5}), Engine::Vector2Int(12, -10));
    EXPECT_EQ(Math::MultiplyVector(Engine::Vector3Int{1, 2, 3}, Engine::Vector3Int{2, 2, 2}),
              Engine::Vector3Int(2, 4, 6));
    EXPECT_EQ(Math::DivideVector(Vector2{6, -3}, Vector2{2, 3}), Vector2(3, -1));
    EXPECT_EQ(Math::ClampVector(Vector3{-5, 0.5f, 9}, Vector3{0}, Vector3{1}), Vector3(0, 0.5f, 1));
    EXPECT_EQ(Math::ClampVector(Vector2{-5, 9}, Vector2{0, 0}, Vector2{1, 2}), Vector2(0, 2));
}

TEST_F(MathMeshTest, PointsOnTheInnerSideOfEveryFaceAreInside)
{
    struct Case
    {
        Vector3 point;
        bool inside;
    };
    for (const auto [point, inside] : {
             Case{{0.1f, 0.1f, 0.1f}, true},
             Case{{0.2f, 0.3f, 0}, true}, // On a face.
             Case{{0, 0, 0}, true},       // On a corner.
             Case{{0.5f, 0.5f, 0.5f}, false},
             Case{{-0.1f, 0.1f, 0.1f}, false},
         })
    {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
        EXPECT_EQ(Math::IsPointInside(tetrahedron.View(), point), inside);
    }

    EXPECT_TRUE(Math::IsPointInside({}, {100, 0, 0}));
    const std::array<std::uint32_t, 2> partialTriangle{0, 1};
    EXPECT_TRUE(Math::IsPointInside({tetrahedron.vertices, partialTriangle}, {100, 0, 0}));
}

TEST_F(MathMeshTest, PlacedMeshesAreTestedWhereTheirObjectIs)
{
    auto& placed = MakeObject("Placed");
    placed.SetPosition({10, 0, 0});
    placed.SetEulerAngles({0, 90, 0}); // Forward (+z) now points to +x.

    EXPECT_TRUE(Math::IsPointInside(tetrahedron.View(), placed, {10.5f, 0.1f, -0.1f}));
    EXPECT_FALSE(Math::IsPointInside(tetrahedron.View(), placed, {10.1f, 0.1f, 0.1f}));
    EXPECT_FALSE(Math::IsPointInside(tetrahedron.View(), placed, {0.1f, 0.1f, 0.1f}));
}

TEST_F(MathMeshTest, MeshesCollideWhenAVertexOfOneIsInsideTheOther)
{
    const std::array<Vector3, 2> nearPoints{Vector3{5, 5, 5}, Vector3{0.1f, 0.1f, 0.1f}};
    const std::array<Vector3, 2> farPoints{Vector3{5, 5, 5}, Vector3{-1, 0, 0}};
    EXPECT_TRUE(Math::MeshColliding(tetrahedron.View(), {nearPoints, {}}));
    EXPECT_FALSE(Math::MeshColliding(tetrahedron.View(), {farPoints, {}}));

    auto& still = MakeObject("Still");
    auto& moving = MakeObject("Moving");
    moving.SetPosition({0.05f, 0.05f, 0.05f});
    EXPECT_TRUE(Math::MeshColliding(tetrahedron.View(), moving, tetrahedron.View(), still));
    moving.SetPosition({5, 0, 0});
    EXPECT_FALSE(Math::MeshColliding(tetrahedron.View(), moving, tetrahedron.View(), still));
}

TEST_F(MathMeshTest, ATriangleNamingAMissingVertexIsACheckedFailure)
{
    const std::array<std::uint32_t, 3> broken{0, 1, 7};
    EXPECT_THROW(Math::IsPointInside({tetrahedron.vertices, broken}, {0, 0, 0}), Engine::CheckedFailure);
}

TEST(MathGeometryTest, TurnsAndAnglesFollowTheEnginesFrame)
{
    EXPECT_EQ(Geometry::PerpendicularClockwise({1, 2}), Vector2(2, -1));
    EXPECT_EQ(Geometry::PerpendicularCounterClockwise({1, 2}), Vector2(-2, 1));
    ExpectNear(Geometry::RotatePointAroundPivot({1, 0, 2}, {1, 0, 1}, {0, 90, 0}), {2, 0, 1});

    EXPECT_NEAR(Geometry::AngleBetweenVectorAxisY({1, 5, 0}, {0, -2, 1}), -90, Tolerance);
    EXPECT_NEAR(Geometry::AngleBetweenVectorAxisY({0, -2, 1}, {1, 5, 0}), 90, Tolerance);
    EXPECT_NEAR(Geometry::AngleBetweenVectorAxisYAbs({1, 5, 0}, {0, -2, 1}), 90, Tolerance);
    EXPECT_NEAR(Geometry::AngleBetweenVectorAxisYAbs({1, 0, 0}, {-1, 3, 0}), 180, Tolerance);

    ExpectNear(Geometry::SetVectorLength({3, 0, 4}, 10), {6, 0, 8});
    EXPECT_EQ(Geometry::SetVectorLength({0, 0, 0}, 10), Vector3(0, 0, 0));
}

TEST(MathGeometryTest, CroppingMovesEachEdgeAlone)
{
    const RectInt bounds{-2, 3, 5, 10};
    const RectInt cropped = Geometry::CropBoundsForAdjust({10, 8}, bounds);
    EXPECT_EQ(cropped, (RectInt{0, 3, 3, 5}));
    EXPECT_EQ(Geometry::CropBoundsLocal(bounds, cropped), (RectInt{2, 0, 3, 5}));
    EXPECT_EQ(Geometry::CropBoundsForAdjust({10, 8}, {1, 1, 2, 2}), (RectInt{1, 1, 2, 2}));
}

TEST(MathGeometryTest, DirectionsMatchWithAndWithoutATolerance)
{
    struct Case
    {
        Vector3 a;
        Vector3 b;
        bool exact;
        bool withinTolerance; ///< Of 0.001.
    };
    for (const auto& [a, b, exact, withinTolerance] : {
             Case{{1, 0, 0}, {5, 0, 0}, true, true},
             Case{{1, 0, 0}, {5, 0.01f, 0}, false, true},
             Case{{1, 0, 0}, {-1, 0, 0}, false, false},
             Case{{1, 0, 0}, {0, 1, 0}, false, false},
             Case{{0, 0, 0}, {0, 0, 0}, true, false},
         })
    {
        SCOPED_TRACE(testing::Message() << b.x << ", " << b.y << ", " << b.z);
        EXPECT_EQ(Geometry::VectorSameDirection(a, b), exact);
        EXPECT_EQ(Geometry::VectorSameDirection(a, b, 0.001f), withinTolerance);
    }
    EXPECT_TRUE(Geometry::VectorNearZero({0.001f, 0, 0}, 0.01f));
    EXPECT_FALSE(Geometry::VectorNearZero({0.01f, 0, 0}, 0.01f));
}

TEST(MathGeometryTest, ClosestPointsProjectOntoInfiniteLines)
{
    ExpectNear(Geometry::ClosestPointOnLine({7, 5, 0}, {0, 0, 0}, {4, 0, 0}), {7, 0, 0});
    EXPECT_EQ(Geometry::ClosestPointOnLine2D({-2, 3}, {0, 1}, {0, 4}), Vector2(0, 3));

    Vector3 onFirst;
    Vector3 onSecond;
    EXPECT_TRUE(Geometry::ClosestPointsOnTwoLines({0, 0, 0}, {2, 0, 0}, {3, 1, 5}, {0, 0, 1}, onFirst, onSecond));
    ExpectNear(onFirst, {3, 0, 0});
    ExpectNear(onSecond, {3, 1, 0});

    EXPECT_FALSE(Geometry::ClosestPointsOnTwoLines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-2, 0, 0}, onFirst, onSecond));
    EXPECT_EQ(onFirst, Math::NullVector3);
    EXPECT_EQ(onSecond, Math::NullVector3);
}

TEST(MathGeometryTest, APlaneThroughThreePointsHasTheirCentroid)
{
    Vector3 normal;
    Vector3 point;
    Geometry::PlaneFrom3Points({0, 0, 0}, {3, 0, 0}, {0, 0, 3}, normal, point);
    ExpectNear(normal, {0, -1, 0});
    ExpectNear(point, {1, 0, 1});

    Geometry::PlaneFrom3Points({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, normal, point);
    EXPECT_EQ(point, Math::NullVector3);
}

TEST(MathGeometryTest, LinesMeetPlanesAtTheTruePointForAnyDirectionLength)
{
    struct Case
    {
        Vector3 linePoint;
        Vector3 lineDirection;
        Vector3 hit;
    };
    for (const auto& [linePoint, lineDirection, hit] : {
             Case{{0, 5, 0}, {0, -1, 0}, {0, 0, 0}}, Case{{0, 5, 0}, {0, -2, 0}, {0, 0, 0}},
             Case{{0, 5, 0}, {1, -1, 0}, {5, 0, 0}},
             Case{{0, 5, 0}, {0, 0.5f, 0}, {0, 0, 0}}, // Behind the start: the line is infinite.
         })
    {
        SCOPED_TRACE(testing::Message() << lineDirection.x << ", " << lineDirection.y);
        Vector3 intersection;
        EXPECT_TRUE(Geometry::LinePlaneIntersection(linePoint, lineDirection, {0, 1, 0}, {0, 0, 0}, intersection));
        ExpectNear(intersection, hit);
    }

    Vector3 intersection;
    EXPECT_FALSE(Geometry::LinePlaneIntersection({0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, intersection));
    EXPECT_EQ(intersection, Math::NullVector3);

    EXPECT_TRUE(Geometry::RayPlaneIntersection(TestRay{{1, 2, 3}, {0, 0, 1}}, {0, 0, -1}, {0, 0, 10}, intersection));
    ExpectNear(intersection, {1, 2, 10});
}

TEST(MathGeometryTest, LinesHitRectanglesInsideTheirFarEdgesOnly)
{
    // A 2 by 3 rectangle on the ground, from the origin along x and z.
    const Vector3 normal{0, 1, 0};
    const Vector3 origin{0, 0, 0};
    const Vector3 right{1, 0, 0};
    const Vector3 up{0, 0, 1};
    const Vector2 size{2, 3};

    struct Case
    {
        Vector2 where;
        bool hits;
    };
    for (const auto [where, hits] : {Case{{1, 1}, true}, Case{{2, 3}, true}, Case{{0, 1}, false}, Case{{1, 0}, false},
                                     Case{{2.1f, 1}, false}, Case{{-1, 1}, false}, Case{{1, 3.5f}, false}})
    {
        SCOPED_TRACE(testing::Message() << where.x << ", " << where.y);
        Vector3 intersection;
        const Vector3 above{where.x, 4, where.y};
        EXPECT_EQ(Geometry::LineRectIntersection(above, {0, -2, 0}, normal, origin, right, up, size, intersection),
                  hits);
        if (hits)
        {
            ExpectNear(intersection, {where.x, 0, where.y});
        }
        else
        {
            EXPECT_EQ(intersection, Math::NullVector3);
        }
    }

    Vector3 intersection;
    EXPECT_FALSE(
        Geometry::RayRectIntersection(TestRay{{1, 4, 1}, {1, 0, 0}}, normal, origin, right, up, size, intersection));
    EXPECT_TRUE(
        Geometry::RayRectIntersection(TestRay{{1, 4, 1}, {0, -1, 0}}, normal, origin, right, up, size, intersection));
}

TEST(MathGeometryTest, RectanglePositionsAreUnsignedDistancesAlongItsSides)
{
    const Vector3 normal{0, 1, 0};
    const Vector3 origin{1, 0, 1};
    const Vector3 right{2, 0, 0}; // Not of unit length: distances are still in world units.
    const Vector3 up{0, 0, 1};
    const Vector2 size{4, 2};

    EXPECT_EQ(Geometry::GetRectLocalPosition({3, 0, 2.5f}, normal, origin, right, up, size), Vector2(2, 1.5f));
    EXPECT_EQ(Geometry::GetRectNormalizedPosition({3, 0, 2.5f}, normal, origin, right, up, size), Vector2(0.5f, 0.75f));
    EXPECT_EQ(Geometry::GetRectLocalPosition({0, 0, 0}, normal, origin, right, up, size), Vector2(1, 1));
}
