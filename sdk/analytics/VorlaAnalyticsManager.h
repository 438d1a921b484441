#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "sdk/analytics/EventProperty.h"
#include "sdk/analytics/VorlaSnapshot.h"

#include <cstdint>
#include <string>

namespace VorlaInternal
{

class AttributionManager;
class CloudAnalyticsManager;
class SocialSdkManager;
class VorlaAnalyticsEmulationManager;

/// The analytics events that attribution also hears, whatever the player's consent.
enum class VorlaMonetizationEventType : std::int32_t
{
    InterstitialTrigger = 0,
    InterstitialStart = 1,
    RewardedTrigger = 2,
    RewardedStart = 3,
};

/// The SDK's analytics pipeline. Every event of the SDK and of the game passes through it: it checks the
/// player's consent, adds the A/B cohort, the test's name, a persistent event index and the counters chosen by
/// the snapshot flags, and hands the event to the analytics back-ends. It keeps the session, game and time
/// counters, sends the session's start and end, and tells attribution of the monetization events whatever the
/// consent. The SDK root makes it; the privacy manager initialises it once consent is settled.
class VorlaAnalyticsManager : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

    /// The live manager, or none.
    static VorlaAnalyticsManager* Instance();

    /// Sends an event when the player allows tracking, and counts it; without consent it is dropped.
    static void TrackAnalyticsEvent(const std::string& eventName, Vorla::VorlaSnapshotFlag flags,
                                    const Vorla::EventProperties& properties = {});
    static void TrackAnalyticsEvent(const std::string& eventName, const Vorla::EventProperties& properties = {});
    /// Tells attribution whatever the consent, and analytics with it; counted either way.
    static void TrackMonetizationEvent(VorlaMonetizationEventType type, Vorla::VorlaSnapshotFlag flags,
                                       const Vorla::EventProperties& properties = {});
    static void TrackMonetizationEvent(VorlaMonetizationEventType type, const Vorla::EventProperties& properties = {});
    /// The game's own event, sent as "x_" + name with the common properties only.
    static void TrackUserEvent(const std::string& eventName, const Vorla::EventProperties& properties = {});
    /// "interstitial_trigger", "interstitial_start", "rewarded_trigger", "rewarded_start", or "unknow".
    static std::string GetEventNameForType(VorlaMonetizationEventType type);

    void TrackGameStart(int level);
    void TrackGameEnd(int score, bool success, int level);

    /// Makes and starts the back-ends, then starts the session; once per run.
    void Initialize();
    /// Passes a change of consent to the back-ends.
    void UpdatePrivacySettings();
    void OnSessionStart();
    void OnSessionEnd();

    bool IsGameStarted() const { return isGameStarted; }
    int CurrentLevel() const { return currentLevel; }

    // The back-ends; none until `Initialize`, and only those the platform has.
    Engine::Ref<AttributionManager> attributionManager;
    Engine::Ref<CloudAnalyticsManager> cloudAnalyticsManager;
    Engine::Ref<SocialSdkManager> socialSdkManager;
    Engine::Ref<VorlaAnalyticsEmulationManager> emulationManager;

protected:
    void OnComponentCreated() override;
    void OnApplicationQuit() override;
    void OnComponentDestroyed() override;

private:
    static Vorla::EventProperties BuildProperties(Vorla::VorlaSnapshotFlag flags,
                                                  const Vorla::EventProperties& properties);
    static void LogEvent(const std::string& eventName, const Vorla::EventProperties& properties);
    void SendToAnalytics(const std::string& eventName, const Vorla::EventProperties& properties) const;

    void CreateEmulatedAnalytics();
    void CreateAttribution();
    void CreateSocialSdk();
    void CreateCloudAnalytics();

    static inline Engine::PerRun<Engine::Ref<VorlaAnalyticsManager>> instance;

    VorlaSnapshot startSnapShot;
    float gameStartTime = 0; ///< Real seconds since the run began.
    bool isGameStarted = false;
    int currentLevel = -1;
    bool initialized = false;
};

} // namespace VorlaInternal
