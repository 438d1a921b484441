#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

/// Drives the global time scale along curves for the level's slow motions: the win outro, whose end opens the
/// end panel, and the lose effect. The curves advance in real time.
class TimeScaleController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("outroTimeScaleDuration", &TimeScaleController::outroTimeScaleDuration);
        fields("outroTimeScalingCurve", &TimeScaleController::outroTimeScalingCurve);
        fields("loseTimeScaleDuration", &TimeScaleController::loseTimeScaleDuration);
        fields("loseTimeScalingCurve", &TimeScaleController::loseTimeScalingCurve);
        fields("recording", &TimeScaleController::recording);
        fields("recordingFramerate", &TimeScaleController::recordingFramerate);
    }

    float outroTimeScaleDuration = 1;             ///< Real seconds of the win outro.
    Engine::AnimationCurve outroTimeScalingCurve; ///< Time scale over the outro, 0 to 1.
    float loseTimeScaleDuration = 1;              ///< Real seconds of the lose effect.
    Engine::AnimationCurve loseTimeScalingCurve;  ///< Time scale over the lose effect, 0 to 1.
    bool recording = false;        ///< Advance the curve by at most one recording frame per displayed frame.
    float recordingFramerate = 30; ///< Frames per second of a recording.

    /// Sets the time scale along the curve for `timer` real seconds, then to its end value; runs `onStart` at
    /// its first step and `onEnd` at its last. Either callback may be empty.
    Engine::Routine TimeScaleVariation(float timer, Engine::AnimationCurve scalingCurve, Engine::Callback<> onStart,
                                       Engine::Callback<> onEnd);
    /// The end of the win outro: dispatches `LevelFinished`.
    void FinishedOutroTimeScaling();

    void Event_LevelWin();
    void Event_LevelLose();

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;
};
