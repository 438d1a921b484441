#include "framework/core/maths/Curve.h"

#include "framework/core/maths/Math.h"

#include <gtest/gtest.h>

#include <array>

using Engine::Vector3;
using Maldrek::Math;
using Maldrek::Utils::Curve;

namespace
{
constexpr float Tolerance = 1e-5f;

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

/// An arch from (0, 0, 0) to (2, 0, 0) whose middle is at (1, 1, 0).
Curve Arch()
{
    Curve curve;
    const std::array<Vector3, 3> points{Vector3{0, 0, 0}, Vector3{1, 2, 0}, Vector3{2, 0, 0}};
    curve.SetPoints(points);
    return curve;
}
} // namespace

TEST(CurveTest, ACurveNeedsThreeControlPointsForSamples)
{
    Curve curve;
    curve.AddPoint({0, 0, 0});
    curve.AddPoint({1, 0, 0});

    EXPECT_TRUE(curve.CurvePoints().empty());
    EXPECT_EQ(curve.GetPositionComputed(0.5f), Math::NullVector3);
    EXPECT_TRUE(curve.GetComputedCurvePointsTo(0.5f).empty());
    ExpectNear(curve.ComputeRecursive(0.5f), {0.5f, 0, 0});
    EXPECT_EQ(Curve::GetCurvedPosition({}, 0.5f), Math::NullVector3);

    curve.AddPoint({2, 0, 0});
    EXPECT_EQ(curve.CurvePoints().size(), 21u);
}

TEST(CurveTest, SamplesRunFromTheFirstControlPointToTheLast)
{
    Curve curve = Arch();
    const auto samples = curve.CurvePoints();
    ASSERT_EQ(samples.size(), 21u);
    EXPECT_EQ(samples.front(), Vector3(0, 0, 0));
    EXPECT_EQ(samples.back(), Vector3(2, 0, 0));
    ExpectNear(samples[10], {1, 1, 0});

    ExpectNear(curve.GetPositionComputed(0.5f), {1, 1, 0});
    EXPECT_EQ(curve.GetPositionComputed(-1), samples.front());
    EXPECT_EQ(curve.GetPositionComputed(2), samples.back());
    ExpectNear(curve.ComputeRecursive(0.5f), {1, 1, 0});
}

TEST(CurveTest, ThePartUpToAPointEndsThereAndKeepsEverySampleBefore)
{
    Curve curve = Arch();
    const auto samples = curve.CurvePoints();

    const auto drawn = curve.GetComputedCurvePointsTo(0.525f); // Halfway from sample 10 to sample 11.
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_EQ(drawn[10], samples[10]);
    ExpectNear(drawn.back(), (samples[10] + samples[11]) * 0.5f);

    const auto start = curve.GetComputedCurvePointsTo(0.01f);
    ASSERT_EQ(start.size(), 2u);
    EXPECT_EQ(start.front(), samples.front());

    EXPECT_EQ(curve.GetComputedCurvePointsTo(0), std::vector<Vector3>{samples.front()});
    EXPECT_EQ(curve.GetComputedCurvePointsTo(1).size(), samples.size());
}

TEST(CurveTest, ChangesAreSampledAgainOnNextUse)
{
    Curve curve = Arch();
    EXPECT_EQ(curve.CurvePoints().size(), 21u);

    curve.SetPointCount(4);
    EXPECT_EQ(curve.CurvePoints().size(), 5u);

    curve.SetPoint({2, 4, 0}, 2);
    EXPECT_EQ(curve.CurvePoints().back(), Vector3(2, 4, 0));
    curve.SetPoint({9, 9, 9}, 3);
    EXPECT_EQ(curve.GetPoint(3), Math::NullVector3);
    EXPECT_EQ(curve.GetPoint(-1), Math::NullVector3);
    EXPECT_EQ(curve.GetPoint(1), Vector3(1, 2, 0));
}
