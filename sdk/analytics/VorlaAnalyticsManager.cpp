/*
 * Builds the SDK's analytics events, adds the common properties and counters, and hands them to
 * the back-ends that exist. `Initialize` creates either the emulation or the real back-ends and
 * then opens the session, in that order, so the session's event has somewhere to go. Events find
 * the manager through the shared `instance`, while the event index lives in the preferences and
 * continues across runs. Consent is checked at each event; monetization events take a separate
 * path because attribution hears of them in either case.
 */
#include "sdk/analytics/VorlaAnalyticsManager.h"

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/scene/Schedule.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/analytics/AttributionManager.h"
#include "sdk/analytics/CloudAnalyticsManager.h"
#include "sdk/analytics/InstallDate.h"
#include "sdk/analytics/SocialSdkManager.h"
#include "sdk/core/VorlaSDKManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/emulation/VorlaAnalyticsEmulationManager.h"
#include "sdk/facade/VorlaSDK.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/prefs/VorlaUtility.h"
#include "sdk/privacy/VorlaPrivacyManager.h"

namespace VorlaInternal
{

using Vorla::EventProperties;
using Vorla::EventProperty;
using Vorla::VorlaSnapshotFlag;

namespace
{
constexpr const char* EventIndexKey = "EventIndex";
constexpr const char* UserEventPrefix = "x_";

int StoredEventIndex()
{
    return VorlaPrefs::GetInt(EventIndexKey, 0);
}

/// "None" when the settings are missing, as when the test is off.
std::string AbTestName()
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings ? settings->AbTestName() : "None";
}

// Called after an event has been built, so the event carries the index from before the step: on a
// fresh install the first event has 0, and 1 is stored for the next.
void AdvanceEventIndex()
{
    VorlaPrefs::SetInt(EventIndexKey, StoredEventIndex() + 1);
}
} // namespace

VorlaAnalyticsManager* VorlaAnalyticsManager::Instance()
{
    return instance->Get();
}

void VorlaAnalyticsManager::OnComponentCreated()
{
    // The first manager stays. A later one destroys its own owner and never registers.
    if (instance->Get() && instance->Get() != this)
    {
        Engine::Destroy(Owner());
        return;
    }
    *instance = this;
}

void VorlaAnalyticsManager::OnComponentDestroyed()
{
    // A duplicate being destroyed must not clear the entry of the manager that stays.
    if (instance->Get() == this)
        *instance = nullptr;
}

void VorlaAnalyticsManager::OnApplicationQuit()
{
    // Only the registered manager ends the session, so a duplicate that is still around at quit
    // sends no second end event.
    if (instance->Get() == this)
        OnSessionEnd();
}

// Events

std::string VorlaAnalyticsManager::GetEventNameForType(VorlaMonetizationEventType type)
{
    switch (type)
    {
    case VorlaMonetizationEventType::InterstitialTrigger:
        return "interstitial_trigger";
    case VorlaMonetizationEventType::InterstitialStart:
        return "interstitial_start";
    case VorlaMonetizationEventType::RewardedTrigger:
        return "rewarded_trigger";
    case VorlaMonetizationEventType::RewardedStart:
        return "rewarded_start";
    }
    return "unknow";
}

// The order is common properties, then counters, then the caller's own. Names are not compared, so
// a caller's property named "event_index" would appear next to the built-in one. The index is only
// read here; the tracking methods advance it.
EventProperties VorlaAnalyticsManager::BuildProperties(VorlaSnapshotFlag flags, const EventProperties& properties)
{
    EventProperties built{
        {"ab_test_variant_index", VorlaABTestManager::CurrentCohortIndex()},
        {"ab_test_name", AbTestName()},
        {"event_index", StoredEventIndex()},
    };
    // With `None` no snapshot is taken at all, and the event carries just the three common
    // properties and the caller's.
    if (flags != VorlaSnapshotFlag::None)
    {
        const EventProperties counters = VorlaSnapshot(true).GetProperties(flags);
        built.insert(built.end(), counters.begin(), counters.end());
    }
    built.insert(built.end(), properties.begin(), properties.end());
    return built;
}

void VorlaAnalyticsManager::LogEvent(const std::string& eventName, const EventProperties& properties)
{
    std::string line = "VorlaAnalyticsManager : TrackEvent : eventName = " + eventName +
                       " | properties = " + std::to_string(properties.size());
    for (const EventProperty& property : properties)
        line += " | " + property.ToString();
    VorlaSDKLog::Verbose(line);
}

