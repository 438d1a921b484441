/*
 * Plays a time-scale curve when the level is won or lost. Both events start the same routine,
 * which writes the engine's one global time scale each frame. Only the win passes an end callback,
 * so `LevelFinished` goes out once the outro curve has run, while a loss ends with the curve's
 * last value and no event.
 */
#include "game/time/TimeScaleController.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "framework/core/events/GlobalGameEvents.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void TimeScaleController::OnComponentStarted()
{
    // A restarted level begins at normal speed, whatever the last one left.
    Engine::Time::SetTimeScale(1);
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelWin, {this, &TimeScaleController::Event_LevelWin});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &TimeScaleController::Event_LevelLose});
}

void TimeScaleController::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelWin, {this, &TimeScaleController::Event_LevelWin});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &TimeScaleController::Event_LevelLose});
}

Engine::Routine TimeScaleController::TimeScaleVariation(float timer, Engine::AnimationCurve scalingCurve,
                                                        Engine::Callback<> onStart, Engine::Callback<> onEnd)
{
    onStart();

    float elapsed = 0;
    while (elapsed < timer)
    {
        // A `timer` of zero or less never enters the loop, so this division cannot meet a zero.
        Engine::Time::SetTimeScale(Engine::Clamp01(scalingCurve.Evaluate(elapsed / timer)));

        // Scaled time would shrink with the curve, and at a scale of 0 `elapsed` would stop
        // growing and the routine would never end.
        float step = Engine::Time::UnscaledDeltaTime();
        // At 30 recorded frames per second, a displayed frame that took 0.1 s advances the curve
        // by only 1/30 s.
        if (recording && step > 1 / recordingFramerate)
            step = 1 / recordingFramerate;
        elapsed += step;
        co_yield Engine::NextFrame();
    }

    // The loop stops without evaluating the curve at 1, so the end value is set here, before
    // `onEnd` runs.
    Engine::Time::SetTimeScale(scalingCurve.Evaluate(1));
    onEnd();
}

void TimeScaleController::FinishedOutroTimeScaling()
{
    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelFinished, this);
}

void TimeScaleController::Event_LevelWin()
{
    StartRoutine(TimeScaleVariation(outroTimeScaleDuration, outroTimeScalingCurve, {},
                                    {this, &TimeScaleController::FinishedOutroTimeScaling}));
}

void TimeScaleController::Event_LevelLose()
{
    StartRoutine(TimeScaleVariation(loseTimeScaleDuration, loseTimeScalingCurve, {}, {}));
}
