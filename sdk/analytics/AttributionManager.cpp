/*
 * Forwards connection, consent and event calls to the attribution service's instance for one API
 * key. Each path fetches that instance anew through `ApiKey()`, so no tracker pointer is held
 * here. Connecting applies the current consent first, and a resume repeats the whole connection
 * once `Initialize` has run.
 */
#include "sdk/analytics/AttributionManager.h"

#include "partners/Services.h"
#include "partners/attribution/AttributionSdk.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/privacy/VorlaPrivacyManager.h"

#include <vector>

namespace VorlaInternal
{

namespace
{
/// What attribution may learn without the player's consent.
const std::vector<std::string> ParametersWithoutConsent{"developer_device_id", "country", "platform"};
} // namespace

const std::string& AttributionManager::ApiKey()
{
    if (apiKey.empty())
    {
        // Without settings the key stays empty and the next call looks again; once filled, it is
        // kept and the settings are not read any more.
        if (const VorlaSDKSettings* settings = VorlaSDKSettings::Instance())
            apiKey = settings->attributionApiKey;
    }
    return apiKey;
}

void AttributionManager::Initialize()
{
    Connect();
    started = true;
}

void AttributionManager::Connect()
{
    // The key names the instance; it is never written to the log.
    VorlaSDKLog::Verbose("AttributionManager : Connect");
    // Consent goes first, so that the tracker has its opt-in scope before it connects.
    UpdatePrivacySettings();
    Partners::Services::Attribution().Instance(ApiKey()).Connect();
}

void AttributionManager::UpdatePrivacySettings()
{
    Partners::AttributionTracker& tracker = Partners::Services::Attribution().Instance(ApiKey());
    if (VorlaPrivacyManager::IsAllowedToTrackData())
        tracker.OptIn();
    else
        tracker.OptIn(ParametersWithoutConsent);
}

void AttributionManager::SendEvent(const std::string& eventName, const std::string& parameter)
{
    Partners::Services::Attribution().Instance(ApiKey()).SendEvent(eventName, parameter);
}

void AttributionManager::OnApplicationPause(bool paused)
{
    // A resume before `Initialize` is ignored; otherwise it would open the connection early.
    if (!paused && started)
        Connect();
}

} // namespace VorlaInternal
