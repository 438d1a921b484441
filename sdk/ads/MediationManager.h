#pragma once

#include "engine/core/PerRun.h"
#include "sdk/ads/AdsManagerBase.h"

#include <string>

namespace Partners
{
class AdMediationSdk;
struct AdInfo;
} // namespace Partners

namespace VorlaInternal
{

/// The ads back-end of a device: an adapter over the ad mediation service. It initialises the service, passes
/// the player's consent, loads each format and reloads after failures, turns the service's callbacks into the
/// base's relays, and decides whether a closed rewarded ad earned its reward (the reward may be told before or
/// after the close). The service may call back on a thread of its own: everything it says reaches this
/// component on the main thread, through the main-thread queue.
class MediationManager : public AdsManagerBase
{
public:
    static void Describe(auto&) {}

    static constexpr float refetchPeriodAfterError = 3;     ///< Real seconds before a failed load is tried again.
    static constexpr float waitToReceiveRewardDuration = 5; ///< Real seconds that a closed ad waits for its reward.
    /// The mediation service's key: the SDK settings' `mediationSdkKey`. Never logged.
    static std::string mediationSdkKey(); // NOLINT(readability-identifier-naming)

    bool BannerAvailable() override;
    bool InterstitialAvailable() override;
    bool RewardedAvailable() override;
    void InitializeAdsManager() override;
    void UpdatePrivacySettings() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void ShowMediationTestSuite() override;

    /// The service is ready: consent, callbacks, first loads.
    void OnSdkInitializedEvent();

    void FetchBanner();
    void FetchInterstitial();
    void FetchRewarded();
    void RefetchInterstitial();
    void RefetchRewarded();

    bool bannerExist = false;
    bool rewardedAdSuccessBeforeClose = false;
    bool waitToReceiveReward = false;

private:
    void RegisterCallbacks();
    static Vorla::EventProperties AdProperties(const Partners::AdInfo& info);
    /// Runs a call of the service's thread on this component in the main thread's next step, unless it is gone.
    template <typename F>
    static void OnMainThread(Engine::Ref<MediationManager> self, F call);

    // What the service's callbacks do, on the main thread.
    void OnInterstitialLoadFailed(int errorCode);
    void OnInterstitialDisplayFailed(int errorCode);
    void OnInterstitialHidden();
    void OnRewardedLoadFailed(int errorCode);
    void OnRewardedDisplayFailed(int errorCode);
    void OnRewardedHidden();
    void OnRewardedReceivedReward();

    void StartWaitToReceiveReward();
    void StopWaitToReceiveReward(bool received);
    void WaitToReceiveRewardTimeout();

    Engine::Routine RefetchAfter(float seconds, bool rewarded);
    Engine::Routine RewardTimeout(float seconds);

    Partners::AdMediationSdk& Sdk() const;

    Engine::RoutineHandle pendingInterstitialRefetch;
    Engine::RoutineHandle pendingRewardedRefetch;
    Engine::RoutineHandle pendingRewardTimeout;
};

} // namespace VorlaInternal
