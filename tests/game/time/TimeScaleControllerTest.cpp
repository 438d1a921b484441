/*
 * Runs the time scale controller inside a ride scene and reads the result back from the engine's
 * global time scale. That scale is shared state, which the controller writes and the tests set or
 * read directly. One test goes in through the global LevelWin event and counts the LevelFinished
 * events that come out. Two others start the TimeScaleVariation routine by hand with constant
 * curves, so that the applied value and the end callback can be told apart.
 */
#include "game/time/TimeScaleController.h"

#include "engine/core/Time.h"
#include "engine/scene/Schedule.h"
#include "framework/core/events/GlobalEvent.h"
#include "game/level/LevelSceneSettings.h"
#include "tests/game/RideTest.h"

namespace GameEvent = Maldrek::Game::GlobalEvent;

class TimeScaleControllerTest : public RideTest
{
protected:
    TimeScaleController& MakeController()
    {
        auto& controller = MakeObject("Time").AddComponent<TimeScaleController>();
        // The settings go on before the first frame, so the controller has its curves and
        // durations when it first runs.
        LevelSceneSettings::Apply(controller);
        RunFrame();
        return controller;
    }
};

TEST_F(TimeScaleControllerTest, TheShippedCurvesEndAboveZero)
{
    const TimeScaleController& controller = MakeController();
    EXPECT_GT(controller.outroTimeScalingCurve.Evaluate(1), 0);
    EXPECT_GT(controller.loseTimeScalingCurve.Evaluate(1), 0);
}

TEST_F(TimeScaleControllerTest, TheWinOutroSlowsTimeThenDispatchesLevelFinished)
{
    for (const double fps : {30.0, 60.0, 144.0})
    {
        SCOPED_TRACE(fps);
        // Starts from a wrong scale on purpose: the check for 1 below passes only if the new
        // controller resets it.
        Engine::Time::SetTimeScale(0.5f);
        TimeScaleController& controller = MakeController();
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << "a level starts at normal speed";
        int finished = 0;
        // Kept in a variable because the same callback must be handed to UnregisterEvent at the
        // end of the pass.
        const Engine::Callback<> count([&finished] { ++finished; });
        Maldrek::Game::GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelFinished, count);

        Dispatch(GameEvent::Game::LevelWin);
        // Nine tenths of the duration and then two tenths more make 1.1 in all, so the end falls
        // inside the second run at each of the three frame rates.
        RunSeconds(controller.outroTimeScaleDuration * 0.9, 1 / fps);
        EXPECT_EQ(finished, 0);
        EXPECT_LT(Engine::Time::TimeScale(), 1);

        RunSeconds(controller.outroTimeScaleDuration * 0.2, 1 / fps);
        EXPECT_EQ(finished, 1);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), controller.outroTimeScalingCurve.Evaluate(1));
        RunSeconds(1, 1 / fps);
        EXPECT_EQ(finished, 1);
        EXPECT_GT(Engine::Time::TimeScale(), 0) << "the end panel's timers still run";

        // The callback holds a reference to the local counter, so it has to be unregistered before
        // the pass ends and the counter goes out of scope.
        Maldrek::Game::GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelFinished, count);
        Engine::Destroy(controller.Owner());
        RunFrame();
    }
}

TEST_F(TimeScaleControllerTest, AValueAboveOneIsAppliedAsOneExceptAtTheEnd)
{
    TimeScaleController& controller = MakeController();
    // The curve stays at 2 for its one second. While it runs the scale reads 1, and after 1.1
    // seconds it reads the curve's own 2.
    controller.StartRoutine(controller.TimeScaleVariation(1, Engine::AnimationCurve::Constant(0, 1, 2), {}, {}));
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    RunSeconds(1.1);
    EXPECT_EQ(Engine::Time::TimeScale(), 2);
}

TEST_F(TimeScaleControllerTest, RecordingAdvancesTheCurveByOneRecordedFrameAtMost)
{
    TimeScaleController& controller = MakeController();
    controller.recording = true;
    int ended = 0;
    controller.StartRoutine(controller.TimeScaleVariation(2, Engine::AnimationCurve::Constant(0, 1, 0.5f), {},
                                                          Engine::Callback<>([&ended] { ++ended; })));
    // A 2-second curve at 10 displayed frames a second, recorded at 30: 60 displayed frames, after the step that
    // started it.
    RunFrames(59, 0.1);
    // Without the limit, steps of 0.1 s would finish the 2 seconds in 20 frames. Still running
    // after 59 shows that each frame counted for 1/30 s.
    EXPECT_EQ(ended, 0);
    RunFrames(2, 0.1);
    EXPECT_EQ(ended, 1);
}
