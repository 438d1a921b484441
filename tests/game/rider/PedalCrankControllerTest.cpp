#include "game/rider/PedalCrankController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/haptics/HapticsManager.h"
#include "game/GameTypes.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/GameplayEvents.h"
#include "tests/framework/services/ServicesTest.h"

#include <cmath>

namespace
{
constexpr float buffer = 0.5f;
constexpr int framesPerBuffer = 30;

/// A crank on a bicycle whose forward acceleration the test sets each frame; the bicycle itself stands still.
class PedalCrankControllerTest : public ServicesTest
{
protected:
    PedalCrankControllerTest()
    {
        RegisterGameTypes();
        StartFramework();
        Engine::SceneObject& bikeObject = MakeObject("Bike");
        bike = &bikeObject.AddComponent<BikeController>();
        bike->SetEnabled(false);
        bike->forwardAcceleration = 10;

        crank = &Engine::SceneObject::Create("Crank", &bikeObject).AddComponent<PedalCrankController>();
        crank->bikeController = bike;
        crank->forwardAccelerationBuffer = buffer;
        crank->maxRotationSpeed = 600;
        crank->rotSpeedStart = 200;
        crank->Initialize();
    }

    static void FinishIntro() { (*GameplayEvents::OnIntroFinishedEvent)(Engine::RaycastHit{}); }

    /// The crank's turn about its forward axis in the last frame, in degrees.
    float TurnOfAFrame(float acceleration)
    {
        const Engine::Quaternion before = crank->Owner().Rotation();
        bike->currentforwardAcceleration = acceleration;
        RunFrame();
        return Engine::Angle(before, crank->Owner().Rotation());
    }

    BikeController* bike = nullptr;
    PedalCrankController* crank = nullptr;
};
} // namespace

TEST_F(PedalCrankControllerTest, KeepsOneBufferOfHistoryThroughALongAttractRideAndComparesWithABufferAgo)
{
    // Twenty seconds behind the start panel, with the acceleration climbing as the time goes.
    const auto accelerationAt = [](int frame) { return 0.01f * static_cast<float>(frame); };
    int frame = 0;
    for (; frame < 1200; ++frame)
    {
        TurnOfAFrame(accelerationAt(frame));
        ASSERT_LE(crank->pastAccelerations.size(), framesPerBuffer + 2) << "at frame " << frame;
    }

    FinishIntro();
    for (const int end = frame + 10; frame < end; ++frame)
    {
        TurnOfAFrame(accelerationAt(frame));
        // The newest record older than the buffer: one buffer and a frame ago.
        EXPECT_NEAR(crank->previousForwardAcceleration, accelerationAt(frame - framesPerBuffer - 1), 0.011f);
    }
    EXPECT_LE(crank->pastAccelerations.size(), framesPerBuffer + 2);
}

TEST_F(PedalCrankControllerTest, TurnsAtTheIntroSpeedThenWaitsABufferThenKeepsTurningAtASteadyPace)
{
    EXPECT_NEAR(TurnOfAFrame(3), crank->rotSpeedStart / 60, 0.01f) << "the intro's fixed speed";

    FinishIntro();
    for (int frame = 1; frame < framesPerBuffer - 1; ++frame)
        EXPECT_FLOAT_EQ(TurnOfAFrame(3), 0) << "no turn before a buffer has passed since set-up, frame " << frame;

    RunFrames(5);
    const float steady = crank->scalingAccelerationCurve.Evaluate(0) * crank->maxRotationSpeed / 60;
    EXPECT_GT(steady, 0);
    EXPECT_NEAR(TurnOfAFrame(3), steady, 0.01f) << "no change of acceleration still turns the legs";
    EXPECT_GT(TurnOfAFrame(13), steady) << "speeding up turns them faster";
}

TEST_F(PedalCrankControllerTest, TheCrankTicksWithItsSpeedOnlyWhileTheLevelIsPlaying)
{
    Device().ConnectController(true);
    MakeObject("Haptics").AddComponent<Maldrek::HapticsManager>();
    MakeObject("Level").AddComponent<Level>();
    crank->Initialize();
    float acceleration = 3;
    float rise = 0; ///< Added to the acceleration each frame.
    const auto ticksOver = [&](int frames)
    {
        const std::size_t before = Device().RumbleRequests().size();
        for (int frame = 0; frame < frames; ++frame)
            TurnOfAFrame(acceleration += rise);
        return static_cast<int>(Device().RumbleRequests().size() - before);
    };

    EXPECT_EQ(ticksOver(60), 0) << "the intro's turn ticks nothing";
    FinishIntro();
    EXPECT_EQ(ticksOver(60), 0) << "nor the ride behind the start panel";

    Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::StartLevel);
    // A steady pace turns at the curve's share of the top speed, and ticks as often: a tick comes in the first
    // frame that is more than a tick's interval after the last one.
    const float rate = crank->maxHapPerSecond * crank->scalingAccelerationCurve.Evaluate(0);
    const int framesPerTick = static_cast<int>(60 / rate) + 1;
    const int wholeTicks = 120 / framesPerTick;
    EXPECT_NEAR(ticksOver(120), wholeTicks, 1);
    rise = 1;
    const int fast = ticksOver(120);
    EXPECT_GT(fast, 120 / framesPerTick) << "speeding up ticks faster";
    EXPECT_LE(fast, 2 * crank->maxHapPerSecond) << "and at most thirty times a second";

    rise = 0;
    crank->scalingAccelerationCurve = Engine::AnimationCurve::Linear(-1, 0, 1, 0);
    EXPECT_EQ(ticksOver(60), 0) << "a crank that stands ticks nothing";

    crank->scalingAccelerationCurve = Engine::AnimationCurve::Linear(-1, 1, 1, 1);
    Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::LevelLose);
    EXPECT_EQ(ticksOver(60), 0) << "once the level is lost, however fast it turns";
}
