#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics/EventProperty.h"

#include <string>

namespace VorlaInternal
{

/// The ads manager's replaceable back-end: the mediation adapter on a device, the emulation in the sample scene.
/// Its relays (On + the event) pass what happens to an ad on to the ads manager. The queued ones may be called
/// from any thread and reach the manager in the main-thread queue's next step; the direct ones are called on
/// the main thread.
class AdsManagerBase : public Engine::Component
{
public:
    static void Describe(auto&) {}

    virtual bool BannerAvailable();
    virtual bool InterstitialAvailable();
    virtual bool RewardedAvailable();
    virtual void InitializeAdsManager();
    virtual void UpdatePrivacySettings();
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void ShowInterstitial();
    virtual void ShowRewarded();
    virtual void ShowMediationTestSuite();

    // Direct.
    static void OnBannerRequest();
    static void OnBannerCreated();
    static void OnInterstitialRequest();
    static void OnRewardedRequest();

    // Queued.
    static void OnBannerStart(Vorla::EventProperties properties);
    static void OnBannerLoadingFailure(std::string error);
    static void OnBannerClick();
    static void OnInterstitialLoaded();
    static void OnInterstitialLoadingFailure(std::string error);
    static void OnInterstitialDisplayFailure(std::string error);
    static void OnInterstitialStart(Vorla::EventProperties properties);
    static void OnInterstitialEnd();
    static void OnInterstitialClick();
    static void OnRewardedAvailable(bool available);
    static void OnRewardedLoaded();
    static void OnRewardedLoadingFailure(std::string error);
    static void OnRewardedDisplayFailure(std::string error);
    static void OnRewardedStart(Vorla::EventProperties properties);
    static void OnRewardedEnd(bool success);
    static void OnRewardedClick();
};

} // namespace VorlaInternal
