/*
 * Coroutines that wait and then call a function, plus one that feeds a function interpolated
 * values frame by frame. The waiting ones differ in what they count, but share one helper that
 * turns the chosen queue into a single wait step. Parameters are taken by value because the bodies
 * run on after the caller has returned.
 */
#include "framework/core/delays/FunctionHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "framework/core/animation/AnimationHelper.h"

#include <algorithm>

namespace Maldrek::Helper
{

namespace
{
constexpr int BaseLayer = 0;
}

Engine::Routine FunctionHelper::WaitForSecondsAndExecute(float secondsToWait, DelayedFunction<> function,
                                                         EExecutionQueue executionQueue)
{
    return WaitForTimeAndExecute(Engine::Wait::Kind::Seconds, secondsToWait, std::move(function), executionQueue);
}

Engine::Routine FunctionHelper::WaitForRealtimeAndExecute(float secondsToWait, DelayedFunction<> function,
                                                          EExecutionQueue executionQueue)
{
    return WaitForTimeAndExecute(Engine::Wait::Kind::RealSeconds, secondsToWait, std::move(function), executionQueue);
}

Engine::Routine FunctionHelper::WaitForTimeAndExecute(Engine::Wait::Kind clock, float secondsToWait,
                                                      DelayedFunction<> function, EExecutionQueue executionQueue)
{
    // The step of the queue before the call takes a frame of its own on the per-frame queue.
    if (executionQueue == EExecutionQueue::eUpdate)
        secondsToWait -= frameTime;

    // On the per-frame queue, 0.5 seconds becomes about 0.483 here, and the queue step below makes
    // up the rest.
    co_yield Engine::Wait{clock, secondsToWait};
    co_yield GetYieldInstruction(executionQueue);
    function();
    co_yield Engine::NextFrame();
}

Engine::Routine FunctionHelper::WaitForFramesAndExecute(int frameToWait, DelayedFunction<> function,
                                                        EExecutionQueue executionQueue)
{
    if (executionQueue == EExecutionQueue::eUpdate)
        frameToWait -= 1;

    // Three frames on the per-frame queue become 2 here: two waits in the loop and one after it,
    // then the call. Zero or less skips the loop but still waits once.
    while (frameToWait > 0)
    {
        frameToWait -= 1;
        co_yield GetYieldInstruction(executionQueue);
    }
    co_yield GetYieldInstruction(executionQueue);
    function();
    co_yield Engine::NextFrame();
}

Engine::Routine FunctionHelper::WaitForAnimationAndExecute(Engine::Ref<Engine::Animator> animator,
                                                           DelayedFunction<> function, EExecutionQueue executionQueue)
{
    // The animator gets a step to start the clip.
    co_yield GetYieldInstruction(executionQueue);

    // The clip is looked up once, so a later change of clip doesn't alter which one is waited for.
    // The reference is tested again on each pass, as the animator may go away between steps.
    const auto clip = animator ? AnimationHelper::GetCurrentPlayedAnimationClip(*animator, BaseLayer) : nullptr;
    bool playing = true;
    while (playing)
    {
        playing = animator && AnimationHelper::AnimatorIsPlayingAnimation(*animator, clip, BaseLayer);
        co_yield GetYieldInstruction(executionQueue);
    }
    function();
    co_yield Engine::NextFrame();
}

Engine::Routine FunctionHelper::YieldLerp(float start, float end, float duration, TimedFunction timedFunction,
                                          BasicTimedFunction endCallback)
{
    float progress = 0;
    do
    {
        // With a duration of 0.1 and frames of 0.04, progress runs 0.4, 0.8, 1.2; the clamp turns
        // the last into exactly 1. A frame with zero delta repeats the previous value. The test on
        // duration also avoids dividing by zero.
        progress = duration > 0 ? progress + Engine::Time::DeltaTime() / duration : 1;
        timedFunction(start + (end - start) * std::clamp(progress, 0.0f, 1.0f));
        co_yield Engine::NextFrame();
    } while (progress < 1);

    if (endCallback)
        endCallback();
}

Engine::Wait FunctionHelper::GetYieldInstruction(EExecutionQueue queue)
{
    switch (queue)
    {
    case EExecutionQueue::eFixedUpdate:
        return Engine::NextPhysicsStep();
    case EExecutionQueue::eEndOfFrame:
        return Engine::EndOfFrame();
    case EExecutionQueue::eUpdate:
        // Leaves the switch for the next-frame wait, which also serves a value outside the
        // enumeration.
        break;
    }
    return Engine::NextFrame();
}

} // namespace Maldrek::Helper
