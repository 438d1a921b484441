/*
 * Starts the social service, applies the player's consent to its collection switches, and passes
 * events on. Start-up is asynchronous when the service is not yet running: `Initialize` hands over
 * a callback, and `InitCallback` finishes the work and opens the way for `SendEvent`.
 */
#include "sdk/analytics/SocialSdkManager.h"

#include "engine/core/Ref.h"
#include "partners/Services.h"
#include "partners/social/SocialSdk.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/privacy/VorlaPrivacyManager.h"

#include <map>

namespace VorlaInternal
{

namespace
{
std::string SocialAppId()
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    // Gives an empty id when the settings or their base configuration are missing, so the log line
    // can still be built.
    return settings && settings->BaseConfig ? settings->BaseConfig->SocialAppID : std::string();
}
} // namespace

void SocialSdkManager::Initialize()
{
    Partners::SocialSdk& service = Partners::Services::Social();
    if (service.IsInitialized())
    {
        ActivateApp();
        return;
    }
    // The service answers on the main thread; a manager that went in the meantime hears nothing.
    service.Initialize(
        [manager = Engine::Ref<SocialSdkManager>(this)]
        {
            if (manager)
                manager->InitCallback();
        });
}

void SocialSdkManager::InitCallback()
{
    // The callback carries no result, so the service itself is asked whether the start worked. On
    // failure `initialized` stays false and events are ignored.
    if (!Partners::Services::Social().IsInitialized())
    {
        VorlaSDKLog::Log("Failed to Initialize the Social SDK");
        return;
    }
    // The collection switches are set before the app is activated, so that activation already runs
    // under the player's choice.
    UpdatePrivacySettings();
    ActivateApp();
    initialized = true;
}

void SocialSdkManager::ActivateApp()
{
    VorlaSDKLog::Log("SocialSdkManager : ActivateApp : app id = " + SocialAppId());
    Partners::Services::Social().ActivateApp();
}

void SocialSdkManager::UpdatePrivacySettings()
{
    const bool allowed = VorlaPrivacyManager::IsAllowedToTrackData();
    Partners::SocialSdk& service = Partners::Services::Social();
    service.SetAdvertiserIdCollectionEnabled(allowed);
    service.SetAutoLogAppEventsEnabled(allowed);
}

void SocialSdkManager::SendEvent(const std::string& eventName, const Vorla::EventProperties& properties)
{
    // Events that come too early are dropped here, not stored for later as `CloudAnalyticsManager`
    // does.
    if (!initialized)
        return;
    std::map<std::string, std::string> parameters;
    // The map keeps one value per name: if a name occurs twice, the later value replaces the
    // earlier one.
    for (const Vorla::EventProperty& property : properties)
        parameters[property.name] = property.ValueText();
    Partners::Services::Social().LogAppEvent(eventName, std::nullopt, parameters);
}

} // namespace VorlaInternal
