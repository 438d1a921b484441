/*
 * Passes analytics events to the cloud service and holds back those that come before the service
 * is ready. `Initialize` only registers a callback with `CloudServiceManager`; when that reports
 * success, consent is applied and the held events are replayed through `SendEvent`. The
 * `initialised` flag decides which way an event takes.
 */
#include "sdk/analytics/CloudAnalyticsManager.h"

#include "partners/Services.h"
#include "partners/analytics/CloudAnalyticsSdk.h"
#include "sdk/analytics/CloudServiceManager.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/privacy/VorlaPrivacyManager.h"

namespace VorlaInternal
{

namespace
{
/// The user property that tells the service whether ads may be personalised.
constexpr const char* PersonalizedAdsProperty = "allow_personalized_ads";
} // namespace

void CloudAnalyticsManager::Initialize()
{
    CloudServiceManager::AddOnInitializationComplete({this, &CloudAnalyticsManager::OnInitialisationComplete});
}

void CloudAnalyticsManager::OnInitialisationComplete(bool success)
{
    VorlaSDKLog::Log(std::string("CloudAnalyticsManager : OnInitialisationComplete : success = ") +
                     (success ? "True" : "False"));
    // After a failure `initialised` stays false, so events go on being stored up to the limit and
    // are then dropped.
    if (!success)
        return;

    // The order matters: consent is set before the first event leaves, and the flag is set before
    // the replay, since `SendEvent` would otherwise put the events back into the store.
    UpdatePrivacySettings();
    initialised = true;
    for (const VorlaStoredEvent& stored : std::exchange(storedEvents, {}))
        SendEvent(stored.name, stored.properties);
}

void CloudAnalyticsManager::SendEvent(const std::string& eventName, const Vorla::EventProperties& properties)
{
    if (!initialised)
    {
        // The oldest events win: with ten held, the eleventh is discarded and nothing is pushed
        // out.
        if (storedEvents.size() < MaximumStoredEvents)
            storedEvents.push_back({eventName, properties});
        return;
    }

    Partners::CloudAnalyticsSdk& service = Partners::Services::CloudAnalytics();
    if (properties.empty())
    {
        service.LogEvent(eventName);
        return;
    }
    Partners::EventParameters parameters;
    parameters.reserve(properties.size());
    for (const Vorla::EventProperty& property : properties)
        parameters.emplace_back(property.name, property.ValueText());
    service.LogEvent(eventName, parameters);
}

void CloudAnalyticsManager::UpdatePrivacySettings()
{
    Partners::CloudAnalyticsSdk& service = Partners::Services::CloudAnalytics();
    service.SetUserProperty(PersonalizedAdsProperty,
                            VorlaPrivacyManager::IsAllowedToPersonalizedAds() ? "True" : "False");
    service.SetAnalyticsCollectionEnabled(VorlaPrivacyManager::IsAllowedToTrackData());
}

} // namespace VorlaInternal
