/*
 * Drives the ad mediation service for one component: start-up, consent, loading, showing and the
 * reward decision. Initialisation is asynchronous: the service's ready callback is queued to the
 * main thread, where consent is passed on, callbacks are registered and the first ads are loaded,
 * in that order. From then on the callbacks drive a cycle in which a closed, failed or
 * undisplayable full-screen ad leads to the next load. Two flags and three routine handles hold
 * the state between callbacks, and the code changes them on the main thread.
 */
#include "sdk/ads/MediationManager.h"

#include "engine/core/Color.h"
#include "partners/Services.h"
#include "partners/mediation/AdMediationSdk.h"
#include "partners/social/SocialSdk.h"
#include "sdk/ads/MainThreadQueue.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/privacy/VorlaPrivacyManager.h"

#include <fmt/format.h>

namespace VorlaInternal
{

namespace
{
// The data-processing options that the social network's ad network gets without consent to personalised ads.
constexpr const char* limitedDataUse = "LDU";
constexpr int limitedDataUseCountry = 1;
constexpr int limitedDataUseState = 1000;

/// The ad unit ids of the app configuration; empty ones when it could not be read (already reported).
const VorlaSDKMediationConfig& Units()
{
    // Static, because callers get a reference that must outlive this call. Settings without a
    // mediation configuration end here too.
    static const VorlaSDKMediationConfig none;
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings && settings->MediationConfig ? *settings->MediationConfig : none;
}
} // namespace

std::string MediationManager::mediationSdkKey()
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings ? settings->mediationSdkKey : std::string{};
}

Partners::AdMediationSdk& MediationManager::Sdk() const
{
    return Partners::Services::Mediation();
}

template <typename F>
void MediationManager::OnMainThread(Engine::Ref<MediationManager> self, F call)
{
    MainThreadQueue::executeInUpdate(
        [self, call = std::move(call)]
        {
            // The reference is resolved when the action runs, not when it is queued: the component
            // may go in between, and the call is then dropped.
            if (MediationManager* manager = self.Get())
                call(*manager);
        });
}

Vorla::EventProperties MediationManager::AdProperties(const Partners::AdInfo& info)
{
    // The revenue travels as text in fmt's default format, not as a number.
    return {{"network", info.networkName}, {"revenue", fmt::format("{}", info.revenue)}};
}

bool MediationManager::BannerAvailable()
{
    // No check of the service: a show request is passed on even before FetchBanner has made the
    // banner. The ads manager repeats a wanted show once it hears of the creation.
    return true;
}

bool MediationManager::InterstitialAvailable()
{
    // Asked afresh on each call; no copy of the readiness is kept here.
    return Sdk().IsInterstitialReady(Units().InterstitialID);
}

bool MediationManager::RewardedAvailable()
{
    return Sdk().IsRewardedReady(Units().RewardedID);
}

void MediationManager::InitializeAdsManager()
{
    AdsManagerBase::InitializeAdsManager();
    VorlaSDKLog::Log("MediationManager : InitializeAdsManager : Initializing the ad mediation");

    // The service may tell of its start on its own thread; the rest of the start-up happens on the main one.
    const Engine::Ref<MediationManager> self = this;
    // Set before Initialize, so that a service that is ready at once still finds the callback.
    Sdk().SetSdkInitializedCallback(
        [self]
        {
            MainThreadQueue::executeInUpdate(
                [self]
                {
                    if (MediationManager* manager = self.Get())
                        manager->OnSdkInitializedEvent();
                });
        });
    Sdk().SetSdkKey(mediationSdkKey());
    Sdk().Initialize();
}

void MediationManager::OnSdkInitializedEvent()
{
    // Consent goes first so that the first ad requests are already made under it, and the
    // callbacks come before the loads so that no early result is missed.
    UpdatePrivacySettings();
    RegisterCallbacks();
    FetchBanner();
    FetchInterstitial();
    FetchRewarded();
}

