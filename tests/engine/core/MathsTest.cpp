/*
 * Pins down the conventions of the maths library: the left-handed frame, the order of Euler
 * angles, clamping, rounding and what degenerate input gives. Most tests feed a small table of
 * cases or a sweep of values through a function and compare within a tolerance. Rotations are
 * compared by the angle between them rather than by component. Exact comparison is kept for
 * results that must not carry rounding error, such as the fallback for a zero vector.
 */
#include "engine/core/Maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Engine;

namespace
{
constexpr float Tolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation, so rotations are compared by the angle between them.
void ExpectSameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-3f)
{
    EXPECT_LT(Angle(actual, expected), degrees);
}
} // namespace

TEST(MathsTest, PositiveAnglesTurnTheWayOfTheLeftHandedFrame)
{
    struct Case
    {
        Vector3 euler;
        Vector3 from;
        Vector3 to;
    };
    // Together the three cases fix the sign of each axis: yaw takes forward to right, pitch takes
    // forward to down, and roll takes right to up.
    for (const auto& [euler, from, to] : {
             Case{{0, 90, 0}, Vector3Forward, Vector3Right}, // Yaw.
             Case{{90, 0, 0}, Vector3Forward, Vector3Down},  // Pitch.
             Case{{0, 0, 90}, Vector3Right, Vector3Up},      // Roll.
         })
    {
        SCOPED_TRACE(testing::Message() << euler.x << ", " << euler.y << ", " << euler.z);
        ExpectNear(Euler(euler) * from, to);
    }
    ExpectNear(Rotate(AngleAxis(90, Vector3Up), Vector3Forward), Vector3Right);
}

TEST(MathsTest, EulerAppliesRollThenPitchThenYaw)
{
    // In a quaternion product the rightmost factor acts first, so this rolls by 50, then pitches
    // by 30, then yaws by 40.
    const Quaternion composed = AngleAxis(40, Vector3Up) * AngleAxis(30, Vector3Right) * AngleAxis(50, Vector3Forward);

    ExpectSameRotation(Euler(30, 40, 50), composed);
    ExpectNear(Euler(30, 40, 50) * Vector3{1, 2, 3}, composed * Vector3{1, 2, 3});
}

TEST(MathsTest, EulerAnglesReadBackInRangeAndTurnBackIntoTheSameRotation)
{
    // Steps of 15 from -180 land exactly on -90 and 90, so the sweep includes gimbal lock. Yaw and
    // roll also go past a whole turn to test the wrapping.
    for (float x = -180; x <= 180; x += 15)
    {
        for (float y = -360; y <= 360; y += 40)
        {
            for (float z = -170; z <= 370; z += 45)
            {
                SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
                const Vector3 angles = EulerAngles(Euler(x, y, z));

                for (const float angle : {angles.x, angles.y, angles.z})
                {
                    EXPECT_GE(angle, 0);
                    EXPECT_LT(angle, 360);
                }
                // The angles themselves may differ from x, y and z, since several triples describe
                // one rotation. Only the rotation has to survive.
                ExpectSameRotation(Euler(angles), Euler(x, y, z));
            }
        }
    }
}

TEST(MathsTest, EulerAnglesGiveBackTheAnglesAwayFromGimbalLock)
{
    // Each angle is wrapped into 0 to 360: -30 becomes 330 and 370 becomes 10.
    ExpectNear(EulerAngles(Euler(-30, 200, 370)), {330, 200, 10}, 1e-3f);
    ExpectNear(EulerAngles(Euler(10, 0, 0)), {10, 0, 0}, 1e-3f);
}

TEST(MathsTest, EulerAnglesPutTheWholeTurnInTheYawAtGimbalLock)
{
    // With the pitch at 90, yaw and roll turn about the same line, so only their combination can
    // be recovered. It is the difference here, 30 - 20 = 10, and the sum at -90, 30 + 20 = 50.
    // Roll is reported as 0 in both cases.
    ExpectNear(EulerAngles(Euler(90, 30, 20)), {90, 10, 0}, 1e-3f);
    ExpectNear(EulerAngles(Euler(-90, 30, 20)), {270, 50, 0}, 1e-3f);
}

TEST(MathsTest, LookRotationTurnsForwardToTheDirectionAndKeepsUpUpward)
{
    ExpectNear(EulerAngles(LookRotation(Vector3Right)), {0, 90, 0}, 1e-3f);

    const Vector3 direction{1, -2, 3};
    const Quaternion look = LookRotation(direction);
    ExpectNear(look * Vector3Forward, Normalized(direction));
    // A level right vector means the look rotation has added no roll, and the next check rules out
    // the upside-down solution.
    EXPECT_NEAR((look * Vector3Right).y, 0, Tolerance);
    EXPECT_GT((look * Vector3Up).y, 0);
}

