/*
 * Drives the trick detectors through what they sense, namely vehicles beside the rider, the
 * bicycle's lean and speeds, and objects that leave a trigger, and reads the outcome from a real
 * score keeper. Apart from the last test, each one sets its detector up and then calls
 * StartScoring, since the keeper ignores tricks until the intro has finished. A streak can only be
 * read while it runs, so the checks come within the keeper's validation time of the last trick or
 * the test lengthens that time.
 */
#include "engine/scene/Schedule.h"
#include "game/scoring/DodgeTag.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreExtremeAngle.h"
#include "game/scoring/ScoreHighSpeed.h"
#include "game/scoring/ScoreInterLanes.h"
#include "tests/game/scoring/ScoringTest.h"

#include <cmath>

using namespace Engine;

namespace
{
/// Counts the calls of an event without arguments.
struct EventCounter
{
    // The event keeps this counter's address and the counter never unsubscribes, so it has to stay
    // in place for as long as the event can be raised.
    explicit EventCounter(Callback<>& event) { event += {this, &EventCounter::Count}; }
    void Count() { ++count; }
    int count = 0;
};

/// The detectors on the rider's object beside the keeper, which scores from the first frame on.
class TrickDetectorsTest : public ScoringTest
{
protected:
    void SetUp() override
    {
        // The base creates the keeper, whose owner serves as the rider below, so it has to run
        // first.
        ScoringTest::SetUp();
        rider = &keeper->Owner();
        // The bicycle's state is written by the test: its controller does not run.
        bike = &SceneObject::Create("Bicycle", rider).AddComponent<BikeController>();
        bike->SetEnabled(false);
    }

    /// A vehicle's box, 2.6 m wide, standing `x` metres to the side of the rider.
    SceneObject& Vehicle(float x, bool tagged = true, int layer = ScoreInterLanes::VehicleLayer)
    {
        // The box reaches from y 0 to 1.6, which a ray at height 0.7 meets. At x 1.9 its near side
        // is 1.9 - 1.3 = 0.6 m from the rider, within the rays' 2.2 m.
        BoxCollider& box = Box("Vehicle", {x, 0.8f, 0}, {2.6f, 1.6f, 4.5f}, layer);
        if (tagged)
            box.Owner().SetTag(ScoreInterLanes::VehicleTag);
        return box.Owner();
    }

    // Gives 0 when no streak of the type is running, so also once its points have gone to the
    // total.
    float StreakPoints(trickType type) const
    {
        for (const auto& streak : keeper->streaks)
            if (streak->type == type)
                return streak->currentScore;
        return 0;
    }

