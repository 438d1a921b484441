/*
 * Takes the emulated views through a cycle of timed fetch, load, show and close, and turns their
 * callbacks into the base class's ad reports. `InitializeAdsManager` has to run first, since it
 * creates the views, subscribes to them and starts the first timers. Closing an interstitial or
 * rewarded view starts the timer for its next load, while the banner is fetched once per
 * initialization.
 */
#include "sdk/emulation/VorlaAdsEmulationManager.h"

#include "engine/core/Random.h"
#include "sdk/emulation/EmulationSettings.h"
#include "sdk/emulation/VorlaAdsEmulation.h"
#include "sdk/emulation/VorlaEmulatedElement.h"
#include "sdk/prefs/VorlaSDKLog.h"

namespace VorlaInternal
{

namespace
{
constexpr float FirstBannerSeconds = 3;
constexpr int ShortestFetchSeconds = 3;
constexpr int LongestFetchSeconds = 4;

float DrawFetchSeconds()
{
    // The range leaves out its upper bound, so 5 is passed to draw 3 or 4.
    return static_cast<float>(Engine::Random::Range(ShortestFetchSeconds, LongestFetchSeconds + 1));
}
} // namespace

float VorlaAdsEmulationManager::interstitialFetchTime()
{
    return DrawFetchSeconds();
}

float VorlaAdsEmulationManager::rewardedFetchTime()
{
    return DrawFetchSeconds();
}

bool VorlaAdsEmulationManager::BannerAvailable()
{
    return banner && banner->IsReady();
}

bool VorlaAdsEmulationManager::InterstitialAvailable()
{
    // The view stays ready from its load until it closes, so this is also true while the ad is on
    // screen.
    return interstitial && interstitial->IsReady();
}

bool VorlaAdsEmulationManager::RewardedAvailable()
{
    return rewarded && rewarded->IsReady();
}

void VorlaAdsEmulationManager::InitializeAdsManager()
{
    AdsManagerBase::InitializeAdsManager();
    VorlaSDKLog::Verbose("VorlaAdsEmulationManager : InitializeAdsManager");

    VorlaAdsEmulation* overlay = VorlaAdsEmulation::Instance();
    // Returning here leaves the views null and starts no timers, so nothing becomes available and
    // the show calls reach only the base class.
    if (!overlay)
    {
        VorlaSDKLog::LogWarning("VorlaAdsEmulationManager : InitializeAdsManager : No emulation overlay, so no ads");
        return;
    }
    banner = overlay->CreateEmulatedBanner();
    interstitial = overlay->CreateEmulatedInterstitial();
    rewarded = overlay->CreateEmulatedReawarded();

    if (banner)
        banner->OnLoaded.Add(this, &VorlaAdsEmulationManager::OnBannerLoaded);
    if (interstitial)
    {
        interstitial->OnLoaded.Add(this, &VorlaAdsEmulationManager::OnInterstitialViewLoaded);
        interstitial->OnOpened.Add(this, &VorlaAdsEmulationManager::OnInterstitialOpened);
        interstitial->OnClosed.Add(this, &VorlaAdsEmulationManager::OnInterstitialClosed);
    }
    if (rewarded)
    {
        rewarded->OnLoaded.Add(this, &VorlaAdsEmulationManager::OnRewardedViewLoaded);
        rewarded->OnOpened.Add(this, &VorlaAdsEmulationManager::OnRewardedOpened);
        // This callback is used instead of `OnClosed` because it carries whether the reward was
        // earned.
        rewarded->OnClosedSuccess.Add(this, &VorlaAdsEmulationManager::OnRewardedClosed);
    }

    StartRoutine(CallAfter(FirstBannerSeconds, &VorlaAdsEmulationManager::FetchBanner));
    RefetchInterstitial();
    RefetchRewarded();
}

Engine::Routine VorlaAdsEmulationManager::CallAfter(float seconds, void (VorlaAdsEmulationManager::*method)())
{
    co_yield Engine::Seconds(seconds);
    (this->*method)();
}

void VorlaAdsEmulationManager::UpdatePrivacySettings()
{
    VorlaSDKLog::Verbose("VorlaAdsEmulationManager : UpdatePrivacySettings");
}

void VorlaAdsEmulationManager::ShowMediationTestSuite()
{
    VorlaSDKLog::Verbose("VorlaAdsEmulationManager : ShowMediationTestSuite : The test suite only works in a build");
}

// Showing

void VorlaAdsEmulationManager::ShowBanner()
{
    AdsManagerBase::ShowBanner();
    if (banner)
        banner->Show();
}

void VorlaAdsEmulationManager::HideBanner()
{
    AdsManagerBase::HideBanner();
    if (banner)
        banner->Close();
}

void VorlaAdsEmulationManager::ShowInterstitial()
{
    AdsManagerBase::ShowInterstitial();
    // When ads are skipped, the view opens and closes inside `Show`, so the start and end reports
    // and the next fetch timer all happen before this returns.
    if (interstitial)
        interstitial->Show();
}

void VorlaAdsEmulationManager::ShowRewarded()
{
    AdsManagerBase::ShowRewarded();
    if (rewarded)
        rewarded->Show();
}

// Loading

void VorlaAdsEmulationManager::FetchBanner()
{
    // The switch is read when the timer fires, not when it is started. Interstitial and rewarded
    // fetches don't check it, as those views still load and then close on opening.
    if (SkipAdsInEditor() || !banner)
        return;
    banner->Load();
    OnBannerRequest();
    OnBannerCreated();
}

void VorlaAdsEmulationManager::RefetchInterstitial()
{
    StartRoutine(CallAfter(interstitialFetchTime(), &VorlaAdsEmulationManager::FetchInterstitial));
}

void VorlaAdsEmulationManager::RefetchRewarded()
{
    StartRoutine(CallAfter(rewardedFetchTime(), &VorlaAdsEmulationManager::FetchRewarded));
}

void VorlaAdsEmulationManager::FetchInterstitial()
{
    // The request is reported before the load because `Load` fires `OnLoaded` before it returns.
    OnInterstitialRequest();
    if (interstitial)
        interstitial->Load();
}

void VorlaAdsEmulationManager::FetchRewarded()
{
    OnRewardedRequest();
    if (rewarded)
        rewarded->Load();
}

// What the views tell

void VorlaAdsEmulationManager::OnBannerLoaded()
{
    OnBannerStart({});
}

void VorlaAdsEmulationManager::OnInterstitialViewLoaded()
{
    OnInterstitialLoaded();
}

void VorlaAdsEmulationManager::OnInterstitialOpened()
{
    OnInterstitialStart({});
}

void VorlaAdsEmulationManager::OnInterstitialClosed()
{
    OnInterstitialEnd();
    // The view clears its ready flag only after this callback returns. The timer puts the next
    // load after that; loading right here would be undone by the rest of the close.
    RefetchInterstitial();
}

void VorlaAdsEmulationManager::OnRewardedViewLoaded()
{
    OnRewardedLoaded();
    OnRewardedAvailable(true);
}

void VorlaAdsEmulationManager::OnRewardedOpened()
{
    OnRewardedStart({});
    // Availability is withdrawn at opening, and announced again when the next load finishes.
    OnRewardedAvailable(false);
}

void VorlaAdsEmulationManager::OnRewardedClosed(bool success)
{
    OnRewardedEnd(success);
    // The next ad is fetched whether or not the reward was earned.
    RefetchRewarded();
}

} // namespace VorlaInternal
