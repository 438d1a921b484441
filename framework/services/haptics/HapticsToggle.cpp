/*
 * Listens to the toggle from start to destruction and forwards the chosen turns to the haptics
 * manager.
 */
#include "framework/services/haptics/HapticsToggle.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/log/Log.h"
#include "framework/services/ui/IToggle.h"

namespace Maldrek
{

void HapticsToggle::OnComponentStarted()
{
    if (!HapticsManager::IsValid())
        return;

    // Kept in a field so that destruction can remove the handler from the same toggle.
    toggle = GetComponent<IToggle>();
    if (!toggle)
    {
        // The switch shares the button's message, so that one search of the log finds both.
        Log::LogMsg(Log::EMsgType::eError, "HapticsButton", "There is no button linked to the haptics button",
                    &Owner());
        return;
    }
    toggle->OnSwitch += {this, &HapticsToggle::OnToggleSwitch};
}

void HapticsToggle::OnComponentDestroyed()
{
    if (HapticsManager::IsValid() && toggle)
        toggle->OnSwitch -= {this, &HapticsToggle::OnToggleSwitch};
}

void HapticsToggle::OnToggleSwitch(bool isOn)
{
    // With `eOff`, turning the switch off (`isOn` false) makes this true and turning it on makes
    // it false; `eAlways` ignores the direction.
    const bool felt = triggerOn == EEnableTrigger::eAlways || (triggerOn == EEnableTrigger::eOn && isOn) ||
                      (triggerOn == EEnableTrigger::eOff && !isOn);
    if (felt && HapticsManager::IsValid())
        HapticsManager::Instance()->Trigger(feedbackType);
}

} // namespace Maldrek
