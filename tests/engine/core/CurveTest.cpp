/*
 * Checks animation curves: evaluation between keys, wrapping outside them, editing of the key
 * list, tangent smoothing and the fields offered for saving. Most shape tests share the curve from
 * Hill, whose uneven tangents and values make a wrong segment or a mirrored time show up. Slope
 * measures steepness from Evaluate alone, so tangents are tested by their effect on the curve and
 * not by reading them back.
 */
#include "engine/core/Curve.h"

#include "engine/core/Failure.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

using namespace Engine;

namespace
{
constexpr float Tolerance = 1e-4f;

// Takes the central difference over 0.001 on both sides. Near a key, `time` must be at least that
// far inside the segment, or the samples would straddle two segments and mix their slopes.
float Slope(const AnimationCurve& curve, float time)
{
    constexpr float step = 1e-3f;
    return (curve.Evaluate(time + step) - curve.Evaluate(time - step)) / (2 * step);
}

// A rise from 0 to 2 over [0, 1], then a fall to 1 at 3, with tangents that differ from the straight slopes.
AnimationCurve Hill()
{
    // The numbers in a key are time, value, in tangent and out tangent. The straight slopes
    // between the keys are 2 and -0.5.
    return AnimationCurve({{0, 0, 0, 4}, {1, 2, -1, -1}, {3, 1, 0.5f, 0.5f}});
}

// Lists the names that `Describe` gives, and keeps the member pointers for writing through them.
template <typename Owner>
struct FieldNames
{
    std::vector<std::string> names;

    // Value is deduced afresh for each field, so one visitor can take members of different types.
    // Names are stored in the order in which Describe passes them.
    template <typename Value>
    void operator()(const char* name, Value Owner::*)
    {
        names.emplace_back(name);
    }
};
} // namespace

TEST(CurveTest, HermiteSegmentsPassThroughTheKeysWithTheirTangents)
{
    const AnimationCurve hill = Hill();

    for (const Keyframe& key : hill.Keys())
    {
        SCOPED_TRACE(key.time);
        EXPECT_NEAR(hill.Evaluate(key.time), key.value, Tolerance);
    }
    // Halfway along a Hermite segment the slope is 1.5 times the straight slope less a quarter of
    // the two tangents' sum: 1.5 * 2 - (4 - 1) / 4 = 2.25.
    EXPECT_NEAR(Slope(hill, 0.5f), 2.25f, 1e-2f);
    EXPECT_NEAR(Slope(hill, 1e-3f), 4, 1e-2f);
    EXPECT_NEAR(Slope(hill, 1 - 1e-3f), -1, 1e-2f);
    EXPECT_NEAR(Slope(hill, 1 + 1e-3f), -1, 1e-2f);
    EXPECT_NEAR(Slope(hill, 3 - 1e-3f), 0.5f, 1e-2f);
}

TEST(CurveTest, FactoriesGiveALineAnEaseAndAConstant)
{
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    const AnimationCurve ease = AnimationCurve::EaseInOut(1, 10, 3, 20);
    const AnimationCurve flat = AnimationCurve::Constant(1, 3, 7);

    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, Tolerance);
    EXPECT_NEAR(ease.Evaluate(2), 15, Tolerance);
    // A quarter of the way along, 3t² - 2t³ is 0.1875 - 0.03125 = 0.15625 of the rise of 10.
    EXPECT_NEAR(ease.Evaluate(1.5f), 10 + 10 * 0.15625f, Tolerance);
    EXPECT_NEAR(Slope(ease, 1 + 1e-3f), 0, 0.05f);
    EXPECT_NEAR(flat.Evaluate(2.2f), 7, Tolerance);
    // Two keys cannot share a time, so a line whose ends coincide has a single key.
    EXPECT_EQ(AnimationCurve::Linear(2, 5, 2, 9).Length(), 1);
}

TEST(CurveTest, EmptyAndSingleKeyCurvesAreConstant)
{
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);

    AnimationCurve single;
    single.AddKey(2, 5);
    // With one key the looped span has no length, so wrapping must not divide by it.
    single.postWrapMode = WrapMode::Loop;
    for (const float time : {-10.0f, 2.0f, 40.0f})
        EXPECT_EQ(single.Evaluate(time), 5);
}

TEST(CurveTest, WrapModesRepeatTheSpanOutsideTheKeys)
{
    struct Case
    {
        WrapMode mode;
        float time;
        float sameAs; // A time inside the keys that must give the same value.
    };
    // The keys span 0 to 3. Loop takes off whole spans, so 7.25 - 6 gives 1.25 and -0.5 + 3 gives
    // 2.5. PingPong turns round at each end: 3.5 is half a second back from 3, and 6.5 is half a
    // second into the next forward run.
    for (const auto [mode, time, sameAs] : {
             Case{WrapMode::Clamp, -5, 0},
             Case{WrapMode::Clamp, 9, 3},
             Case{WrapMode::Loop, 3.5f, 0.5f},
             Case{WrapMode::Loop, -0.5f, 2.5f},
             Case{WrapMode::Loop, 7.25f, 1.25f},
             Case{WrapMode::PingPong, 3.5f, 2.5f},
             Case{WrapMode::PingPong, -0.5f, 0.5f},
             Case{WrapMode::PingPong, 6.5f, 0.5f},
         })
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " at " << time);
        AnimationCurve hill = Hill();
        hill.preWrapMode = mode;
        hill.postWrapMode = mode;
        EXPECT_NEAR(hill.Evaluate(time), hill.Evaluate(sameAs), Tolerance);
    }
}

