/*
 * Shows level progress on a bar and writes the current and next level numbers beside it. Creation
 * prepares the bar and binds both labels; afterwards each new value is either set directly or
 * handed to a routine that moves the bar frame by frame. At most one such motion is meant to run,
 * so every update stops the previous one first.
 */
#include "framework/services/panels/DefaultLevelSlider.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "framework/core/log/Log.h"

#include <cmath>
#include <string>

namespace Maldrek
{

void DefaultLevelSlider::OnComponentCreated()
{
    if (Engine::Slider* bar = slider.Get())
    {
        bar->minValue = 0;
        bar->maxValue = 1;
        bar->SetValue(0);
        bar->SetInteractable(false);
    }
    else
    {
        Log::LogMsg(Log::EMsgType::eError, "LevelSlider", "Unable to Initialize, missing slider reference", &Owner());
    }

    currentLevelModifier = TextModifier(currentLevelNumber.Get());
    nextLevelModifier = TextModifier(nextLevelNumber.Get());
    SetLevelNumber(currentLevel);
}

void DefaultLevelSlider::SetLevelNumber(int levelNumber)
{
    currentLevel = levelNumber;
    currentLevelModifier.text(std::to_string(levelNumber));
    nextLevelModifier.text(std::to_string(levelNumber + levelDifference));
}

void DefaultLevelSlider::UpdateSlider(float newValue)
{
    Engine::Slider* bar = slider.Get();
    if (!bar)
        return;

    // Moving down goes at the same speed as moving up; no distance, or no speed, shows the value at once.
    const float start = bar->Value();
    // Going from 0.2 to 0.7 at speed 0.5 takes 1 second. A speed of 0 or less gives 0 here, which
    // avoids the division and leads to the immediate branch.
    const float duration = updateSpeed > 0 ? std::abs(newValue - start) / updateSpeed : 0;
    if (updateType == EUpdateType::eImmediate || !IsActiveAndEnabled() || duration <= 0)
    {
        // A motion still running would overwrite the new value on its next frame.
        StopAllRoutines();
        bar->SetValue(newValue);
        return;
    }

    StopAllRoutines();
    StartRoutine(MoveSlider(start, newValue, duration));
}

Engine::Routine DefaultLevelSlider::MoveSlider(float start, float target, float duration)
{
    float progress = 0;
    while (progress < 1)
    {
        // The division relies on the caller starting this routine only with a duration above 0.
        progress += Engine::Time::DeltaTime() / duration;
        if (slider)
            slider->SetValue(Engine::Lerp(start, target, progress));
        co_yield Engine::NextFrame();
    }
    // The last step can carry progress past 1, for example from 0.9 to 1.1, so the exact target is
    // set at the end.
    if (slider)
        slider->SetValue(target);
}

} // namespace Maldrek
