#pragma once

#include "framework/services/ads/GameAdsManager.h"

namespace Maldrek
{

/// The ads facade's back-end over the publisher's SDK: requests go to the SDK's facade, which loads and paces
/// the ads itself, and the SDK's ad notifications come back through the relays it installs in the SDK's ads
/// manager. A request that the SDK declines ends at once.
class VorlaSdkAdsHandler : public GameAdsManager::AdsHandler
{
public:
    using AdsHandler::AdsHandler;

    void OnSetAdsEnabled(bool enabled) override;
    bool IsAvailable() const override { return true; }
    /// Readiness is judged inside the SDK.
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedReady() override { return true; }
    void Initialize() override;
    void PlayInterstitial() override;
    void PlayRewarded(const std::string& stringId) override;
    /// The SDK loads by itself.
    void LoadRewarded() override {}
    void LoadInterstitial() override {}
    void ShowBanner() override;
    void HideBanner() override;

    /// Installs the relays in the SDK's ads manager, in place of whatever they held.
    void Vorla_Initialize();            // NOLINT(readability-identifier-naming)
    void Vorla_OnInterstitialPlayed();  // NOLINT(readability-identifier-naming)
    void Vorla_InterstitialDisplayed(); // NOLINT(readability-identifier-naming)
    void Vorla_RewardedDisplayed();     // NOLINT(readability-identifier-naming)
};

} // namespace Maldrek