void MediationManager::RegisterCallbacks()
{
    using Partners::AdInfo;
    // Captured by the callbacks that need the component. Relays are called directly in the
    // callback, while whatever touches handles, flags or routines goes through OnMainThread.
    const Engine::Ref<MediationManager> self = this;

    Partners::BannerCallbacks banner;
    banner.loaded = [](const std::string&, const AdInfo& info) { OnBannerStart(AdProperties(info)); };
    banner.loadFailed = [](const std::string&, int code) { OnBannerLoadingFailure(std::to_string(code)); };
    banner.clicked = [](const std::string&, const AdInfo&) { OnBannerClick(); };
    banner.expanded = [](const std::string&, const AdInfo&) {};
    banner.collapsed = [](const std::string&, const AdInfo&) {};
    Sdk().SetBannerCallbacks(std::move(banner));

    Partners::InterstitialCallbacks interstitial;
    interstitial.loaded = [](const std::string&, const AdInfo&) { OnInterstitialLoaded(); };
    interstitial.loadFailed = [self](const std::string&, int code)
    {
        OnInterstitialLoadingFailure(std::to_string(code));
        // Starting the delayed reload changes a routine handle, so it has to wait for the main
        // thread.
        OnMainThread(self, [code](MediationManager& manager) { manager.OnInterstitialLoadFailed(code); });
    };
    interstitial.displayFailed = [self](const std::string&, int code, const AdInfo&)
    { OnMainThread(self, [code](MediationManager& manager) { manager.OnInterstitialDisplayFailed(code); }); };
    interstitial.displayed = [](const std::string&, const AdInfo& info) { OnInterstitialStart(AdProperties(info)); };
    interstitial.hidden = [self](const std::string&, const AdInfo&)
    {
        OnInterstitialEnd();
        OnMainThread(self, [](MediationManager& manager) { manager.OnInterstitialHidden(); });
    };
    interstitial.clicked = [](const std::string&, const AdInfo&) { OnInterstitialClick(); };
    Sdk().SetInterstitialCallbacks(std::move(interstitial));

    Partners::RewardedCallbacks rewarded;
    // Availability follows the ad's life: on when one is loaded, off as soon as it is displayed,
    // so a second show is not offered for an ad already in use.
    rewarded.loaded = [](const std::string&, const AdInfo&)
    {
        OnRewardedLoaded();
        OnRewardedAvailable(true);
    };
    rewarded.loadFailed = [self](const std::string&, int code)
    {
        OnRewardedLoadingFailure(std::to_string(code));
        OnMainThread(self, [code](MediationManager& manager) { manager.OnRewardedLoadFailed(code); });
    };
    rewarded.displayFailed = [self](const std::string&, int code, const AdInfo&)
    { OnMainThread(self, [code](MediationManager& manager) { manager.OnRewardedDisplayFailed(code); }); };
    rewarded.displayed = [](const std::string&, const AdInfo& info)
    {
        OnRewardedStart(AdProperties(info));
        OnRewardedAvailable(false);
    };
    rewarded.clicked = [](const std::string&, const AdInfo&) { OnRewardedClick(); };
    // Unlike the interstitial's, this close relays no end here: whether the reward was earned may
    // not be known yet, and OnRewardedHidden settles it.
    rewarded.hidden = [self](const std::string&, const AdInfo&)
    { OnMainThread(self, [](MediationManager& manager) { manager.OnRewardedHidden(); }); };
    // The arguments are ignored; only the fact that a reward came counts.
    rewarded.receivedReward = [self](const std::string&, const std::string&, int, const AdInfo&)
    { OnMainThread(self, [](MediationManager& manager) { manager.OnRewardedReceivedReward(); }); };
    Sdk().SetRewardedCallbacks(std::move(rewarded));
}

void MediationManager::UpdatePrivacySettings()
{
    // Runs at the service's start and again whenever the ads manager passes on a change of
    // consent, so each setting below is written on every call.
    AdsManagerBase::UpdatePrivacySettings();

    Sdk().SetHasUserConsent(VorlaPrivacyManager::IsAllowedToPersonalizedAds());
    // The service's flag is the opposite of ours: an allowed age gives false here, and a
    // permission to track likewise gives false for "do not sell".
    Sdk().SetIsAgeRestrictedUser(!VorlaPrivacyManager::IsAgeAllowed());
    Sdk().SetDoNotSell(!VorlaPrivacyManager::IsAllowedToTrackData());

    // Both branches set the options, so that a later change of consent replaces the earlier
    // choice.
    if (VorlaPrivacyManager::IsAllowedToPersonalizedAds())
        Partners::Services::Social().SetDataProcessingOptions({}, 0, 0);
    else
        Partners::Services::Social().SetDataProcessingOptions({limitedDataUse}, limitedDataUseCountry,
                                                              limitedDataUseState);
}

void MediationManager::ShowBanner()
{
    AdsManagerBase::ShowBanner();
    Sdk().ShowBanner(Units().BannerID);
}

void MediationManager::HideBanner()
{
    AdsManagerBase::HideBanner();
    Sdk().HideBanner(Units().BannerID);
}

void MediationManager::ShowInterstitial()
{
    AdsManagerBase::ShowInterstitial();
    Sdk().ShowInterstitial(Units().InterstitialID);
}

void MediationManager::ShowRewarded()
{
    AdsManagerBase::ShowRewarded();
    // Clears what the previous ad left behind. A reward that came after its wait had timed out
    // also sets this flag, and would otherwise make the next ad count as earned on close.
    rewardedAdSuccessBeforeClose = false;
    Sdk().ShowRewarded(Units().RewardedID);
}

void MediationManager::ShowMediationTestSuite()
{
    AdsManagerBase::ShowMediationTestSuite();
    Sdk().ShowTestSuite();
}

void MediationManager::FetchBanner()
{
    // There is no separate load call for the banner, and a failed load is only reported: the
    // delayed reload exists for the full-screen formats alone.
    Sdk().CreateBanner(Units().BannerID, Partners::BannerPosition::BottomCenter);
    bannerExist = true;
    Sdk().SetBannerBackgroundColor(Units().BannerID, Engine::Color::White);
    // Must follow the creation, because the ads manager may answer this relay by showing the
    // banner at once.
    OnBannerCreated();
    OnBannerRequest();
}

