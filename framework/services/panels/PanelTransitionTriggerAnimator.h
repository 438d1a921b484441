#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "framework/services/panels/PanelTransition.h"

#include <cstdint>
#include <string>

namespace Maldrek
{

/// Plays a panel's opening or closing as an animation: it sets the animator's trigger for the type and waits,
/// a frame at first so that the trigger takes effect, then until the animation is over. It has no duration of
/// its own and leaves the end look to the animation.
class PanelTransitionTriggerAnimator : public PanelTransition
{
public:
    /// How the end of the animation is told.
    enum class EAnimationType : std::int32_t
    {
        eSingleAnimation = 0, ///< The state of layer 0 has played through once.
        eDualAnimation = 1,   ///< Layer 0 no longer plays the clip it played a frame after the trigger.
    };

    static void Describe(auto& fields)
    {
        DescribeTransition(fields);
        fields("animator", &PanelTransitionTriggerAnimator::animator);
        fields("openTrigger", &PanelTransitionTriggerAnimator::openTrigger);
        fields("openAnimationType", &PanelTransitionTriggerAnimator::openAnimationType);
        fields("closeTrigger", &PanelTransitionTriggerAnimator::closeTrigger);
        fields("closeAnimationType", &PanelTransitionTriggerAnimator::closeAnimationType);
    }

    Engine::Ref<Engine::Animator> animator;
    std::string openTrigger;
    EAnimationType openAnimationType = EAnimationType::eDualAnimation;
    std::string closeTrigger;
    EAnimationType closeAnimationType = EAnimationType::eDualAnimation;

protected:
    void OnInitialize(ETransitionType transitionType) override;
    bool Execute(ETransitionType transitionType, float time) override;

private:
    /// Stepped by the transition itself, once a frame; it ends with the animation.
    Engine::Routine WaitForAnimation(EAnimationType animationType);

    Engine::Routine routine;
};

} // namespace Maldrek
