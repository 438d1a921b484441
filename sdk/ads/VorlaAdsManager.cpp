/*
 * Stands between the game's ad requests and the ad back-end. Requests go down through the show and
 * opportunity methods, which check pacing and availability; results come back through the Notify
 * methods, which send analytics, raise counters and call listeners. Both directions share the time
 * stamps that pace interstitials, the failure flags that quieten repeated reports, and the stored
 * reward callback. Initialize picks the back-end and starts the clocks; before it, a banner
 * request is remembered, while the other show requests have no effect without a back-end.
 */
#include "sdk/ads/VorlaAdsManager.h"

#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "partners/Services.h"
#include "partners/device/NetworkReachability.h"
#include "sdk/ads/AdsManagerBase.h"
#include "sdk/ads/MediationManager.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/analytics/VorlaSnapshot.h"
#include "sdk/banner/BannerInsert.h"
#include "sdk/core/VorlaSDKManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/emulation/VorlaAdsEmulationManager.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/prefs/VorlaUtility.h"

#include <fmt/format.h>

namespace VorlaInternal
{

using Vorla::EventProperties;

namespace
{
Engine::PerRun<Engine::Ref<VorlaAdsManager>> instance;

void Track(const std::string& eventName, const EventProperties& properties = {})
{
    VorlaAnalyticsManager::TrackAnalyticsEvent(eventName, Vorla::VorlaSnapshotFlag::Complete, properties);
}

void TrackMonetization(VorlaMonetizationEventType type, const EventProperties& properties)
{
    VorlaAnalyticsManager::TrackMonetizationEvent(type, Vorla::VorlaSnapshotFlag::Complete, properties);
}

/// The SDK's settings; those of a new asset when none could be loaded (that failure was already reported).
const VorlaSDKSettings& Settings()
{
    // Static, because callers get a reference that must stay valid after the return.
    static const VorlaSDKSettings defaults;
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings ? *settings : defaults;
}

void Call(const std::function<void()>& relay)
{
    // The hooks are optional, and calling an empty std::function would throw.
    if (relay)
        relay();
}
} // namespace

VorlaAdsManager* VorlaAdsManager::Instance()
{
    return instance->Get();
}

void VorlaAdsManager::OnComponentCreated()
{
    // The first component stays registered; a later one destroys its whole owner object and leaves
    // the registration as it is.
    if (instance->Get() && instance->Get() != this)
    {
        Engine::Destroy(Owner());
        return;
    }
    instance.Get() = *this;
}

void VorlaAdsManager::OnComponentDestroyed()
{
    // A duplicate being destroyed must not clear the first one's registration.
    if (instance->Get() == this)
        instance.Get() = {};
}

VorlaAdsManager::Clock::time_point VorlaAdsManager::Now()
{
    // The device's clock is preferred, with the system clock standing in while no application
    // exists. Being wall-clock time, it goes on while the game is paused.
    Engine::Application* application = Engine::Application::Current();
    return application ? application->GetDevice().WallClock() : Clock::now();
}

float VorlaAdsManager::SecondsSince(Clock::time_point then)
{
    return std::chrono::duration<float>(Now() - then).count();
}

std::string VorlaAdsManager::NetworkName()
{
    switch (Partners::Services::Reachability().InternetReachability())
    {
    case Partners::Reachability::NotReachable:
        return "NotReachable";
    case Partners::Reachability::ViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case Partners::Reachability::ViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    // Reached only for a value outside the cases above, which counts as no network.
    return "NotReachable";
}

void VorlaAdsManager::Initialize()
{
    const Clock::time_point now = Now();
    // The clocks start now, so the first interstitial also waits a full delay. Left at their
    // default, the epoch, they would let the first opportunity through at once.
    lastInterstitialTime = now;
    lastPotentialInterstitialTime = now;
    lastIdealInterstitialTime = now;

    // A back-end set through UseBackend wins, then the emulation, then the real mediation.
    if (!adsManager && VorlaSDKManager::EmulatesServices())
        adsManager = &VorlaUtility::CreateSubManager<VorlaAdsEmulationManager>(Owner());
    if (!adsManager)
        adsManager = &VorlaUtility::CreateSubManager<MediationManager>(Owner());
    adsManager->InitializeAdsManager();

    // The mediation may not have made its banner yet; NotifyBannerCreated then repeats the
    // request.
    if (autoShowBannerAtStart)
        ShowBanner();
}

void VorlaAdsManager::InitializeAdsManagers()
{
    // Starts the back-end again without touching the pacing clocks, unlike Initialize.
    if (adsManager)
        adsManager->InitializeAdsManager();
}

void VorlaAdsManager::UpdatePrivacySettings()
{
    // Nothing is lost before a back-end exists: the mediation adapter reads the consent itself
    // once its service is ready.
    if (adsManager)
        adsManager->UpdatePrivacySettings();
}

void VorlaAdsManager::ShowBanner()
{
    // Recorded before the back-end check, so a request made too early is still honoured by
    // Initialize.
    autoShowBannerAtStart = true;
    if (!adsManager)
    {
        VorlaSDKLog::LogWarning("VorlaAdsManager : ShowBanner : No ads manager set up");
        return;
    }
    // The insert appears even when the back-end has no banner available yet.
    if (BannerInsert* insert = BannerInsert::Instance())
        insert->DisplayBannerInsert(true);
    if (adsManager->BannerAvailable())
        adsManager->ShowBanner();
}

void VorlaAdsManager::HideBanner()
{
    // Also withdraws a request that is still waiting, so neither Initialize nor
    // NotifyBannerCreated shows the banner later.
    autoShowBannerAtStart = false;
    if (!adsManager)
        return;
    adsManager->HideBanner();
    if (BannerInsert* insert = BannerInsert::Instance())
        insert->DisplayBannerInsert(false);
}

// Reports the opportunity, updates two analysis clocks, and shows an ad only if the real delay has
// passed and one is ready. The analysis events come before the delay check, so they are sent for
// refused opportunities too.
bool VorlaAdsManager::NotifyInterstitialOpportunity_Maldrek()
{
    if (!adsManager)
    {
        VorlaSDKLog::LogWarning("VorlaAdsManager : NotifyInterstitialOpportunity : No ads manager set up");
        return false;
    }

    const float idealElapsed = SecondsSince(lastIdealInterstitialTime);
    float potentialElapsed = SecondsSince(lastPotentialInterstitialTime);
    const float elapsed = SecondsSince(lastInterstitialTime);
    const auto delay = static_cast<float>(Settings().DelayBetweenInterstitial());
    const bool available = adsManager->InterstitialAvailable();
    // Read once, so that the opportunity and the trigger events report the same availability and
    // network.
    const EventProperties availability{{"available", available}, {"network", NetworkName()}};

    Track("interstitial_opportunity", availability);

    // Paces as if an ad were ready each time; a shown interstitial does not restart this clock.
    // With a delay of 30 s and opportunities at 10, 35, 50 and 70 s after the start, the event is
    // sent at 35 and 70.
    if (idealElapsed >= delay)
    {
        Track("interstitial_ideal");
        lastIdealInterstitialTime = Now();
    }

    if (potentialElapsed >= delay)
    {
        Track("interstitial_potential");
        lastPotentialInterstitialTime = Now();
        // Prevents a second event below when this same opportunity also shows an ad.
        potentialElapsed = 0;
    }

    // An elapsed time equal to the delay passes. A refusal sends no trigger event.
    if (elapsed < delay)
    {
        VorlaSDKLog::Log(fmt::format("VorlaAdsManager : NotifyInterstitialOpportunity : Interstitial can only be "
                                     "displayed every {}s. Time since last interstitial : {}s.",
                                     delay, elapsed));
        return false;
    }

    bool shown = false;
    if (available)
    {
        ShowInterstitial();
        // Covers an ad shown midway between two potential events. With a delay of 30 s, no ad
        // ready at 30 s and one shown at 50 s, 20 s have passed since the last event; that is at
        // least 15, so another is sent. At 40 s it would be 10, and none is sent.
        if (potentialElapsed >= delay * 0.5f)
            Track("interstitial_potential");
        lastPotentialInterstitialTime = Now();
        shown = true;
    }
    // Sent once the delay has passed, whether or not an ad was ready.
    TrackMonetization(VorlaMonetizationEventType::InterstitialTrigger, availability);
    return shown;
}

void VorlaAdsManager::NotifyInterstitialOpportunity()
{
    NotifyInterstitialOpportunity_Maldrek();
}

void VorlaAdsManager::ShowInterstitial()
{
    // Checks readiness but not the delay: a direct call skips the pacing, yet still restarts it
    // below.
    if (!adsManager || !adsManager->InterstitialAvailable())
        return;
    adsManager->ShowInterstitial();
    // A first mark at the request; NotifyInterstitialEnd moves it to the close.
    lastInterstitialTime = Now();
}

void VorlaAdsManager::ShowRewarded(const std::string& id, const Engine::Callback<bool>& onRewardedEnd)
{
    if (!adsManager)
    {
        VorlaSDKLog::LogWarning("VorlaAdsManager : ShowRewarded : No ads manager set up");
        return;
    }

    // Relies on the flag kept by NotifyRewardedAvailable rather than asking the back-end. When it
    // is off, the callback is neither stored nor called.
    if (isRewardedAvailable)
    {
        // Stored before the show, so that it is in place whenever the back-end reports the end.
        currentRewardedAction = onRewardedEnd;
        adsManager->ShowRewarded();
    }
    else
    {
        VorlaSDKLog::Verbose("VorlaAdsManager : ShowRewarded : No rewarded ad available");
    }

    // Reported even when no ad was ready, so unmet demand is visible too.
    TrackMonetization(VorlaMonetizationEventType::RewardedTrigger,
                      {{"available", isRewardedAvailable}, {"caller_id", id}});
}

void VorlaAdsManager::NotifyRewardedOpportunityStart(const std::string& id)
{
    // One event name serves both ends of the opportunity; "start" tells them apart and the
    // caller's id pairs them.
    Track("rewarded_opportunity", {{"start", true}, {"caller_id", id}});
}

void VorlaAdsManager::NotifyRewardedOpportunityEnd(const std::string& id)
{
    Track("rewarded_opportunity", {{"start", false}, {"caller_id", id}});
}

void VorlaAdsManager::ShowMediationTestSuite()
{
    if (!adsManager)
    {
        VorlaSDKLog::LogWarning("VorlaAdsManager : ShowMediationTestSuite : No ads manager set up");
        return;
    }
    adsManager->ShowMediationTestSuite();
}

bool VorlaAdsManager::isInterstitialAvailable() const
{
    return adsManager && adsManager->InterstitialAvailable();
}

void VorlaAdsManager::NotifyBannerRequest()
{
    // After a failure, further requests go unreported until a banner loads.
    if (isBannerFailed)
        return;
    Track("banner_request");
}

void VorlaAdsManager::NotifyBannerCreated()
{
    Track("banner_created");
    // Serves a show request made before the banner existed, unless a hide has withdrawn it since.
    if (autoShowBannerAtStart)
        ShowBanner();
}

void VorlaAdsManager::NotifyBannerStart(const EventProperties& properties)
{
    // The mediation adapter relays this when a banner loads, so it closes the fetch and counts the
    // start in one go.
    isBannerFailed = false;
    Track("banner_fetch", {{"success", true}, {"error", "none"}});
    Track("banner_start", properties);
    VorlaSnapshot::SetTotalBanner(VorlaSnapshot::TotalBanner() + 1);
}

void VorlaAdsManager::NotifyBannerLoadingFailure(const std::string& error)
{
    if (isBannerFailed)
        return;
    isBannerFailed = true;
    Track("banner_fetch", {{"success", false}, {"error", error}});
}

void VorlaAdsManager::NotifyBannerClick()
{
    Track("banner_click");
}

void VorlaAdsManager::NotifyInterstitialRequest()
{
    // A run of retries is reported as one request, and its start time is kept. Request at 0 s,
    // failure at 1 s, retry at 4 s, loaded at 6 s: one request event, one failed fetch of 1 s and
    // one successful fetch of 6 s.
    if (isInterstitialFailed)
        return;
    Track("interstitial_request");
    lastInterstitialRequestTime = Now();
}

void VorlaAdsManager::NotifyInterstitialLoaded()
{
    isInterstitialFailed = false;
    Track("interstitial_fetch",
          {{"success", true}, {"loadDurationInSeconds", SecondsSince(lastInterstitialRequestTime)}, {"error", "none"}});
}

void VorlaAdsManager::NotifyInterstitialLoadingFailure(const std::string& error)
{
    // Only the first failure of a run is sent, with its own error; later errors are dropped until
    // a load succeeds.
    if (isInterstitialFailed)
        return;
    isInterstitialFailed = true;
    Track("interstitial_fetch",
          {{"success", false}, {"loadDurationInSeconds", SecondsSince(lastInterstitialRequestTime)}, {"error", error}});
}

void VorlaAdsManager::NotifyInterstitialDisplayFailure(const std::string& error)
{
    // The ad never opened: whoever asked for it is told that it is over, so the game goes on.
    VorlaSDKLog::LogWarning("VorlaAdsManager : NotifyInterstitialDisplayFailure : " + error);
    Call(*onInterstitialEnd);
}

void VorlaAdsManager::NotifyInterstitialStart(const EventProperties& properties)
{
    // Raised before the event, so a total read while tracking it already counts this ad; the
    // banner's total is raised after its events.
    VorlaSnapshot::SetTotalInterstitial(VorlaSnapshot::TotalInterstitial() + 1);
    TrackMonetization(VorlaMonetizationEventType::InterstitialStart, properties);
    Call(*onInterstitialStart);
}

void VorlaAdsManager::NotifyInterstitialEnd()
{
    // The delay runs from the close, not the opening: with 30 s, an ad opened at 100 s and closed
    // at 130 s blocks the next until 160 s.
    lastInterstitialTime = Now();
    Track("interstitial_end");
    Call(*onInterstitialEnd);
}

void VorlaAdsManager::NotifyInterstitialClick()
{
    Track("interstitial_click");
}

void VorlaAdsManager::NotifyRewardedRequest()
{
    // Retries are folded together as for interstitials, with a flag and start time of their own.
    if (isRewardedFailed)
        return;
    Track("rewarded_request");
    lastRewardedRequestTime = Now();
}

void VorlaAdsManager::NotifyRewardedLoaded()
{
    isRewardedFailed = false;
    Track("rewarded_fetch",
          {{"success", true}, {"loadDurationInSeconds", SecondsSince(lastRewardedRequestTime)}, {"error", "none"}});
}

void VorlaAdsManager::NotifyRewardedLoadingFailure(const std::string& error)
{
    if (isRewardedFailed)
        return;
    isRewardedFailed = true;
    Track("rewarded_fetch",
          {{"success", false}, {"loadDurationInSeconds", SecondsSince(lastRewardedRequestTime)}, {"error", error}});
}

void VorlaAdsManager::NotifyRewardedDisplayFailure(const std::string& error)
{
    // The ad never opened: availability is off until the next load, and the caller hears "not earned".
    VorlaSDKLog::LogWarning("VorlaAdsManager : NotifyRewardedDisplayFailure : " + error);
    // Turned off before the caller is told, so a callback that checks availability does not see
    // the failed ad as ready.
    NotifyRewardedAvailable(false);
    // The callback is taken out before it is called, so one that asks for another ad at once has
    // its new callback kept.
    std::exchange(currentRewardedAction, {})(false);
}

void VorlaAdsManager::NotifyRewardedStart(const EventProperties& properties)
{
    VorlaSnapshot::SetTotalRewarded(VorlaSnapshot::TotalRewarded() + 1);
    TrackMonetization(VorlaMonetizationEventType::RewardedStart, properties);
    Call(*onRewardedStart);
}

void VorlaAdsManager::NotifyRewardedEnd(bool success)
{
    Track("rewarded_end", {{"success", success}});
    // An earned reward restarts all three clocks, so the next interstitial waits a full delay; an
    // unearned one leaves them alone. This precedes the callback, so an opportunity notified from
    // inside it is already paced.
    if (Settings().NoInterstitialAfterRewarded() && success)
    {
        const Clock::time_point now = Now();
        lastInterstitialTime = now;
        lastIdealInterstitialTime = now;
        lastPotentialInterstitialTime = now;
    }
    // Once per shown ad: a stray second end cannot credit the reward twice.
    std::exchange(currentRewardedAction, {})(success);
}

void VorlaAdsManager::NotifyRewardedClick()
{
    Track("rewarded_click");
}

void VorlaAdsManager::NotifyRewardedAvailable(bool available)
{
    // Listeners hear changes only; a repeated value, or a report without a back-end, is ignored.
    if (!adsManager || available == isRewardedAvailable)
        return;
    // Stored before the call, so a listener that asks IsRewardedAvailable gets the new value.
    isRewardedAvailable = available;
    onRewardedAvailable(available);
}

} // namespace VorlaInternal
