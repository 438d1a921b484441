#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

class CustomizationObject;

/// The bar of 100 points on the end panel. Each credit of points fills it; every full 100 unlocks the next
/// item of the progression, which an unlock animation then shows with its icon and category icon. The
/// remainder is kept between levels under "UnlockSliderValue". The gauge's icon shows the category of the next
/// item to unlock; once the progression is over the gauge hides itself.
///
/// Credits made before the gauge is next disabled add up: from a stored C, credits P1 and P2 unlock
/// floor((C + P1 + P2) / 100) items, and both the store and the bar end at (C + P1 + P2) mod 100.
class UnlockSlider : public Engine::Behaviour
{
public:
    static constexpr const char* sliderValueKey = "UnlockSliderValue";
    static constexpr int fullGauge = 100;         ///< Points that unlock one item.
    static constexpr float unlockAnimSeconds = 4; ///< Game seconds that each unlock animation holds the fill.

    static void Describe(auto& fields)
    {
        fields("currentValue", &UnlockSlider::currentValue);
        fields("slider", &UnlockSlider::slider);
        fields("icon", &UnlockSlider::icon);
        fields("incrementText", &UnlockSlider::incrementText);
        fields("unlockAnimationObject", &UnlockSlider::unlockAnimationObject);
        fields("incrementDuration", &UnlockSlider::incrementDuration);
    }

    int currentValue = 0;               ///< The stored remainder, read at creation and whenever the gauge is disabled.
    Engine::Ref<Engine::Slider> slider; ///< Shows 0 to 100.
    Engine::Ref<Engine::Image> icon;    ///< The category of the next item to unlock.
    Engine::Ref<Engine::Text> incrementText;                ///< "+ " and the points of the last credit.
    Engine::Ref<Engine::SceneObject> unlockAnimationObject; ///< Carries an `Animator` and an `UnlockAnimation`.
    float incrementDuration = 1;                            ///< Seconds over which one credit is animated.

    int incremented = 0;            ///< Run-time: points animated since the gauge was last disabled.
    int previousIncrement = 0;      ///< Run-time: points credited since the gauge was last disabled.
    bool unlockAnimOngoing = false; ///< Run-time: an unlock animation plays, and the fill waits for it.
    /// Run-time: the items waiting for their unlock animation, head first; the head's category is shown.
    std::vector<std::shared_ptr<CustomizationObject>> nextObjects;

    /// Credits points: unlocks the items they complete, stores the new remainder and fills the bar.
    void OnPointsGained(int points);

protected:
    void OnComponentCreated() override;
    void OnDisabled() override;

private:
    Engine::Routine Fill(int amount);
    Engine::Routine PlayUnlockAnimation(int valueAfter);

    void ReadStoredValue();
    void ShowCategoryOf(const std::shared_ptr<CustomizationObject>& item);
    /// Shows the next item to unlock, or hides the gauge when the progression is over.
    void QueueNextUnlockable();

    Engine::RoutineHandle fillRoutine;
};
