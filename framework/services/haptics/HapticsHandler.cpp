/*
 * Writes the name of each requested feedback to the log instead of playing it. `HapticsManager`
 * falls back on this class when no native handler can be made, but its `Trigger` stops at the
 * availability test, so these lines appear only when a handler is called directly.
 */
#include "framework/services/haptics/HapticsHandler.h"

#include "framework/core/log/Log.h"

namespace Maldrek
{

namespace
{
constexpr std::string_view LogTag = "Haptics_Base";

void LogCall(std::string_view call)
{
    Log::LogMsg(Log::EMsgType::eMsg, LogTag, call);
}
} // namespace

HapticsHandler::HapticsHandler(const Engine::SceneObject&) {}

void HapticsHandler::TriggerSelectionChange()
{
    LogCall("TriggerSelectionChange");
}

void HapticsHandler::TriggerImpactLight()
{
    LogCall("TriggerImpactLight");
}

void HapticsHandler::TriggerImpactMedium()
{
    LogCall("TriggerImpactMedium");
}

void HapticsHandler::TriggerImpactHeavy()
{
    LogCall("TriggerImpactHeavy");
}

void HapticsHandler::TriggerNotifySuccess()
{
    LogCall("TriggerNotifSuccess");
}

void HapticsHandler::TriggerNotifyFailure()
{
    LogCall("TriggerNotifFailure");
}

} // namespace Maldrek
