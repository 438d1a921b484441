/*
 * Writes privacy updates and events to the verbose log, adding an event's properties to its text.
 * `SendEvent` does not check `IsInitialized`, so it logs before `Initialize` too.
 */
#include "sdk/emulation/VorlaAnalyticsEmulationManager.h"

#include "sdk/prefs/VorlaSDKLog.h"

namespace VorlaInternal
{

void VorlaAnalyticsEmulationManager::UpdatePrivacySettings()
{
    VorlaSDKLog::Verbose("VorlaAnalyticsEmulationManager : UpdatePrivacySettings");
}

void VorlaAnalyticsEmulationManager::SendEvent(const std::string& eventName, const Vorla::EventProperties& properties)
{
    VorlaSDKLog::Verbose(
        Vorla::EventProperty::AddToString("VorlaAnalyticsEmulationManager : SendEvent : " + eventName, properties));
}

} // namespace VorlaInternal
