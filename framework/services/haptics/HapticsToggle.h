#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/ui/IToggle.h"

#include <cstdint>

namespace Maldrek
{

/// Gives haptic feedback when the switch on its object is turned: on, off, or either way.
class HapticsToggle : public Engine::Behaviour
{
public:
    /// Which switches are felt.
    enum class EEnableTrigger : std::int32_t
    {
        eOn = 0,
        eOff = 1,
        eAlways = 2,
    };

    static void Describe(auto& fields)
    {
        fields("feedbackType", &HapticsToggle::feedbackType);
        fields("triggerOn", &HapticsToggle::triggerOn);
    }

    HapticsManager::EHapticFeedback feedbackType = HapticsManager::EHapticFeedback::ImpactLight;
    EEnableTrigger triggerOn = EEnableTrigger::eAlways;

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

private:
    void OnToggleSwitch(bool isOn);

    Engine::Ref<IToggle> toggle;
};

} // namespace Maldrek
