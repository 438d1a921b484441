#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/services/haptics/HapticsManager.h"

namespace Maldrek
{

/// Gives haptic feedback each time the button on its object is clicked, while this component is enabled.
class HapticsButton : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("feedbackType", &HapticsButton::feedbackType); }

    HapticsManager::EHapticFeedback feedbackType = HapticsManager::EHapticFeedback::ImpactLight;

protected:
    void OnComponentStarted() override;

private:
    void OnButtonClick();
};

} // namespace Maldrek
