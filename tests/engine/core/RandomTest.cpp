/*
 * Checks the seeded random generator for repeatability, for the limits of each kind of draw and
 * for a roughly even spread. The generator is global state shared by every test here, so a test
 * that depends on its numbers seeds it first. Sequence mixes several kinds of draw and serves as a
 * fingerprint of the generator's state: two equal states give equal vectors. Exact comparison of
 * floats is intended, since the same state must give the same bits.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

using namespace Engine;

namespace
{
constexpr int Draws = 2000;

// A mixed run of draws, so that a change to any one kind shows.
std::vector<float> Sequence()
{
    std::vector<float> values;
    for (int i = 0; i < 10; ++i)
    {
        // Integer bounds choose the integer overload, and the float literals in the next line
        // choose the other one.
        values.push_back(static_cast<float>(Random::Range(-50, 50)));
        values.push_back(Random::Range(-2.0f, 2.0f));
        values.push_back(Random::OnUnitSphere().x);
        values.push_back(Random::RotationUniform().w);
    }
    return values;
}
} // namespace

TEST(RandomTest, TheSameSeedGivesTheSameSequence)
{
    Random::Seed(42);
    const std::vector<float> first = Sequence();
    Random::Seed(42);
    const std::vector<float> second = Sequence();
    Random::Seed(43);
    const std::vector<float> other = Sequence();

    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

TEST(RandomTest, ARestoredStateContinuesTheSequenceWhereItStood)
{
    Random::Seed(42);
    Sequence();
    // Saved after some draws, so that restoring has to return to the middle of a sequence and not
    // to its seed.
    const Random::State saved = Random::GetState();
    const std::vector<float> expected = Sequence();

    Random::SetState(saved);
    Random::Seed(7); // drawing from another seed in between
    Sequence();
    Random::SetState(saved);
    EXPECT_EQ(Sequence(), expected);

    Random::SetState(Random::State{});
    // A value-initialised state must still advance, not repeat one number for ever.
    EXPECT_NE(Random::Double(), Random::Double());
}

// Fixed numbers, so that a port to another machine or library that changed the sequence would be caught.
TEST(RandomTest, TheSequenceIsFixedBySeed)
{
    Random::Seed(1);
    EXPECT_EQ(Random::Double(), 0.7029218331588505);
    EXPECT_EQ(Random::Double(), 0.5204366199388569);

    Random::Seed(12345);
    EXPECT_EQ(Random::Double(), 0.7438081631565894);
    EXPECT_EQ(Random::Double(), 0.13004553462783452);
}

TEST(RandomTest, ANewRunStartsFromSeedOne)
{
    Random::Seed(1);
    const std::vector<float> fromSeedOne = Sequence();

    Random::Seed(99);
    Sequence();
    // The generator's state is per-run state, so the reset must discard seed 99 and its draws.
    ResetPerRunState();

    EXPECT_EQ(Sequence(), fromSeedOne);
}

TEST(RandomTest, IntegerRangesExcludeTheirUpperBoundAndReachEveryValue)
{
    Random::Seed(7);
    std::array<int, 4> counts{};
    for (int i = 0; i < Draws; ++i)
    {
        const int value = Random::Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        // Values 3 to 6 map to slots 0 to 3. The assertions above must stop the test first, or a
        // stray value would index outside the array.
        ++counts[static_cast<size_t>(value - 3)];
    }

    // Each of the four values is expected 500 times in 2000 draws, give or take 100.
    for (const int count : counts)
        EXPECT_NEAR(count, Draws / 4.0, Draws / 20.0);
}

TEST(RandomTest, AnEmptyIntegerRangeGivesItsMinimum)
{
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // Subtracting these bounds as ints would overflow, so the empty range has to be recognised by
    // comparing them.
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomTest, TheWidestIntegerRangeDoesNotOverflow)
{
    Random::Seed(3);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i)
    {
        // The width of this range is 2^32 - 1, which does not fit an int. Both signs must turn up,
        // as a wrapped width could confine the draws to one side.
        const int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(RandomTest, FloatsStayInsideTheirBounds)
{
    Random::Seed(11);
    for (int i = 0; i < Draws; ++i)
    {
        const float value = Random::Value();
        const double fraction = Random::Double();
        const float ranged = Random::Range(-1.5f, 2.5f);
        // Reversed float bounds are allowed and still give a value between the two, unlike the
        // integer overload, which returns its first argument.
        const float reversed = Random::Range(2.0f, 1.0f);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 1);
        ASSERT_GE(fraction, 0);
        // Double must stay below 1, while the float draws may equal their upper bound.
        ASSERT_LT(fraction, 1);
        ASSERT_GE(ranged, -1.5f);
        ASSERT_LE(ranged, 2.5f);
        ASSERT_GE(reversed, 1);
        ASSERT_LE(reversed, 2);
    }
}

TEST(RandomTest, PointsAndRotationsLieWhereTheyShould)
{
    Random::Seed(5);
    Vector3 sumOnSphere = Vector3Zero;
    for (int i = 0; i < Draws; ++i)
    {
        const Vector3 onSphere = Random::OnUnitSphere();
        ASSERT_LE(Magnitude(Random::InsideUnitCircle()), 1);
        ASSERT_LE(Magnitude(Random::InsideUnitSphere()), 1);
        ASSERT_NEAR(Magnitude(onSphere), 1, 1e-5f);
        ASSERT_NEAR(glm::length(Random::RotationUniform()), 1, 1e-5f);
        // The mean of 2000 independent unit vectors is typically about 1 / sqrt(2000) = 0.022
        // long, so the limit of 0.05 below leaves room for chance but not for a clear bias.
        sumOnSphere += onSphere;
    }

    // Evenly spread directions average out near the centre.
    EXPECT_LT(Magnitude(sumOnSphere / static_cast<float>(Draws)), 0.05f);
}

TEST(RandomTest, ColoursStayInsideTheirHsvRanges)
{
    Random::Seed(9);
    for (int i = 0; i < 200; ++i)
    {
        // The arguments are pairs of minimum and maximum for hue, saturation, value and alpha.
        const Color colour = Random::ColorHSV(0.1f, 0.2f, 0.5f, 0.6f, 0.7f, 0.8f, 0.25f, 0.5f);
        const auto [h, s, v] = Color::RGBToHSV(colour);
        // The small margin covers rounding on the way to RGB and back. Alpha is not converted, so
        // its checks below have none.
        ASSERT_GE(h, 0.1f - 1e-5f);
        ASSERT_LE(h, 0.2f + 1e-5f);
        ASSERT_GE(s, 0.5f - 1e-5f);
        ASSERT_LE(s, 0.6f + 1e-5f);
        ASSERT_GE(v, 0.7f - 1e-5f);
        ASSERT_LE(v, 0.8f + 1e-5f);
        ASSERT_GE(colour.a, 0.25f);
        ASSERT_LE(colour.a, 0.5f);
    }
}
