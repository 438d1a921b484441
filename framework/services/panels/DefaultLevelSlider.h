#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "framework/services/ui/TextModifier.h"

#include <cstdint>

namespace Maldrek
{

/// The level's progress bar, from 0 to 1, with the numbers of this level and the next beside it. The bar
/// follows the level, never a finger: it is made non-interactable at creation.
class DefaultLevelSlider : public Engine::Behaviour
{
public:
    /// How a new value is shown.
    enum class EUpdateType : std::int32_t
    {
        eImmediate = 0,
        eLerp = 1, ///< Moved at `updateSpeed`.
    };

    static void Describe(auto& fields)
    {
        fields("updateType", &DefaultLevelSlider::updateType);
        fields("slider", &DefaultLevelSlider::slider);
        fields("levelDifference", &DefaultLevelSlider::levelDifference);
        fields("updateSpeed", &DefaultLevelSlider::updateSpeed);
        fields("currentLevelNumber", &DefaultLevelSlider::currentLevelNumber);
        fields("nextLevelNumber", &DefaultLevelSlider::nextLevelNumber);
        fields("currentLevel", &DefaultLevelSlider::currentLevel);
    }

    EUpdateType updateType = EUpdateType::eImmediate;
    Engine::Ref<Engine::Slider> slider;
    int levelDifference = 1;                             ///< The next-level label shows the current number plus this.
    float updateSpeed = 1;                               ///< Slider units per second, for `eLerp`.
    Engine::Ref<Engine::SceneObject> currentLevelNumber; ///< Carries the current-level text.
    Engine::Ref<Engine::SceneObject> nextLevelNumber;    ///< Carries the next-level text.
    int currentLevel = 1;                                ///< The number shown.

    /// Shows the number, and the number plus `levelDifference` as the next.
    void SetLevelNumber(int levelNumber);
    /// Shows the progress, at once or moving toward it (up or down) at `updateSpeed`; a new value restarts
    /// the motion from where the bar is. Set at once while the component is not active and enabled.
    void UpdateSlider(float newValue);

protected:
    void OnComponentCreated() override;

private:
    Engine::Routine MoveSlider(float start, float target, float duration);

    TextModifier currentLevelModifier;
    TextModifier nextLevelModifier;
};

} // namespace Maldrek