void MediationManager::FetchInterstitial()
{
    // Told before the load starts, since the ads manager measures the load's duration from this
    // moment.
    OnInterstitialRequest();
    Sdk().LoadInterstitial(Units().InterstitialID);
}

void MediationManager::FetchRewarded()
{
    // Before the load, for the same timing reason as the interstitial's request.
    OnRewardedRequest();
    Sdk().LoadRewarded(Units().RewardedID);
}

void MediationManager::RefetchInterstitial()
{
    FetchInterstitial();
}

void MediationManager::RefetchRewarded()
{
    FetchRewarded();
}

void MediationManager::OnInterstitialLoadFailed(int errorCode)
{
    VorlaSDKLog::Verbose(fmt::format("MediationManager : OnInterstitialLoadFailed : {}", errorCode));
    // At most one reload waits: failures at 0 s and 1 s give a single reload at 4 s, not one at 3
    // s and another at 4 s.
    StopRoutine(pendingInterstitialRefetch);
    pendingInterstitialRefetch = StartRoutine(RefetchAfter(refetchPeriodAfterError, false));
}

void MediationManager::OnInterstitialDisplayFailed(int errorCode)
{
    OnInterstitialDisplayFailure(std::to_string(errorCode));
    // Reloads at once; the pause applies to failed loads, not to failed displays.
    RefetchInterstitial();
}

void MediationManager::OnInterstitialHidden()
{
    // The shown ad is used up, so the next one is loaded right away to be ready for a later
    // opportunity.
    RefetchInterstitial();
}

void MediationManager::OnRewardedLoadFailed(int errorCode)
{
    VorlaSDKLog::Verbose(fmt::format("MediationManager : OnRewardedLoadFailed : {}", errorCode));
    // The rewarded format has its own handle, so this leaves a waiting interstitial reload alone.
    StopRoutine(pendingRewardedRefetch);
    pendingRewardedRefetch = StartRoutine(RefetchAfter(refetchPeriodAfterError, true));
}

void MediationManager::OnRewardedDisplayFailed(int errorCode)
{
    OnRewardedDisplayFailure(std::to_string(errorCode));
    RefetchRewarded();
}

// Decides the outcome with OnRewardedReceivedReward, whichever runs first. Reward, then close: the
// flag is set and the end is reported as earned here. Close, then reward 2 s later: the wait is
// open and the reward ends it as earned. Close and no reward for 5 s: the timeout ends it as not
// earned. In each case the next ad is loaded only after the end is reported.
void MediationManager::OnRewardedHidden()
{
    if (rewardedAdSuccessBeforeClose)
    {
        OnRewardedEnd(true);
        RefetchRewarded();
    }
    else
    {
        StartWaitToReceiveReward();
    }
}

void MediationManager::OnRewardedReceivedReward()
{
    // An open wait means that the ad is already closed, so the reward completes it now; otherwise
    // it is remembered for the close.
    if (waitToReceiveReward)
        StopWaitToReceiveReward(true);
    else
        rewardedAdSuccessBeforeClose = true;
}

void MediationManager::StartWaitToReceiveReward()
{
    waitToReceiveReward = true;
    // A timeout left from an earlier close must not cut the new wait short.
    StopRoutine(pendingRewardTimeout);
    pendingRewardTimeout = StartRoutine(RewardTimeout(waitToReceiveRewardDuration));
}

// The one way out of the wait, for a reward and for the timeout alike.
void MediationManager::StopWaitToReceiveReward(bool received)
{
    StopRoutine(pendingRewardTimeout);
    pendingRewardTimeout = {};
    // Cleared before the end is relayed, so a repeated reward cannot end the same wait twice.
    waitToReceiveReward = false;
    OnRewardedEnd(received);
    RefetchRewarded();
}

void MediationManager::WaitToReceiveRewardTimeout()
{
    StopWaitToReceiveReward(false);
}

// Real seconds: a level that holds the time scale at 0 must not hold a reload or a reward back for ever.
Engine::Routine MediationManager::RefetchAfter(float seconds, bool rewarded)
{
    co_yield Engine::RealSeconds(seconds);
    if (rewarded)
    {
        // The wait is over, so the handle is dropped before the load: a failure that follows must
        // not stop this routine through it.
        pendingRewardedRefetch = {};
        RefetchRewarded();
    }
    else
    {
        pendingInterstitialRefetch = {};
        RefetchInterstitial();
    }
}

Engine::Routine MediationManager::RewardTimeout(float seconds)
{
    co_yield Engine::RealSeconds(seconds);
    // Dropped first, because StopWaitToReceiveReward stops whatever this handle names, and that
    // would be the routine now running.
    pendingRewardTimeout = {};
    WaitToReceiveRewardTimeout();
}

} // namespace VorlaInternal