void VorlaAnalyticsManager::SendToAnalytics(const std::string& eventName, const EventProperties& properties) const
{
    // A null pointer means the back-end was not created. Attribution is not served from here: it
    // takes no property list, and `TrackMonetizationEvent` calls it directly.
    if (cloudAnalyticsManager)
        cloudAnalyticsManager->SendEvent(eventName, properties);
    if (emulationManager)
        emulationManager->SendEvent(eventName, properties);
}

void VorlaAnalyticsManager::TrackAnalyticsEvent(const std::string& eventName, VorlaSnapshotFlag flags,
                                                const EventProperties& properties)
{
    // A refused event returns before the index is advanced, so it leaves no gap in the numbering.
    if (!VorlaPrivacyManager::IsAllowedToTrackData())
    {
        VorlaSDKLog::Verbose("VorlaAnalyticsManager : TrackEvent : eventName = " + eventName +
                             " can't be send because of privacy settings");
        return;
    }

    const EventProperties built = BuildProperties(flags, properties);
    LogEvent(eventName, built);
    // Before `Initialize` there is no back-end: the event is counted and goes nowhere.
    if (const VorlaAnalyticsManager* manager = Instance())
        manager->SendToAnalytics(eventName, built);
    AdvanceEventIndex();
}

void VorlaAnalyticsManager::TrackAnalyticsEvent(const std::string& eventName, const EventProperties& properties)
{
    TrackAnalyticsEvent(eventName, VorlaSnapshotFlag::Complete, properties);
}

void VorlaAnalyticsManager::TrackMonetizationEvent(VorlaMonetizationEventType type, VorlaSnapshotFlag flags,
                                                   const EventProperties& properties)
{
    const std::string eventName = GetEventNameForType(type);
    const EventProperties built = BuildProperties(flags, properties);
    const VorlaAnalyticsManager* manager = Instance();

    // Attribution hears of money whatever the consent; it gets the cohort alone.
    if (manager && manager->attributionManager)
    {
        manager->attributionManager->SendEvent(eventName, std::to_string(VorlaABTestManager::CurrentCohortIndex()));
    }
    if (VorlaPrivacyManager::IsAllowedToTrackData())
    {
        LogEvent(eventName, built);
        if (manager)
            manager->SendToAnalytics(eventName, built);
    }
    // Unlike in `TrackAnalyticsEvent`, the index moves on even without consent. If it stands at 7
    // and a refused `RewardedStart` comes, only attribution is told, and the next event carries 8.
    AdvanceEventIndex();
}

void VorlaAnalyticsManager::TrackMonetizationEvent(VorlaMonetizationEventType type, const EventProperties& properties)
{
    TrackMonetizationEvent(type, VorlaSnapshotFlag::Complete, properties);
}

void VorlaAnalyticsManager::TrackUserEvent(const std::string& eventName, const EventProperties& properties)
{
    // "level_up" is sent as "x_level_up", which keeps a game's own names apart from the SDK's, and
    // without the snapshot counters.
    TrackAnalyticsEvent(UserEventPrefix + eventName, VorlaSnapshotFlag::None, properties);
}

// Games

void VorlaAnalyticsManager::TrackGameStart(int level)
{
    // Raised before the consent check, so games are counted without consent too, and before the
    // event is built, so that "game_start" can include this game.
    VorlaSnapshot::SetGameCount(VorlaSnapshot::GameCount() + 1);
    isGameStarted = true;
    currentLevel = level;
    gameStartTime = Engine::Time::UnscaledTime();

    if (!VorlaPrivacyManager::IsAllowedToTrackData())
    {
        VorlaSDKLog::Verbose("VorlaAnalyticsManager : TrackGameStart : eventName = game_start can't be send "
                             "because of privacy settings");
        return;
    }
    TrackAnalyticsEvent("game_start");
    // Taken after the event, so that the start carries the counters from before this game's ads.
    startSnapShot = VorlaSnapshot(true);
}

