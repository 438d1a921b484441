#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine
{
class Animator;
}

namespace Maldrek::Helper
{

/// Builds routines that call a function later: after seconds of game time or of real time, after a number of
/// frames, or when an animation has finished; and a routine that eases a number over a duration. A routine is
/// only built here: the caller starts it on one of its own components (`StartRoutine`), may stop it there, and it
/// ends with that component. Arguments for the function are copied when the routine is made.
///
/// Each routine waits one step of its execution queue between its timed wait and the call, so on the per-frame
/// queue the timed part is shortened by one frame: at 60 frames a second, a call asked for after t seconds or n
/// frames comes after t seconds or exactly n frames. Every routine ends one frame after its call.
/// The argument types of the function come from the arguments given after it, so a lambda can be passed.
class FunctionHelper
{
public:
    /// Where a routine goes on after its timed wait, and where the call is made.
    enum class EExecutionQueue : std::int32_t
    {
        eUpdate = 0,      ///< The routines step of the next frame.
        eEndOfFrame = 1,  ///< The end of the frame, after drawing.
        eFixedUpdate = 2, ///< The next physics step.
    };

    /// The delayed function, taking the arguments captured with it.
    template <typename... Params>
    using DelayedFunction = std::function<void(Params...)>;
    /// Takes each interpolated value (`val`).
    using TimedFunction = std::function<void(float)>;
    /// Called once an interpolation has reached its end.
    using BasicTimedFunction = std::function<void()>;

    // Seconds of game time: they stop while the time scale is 0.
    static Engine::Routine WaitForSecondsAndExecute(float secondsToWait, DelayedFunction<> function,
                                                    EExecutionQueue executionQueue = EExecutionQueue::eUpdate);
    template <typename T1>
    static Engine::Routine WaitForSecondsAndExecute(float secondsToWait,
                                                    std::type_identity_t<DelayedFunction<T1>> function, T1 inParam,
                                                    EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForSecondsAndExecute(secondsToWait, Bind(std::move(function), std::move(inParam)), executionQueue);
    }
    template <typename T1, typename T2>
    static Engine::Routine WaitForSecondsAndExecute(float secondsToWait,
                                                    std::type_identity_t<DelayedFunction<T1, T2>> function,
                                                    T1 inParamFirst, T2 inParamSecond,
                                                    EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForSecondsAndExecute(secondsToWait,
                                        Bind(std::move(function), std::move(inParamFirst), std::move(inParamSecond)),
                                        executionQueue);
    }
    template <typename T1, typename T2, typename T3>
    static Engine::Routine WaitForSecondsAndExecute(float secondsToWait,
                                                    std::type_identity_t<DelayedFunction<T1, T2, T3>> function,
                                                    T1 inParamFirst, T2 inParamSecond, T3 inParamThird,
                                                    EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForSecondsAndExecute(
            secondsToWait,
            Bind(std::move(function), std::move(inParamFirst), std::move(inParamSecond), std::move(inParamThird)),
            executionQueue);
    }

    // Seconds of real time: they run on while the time scale is 0.
    static Engine::Routine WaitForRealtimeAndExecute(float secondsToWait, DelayedFunction<> function,
                                                     EExecutionQueue executionQueue = EExecutionQueue::eUpdate);
    template <typename T1>
    static Engine::Routine WaitForRealtimeAndExecute(float secondsToWait,
                                                     std::type_identity_t<DelayedFunction<T1>> function, T1 inParam,
                                                     EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForRealtimeAndExecute(secondsToWait, Bind(std::move(function), std::move(inParam)), executionQueue);
    }
    template <typename T1, typename T2>
    static Engine::Routine WaitForRealtimeAndExecute(float secondsToWait,
                                                     std::type_identity_t<DelayedFunction<T1, T2>> function,
                                                     T1 inParamFirst, T2 inParamSecond,
                                                     EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForRealtimeAndExecute(secondsToWait,
                                         Bind(std::move(function), std::move(inParamFirst), std::move(inParamSecond)),
                                         executionQueue);
    }
    template <typename T1, typename T2, typename T3>
    static Engine::Routine WaitForRealtimeAndExecute(float secondsToWait,
                                                     std::type_identity_t<DelayedFunction<T1, T2, T3>> function,
                                                     T1 inParamFirst, T2 inParamSecond, T3 inParamThird,
                                                     EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForRealtimeAndExecute(
            secondsToWait,
            Bind(std::move(function), std::move(inParamFirst), std::move(inParamSecond), std::move(inParamThird)),
            executionQueue);
    }