TEST(MathsTest, LookRotationHandlesAZeroOrVerticalDirection)
{
    EXPECT_EQ(LookRotation(Vector3Zero), QuaternionIdentity);
    // Looking straight up or down leaves the turn about the vertical open, so only the forward
    // direction is checked.
    ExpectNear(LookRotation(Vector3Up) * Vector3Forward, Vector3Up);
    ExpectNear(LookRotation(Vector3{0, -5, 0}) * Vector3Forward, Vector3Down);
}

TEST(MathsTest, FromToRotationTurnsOneDirectionOntoTheOther)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
    };
    // The last two pairs are exact opposites. Their cross product is zero, so it gives no axis and
    // the function has to find a perpendicular one by other means.
    for (const auto& [from, to] : {
             Case{Vector3Forward, Vector3Right},
             Case{{1, 2, 3}, {-3, 0.5f, 2}},
             Case{Vector3Forward, Vector3Back},
             Case{Vector3Up, Vector3Down},
         })
    {
        SCOPED_TRACE(testing::Message() << to.x << ", " << to.y << ", " << to.z);
        const Quaternion turn = FromToRotation(from, to);
        ExpectNear(turn * Normalized(from), Normalized(to));
        // The turn must be no larger than the angle between the directions, which rules out a
        // result that reaches the target with an extra twist.
        EXPECT_NEAR(Angle(QuaternionIdentity, turn), Angle(from, to), 1e-3f);
    }
    EXPECT_EQ(FromToRotation(Vector3Zero, Vector3Up), QuaternionIdentity);
}

TEST(MathsTest, QuaternionInterpolationStopsAtItsEnds)
{
    const Quaternion yaw90 = Euler(0, 90, 0);

    ExpectSameRotation(Slerp(QuaternionIdentity, yaw90, 0.5f), Euler(0, 45, 0));
    // A fraction of 2 is held at 1 and, in the next line, -1 is held at 0, so neither function
    // goes beyond its end rotations.
    ExpectSameRotation(Slerp(QuaternionIdentity, yaw90, 2), yaw90);
    ExpectSameRotation(Lerp(QuaternionIdentity, yaw90, -1), QuaternionIdentity);
    // The negated quaternion is the same rotation, so ending on either sign is right.
    ExpectSameRotation(Lerp(QuaternionIdentity, -yaw90, 1), yaw90);
    ExpectSameRotation(RotateTowards(QuaternionIdentity, yaw90, 30), Euler(0, 30, 0));
    // The last argument is the largest step in degrees. Only 90 are left to turn, so a step of 120
    // stops at the target.
    ExpectSameRotation(RotateTowards(QuaternionIdentity, yaw90, 120), yaw90);
    EXPECT_NEAR(Angle(yaw90, Inverse(yaw90)), 180, 1e-3f);
    // This one is exact: identical rotations must give 0, not the small angle that rounding can
    // leave in an arccosine near 1.
    EXPECT_EQ(Angle(yaw90, yaw90), 0);
}

TEST(MathsTest, TransformMatricesScaleThenRotateThenMove)
{
    const Matrix4 m = TRS({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});

    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 2, 3) to (3,
    // 2, 3). Another order of the steps would give another point.
    ExpectNear(MultiplyPoint(m, Vector3Forward), {3, 2, 3});
    // A vector is scaled and turned but not moved, so the translation is missing from the result.
    ExpectNear(MultiplyVector(m, Vector3Forward), {2, 0, 0});
    ExpectNear(MultiplyPoint(Inverse(m), {3, 2, 3}), Vector3Forward);
}

TEST(MathsTest, DeltaAngleTakesTheShortWayAndGivesPlus180AtTheHalfTurn)
{
    struct Case
    {
        float current;
        float target;
        float expected;
    };
    // The half turn is +180 whichever way it is asked for, so the range leaves out -180 and
    // includes 180. Whole turns drop out: from -720 to 30 is 750, which is two turns and 30.
    for (const auto [current, target, expected] : {
             Case{0, 180, 180},
             Case{180, 0, 180},
             Case{0, -180, 180},
             Case{0, 540, 180},
             Case{0, 181, -179},
             Case{10, 350, -20},
             Case{350, 10, 20},
             Case{-720, 30, 30},
         })
    {
        SCOPED_TRACE(testing::Message() << current << " -> " << target);
        EXPECT_NEAR(DeltaAngle(current, target), expected, Tolerance);
    }
}

TEST(MathsTest, AngleHelpersGoTheShortWayRoundZero)
{
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, Tolerance);
    // The short way from 350 to 10 is +20, so a step of 30 arrives. The result is then the target
    // as it was passed, 10 and not 370.
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 30), 10, Tolerance);
    // The result is not wrapped: 350 plus half of 20 is 360. A fraction of 3 is held at 1 and
    // gives 350 + 20 = 370.
    EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, Tolerance);
    EXPECT_NEAR(LerpAngle(350, 10, 3), 370, Tolerance);
}

