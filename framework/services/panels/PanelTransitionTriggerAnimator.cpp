/*
 * Hands a panel transition over to an animator and polls for its end. OnInitialize sets the
 * trigger and creates a fresh wait routine; Execute then steps that routine once per call and
 * returns its answer as the still-running flag. The elapsed time is ignored, so the animation
 * alone decides the length.
 */
#include "framework/services/panels/PanelTransitionTriggerAnimator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/animation/AnimationHelper.h"
#include "framework/core/log/Log.h"

namespace Maldrek
{

namespace
{
constexpr int baseLayer = 0;
}

void PanelTransitionTriggerAnimator::OnInitialize(ETransitionType transitionType)
{
    if (!animator)
    {
        Log::LogMsg(Log::EMsgType::eError, "PanelTransitionTriggerAnimator", "Unable to trigger the transitions",
                    &Owner());
        return;
    }

    const bool closing = transitionType == ETransitionType::eClose;
    animator->SetTrigger(closing ? closeTrigger : openTrigger);
    routine = WaitForAnimation(closing ? closeAnimationType : openAnimationType);
}

bool PanelTransitionTriggerAnimator::Execute(ETransitionType, float)
{
    // An animator lost midway ends the transition here instead of keeping the panel waiting.
    if (!animator || !routine.Valid())
        return false;
    return routine.Step();
}

Engine::Routine PanelTransitionTriggerAnimator::WaitForAnimation(EAnimationType animationType)
{
    co_yield Engine::NextFrame();

    if (animationType == EAnimationType::eSingleAnimation)
    {
        while (animator && Helper::AnimationHelper::AnimatorIsPlaying(*animator, baseLayer))
            co_yield Engine::NextFrame();
        co_return;
    }

    // Read after the first yield: any earlier it could still be the clip from before the trigger,
    // and the wait would end once that one was replaced.
    const std::shared_ptr<Engine::AnimationClip> clip =
        animator ? Helper::AnimationHelper::GetCurrentPlayedAnimationClip(*animator, baseLayer) : nullptr;
    while (animator && Helper::AnimationHelper::AnimatorIsPlayingAnimation(*animator, clip, baseLayer))
        co_yield Engine::NextFrame();
}

} // namespace Maldrek