    // Frames, or steps of the queue: the per-frame queue calls `frameToWait` frames after the start (at least
    // one), the end-of-frame queue at the end of the frame `frameToWait` frames after the current one, and the
    // physics queue after `frameToWait` + 1 physics steps.
    static Engine::Routine WaitForFramesAndExecute(int frameToWait, DelayedFunction<> function,
                                                   EExecutionQueue executionQueue = EExecutionQueue::eUpdate);
    template <typename T1>
    static Engine::Routine WaitForFramesAndExecute(int frameToWait, std::type_identity_t<DelayedFunction<T1>> function,
                                                   T1 inParam,
                                                   EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForFramesAndExecute(frameToWait, Bind(std::move(function), std::move(inParam)), executionQueue);
    }
    template <typename T1, typename T2>
    static Engine::Routine
    WaitForFramesAndExecute(int frameToWait, std::type_identity_t<DelayedFunction<T1, T2>> function, T1 inParamFirst,
                            T2 inParamSecond, EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForFramesAndExecute(
            frameToWait, Bind(std::move(function), std::move(inParamFirst), std::move(inParamSecond)), executionQueue);
    }
    template <typename T1, typename T2, typename T3>
    static Engine::Routine WaitForFramesAndExecute(int frameToWait,
                                                   std::type_identity_t<DelayedFunction<T1, T2, T3>> function,
                                                   T1 inParamFirst, T2 inParamSecond, T3 inParamThird,
                                                   EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForFramesAndExecute(
            frameToWait,
            Bind(std::move(function), std::move(inParamFirst), std::move(inParamSecond), std::move(inParamThird)),
            executionQueue);
    }

    // The end of the clip that plays on the animator's base layer: the clip found one step of the queue after the
    // start is waited out (a looping clip for as long as it plays; with none playing, until some clip plays). An
    // animator that is destroyed meanwhile plays nothing more, which ends the wait.
    static Engine::Routine WaitForAnimationAndExecute(Engine::Ref<Engine::Animator> animator,
                                                      DelayedFunction<> function,
                                                      EExecutionQueue executionQueue = EExecutionQueue::eUpdate);
    template <typename T1>
    static Engine::Routine WaitForAnimationAndExecute(Engine::Ref<Engine::Animator> animator,
                                                      std::type_identity_t<DelayedFunction<T1>> function, T1 inParam,
                                                      EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForAnimationAndExecute(animator, Bind(std::move(function), std::move(inParam)), executionQueue);
    }
    template <typename T1, typename T2>
    static Engine::Routine WaitForAnimationAndExecute(Engine::Ref<Engine::Animator> animator,
                                                      std::type_identity_t<DelayedFunction<T1, T2>> function,
                                                      T1 inParamFirst, T2 inParamSecond,
                                                      EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForAnimationAndExecute(
            animator, Bind(std::move(function), std::move(inParamFirst), std::move(inParamSecond)), executionQueue);
    }
    template <typename T1, typename T2, typename T3>
    static Engine::Routine WaitForAnimationAndExecute(Engine::Ref<Engine::Animator> animator,
                                                      std::type_identity_t<DelayedFunction<T1, T2, T3>> function,
                                                      T1 inParamFirst, T2 inParamSecond, T3 inParamThird,
                                                      EExecutionQueue executionQueue = EExecutionQueue::eUpdate)
    {
        return WaitForAnimationAndExecute(
            animator,
            Bind(std::move(function), std::move(inParamFirst), std::move(inParamSecond), std::move(inParamThird)),
            executionQueue);
    }

    /// Eases from `start` to `end` over `duration` seconds of game time, one value a frame: the first one at once,
    /// a frame's share past `start`, and the last exactly `end`; `endCallback` (if any) a frame after that. While
    /// the time scale is 0 it waits. A duration that is not positive gives `end` at once.
    static Engine::Routine YieldLerp(float start, float end, float duration, TimedFunction timedFunction,
                                     BasicTimedFunction endCallback = {});

private:
    template <typename... Params>
    static DelayedFunction<> Bind(DelayedFunction<Params...> function, Params... params)
    {
        return [function = std::move(function), ... params = std::move(params)] { function(params...); };
    }

    /// The wait for one step of a queue.
    static Engine::Wait GetYieldInstruction(EExecutionQueue queue);

    static Engine::Routine WaitForTimeAndExecute(Engine::Wait::Kind clock, float secondsToWait,
                                                 DelayedFunction<> function, EExecutionQueue executionQueue);

    static constexpr float frameTime = 1.0f / 60; ///< The nominal frame, in seconds.
};

} // namespace Maldrek::Helper