void VorlaAnalyticsManager::TrackGameEnd(int score, bool success, int level)
{
    (void)level;
    isGameStarted = false;
    const float gameTime = Engine::Time::UnscaledTime() - gameStartTime;
    // The total grows whatever the consent: a game started at 12.5 and ended at 42.5 adds 30.
    VorlaSnapshot::SetTotalGameTime(VorlaSnapshot::TotalGameTime() + gameTime);

    if (!VorlaPrivacyManager::IsAllowedToTrackData())
        return;

    // Compares the counters now with those kept by `TrackGameStart`. `TrackAnalyticsEvent` then
    // adds the complete counters as well, so "game_end" carries both the totals and the
    // differences.
    EventProperties properties = VorlaSnapshot(true).GetDifferentialProperties(startSnapShot);
    properties.emplace_back("game_time", gameTime);
    properties.emplace_back("score", score);
    properties.emplace_back("success", success);
    TrackAnalyticsEvent("game_end", properties);
}

// Set-up and sessions

void VorlaAnalyticsManager::Initialize()
{
    // A second run would create the back-ends again and count another session.
    if (initialized)
        return;
    initialized = true;

    // Emulation stands in for all three real back-ends; the two kinds are never created together
    // here.
    if (VorlaSDKSettings::IsEditor || VorlaSDKManager::EmulatesServices())
        CreateEmulatedAnalytics();
    else
    {
        CreateAttribution();
        CreateSocialSdk();
        CreateCloudAnalytics();
    }
    // Gives `TrackGameEnd` a snapshot to compare with even when no game start has stored one yet.
    startSnapShot = VorlaSnapshot(false);
    OnSessionStart();
}

void VorlaAnalyticsManager::CreateEmulatedAnalytics()
{
    emulationManager = &VorlaUtility::CreateSubManager<VorlaAnalyticsEmulationManager>(Owner());
    emulationManager->Initialize();
}

void VorlaAnalyticsManager::CreateAttribution()
{
    attributionManager = &VorlaUtility::CreateSubManager<AttributionManager>(Owner());
    attributionManager->Initialize();
}

void VorlaAnalyticsManager::CreateSocialSdk()
{
    socialSdkManager = &VorlaUtility::CreateSubManager<SocialSdkManager>(Owner());
    socialSdkManager->Initialize();
}

void VorlaAnalyticsManager::CreateCloudAnalytics()
{
    cloudAnalyticsManager = &VorlaUtility::CreateSubManager<CloudAnalyticsManager>(Owner());
    cloudAnalyticsManager->Initialize();
}

void VorlaAnalyticsManager::UpdatePrivacySettings()
{
    // Before `Initialize` all four pointers are unset and this does nothing. That loses no choice,
    // as the back-ends ask `VorlaPrivacyManager` themselves when they start.
    if (cloudAnalyticsManager)
        cloudAnalyticsManager->UpdatePrivacySettings();
    if (socialSdkManager)
        socialSdkManager->UpdatePrivacySettings();
    if (attributionManager)
        attributionManager->UpdatePrivacySettings();
    if (emulationManager)
        emulationManager->UpdatePrivacySettings();
}

void VorlaAnalyticsManager::OnSessionStart()
{
    VorlaSnapshot::SetSessionCount(VorlaSnapshot::SessionCount() + 1);

    // Both first versions are written only while undefined, so an update of the app or the SDK
    // leaves the original values in place.
    if (VorlaSnapshot::FirstInstallAppVersion() == VorlaSnapshot::Undefined)
        VorlaSnapshot::SetFirstInstallAppVersion(VorlaSnapshot::CurrentInstallAppVersion());
    if (VorlaSnapshot::FirstInstallVorlaVersion() == VorlaSnapshot::Undefined)
        VorlaSnapshot::SetFirstInstallVorlaVersion(Vorla::VorlaSDK::version);

    // Later sessions find a date and leave it alone. Text that cannot be read as a date also comes
    // back as `Earliest`, so it is replaced by the current time.
    if (InstallDate::Stored() == InstallDate::Earliest)
        InstallDate::Store(InstallDate::Now());

    // Sent last, so that the session count, first versions and install date are already stored
    // when the event's counters are gathered.
    TrackAnalyticsEvent("vorlasdk_session_start", {{"lat_status", VorlaPrivacyManager::GetLATStatus()}});
}

void VorlaAnalyticsManager::OnSessionEnd()
{
    TrackAnalyticsEvent("vorlasdk_session_end");
}

} // namespace VorlaInternal