TEST(MathsTest, RoundingTakesAHalfToTheEvenNeighbour)
{
    struct Case
    {
        float value;
        int rounded;
    };
    // Both 1.5 and 2.5 go to 2, unlike std::round, which takes halves away from zero and would
    // give 3 for the second.
    for (const auto [value, rounded] : {
             Case{0.5f, 0},
             Case{1.5f, 2},
             Case{2.5f, 2},
             Case{-0.5f, 0},
             Case{-1.5f, -2},
             Case{-2.5f, -2},
             Case{2.49f, 2},
             Case{2.51f, 3},
         })
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(RoundToInt(value), rounded);
        // A result of -0.0 for -0.5 would pass as well, since it compares equal to 0.
        EXPECT_EQ(Round(value), static_cast<float>(rounded));
    }
}

TEST(MathsTest, WholeNumberConversionsSaturateInsteadOfOverflowing)
{
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(-0.5f), 0);
    // Converting a float that lies outside the range of int is undefined behaviour in C++, so the
    // limits must be applied before the cast.
    EXPECT_EQ(RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(CeilToInt(Infinity), INT_MAX);
}

TEST(MathsTest, NormalisingAZeroOrTinyVectorGivesZero)
{
    EXPECT_EQ(Normalized(Vector3Zero), Vector3Zero);
    // A length of 1e-6 counts as zero while 1e-4 below is still normalised, so the cut-off lies
    // between the two.
    EXPECT_EQ(Normalized(Vector3{1e-6f, 0, 0}), Vector3Zero);
    EXPECT_EQ(Normalized(Vector2{0, -1e-6f}), Vector2Zero);
    ExpectNear(Normalized(Vector3{0, 1e-4f, 0}), Vector3Up);
    EXPECT_NEAR(Magnitude(Normalized(Vector2{3, -4})), 1, Tolerance);
}

TEST(MathsTest, SignedAngleIsPositiveFromForwardToRightAboutUp)
{
    EXPECT_NEAR(SignedAngle(Vector3Forward, Vector3Right, Vector3Up), 90, Tolerance);
    EXPECT_NEAR(SignedAngle(Vector3Right, Vector3Forward, Vector3Up), -90, Tolerance);
    // Looking along the opposite axis reverses the sense of the turn, and so the sign.
    EXPECT_NEAR(SignedAngle(Vector3Forward, Vector3Right, Vector3Down), -90, Tolerance);
    EXPECT_NEAR(SignedAngle(Vector2{1, 0}, Vector2{0, 1}), 90, Tolerance);
    EXPECT_NEAR(Angle(Vector3Forward, Vector3Back), 180, Tolerance);
    EXPECT_NEAR(Angle(Vector3Forward, Vector3{0, 0, 7}), 0, Tolerance);
    EXPECT_EQ(Angle(Vector3Zero, Vector3Up), 0);
    // 0.001 radians is about 0.0573 degrees. The cosine of that is only about eight float steps
    // below 1, so an arccosine taken in float precision would miss the tolerance.
    EXPECT_NEAR(Angle(Vector3Forward, Vector3{0.001f, 0, 1}), 0.0573f, 1e-4f);
}

TEST(MathsTest, ScalarHelpersClampWhereTheyShould)
{
    struct Case
    {
        std::string name;
        float actual;
        float expected;
    };
    // Some values worked through: Repeat(-1, 3) is -1 + 3 = 2, PingPong(3.5, 2) has turned back
    // and is 4 - 3.5 = 0.5, and SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. An
    // empty range and a zero length must give 0 rather than divide by zero.
    for (const auto& [name, actual, expected] : {
             Case{"Lerp past the end", Lerp(2, 4, 1.5f), 4},
             Case{"Lerp before the start", Lerp(2, 4, -1), 2},
             Case{"LerpUnclamped", LerpUnclamped(2, 4, 1.5f), 5},
             Case{"InverseLerp", InverseLerp(2, 4, 3.5f), 0.75f},
             Case{"InverseLerp outside", InverseLerp(2, 4, 9), 1},
             Case{"InverseLerp of an empty range", InverseLerp(3, 3, 3), 0},
             Case{"MoveTowards", MoveTowards(1, 0, 0.25f), 0.75f},
             Case{"MoveTowards arriving", MoveTowards(1, 0, 5), 0},
             Case{"Repeat below zero", Repeat(-1, 3), 2},
             Case{"Repeat of a zero length", Repeat(5, 0), 0},
             Case{"PingPong on the way back", PingPong(3.5f, 2), 0.5f},
             Case{"SmoothStep half way", SmoothStep(10, 20, 0.5f), 15},
             Case{"SmoothStep a quarter", SmoothStep(0, 1, 0.25f), 0.15625f},
             Case{"SmoothStep past the end", SmoothStep(0, 1, 3), 1},
             Case{"Sign of zero", Sign(0), 1},
             Case{"Sign below zero", Sign(-0.1f), -1},
         })
    {
        SCOPED_TRACE(name);
        EXPECT_NEAR(actual, expected, Tolerance);
    }
}

