/*
 * Passes ad requests on to the SDK and turns its outcomes into the manager's callbacks.
 * Interstitial start and end and the rewarded start return through relays installed during
 * Initialize, while the rewarded end callback is given to the SDK with the request. Declined
 * requests are ended here, without a start report.
 */
#include "framework/services/ads/VorlaSdkAdsHandler.h"

#include "framework/core/log/Log.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/facade/VorlaSDK.h"

namespace Maldrek
{

namespace
{
constexpr std::string_view LogTag = "VorlaSdkAdsHandler";
}

// Nothing is left to do here: the manager switches the banner and holds back interstitials itself.
void VorlaSdkAdsHandler::OnSetAdsEnabled(bool) {}

void VorlaSdkAdsHandler::Initialize()
{
    Vorla_Initialize();
    // Set before OnInitialized, because the manager's answer to it reads adsEnabled to choose
    // between showing and hiding the banner and to decide on the interstitial preload.
    AdsManager().adsEnabled = true;
    OnInitialized();
}

void VorlaSdkAdsHandler::Vorla_Initialize()
{
    using VorlaInternal::VorlaAdsManager;
    // A relay that outlives the facade finds it gone and does nothing.
    const Engine::Ref<GameAdsManager> facade(&AdsManager());
    *VorlaAdsManager::onInterstitialEnd = [this, facade]
    {
        // The manager owns this handler, so a live facade also means that the captured handler is
        // still there.
        if (facade)
            Vorla_OnInterstitialPlayed();
    };
    *VorlaAdsManager::onInterstitialStart = [this, facade]
    {
        if (facade)
            Vorla_InterstitialDisplayed();
    };
    *VorlaAdsManager::onRewardedStart = [this, facade]
    {
        if (facade)
            Vorla_RewardedDisplayed();
    };
}

void VorlaSdkAdsHandler::PlayInterstitial()
{
    const bool shown = Vorla::VorlaSDK::NotifyInterstitialOpportunity_Maldrek();
    if (shown)
        return;

    // Declined by the pacing or for want of an ad: the requester goes on without one.
    Log::LogMsg(Log::EMsgType::eWarning, LogTag,
                std::string("Can Launch Interstitial : '") + (shown ? "True" : "False") + "' returned");
    OnInterstitialEnd();
}

void VorlaSdkAdsHandler::PlayRewarded(const std::string& stringId)
{
    if (!Vorla::VorlaSDK::IsRewardedAvailable())
    {
        OnRewardedEnd(false);
        return;
    }
    Vorla::VorlaSDK::ShowRewarded(stringId, OnRewardedEnd);
}

void VorlaSdkAdsHandler::ShowBanner()
{
    Vorla::VorlaSDK::ShowBanner();
}

void VorlaSdkAdsHandler::HideBanner()
{
    Vorla::VorlaSDK::HideBanner();
}

void VorlaSdkAdsHandler::Vorla_OnInterstitialPlayed()
{
    OnInterstitialEnd();
}

void VorlaSdkAdsHandler::Vorla_InterstitialDisplayed()
{
    OnInterstitialStart();
}

void VorlaSdkAdsHandler::Vorla_RewardedDisplayed()
{
    OnRewardedStart();
}

} // namespace Maldrek
