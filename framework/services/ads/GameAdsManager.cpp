/*
 * Carries a play request from the game to a replaceable ad back-end and brings the outcome back to
 * the requester. A request passes the refusal checks, is stored in the members, and is played at
 * once or after a load; the back-end's start and end reports then move the two busy flags and run
 * the stored callback. Those reports may arrive inside the very call that caused them, so state
 * has to be written before the back-end is called. Ended ads and failed loads trigger new loads
 * while forceLoadingAds is set.
 */
#include "framework/services/ads/GameAdsManager.h"

#include "framework/core/delays/FunctionHelper.h"
#include "framework/core/log/Log.h"
#include "framework/services/ads/VorlaSdkAdsHandler.h"

namespace Maldrek
{

using Helper::FunctionHelper;

namespace
{
constexpr std::string_view LogTag = "GameAdsManager";
constexpr std::string_view DefaultHandlerLogTag = "DefaultAdsHandler";

/// How long a failed load waits before it is tried again, in seconds of real time.
constexpr float LoadRetrySeconds = 1;

void LogDefaultCall(std::string_view call)
{
    Log::LogMsg(Log::EMsgType::eMsg, DefaultHandlerLogTag, call);
}

std::string BoolText(bool value)
{
    return value ? "True" : "False";
}
} // namespace

// The back-end

GameAdsManager::AdsHandler::AdsHandler(GameAdsManager& manager)
    : OnInitialized(&manager, &GameAdsManager::Event_OnInitialize)
    , OnBannerLoadSuccess(&manager, &GameAdsManager::Event_OnBannerLoadSuccess)
    , OnBannerLoadFail(&manager, &GameAdsManager::Event_OnBannerLoadFail)
    , OnInterstitialLoadSuccess(&manager, &GameAdsManager::Event_InterstitialLoadSuccess)
    , OnInterstitialLoadFail(&manager, &GameAdsManager::Event_InterstitialLoadFail)
    , OnInterstitialStart(&manager, &GameAdsManager::Event_InterstitialStarted)
    , OnInterstitialEnd(&manager, &GameAdsManager::Event_InterstitialFinished)
    , OnRewardedLoadSuccess(&manager, &GameAdsManager::Event_RewardedLoadSuccess)
    , OnRewardedLoadFail(&manager, &GameAdsManager::Event_RewardedLoadFail)
    , OnRewardedStart(&manager, &GameAdsManager::Event_RewardedStarted)
    , OnRewardedEnd(&manager, &GameAdsManager::Event_RewardedFinished)
    , manager(manager)
{
}

// Leaves OnInitialized uncalled, so Event_OnInitialize, with its banner and preloads, does not run
// for this back-end.
void GameAdsManager::DefaultAdsHandler::Initialize()
{
    LogDefaultCall("Initialize()");
}

void GameAdsManager::DefaultAdsHandler::LoadInterstitial()
{
    LogDefaultCall("LoadInterstitial()");
    OnInterstitialLoadSuccess();
}

void GameAdsManager::DefaultAdsHandler::LoadRewarded()
{
    LogDefaultCall("LoadRewarded()");
    OnRewardedLoadSuccess();
}

void GameAdsManager::DefaultAdsHandler::PlayInterstitial()
{
    LogDefaultCall("PlayInterstitial()");
    // Both reports run before this call returns: requestingAds gives way to isPlayingAds, then the
    // requester's callback runs and both flags drop.
    OnInterstitialStart();
    OnInterstitialEnd();
}

void GameAdsManager::DefaultAdsHandler::PlayRewarded(const std::string&)
{
    LogDefaultCall("PlayRewarded()");
    OnRewardedStart();
    OnRewardedEnd(true);
}

void GameAdsManager::DefaultAdsHandler::ShowBanner()
{
    LogDefaultCall("ShowBanner()");
}

void GameAdsManager::DefaultAdsHandler::HideBanner()
{
    LogDefaultCall("HideBanner()");
}

// Set-up

std::unique_ptr<GameAdsManager::AdsHandler> GameAdsManager::MakeHandler()
{
    return std::make_unique<VorlaSdkAdsHandler>(*this);
}

void GameAdsManager::SingletonAwake()
{
    SingletonBehavior::SingletonAwake();
    adsHandler = MakeHandler();
    if (!adsHandler)
        adsHandler = std::make_unique<DefaultAdsHandler>(*this);
    // The handler must already be in adsHandler here, because a back-end may report itself ready
    // from inside Initialize, and Event_OnInitialize reaches it through that member.
    adsHandler->Initialize();
}

void GameAdsManager::LogError(const std::string& message) const
{
    Log::LogMsg(Log::EMsgType::eError, LogTag, message, &Owner());
}

// Requests

void GameAdsManager::PlayInterstitial(InterstitialCallback callback)
{
    if (!adsEnabled)
    {
        // With ads off the request counts as finished at once. The callback goes through the
        // member because Event_InterstitialFinished takes it from there, and listeners hear an end
        // event without a start.
        interstitialCallback = std::move(callback);
        Event_InterstitialFinished();
        return;
    }
    // Further down adsHandler is used unchecked; this test also catches a null one.
    if (!IsAvailable())
    {
        RefuseInterstitial("Unable to play interstitial [Handler:NotAvailable]", callback);
        return;
    }
    // An accepted request sets requestingAds, and its start report swaps that for isPlayingAds, so
    // a second request is turned away here before it can touch the stored callback.
    if (isPlayingAds || requestingAds)
    {
        RefuseInterstitial("Unable to play interstitial ads [AlreadyDisplayingAds (" + BoolText(isPlayingAds) +
                               ") or RequestingAds(" + BoolText(requestingAds) + ")]",
                           callback);
        return;
    }
    if (!CanPlayInterstitial())
    {
        RefuseInterstitial("Unable to play interstitial ads [!CanPlayInterstitial()]", callback);
        return;
    }

    // Flag and callback are stored before the back-end is called, since it may report start and
    // end inside PlayInterstitial.
    requestingAds = true;
    interstitialCallback = std::move(callback);
    if (adsHandler->IsInterstitialReady())
    {
        adsHandler->PlayInterstitial();
        return;
    }
    // Set before the load: a back-end that reports success at once would otherwise find the flag
    // down in Event_InterstitialLoadSuccess, and the ad would not be played.
    loadAndRequestAd = true;
    adsHandler->LoadInterstitial();
}

// Does not consult adsEnabled: rewarded ads stay on offer while interstitials and the banner are
// switched off. The refusals come before anything is moved, so the callback and data they use are
// still whole.
void GameAdsManager::PlayRewarded(RewardedCallback callback, const std::string& stringId, std::any rewardedData)
{
    if (!IsAvailable())
    {
        RefuseRewarded("Unable to play rewarded ads [NotAvailable]", callback, rewardedData);
        return;
    }
    if (isPlayingAds || requestingAds)
    {
        RefuseRewarded("Unable to play rewarded ads [AlreadyDisplayingAds]", callback, rewardedData);
        return;
    }
    if (callback.Empty())
        Log::LogMsg(Log::EMsgType::eWarning, LogTag, "Play rewarded without any callback", &Owner());
    if (!CanPlayRewarded())
    {
        RefuseRewarded("Unable to play rewarded ads [!CanPlayRewarded()]", callback, rewardedData);
        return;
    }

    requestingAds = true;
    cachedRewarededData = std::move(rewardedData);
    rewardedId = stringId;
    rewardedCallback = std::move(callback);
    if (adsHandler->IsRewardedReady())
    {
        adsHandler->PlayRewarded(rewardedId);
        return;
    }
    loadAndRequestAd = true;
    adsHandler->LoadRewarded();
}

// Answers the requester directly, before its play call returns, and leaves the flags, the stored
// callback and the end event alone.
void GameAdsManager::RefuseInterstitial(const std::string& reason, const InterstitialCallback& callback)
{
    LogError(reason);
    callback();
}

void GameAdsManager::RefuseRewarded(const std::string& reason, const RewardedCallback& callback,
                                    const std::any& rewardedData)
{
    LogError(reason);
    callback(false, rewardedData);
}

// State and loads

void GameAdsManager::SetAdsEnabled(bool enabled)
{
    if (enabled == adsEnabled)
        return;
    adsEnabled = enabled;
    // ManageBanner reads adsEnabled, so the new value has to be in place first.
    ManageBanner();
    if (adsHandler)
        adsHandler->OnSetAdsEnabled(enabled);
}

bool GameAdsManager::IsAvailable() const
{
    return adsHandler && adsHandler->IsAvailable();
}

bool GameAdsManager::IsInterstitialReady() const
{
    return adsHandler && adsHandler->IsInterstitialReady();
}

bool GameAdsManager::IsRewardedReady() const
{
    return adsHandler && adsHandler->IsRewardedReady();
}

void GameAdsManager::LoadInterstitial()
{
    if (adsEnabled && adsHandler)
        adsHandler->LoadInterstitial();
}

void GameAdsManager::LoadRewarded()
{
    if (adsHandler)
        adsHandler->LoadRewarded();
}

void GameAdsManager::LoadAds()
{
    LoadInterstitial();
    LoadRewarded();
}

void GameAdsManager::ManageBanner()
{
    if (!adsHandler)
        return;
    if (adsEnabled)
    {
        adsHandler->ShowBanner();
    }
    else
    {
        adsHandler->HideBanner();
    }
}

// The back-end's reports

void GameAdsManager::Event_OnInitialize()
{
    ManageBanner();
    if (forceLoadingAds)
        LoadAds();
}

void GameAdsManager::Event_OnBannerLoadSuccess()
{
    // Ads may have been switched off while the banner was loading.
    if (adsEnabled)
        adsHandler->ShowBanner();
}

void GameAdsManager::Event_OnBannerLoadFail()
{
    Log::LogMsg(Log::EMsgType::eError, LogTag, "Unable to load the banner");
}

void GameAdsManager::Event_InterstitialLoadSuccess()
{
    // A preload also ends here and must stay silent; a load goes on to play when a request waits
    // for it.
    if (!loadAndRequestAd)
        return;
    // Lowered before playing. A back-end that runs start and end inside PlayInterstitial reaches
    // LoadAds through Event_InterstitialFinished, and if it also reports that load at once, a flag
    // still up would start another ad, and so on without end.
    loadAndRequestAd = false;
    adsHandler->PlayInterstitial();
}

void GameAdsManager::Event_RewardedLoadSuccess()
{
    if (!loadAndRequestAd)
        return;
    loadAndRequestAd = false;
    adsHandler->PlayRewarded(rewardedId);
}

void GameAdsManager::Event_InterstitialLoadFail()
{
    // A pending request stays pending through the retries.
    if (!forceLoadingAds)
        return;
    // Each failure schedules one new try after LoadRetrySeconds, with no limit: three failures in
    // a row mean three waits of one second.
    StartRoutine(
        FunctionHelper::WaitForRealtimeAndExecute(LoadRetrySeconds, [this] { adsHandler->LoadInterstitial(); }));
}

void GameAdsManager::Event_RewardedLoadFail()
{
    if (!forceLoadingAds)
        return;
    StartRoutine(FunctionHelper::WaitForRealtimeAndExecute(LoadRetrySeconds, [this] { adsHandler->LoadRewarded(); }));
}

void GameAdsManager::Event_InterstitialStarted()
{
    requestingAds = false;
    isPlayingAds = true;
    (*OnInterstitialStart)();
}

void GameAdsManager::Event_RewardedStarted()
{
    requestingAds = false;
    isPlayingAds = true;
    (*OnRewardedStart)();
}

void GameAdsManager::Event_InterstitialFinished()
{
    // The requester hears first, while the flags still say busy: asking for another ad from its callback is
    // refused.
    const InterstitialCallback callback = interstitialCallback;
    callback();
    (*OnInterstitialEnd)();

    interstitialCallback.Clear();
    isPlayingAds = false;
    requestingAds = false;
    if (forceLoadingAds)
        LoadAds();
}

void GameAdsManager::Event_RewardedFinished(bool isValid)
{
    const RewardedCallback callback = rewardedCallback;
    // The data must go out before the reset below empties it; the end event carries the result
    // alone.
    callback(isValid, cachedRewarededData);
    (*OnRewardedEnd)(isValid);

    rewardedCallback.Clear();
    cachedRewarededData.reset();
    isPlayingAds = false;
    requestingAds = false;
    if (forceLoadingAds)
        LoadAds();
}

} // namespace Maldrek
