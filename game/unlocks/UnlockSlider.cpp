/*
 * Turns credited points into unlocked items at once, and lets the bar catch up over the following
 * frames. OnPointsGained unlocks the items and stores the remainder, then starts Fill, which moves
 * the bar and starts PlayUnlockAnimation when the bar is full. The flag unlockAnimOngoing holds
 * Fill back meanwhile. Unlocked items join nextObjects at its end, and each animation takes one
 * off its front. Since the animation only shows what is already saved, cutting it short costs no
 * unlock.
 */
#include "game/unlocks/UnlockSlider.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/services/audio/AudioManager.h"
#include "game/customization/CustomizationObject.h"
#include "game/customization/Database.h"
#include "game/unlocks/UnlockAnimation.h"
#include "game/unlocks/UnlockManager.h"

#include <algorithm>
#include <cmath>
#include <string>

using Engine::Routine;

// UnlockManager must be set up before this runs, or the empty progression hides the gauge.
void UnlockSlider::OnComponentCreated()
{
    std::shared_ptr<CustomizationObject> next = UnlockManager::GetNextUnlockableObject();
    if (!next)
    {
        Owner().SetActive(false);
        return;
    }
    ShowCategoryOf(next);
    nextObjects.push_back(next);

    ReadStoredValue();
    if (slider)
        slider->SetValueWithoutNotify(static_cast<float>(currentValue));
}

// The stored remainder already includes the points of this showing, so the totals must go back to
// 0 when it is read again, or those points would count twice.
void UnlockSlider::OnDisabled()
{
    incremented = 0;
    previousIncrement = 0;
    ReadStoredValue();
}

void UnlockSlider::ReadStoredValue()
{
    if (Engine::Preferences::HasKey(sliderValueKey))
        currentValue = Engine::Preferences::GetInt(sliderValueKey);
}

void UnlockSlider::OnPointsGained(int points)
{
    if (Maldrek::Audio::AudioManager::IsValid())
        Maldrek::Audio::AudioManager::Instance()->PlayUnlockGauge();

    // The earlier credits of this showing count: the gauge stands at C + R before this one.
    const int creditedBefore = currentValue + previousIncrement;
    // With 70 stored and 50 credited earlier, the gauge stands at 120 % 100 = 20, and 90 more
    // points make 110, which is one unlock. Without the remainder, the hundred already paid out
    // would count again.
    const int unlockCount =
        static_cast<int>(std::floor(static_cast<double>(creditedBefore % fullGauge + points) / fullGauge));
    for (int unlocked = 0; unlocked < unlockCount; ++unlocked)
    {
        std::shared_ptr<CustomizationObject> next = UnlockManager::GetNextUnlockableObject();
        if (!next)
            break;
        // The first item is usually queued already, by OnComponentCreated or QueueNextUnlockable,
        // and must not be shown twice.
        if (std::find(nextObjects.begin(), nextObjects.end(), next) == nextObjects.end())
            nextObjects.push_back(next);
        // Unlocking moves the progression on, so the next pass gets the following item.
        UnlockManager::UnlockCustomizationObject(next);
    }

    Engine::Preferences::SetInt(sliderValueKey, (creditedBefore + points) % fullGauge);
    if (incrementText)
        incrementText->text = "+ " + std::to_string(points);
    previousIncrement += points;

    // An unlock animation under way plays on; the new fill waits for it, as the old one did.
    if (fillRoutine)
        StopRoutine(fillRoutine);
    // The difference is what the bar has yet to show, including the rest of a stopped fill: 50
    // credited with 30 shown, then 40 more, gives 90 - 30 = 60.
    fillRoutine = StartRoutine(Fill(previousIncrement - incremented));
}

Routine UnlockSlider::Fill(int amount)
{
    const float pointsPerSecond = static_cast<float>(amount) / incrementDuration;
    int progress = 0;
    while (progress < amount)
    {
        if (!unlockAnimOngoing)
        {
            // Rounding up moves the bar by at least one point whenever time has passed; the next
            // line keeps the last step from going beyond the amount.
            int step = static_cast<int>(std::ceil(Engine::Time::DeltaTime() * pointsPerSecond));
            step = std::min(step, amount - progress);
            progress += step;

            const int before = static_cast<int>(std::lround(slider ? slider->Value() : 0.0f));
            // From 95, a step of 8 makes 103: the bar stops at 100, and the animation gets 3 to
            // set afterwards.
            if (before + step >= fullGauge)
            {
                if (slider)
                    slider->SetValue(static_cast<float>(fullGauge));
                StartRoutine(PlayUnlockAnimation((before + step) % fullGauge));
            }
            else if (slider)
            {
                slider->SetValue(static_cast<float>(before + step));
            }
            incremented += step;
        }
        co_yield Engine::NextFrame();
    }
}

// Runs as a routine of its own, so stopping fillRoutine for a new credit does not cut it off.
Routine UnlockSlider::PlayUnlockAnimation(int valueAfter)
{
    unlockAnimOngoing = true;
    if (unlockAnimationObject)
    {
        if (auto* animator = unlockAnimationObject->GetComponent<Engine::Animator>())
            animator->Rebind();
        auto* animation = unlockAnimationObject->GetComponent<UnlockAnimation>();
        if (animation && !nextObjects.empty())
        {
            if (animation->unlockedObjectImage)
                animation->unlockedObjectImage->sprite = nextObjects.front()->ObjectIcon().iconSprite;
            if (animation->unlockedCategoryImage)
                animation->unlockedCategoryImage->sprite =
                    CategoryIcons::RetrieveCategoryOfObject(nextObjects.front().get());
        }
        unlockAnimationObject->SetActive(true);
    }

    co_yield Engine::Seconds(unlockAnimSeconds);

    unlockAnimOngoing = false;
    if (slider)
        slider->SetValue(static_cast<float>(valueAfter));
    if (!nextObjects.empty())
        nextObjects.erase(nextObjects.begin());
    // Items still queued are unlocked and await their own animation; with none left, the icon
    // turns to the next locked item.
    if (!nextObjects.empty())
        ShowCategoryOf(nextObjects.front());
    else
        QueueNextUnlockable();
}

// The item queued here is still locked; OnPointsGained finds it in the queue when it unlocks it.
void UnlockSlider::QueueNextUnlockable()
{
    std::shared_ptr<CustomizationObject> next = UnlockManager::GetNextUnlockableObject();
    if (!next)
    {
        Owner().SetActive(false);
        return;
    }
    ShowCategoryOf(next);
    nextObjects.push_back(next);
}

void UnlockSlider::ShowCategoryOf(const std::shared_ptr<CustomizationObject>& item)
{
    if (icon && item)
        icon->sprite = CategoryIcons::RetrieveCategoryOfObject(item.get());
}
