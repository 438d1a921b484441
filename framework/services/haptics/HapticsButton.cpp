/*
 * Subscribes to the button's click at start and passes each click to the haptics manager with the
 * configured kind of feedback.
 */
#include "framework/services/haptics/HapticsButton.h"

#include "framework/core/log/Log.h"

namespace Maldrek
{

void HapticsButton::OnComponentStarted()
{
    // Nothing is subscribed without a manager, so one that appears after this start hook gets no
    // clicks from here.
    if (!HapticsManager::IsValid())
        return;

    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button)
    {
        Log::LogMsg(Log::EMsgType::eError, "HapticsButton", "There is no button linked to the haptics button",
                    &Owner());
        return;
    }
    button->onClick += {this, &HapticsButton::OnButtonClick};
}

void HapticsButton::OnButtonClick()
{
    if (Enabled() && HapticsManager::IsValid())
        HapticsManager::Instance()->Trigger(feedbackType);
}

} // namespace Maldrek
