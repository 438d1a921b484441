#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/scoring/DodgeTag.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreInterLanes.h"
#include "game/scoring/ScoreKeeper.h"
#include "game/street/WorldCreator.h"
#include "tests/content/levels/TouchedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
/// A baked level ridden by the stick, with the score keeper and the detectors that the rider template
/// carries. Where a trick needs more of the street than the level lays, the test lays it from the real templates.
class TrickRideTest : public TouchedGameTest
{
protected:
    void SetUp() override
    {
        TouchedGameTest::SetUp();
        Drawing(false);
    }

    /// Opens the level, taps its ride button and lets the intro run until the stick steers.
    void StartRiding(const std::string& scene)
    {
        OpenScene(scene);
        auto* start = Scenes::FindObjectOfType<Maldrek::DefaultStartMenuPanel>(true);
        ASSERT_TRUE(start && start->startLevelButton);
        ASSERT_TRUE(RunUntil([&] { return start->CurrentState() == Maldrek::Panel::EPanelState::eOpenned; }, 5));
        ASSERT_TRUE(Tap(*start->startLevelButton));
        level = Scenes::FindObjectOfType<Level>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(RunUntil([&] { return level->currentLevelState == Level::e_levelState::Playing; }, 2));
        keeper = Scenes::FindObjectOfType<ScoreKeeper>();
        ASSERT_NE(keeper, nullptr) << "the rider template carries the score keeper";
        bike = level->bikeController.Get();
        rider = &level->playerController->Owner();
        ASSERT_TRUE(RunUntil(
            [&]
            {
                const auto* stick = Scenes::FindObjectOfType<Maldrek::Mobile::OneAxisAnalog>();
                return stick && stick->Enabled() && level->playerInput->sendingInput;
            },
            10));
        // From here the test holds the stick: the steering value that the touch stick would give.
        level->playerInput->SetEnabled(false);
    }

    void Stick(float value) { level->playerInput->axis = std::clamp(value, -1.0f, 1.0f); }

    /// One frame of a rider who heads for `targetX` with the stick alone: toward it, against the drift, with the
    /// lean; `eagerness` scales how hard.
    void SteerToward(float targetX, float eagerness = 1)
    {
        const float offset = targetX - rider->Position().x;
        Stick(eagerness * 0.09f * offset - 0.07f * bike->lateralSpeed + 0.02f * bike->currentAngle -
              0.007f * bike->angularSpeed);
        RunFrame();
    }

    /// Rides on toward `targetX` until the rider is `z` along the street.
    void RideTo(float z, float targetX, float eagerness = 1)
    {
        for (int frame = 0; frame < 60 * 30 && rider->Position().z < z; ++frame)
            SteerToward(targetX, eagerness);
    }

    SceneObject& Lay(const std::string& path, Vector3 position)
    {
        const auto loaded = Assets::Load<Template>(path);
        templates.push_back(loaded);
        SceneObject& made = Instantiate(*loaded->Root());
        made.SetPosition(position);
        return made;
    }

    /// The points of the running streak of a type; 0 without one.
    float Running(trickType type) const
    {
        for (const auto& streak : keeper->streaks)
            if (streak->type == type)
                return streak->currentScore;
        return 0;
    }

    std::vector<std::string> StreakTexts() const
    {
        std::vector<std::string> texts;
        for (const SceneObject* child : keeper->ScoreTextObjectParent->Owner().Children())
            texts.push_back(child->GetComponent<Text>()->text);
        return texts;
    }

    Level* level = nullptr;
    ScoreKeeper* keeper = nullptr;
    BikeController* bike = nullptr;
    SceneObject* rider = nullptr;
    std::vector<std::shared_ptr<Template>> templates;
};
} // namespace

/// Follows the keeper's streaks frame by frame: the tricks each streak took, and where the points of each ended
/// streak went.
struct StreakWatch
{
    explicit StreakWatch(const ScoreKeeper& keeper) : keeper(keeper) {}

