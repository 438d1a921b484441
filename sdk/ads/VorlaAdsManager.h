#pragma once

#include "engine/core/Callback.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "sdk/ads/AdsManagerBase.h"
#include "sdk/analytics/EventProperty.h"

#include <chrono>
#include <functional>
#include <string>

namespace VorlaInternal
{

/// The SDK's single point for advertising. It owns the ad back-end, paces interstitials by a minimum delay of
/// wall-clock time (with the "interstitial_ideal" and "interstitial_potential" events for analysis), runs the
/// rewarded flow and keeps its availability, shows and hides the banner (also before the back-end exists), and
/// reports every step of every ad as an analytics event with the persistent ad counters. The SDK root makes it;
/// the privacy manager initialises it once consent is settled. Everything here runs on the main thread.
class VorlaAdsManager : public Engine::Component
{
public:
    using Clock = std::chrono::system_clock;

    static void Describe(auto& fields) { fields("autoShowBannerAtStart", &VorlaAdsManager::autoShowBannerAtStart); }

    static VorlaAdsManager* Instance();

    /// Called when an interstitial opens, when it closes (or fails to show), and when a rewarded ad opens: the
    /// framework's ads back-end sets them.
    static inline Engine::PerRun<std::function<void()>> onInterstitialStart;
    static inline Engine::PerRun<std::function<void()>> onInterstitialEnd;
    static inline Engine::PerRun<std::function<void()>> onRewardedStart;

    void Initialize();
    void InitializeAdsManagers();
    void UpdatePrivacySettings();

    void ShowBanner();
    void HideBanner();

    /// The pacing decision; true when an interstitial is shown.
    bool NotifyInterstitialOpportunity_Maldrek(); // NOLINT(readability-identifier-naming)
    void NotifyInterstitialOpportunity();
    void ShowInterstitial();

    /// Shows a rewarded ad when one is ready; `onRewardedEnd` is called once with whether it was earned.
    void ShowRewarded(const std::string& id, const Engine::Callback<bool>& onRewardedEnd);
    void NotifyRewardedOpportunityStart(const std::string& id);
    void NotifyRewardedOpportunityEnd(const std::string& id);
    void ShowMediationTestSuite();

    bool isInterstitialAvailable() const; // NOLINT(readability-identifier-naming)
    bool IsRewardedAvailable() const { return isRewardedAvailable; }
    AdsManagerBase* Backend() const { return adsManager.Get(); }
    /// Puts another back-end (the emulation of the sample scene) in place of the mediation adapter that
    /// `Initialize` would make; call it before `Initialize`.
    void UseBackend(AdsManagerBase& backend) { adsManager = backend; }

    // What the back-end's relays report.
    void NotifyBannerRequest();
    void NotifyBannerCreated();
    void NotifyBannerStart(const Vorla::EventProperties& properties);
    void NotifyBannerLoadingFailure(const std::string& error);
    void NotifyBannerClick();
    void NotifyInterstitialRequest();
    void NotifyInterstitialLoaded();
    void NotifyInterstitialLoadingFailure(const std::string& error);
    void NotifyInterstitialDisplayFailure(const std::string& error);
    void NotifyInterstitialStart(const Vorla::EventProperties& properties);
    void NotifyInterstitialEnd();
    void NotifyInterstitialClick();
    void NotifyRewardedRequest();
    void NotifyRewardedLoaded();
    void NotifyRewardedLoadingFailure(const std::string& error);
    void NotifyRewardedDisplayFailure(const std::string& error);
    void NotifyRewardedStart(const Vorla::EventProperties& properties);
    void NotifyRewardedEnd(bool success);
    void NotifyRewardedClick();
    void NotifyRewardedAvailable(bool available);

    /// Listeners of changes of rewarded availability.
    Engine::Callback<bool> onRewardedAvailable;

    bool autoShowBannerAtStart = true; ///< The banner is wanted: set by show, cleared by hide.

private:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

    static Clock::time_point Now();
    static float SecondsSince(Clock::time_point then);
    static std::string NetworkName();

    Engine::Ref<AdsManagerBase> adsManager;
    bool isBannerFailed = false;
    bool isInterstitialFailed = false;
    Clock::time_point lastInterstitialTime;
    Clock::time_point lastIdealInterstitialTime;
    Clock::time_point lastPotentialInterstitialTime;
    Clock::time_point lastInterstitialRequestTime;
    bool isRewardedFailed = false;
    Clock::time_point lastRewardedRequestTime;
    Engine::Callback<bool> currentRewardedAction;
    bool isRewardedAvailable = false;
};

} // namespace VorlaInternal
