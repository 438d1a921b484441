/*
 * Gives ad back-ends harmless defaults to override and a set of static relays that report ad
 * events to `VorlaAdsManager`. Relays take one of two paths: `Direct` calls the manager at once,
 * and `Queue` goes through `MainThreadQueue`. Both look the manager up when the call is delivered,
 * and do nothing when there is none. The two paths do not keep a common order: a direct call
 * overtakes events that are still queued.
 */
#include "sdk/ads/AdsManagerBase.h"

#include "sdk/ads/MainThreadQueue.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/prefs/VorlaSDKLog.h"

namespace VorlaInternal
{

namespace
{
/// Hands a call to the ads manager to the main thread; it is dropped when there is no manager by then.
template <typename F>
void Queue(F call)
{
    MainThreadQueue::executeInUpdate(
        [call = std::move(call)]
        {
            // Looked up when the action runs, not when it is queued, because the manager may have
            // been created or destroyed in between.
            if (VorlaAdsManager* manager = VorlaAdsManager::Instance())
                call(*manager);
        });
}

// Runs the call before returning, on the calling thread; with no queue in between, it must be used
// from the main thread only.
template <typename F>
void Direct(F call)
{
    if (VorlaAdsManager* manager = VorlaAdsManager::Instance())
        call(*manager);
}
} // namespace

// The availability defaults are false, so a back-end that does not override them reports no ad to
// show.
bool AdsManagerBase::BannerAvailable()
{
    return false;
}

bool AdsManagerBase::InterstitialAvailable()
{
    return false;
}

bool AdsManagerBase::RewardedAvailable()
{
    return false;
}

// From here on the defaults only log. Seeing one of these lines means that the call reached the
// base version, not an adapter's own.
void AdsManagerBase::InitializeAdsManager()
{
    VorlaSDKLog::Verbose("AdsManagerBase : InitializeAdsManager");
}

void AdsManagerBase::UpdatePrivacySettings()
{
    VorlaSDKLog::Verbose("AdsManagerBase : UpdatePrivacySettings");
}

void AdsManagerBase::ShowBanner()
{
    VorlaSDKLog::Verbose("AdsManagerBase : ShowBanner");
}

void AdsManagerBase::HideBanner()
{
    VorlaSDKLog::Verbose("AdsManagerBase : HideBanner");
}

void AdsManagerBase::ShowInterstitial()
{
    VorlaSDKLog::Verbose("AdsManagerBase : ShowInterstitial");
}

void AdsManagerBase::ShowRewarded()
{
    VorlaSDKLog::Verbose("AdsManagerBase : ShowRewarded");
}

void AdsManagerBase::ShowMediationTestSuite()
{
    VorlaSDKLog::Verbose("AdsManagerBase : ShowMediationTestSuite");
}

// Requests and banner creation are reported directly, so the manager has handled them by the time
// the relay returns.
void AdsManagerBase::OnBannerRequest()
{
    Direct([](VorlaAdsManager& manager) { manager.NotifyBannerRequest(); });
}

void AdsManagerBase::OnBannerCreated()
{
    Direct([](VorlaAdsManager& manager) { manager.NotifyBannerCreated(); });
}

void AdsManagerBase::OnInterstitialRequest()
{
    Direct([](VorlaAdsManager& manager) { manager.NotifyInterstitialRequest(); });
}

void AdsManagerBase::OnRewardedRequest()
{
    Direct([](VorlaAdsManager& manager) { manager.NotifyRewardedRequest(); });
}

// Taken by value and moved into the queued action, which outlives this call; a captured reference
// would dangle by the time the action runs.
void AdsManagerBase::OnBannerStart(Vorla::EventProperties properties)
{
    Queue([properties = std::move(properties)](VorlaAdsManager& manager) { manager.NotifyBannerStart(properties); });
}

void AdsManagerBase::OnBannerLoadingFailure(std::string error)
{
    Queue([error = std::move(error)](VorlaAdsManager& manager) { manager.NotifyBannerLoadingFailure(error); });
}

void AdsManagerBase::OnBannerClick()
{
    Queue([](VorlaAdsManager& manager) { manager.NotifyBannerClick(); });
}

void AdsManagerBase::OnInterstitialLoaded()
{
    Queue([](VorlaAdsManager& manager) { manager.NotifyInterstitialLoaded(); });
}

void AdsManagerBase::OnInterstitialLoadingFailure(std::string error)
{
    Queue([error = std::move(error)](VorlaAdsManager& manager) { manager.NotifyInterstitialLoadingFailure(error); });
}

void AdsManagerBase::OnInterstitialDisplayFailure(std::string error)
{
    Queue([error = std::move(error)](VorlaAdsManager& manager) { manager.NotifyInterstitialDisplayFailure(error); });
}

void AdsManagerBase::OnInterstitialStart(Vorla::EventProperties properties)
{
    Queue([properties = std::move(properties)](VorlaAdsManager& manager)
          { manager.NotifyInterstitialStart(properties); });
}

void AdsManagerBase::OnInterstitialEnd()
{
    Queue([](VorlaAdsManager& manager) { manager.NotifyInterstitialEnd(); });
}

void AdsManagerBase::OnInterstitialClick()
{
    Queue([](VorlaAdsManager& manager) { manager.NotifyInterstitialClick(); });
}

// The value is captured per call, not read at delivery. If true and then false are reported within
// one frame, the manager gets both in that order and ends with false.
void AdsManagerBase::OnRewardedAvailable(bool available)
{
    Queue([available](VorlaAdsManager& manager) { manager.NotifyRewardedAvailable(available); });
}

void AdsManagerBase::OnRewardedLoaded()
{
    Queue([](VorlaAdsManager& manager) { manager.NotifyRewardedLoaded(); });
}

void AdsManagerBase::OnRewardedLoadingFailure(std::string error)
{
    Queue([error = std::move(error)](VorlaAdsManager& manager) { manager.NotifyRewardedLoadingFailure(error); });
}

void AdsManagerBase::OnRewardedDisplayFailure(std::string error)
{
    Queue([error = std::move(error)](VorlaAdsManager& manager) { manager.NotifyRewardedDisplayFailure(error); });
}

void AdsManagerBase::OnRewardedStart(Vorla::EventProperties properties)
{
    Queue([properties = std::move(properties)](VorlaAdsManager& manager) { manager.NotifyRewardedStart(properties); });
}

// `success` travels with the event, so the manager learns the outcome and the end in a single
// notification.
void AdsManagerBase::OnRewardedEnd(bool success)
{
    Queue([success](VorlaAdsManager& manager) { manager.NotifyRewardedEnd(success); });
}

void AdsManagerBase::OnRewardedClick()
{
    Queue([](VorlaAdsManager& manager) { manager.NotifyRewardedClick(); });
}

} // namespace VorlaInternal