    /// After each frame. Streaks that ended in a frame in which the keeper was told of a hit were cancelled.
    void Look(bool cancelling = false)
    {
        std::map<const Streak*, float> now;
        for (const auto& streak : keeper.streaks)
        {
            now[streak.get()] = streak->currentScore;
            most[streak->type] = std::max(most[streak->type], std::max(streak->multiplier, 1));
        }
        for (const auto& [streak, points] : last)
            if (!now.contains(streak))
                (cancelling ? lost : validated) += points;
        last = std::move(now);
    }

    const ScoreKeeper& keeper;
    std::map<const Streak*, float> last;
    std::map<trickType, int> most; ///< The most tricks in one streak of each type (1 for a continuous one).
    float validated = 0;
    float lost = 0;
};

// The first street after the lesson, one lane 6 m wide with the street's own cone (right kerb, z 60), parked car (z
// 90), hydrant (left kerb, z 120) and parked motorbike (z 230); the test lays a pedestrian by the right kerb and a
// parked bus before the finish.
TEST_F(TrickRideTest, EveryKindOfDodgeALeanAndASwerveAtSpeedAreScoredByRidingThem)
{
    StartRiding("Level02");
    ASSERT_FLOAT_EQ(rider->Position().x, 0) << "the lane's middle";
    ASSERT_TRUE(level->endingPoint);
    const float finishZ = level->endingPoint->Position().z;
    Lay("templates/people/PedestrianTealTee", {3.5f, 0.2f, 170});
    Lay("templates/traffic/BusSun", {0, 0, finishZ - 12});

    StreakWatch watch(*keeper);
    const auto rideTo = [&](float z, float x, float eagerness = 1)
    {
        while (rider->Position().z < z && level->currentLevelState == Level::e_levelState::Playing)
        {
            SteerToward(x, eagerness);
            watch.Look();
        }
    };

    // Along the right kerb past the cone, then by the parked car's right side; the cone's streak is validated on
    // the way, once no other fixed dodge followed it.
    rideTo(66, 2.5f);
    EXPECT_EQ(watch.most[trickType::dodgeFixed], 1) << "the cone";
    rideTo(96, 2.3f);
    EXPECT_EQ(watch.most[trickType::dodgeSmall], 1) << "the parked car";
    EXPECT_FLOAT_EQ(keeper->totalScore, 30) << "the cone's points";
    EXPECT_EQ(keeper->totalScoreText->text, " 总分数:  30");
    ASSERT_FALSE(StreakTexts().empty());
    EXPECT_EQ(StreakTexts().back(), "Dodge Small 40");
    Shoot("tricks-dodge.png");

    // A hard swerve across the lane: a deep lean, and a burst of speed sideways on top of the full speed ahead.
    for (int frame = 0; frame < 30; ++frame)
    {
        Stick(-0.8f);
        RunFrame();
        watch.Look();
    }
    rideTo(125, -2.3f);
    EXPECT_EQ(watch.most[trickType::extremeAngle], 1);
    EXPECT_EQ(watch.most[trickType::highSpeed], 1);
    Shoot("tricks-swerve.png");

    // Back to the right kerb past the pedestrian, then left of the parked motorbike.
    rideTo(176, 2.2f);
    EXPECT_EQ(watch.most[trickType::dodgePasserBy], 1) << "the pedestrian";
    rideTo(236, -1.8f);
    ASSERT_GT(Running(trickType::dodgeSmall), 0) << "the motorbike's dodge runs";

    // A hit, as the rider's collisions report one: the running streaks are lost, what was validated stays.
    const float before = keeper->totalScore;
    keeper->CancelAllStreaks();
    watch.Look(true);
    EXPECT_GT(watch.lost, 0);
    EXPECT_FLOAT_EQ(keeper->totalScore, before);
    for (int frame = 0; frame < 10; ++frame)
    {
        SteerToward(-1.8f);
        watch.Look();
    }
    Shoot("tricks-cancelled.png");

    // By the bus, and over the finish while its streak still runs: the win validates it.
    rideTo(finishZ - 4, -2.2f);
    EXPECT_EQ(watch.most[trickType::dodgeBig], 1) << "the bus";
    ASSERT_GT(Running(trickType::dodgeBig), 0);
    rideTo(finishZ + 10, -1);
    watch.Look();
    EXPECT_EQ(level->currentLevelState, Level::e_levelState::Finished) << "the ride went on to the finish";
    EXPECT_TRUE(keeper->streaks.empty());
    EXPECT_NEAR(keeper->totalScore, watch.validated, 1e-3f) << "every ended streak but the cancelled ones";
    RunFrame();
    EXPECT_EQ(keeper->totalScoreText->text,
              std::string(ScoreKeeper::TotalScorePrefix) + std::to_string(std::lround(keeper->totalScore)));
    RunFrames(20);
    Shoot("tricks-win.png");
    EXPECT_TRUE(Errors().empty() || Errors().front().find("It has no audio clips") != std::string::npos)
        << Errors().front();
}