TEST(MathsTest, ApproximatelyAllowsAMillionthOrEpsilon)
{
    // The margin grows with the values: a millionth of 1000000 is 1, which covers 0.5, but a
    // millionth of 1000 is 0.001, which does not cover 0.01. Near zero that margin vanishes, so a
    // small fixed one takes over.
    EXPECT_TRUE(Approximately(1000000, 1000000.5f));
    EXPECT_FALSE(Approximately(1000, 1000.01f));
    EXPECT_TRUE(Approximately(0, 1e-6f));
    EXPECT_FALSE(Approximately(0, 1e-4f));
}

TEST(MathsTest, SmoothDampArrivesWithoutPassingTheTarget)
{
    float value = 0;
    float velocity = 0;
    Vector3 point = Vector3Zero;
    Vector3 pointVelocity = Vector3Zero;
    constexpr float deltaTime = 0.02f;

    // 200 steps of 0.02 make 4 seconds, more than 13 times the smoothing time of 0.3. The
    // velocities are passed by reference and carry the motion from one call to the next, so each
    // value needs its own.
    for (int step = 0; step < 200; ++step)
    {
        value = SmoothDamp(value, 10, velocity, 0.3f, Infinity, deltaTime);
        point = SmoothDamp(point, {0, 0, 10}, pointVelocity, 0.3f, Infinity, deltaTime);
        ASSERT_LE(value, 10);
        ASSERT_LE(point.z, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    ExpectNear(point, {0, 0, 10}, 1e-3f);
}

TEST(MathsTest, SmoothDampKeepsUnderItsMaximumSpeed)
{
    float value = 0;
    float velocity = 0;
    Vector3 point = Vector3Zero;
    Vector3 pointVelocity = Vector3Zero;
    constexpr float maxSpeed = 5;
    constexpr float deltaTime = 0.02f;

    for (int step = 0; step < 50; ++step)
    {
        const float before = value;
        const Vector3 pointBefore = point;
        value = SmoothDamp(value, 100, velocity, 0.1f, maxSpeed, deltaTime);
        point = SmoothDamp(point, {100, 0, 0}, pointVelocity, 0.1f, maxSpeed, deltaTime);
        // The limit is 5 * 0.02 = 0.1 a step, with a thousandth added for rounding. Fifty steps
        // cover at most about 5 of the 100 units, so the target stays far off and the speed limit
        // is what holds the value back.
        ASSERT_LE(value - before, maxSpeed * deltaTime * 1.001f);
        // For a vector the limit applies to the length of the step, not to each component.
        ASSERT_LE(Distance(point, pointBefore), maxSpeed * deltaTime * 1.001f);
    }
}

TEST(MathsTest, VectorHelpersKeepTheirConventions)
{
    ExpectNear(Cross(Vector3Forward, Vector3Right), Vector3Up);
    ExpectNear(Reflect(Vector3{1, -1, 0}, Vector3Up), {1, 1, 0});
    // The length of the axis must not matter: projecting on (0, 5, 0) gives the same as on the
    // unit vector. A zero axis gives zero instead of a division by zero.
    ExpectNear(Project(Vector3{2, 3, 4}, Vector3{0, 5, 0}), {0, 3, 0});
    ExpectNear(Project(Vector3{2, 3, 4}, Vector3Zero), Vector3Zero);
    ExpectNear(ProjectOnPlane(Vector3{2, 3, 4}, Vector3Up), {2, 0, 4});
    ExpectNear(ClampMagnitude(Vector3{0, 0, 10}, 2), {0, 0, 2});
    // A vector shorter than the limit is left alone, not stretched to it.
    ExpectNear(ClampMagnitude(Vector3{0, 0, 1}, 2), {0, 0, 1});
    ExpectNear(MoveTowards(Vector3Zero, Vector3{0, 0, 10}, 4), {0, 0, 4});
    ExpectNear(MoveTowards(Vector3Zero, Vector3{0, 0, 10}, 40), {0, 0, 10});
    ExpectNear(Lerp(Vector3Zero, Vector3One, 2), Vector3One);
    ExpectNear(Scale(Vector3{1, 2, 3}, Vector3{2, 0, -1}), {2, 0, -3});
    ExpectNear(Min(Vector3{1, 5, 3}, Vector3{2, 0, 3}), {1, 0, 3});
}
