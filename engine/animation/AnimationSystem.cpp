#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <exception>

namespace Engine
{

void AnimationSystem::Animate()
{
    // Animators that an event enables wait for the next frame; those it disables are skipped.
    for (const Ref<Animator>& enabled : Animator::EnabledAnimators())
    {
        Animator* animator = enabled.Get();
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        const bool unscaled = animator->updateMode == AnimatorUpdateMode::UnscaledTime;
        try
        {
            animator->Step(unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        }
        catch (const std::exception& failure)
        {
            Console::Error(fmt::format("Animating {} failed: {}", animator->DisplayName(), failure.what()), animator);
        }
    }
}

} // namespace Engine