TEST(CurveTest, BeforeAndAfterWrapIndependently)
{
    AnimationCurve hill = Hill();
    hill.postWrapMode = WrapMode::Loop;

    // Before the first key the curve still holds that key's value, 0; looping there would read the
    // curve at time 2 instead.
    EXPECT_NEAR(hill.Evaluate(-1), 0, Tolerance);
    EXPECT_NEAR(hill.Evaluate(4), hill.Evaluate(1), Tolerance);
}

TEST(CurveTest, AnInfiniteTangentHoldsTheValueUntilTheNextKey)
{
    const float step = std::numeric_limits<float>::infinity();
    // The segment has an infinite tangent at both of its ends. It holds 1 right up to time 1,
    // where the second key's own value takes over.
    const AnimationCurve stairs({{0, 1, 0, step}, {1, 2, step, 0}});

    EXPECT_EQ(stairs.Evaluate(0.9f), 1);
    EXPECT_EQ(stairs.Evaluate(1), 2);
}

TEST(CurveTest, KeysStayInOrderOfTime)
{
    AnimationCurve curve;

    // AddKey returns the index at which the key lands, so time 0 pushes the first key along and
    // time 1 goes between them. A time already taken gives -1 and adds nothing.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    // Moving time 0 to 3 puts the key behind 1 and 2, hence index 2.
    EXPECT_EQ(curve.MoveKey(0, {3, 30}), 2);
    EXPECT_EQ(curve.MoveKey(2, {1, 5}), 2); // Another key has time 1, so this one keeps its time.
    curve.RemoveKey(0);

    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[0].time, 2);
    EXPECT_EQ(curve.Keys()[1].time, 3);
    // The refused move to time 1 still changed the value, from 30 to 5.
    EXPECT_EQ(curve.Keys()[1].value, 5);
}

TEST(CurveTest, AKeyOutOfRangeIsACheckedFailure)
{
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);

    // The two keys have indices 0 and 1, so 2 is the first index past the end. The failed calls
    // must leave both keys in place.
    EXPECT_THROW(curve.RemoveKey(2), CheckedFailure);
    EXPECT_THROW(curve.MoveKey(-1, {}), CheckedFailure);
    EXPECT_THROW(curve.SmoothTangents(5, 0), CheckedFailure);
    EXPECT_EQ(curve.Length(), 2);
}

TEST(CurveTest, SmoothTangentsWeighTheSlopesEitherSide)
{
    struct Case
    {
        int index;
        float weight;
        float tangent;
    };
    // The slopes are 2 into the middle key and -0.5 out of it.
    for (const auto [index, weight, tangent] : {
             Case{1, 0, 0.75f},
             Case{1, 1, 2},
             Case{1, -1, -0.5f},
             Case{0, 0, 2},
             Case{2, 0, -0.5f},
         })
    {
        SCOPED_TRACE(testing::Message() << index << " weighed " << weight);
        AnimationCurve hill = Hill();
        hill.SmoothTangents(index, weight);
        const Keyframe& key = hill.Keys()[static_cast<size_t>(index)];
        EXPECT_NEAR(key.inTangent, tangent, Tolerance);
        EXPECT_NEAR(key.outTangent, tangent, Tolerance);
    }
}

TEST(CurveTest, DescribeNamesTheSavedFieldsAndLoadingSortsTheKeys)
{
    FieldNames<Keyframe> keyFields;
    Keyframe::Describe(keyFields);
    FieldNames<AnimationCurve> curveFields;
    AnimationCurve::Describe(curveFields);

    EXPECT_EQ(keyFields.names, (std::vector<std::string>{"time", "value", "inTangent", "outTangent"}));
    EXPECT_EQ(curveFields.names, (std::vector<std::string>{"keys", "preWrapMode", "postWrapMode"}));

    AnimationCurve loaded;
    const auto writeKeys = [&loaded](const char* name, auto member)
    {
        // Describe passes members of different types, and assigning a key list to a wrap mode
        // would not compile, so other types must be discarded at compile time.
        if constexpr (std::is_same_v<decltype(member), std::vector<Keyframe> AnimationCurve::*>)
        {
            if (std::string(name) == "keys")
                loaded.*member = {{2, 20}, {0, 0}, {1, 10}};
        }
    };
    AnimationCurve::Describe(writeKeys);
    // Writing through the member pointer bypasses the ordering that AddKey keeps, so the keys need
    // sorting before the curve is evaluated.
    loaded.Sort();

    EXPECT_EQ(loaded.Keys()[0].time, 0);
    EXPECT_NEAR(loaded.Evaluate(1), 10, Tolerance);
}