    static BoxCollider& Box(std::string name, const Vector3& position, const Vector3& size, int layer = 0)
    {
        SceneObject& object = MakeObject(std::move(name));
        object.SetPosition(position);
        object.SetLayer(layer);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    SceneObject* rider = nullptr;
    BikeController* bike = nullptr;
};
} // namespace

TEST_F(TrickDetectorsTest, BetweenTwoVehiclesScoresOnlyOnceTheRunIsLongEnoughAndSurvivesAShortGap)
{
    auto& lanes = rider->AddComponent<ScoreInterLanes>();
    // In frames of 1/32 s the detection takes 8 frames and the grace time 16, and 64 points a
    // second are 2 a frame.
    lanes.raycastDetectionDuration = 0.25f;
    lanes.raycastDetectionTolerance = 0.5f;
    lanes.raycastDistance = 2.2f;
    lanes.scorePerSecond = 64;
    lanes.raycastOriginOffsetY = 0.7f;
    StartScoring();
    const EventCounter starts(lanes.OnInterlaneStart);
    const EventCounter stops(lanes.OnInterLaneStop);

    // A short pass between two cars: no event and no points.
    SceneObject& left = Vehicle(-1.9f);
    SceneObject& right = Vehicle(1.9f);
    // 6 frames are 0.19 s, short of the quarter second.
    Steps(6);
    left.SetActive(false);
    Steps(4);
    EXPECT_EQ(starts.count, 0);
    EXPECT_EQ(lanes.currentState, ScoreInterLanes::interLaneState::outsideLane);
    EXPECT_TRUE(keeper->streaks.empty());

    // A long one: after the detection time the points flow, 64 a second.
    left.SetActive(true);
    // The ninth frame is the first past the detection time. It tells of the start but scores
    // nothing, so the 32 frames that follow give exactly 64 points.
    Steps(9);
    EXPECT_EQ(starts.count, 1);
    EXPECT_EQ(lanes.currentState, ScoreInterLanes::interLaneState::interlane);
    Steps(32);
    EXPECT_NEAR(StreakPoints(trickType::interlane), 64, 1e-3f) << "a second of it";

    // A gap shorter than the grace time neither stops the run nor scores.
    right.SetActive(false);
    // 8 frames lie within the grace time and also within the keeper's half second of validation; a
    // longer gap could end the streak and leave no points to compare.
    Steps(8);
    EXPECT_EQ(lanes.currentState, ScoreInterLanes::interLaneState::interlaneTolerance);
    // The value is a share of the grace time: 7 / 32 s out of 0.5 s is 0.4375.
    EXPECT_FLOAT_EQ(lanes.GetInterlaneToleranceSpent(), 7 * Step / 0.5f) << "counted from the gap's second frame";
    const float beforeGap = StreakPoints(trickType::interlane);
    right.SetActive(true);
    // The frame in which the vehicle is back only restores the state; the points flow again from
    // the next one, 2 at a time.
    Step1();
    EXPECT_EQ(lanes.currentState, ScoreInterLanes::interLaneState::interlane);
    EXPECT_FLOAT_EQ(StreakPoints(trickType::interlane), beforeGap) << "nothing scored in the grace time";
    Step1();
    EXPECT_FLOAT_EQ(StreakPoints(trickType::interlane), beforeGap + 2);
    EXPECT_EQ(stops.count, 0);

    // A longer one ends it.
    right.SetActive(false);
    // The gap's first frame does not count, so 18 frames spend 17 / 32 s, just over the half
    // second.
    Steps(18);
    EXPECT_EQ(stops.count, 1);
    EXPECT_EQ(lanes.currentState, ScoreInterLanes::interLaneState::outsideLane);
}

TEST_F(TrickDetectorsTest, BetweenLanesSeesOnlyTaggedVehiclesOnTheVehiclesLayer)
{
    auto& lanes = rider->AddComponent<ScoreInterLanes>();
    lanes.raycastDistance = 2.2f;
    lanes.raycastOriginOffsetY = 0.7f;
    StartScoring();
    struct Case
    {
        const char* what;
        bool leftTagged;
        int rightLayer;
        bool detected;
    };
    // Each failing case spoils one condition on one side only, so the other vehicle alone must not
    // be enough.
    for (const auto [what, leftTagged, rightLayer, detected] :
         {Case{"both tagged", true, ScoreInterLanes::VehicleLayer, true},
          Case{"one untagged", false, ScoreInterLanes::VehicleLayer, false},
          Case{"one on another layer", true, 0, false}})
    {
        SCOPED_TRACE(what);
        SceneObject& left = Vehicle(-1.9f, leftTagged);
        SceneObject& right = Vehicle(1.9f, true, rightLayer);
        Step1();
        EXPECT_EQ(lanes.betweenTwoCars, detected);
        // Both go, and a frame runs, before the next pair is put in the same places.
        Engine::Destroy(left);
        Engine::Destroy(right);
        Step1();
    }
}

TEST_F(TrickDetectorsTest, ALeanBeyondTheAngleScoresOnceAsItComesBack)
{
    auto& angle = rider->AddComponent<ScoreExtremeAngle>();
    angle.bikeController = bike;
    angle.extremeAngle = 30;
    angle.extremeAngleScore = 40;
    StartScoring();

    // The lean passes 30 and falls again, but only to 31, so it has not come back yet.
    for (const float lean : {10.0f, 25.0f, 34.0f, 41.0f, 36.0f, 31.0f})
    {
        bike->currentAngle = lean;
        Step1();
    }
    EXPECT_TRUE(keeper->streaks.empty()) << "not while the lean is beyond";
    bike->currentAngle = 20;
    Step1();
    ASSERT_EQ(keeper->streaks.size(), 1u);
    EXPECT_EQ(keeper->streaks[0]->multiplier, 1);

    // To the other side, once more.
    for (const float lean : {-35.0f, -12.0f, -5.0f})
    {
        // -35 is beyond the angle by its size, -12 brings the score, and -5 gives no second one
        // because the lean is already back. All this happens within the validation time, so the
        // streak goes on to 2 x 40 = 80.
        bike->currentAngle = lean;
        Step1();
    }
    EXPECT_EQ(keeper->streaks[0]->multiplier, 2);
    EXPECT_FLOAT_EQ(keeper->streaks[0]->currentScore, 80);
}

TEST_F(TrickDetectorsTest, HighSpeedCountsForwardAndLateralSpeedTogether)
{
    auto& speed = rider->AddComponent<ScoreHighSpeed>();
    speed.bikeController = bike;
    speed.highSpeed = 12.4f;
    speed.highSpeedScore = 32;
    StartScoring();

    // The speeds combine as the root of the sum of their squares: 144 + 4 gives 12.17, under the
    // limit of 12.4.
    bike->forwardSpeed = 12;
    bike->lateralSpeed = 2;
    Steps(8);
    EXPECT_TRUE(keeper->streaks.empty()) << "12.17 m/s";
    // 144 + 16 gives 12.65, over the limit; squaring makes the direction of the sideways speed
    // irrelevant.
    bike->lateralSpeed = -4;
    Steps(8);
    EXPECT_FLOAT_EQ(StreakPoints(trickType::highSpeed), 8) << "a quarter of a second at 12.6 m/s";
}

TEST_F(TrickDetectorsTest, AnObjectLeavingTheDodgeTriggerGivesItsDodgeOnceAndNoneOnceItWasHit)
{
    // The rider's trigger on a kinematic body, as the rider template has it, moving along z past the objects.
    SceneObject& zone = SceneObject::Create("Dodge Zone", rider);
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.SetIsTrigger(true);
    // The trigger reaches 2.2 m to each side and 1.2 m ahead and behind, so objects at x 1.5 pass
    // through it.
    trigger.SetSize({4.4f, 1.6f, 2.4f});
    zone.AddComponent<RigidBody>().SetIsKinematic(true);
    auto& dodge = zone.AddComponent<ScoreDodge>();
    dodge.smallMovingScore = 20;
    dodge.passerByScore = 30;
    dodge.notMovingScore = 15;
    dodge.scoreKeeper = keeper;
    const EventCounter dodges(dodge.OnDodge);
    keeper->validationTime = 100; // the streaks stay to be read
    StartScoring();

    const auto tagged = [&](const char* name, float z, DodgeTag::Tag tag)
    {
        BoxCollider& box = Box(name, {1.5f, 0.5f, z}, {0.5f, 1, 0.5f});
        box.Owner().AddComponent<DodgeTag>().dodgeTag = tag;
        return &box.Owner();
    };
    tagged("Car", 5, DodgeTag::Tag::smallMoving);
    SceneObject* hit = tagged("Pedestrian", 10, DodgeTag::Tag::passerBy);
    // Entering the pedestrian here stands for a hit, without a collision having to happen.
    dodge.collidedWith.push_back(hit);
    tagged("Cone", 15, DodgeTag::Tag::notMoving);
    Box("Wall", {1.5f, 0.5f, 20}, {0.5f, 1, 0.5f});

    // The rider rides by all four, then back past the car.
    const auto rideTo = [&](float z)
    {
        // The step is far shorter than the trigger, so no object is jumped over. Quarters are also
        // exact in binary, so the loop ends on any target that is a multiple of 0.25 away.
        const float step = z > rider->Position().z ? 0.25f : -0.25f;
        while (std::abs(rider->Position().z - z) > 0.01f)
        {
            rider->SetPosition(rider->Position() + Vector3{0, 0, step});
            Step1();
        }
    };
    rideTo(25);
    EXPECT_EQ(dodges.count, 2) << "the car and the cone; not the pedestrian that was hit, nor the untagged wall";
    ASSERT_EQ(keeper->streaks.size(), 2u);
    EXPECT_EQ(keeper->streaks[0]->type, trickType::dodgeSmall);
    EXPECT_EQ(keeper->streaks[1]->type, trickType::dodgeFixed);
    // One more than the dodges told: an object can be recorded without giving a dodge.
    EXPECT_EQ(dodge.alreadyDodged.size(), 3u);

    rideTo(0);
    EXPECT_EQ(dodges.count, 2) << "each object gives one dodge a level";
}

TEST_F(TrickDetectorsTest, ADodgeRaisesItsEventAlsoWhenTheKeeperIgnoresIt)
{
    auto& dodge = MakeObject("Dodge Zone").AddComponent<ScoreDodge>();
    dodge.scoreKeeper = keeper;
    keeper->Initialize(); // the intro has not finished: nothing counts yet
    Step1();
    const EventCounter dodges(dodge.OnDodge);
    BoxCollider& cone = Box("Cone", {0, 0, 0}, {1, 1, 1});
    cone.Owner().AddComponent<DodgeTag>();
    // The call is made directly, so neither a trigger nor a movement is needed.
    dodge.OnTriggerExit(cone);
    EXPECT_EQ(dodges.count, 1);
    EXPECT_TRUE(keeper->streaks.empty());
}