// The next street's two lanes, with a column of parked cars laid down each: the rider splits them on the line.
TEST_F(TrickRideTest, RidingBetweenTwoColumnsOfCarsIsScoredWhileTheCarsBesideItAreDodged)
{
    StartRiding("Level03");
    const WorldCreator& builder = *Scenes::FindObjectOfType<WorldCreator>();
    const float line = (builder.LaneCenter(0) + builder.LaneCenter(1)) / 2;
    constexpr int carsEach = 4;
    constexpr float firstCarZ = 50;
    constexpr float carPitch = 5;
    for (int car = 0; car < carsEach; ++car)
    {
        const float z = firstCarZ + carPitch * static_cast<float>(car);
        Lay("templates/traffic/SedanBlue", {builder.LaneCenter(0), 0, z});
        Lay("templates/traffic/HatchbackTeal", {builder.LaneCenter(1), 0, z});
    }
    auto& lanes = *rider->GetComponent<ScoreInterLanes>();
    int starts = 0;
    int stops = 0;
    struct Counter
    {
        int* count;
        void Count() { ++*count; }
    };
    Counter startCounter{&starts};
    Counter stopCounter{&stops};
    lanes.OnInterlaneStart += {&startCounter, &Counter::Count};
    lanes.OnInterLaneStop += {&stopCounter, &Counter::Count};

    StreakWatch watch(*keeper);
    bool shot = false;
    while (rider->Position().z < firstCarZ + carPitch * carsEach + 10)
    {
        SteerToward(line);
        watch.Look();
        if (!shot && rider->Position().z > firstCarZ + carPitch * (carsEach - 1))
        {
            Shoot("tricks-lane-split.png");
            shot = true;
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(watch.most[trickType::interlane], 1);
    // The points flow, 60 a second, from a quarter of a second into the split to its end, but for the frames in
    // which a ray passes through the short gap between two parked cars.
    const float splitSeconds = (carPitch * carsEach) / bike->forwardSpeed;
    const float interlane = Running(trickType::interlane);
    EXPECT_GT(interlane, 60 * (splitSeconds - 0.75f));
    EXPECT_LT(interlane, 60 * splitSeconds);
    // Every car beside the rider is dodged, and one streak gathers them (the street's own oncoming car may add one).
    const int dodged = watch.most[trickType::dodgeSmall];
    EXPECT_GE(dodged, 2 * carsEach);
    const std::vector<std::string> texts = StreakTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Dodge Small 40 x" + std::to_string(dodged)), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Between Lanes " + std::to_string(std::lround(interlane))),
              texts.end());

    for (int frame = 0; frame < 120; ++frame)
    {
        SteerToward(line);
        watch.Look();
    }
    EXPECT_EQ(stops, 1) << "the grace time is over";
    EXPECT_TRUE(keeper->streaks.empty());
    EXPECT_NEAR(keeper->totalScore, watch.validated, 1e-3f);
    EXPECT_NEAR(keeper->totalScore, interlane + 40 * dodged, 1) << "both streaks validated";
}
