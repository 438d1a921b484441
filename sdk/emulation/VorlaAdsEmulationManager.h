#pragma once

#include "engine/core/Ref.h"
#include "sdk/ads/AdsManagerBase.h"

namespace VorlaInternal
{

class VorlaEmulatedBanner;
class VorlaEmulatedInterstitial;
class VorlaEmulatedRewarded;

/// The ads back-end of an emulated run: the SDK draws its own banner, interstitial and rewarded views on the
/// emulation overlay, loads each a few seconds after the last one closed, and reports them as the mediation
/// adapter would.
class VorlaAdsEmulationManager : public AdsManagerBase
{
public:
    static void Describe(auto&) {}

    /// Whole seconds before the next interstitial or rewarded load: 3 or 4, drawn each time.
    static float interstitialFetchTime(); // NOLINT(readability-identifier-naming)
    static float rewardedFetchTime();     // NOLINT(readability-identifier-naming)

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

    // The live views; none until the back-end starts, or without an overlay.
    Engine::Ref<VorlaEmulatedBanner> banner;
    Engine::Ref<VorlaEmulatedInterstitial> interstitial;
    Engine::Ref<VorlaEmulatedRewarded> rewarded;

private:
    void FetchBanner();
    void RefetchInterstitial();
    void RefetchRewarded();
    void FetchInterstitial();
    void FetchRewarded();

    void OnBannerLoaded();
    void OnInterstitialViewLoaded();
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnRewardedViewLoaded();
    void OnRewardedOpened();
    void OnRewardedClosed(bool success);

    /// Calls the method after `seconds` of game time.
    Engine::Routine CallAfter(float seconds, void (VorlaAdsEmulationManager::*method)());
};

} // namespace VorlaInternal
