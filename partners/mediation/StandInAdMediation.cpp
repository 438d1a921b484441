#include "partners/mediation/StandInAdMediation.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "partners/mediation/HouseAdView.h"
#include "partners/threading/CallbackThread.h"

namespace Partners
{

StandInAdMediation::StandInAdMediation(CallbackThread& thread, MediationScript script)
    : thread(thread)
    , script(std::move(script))
{
}

StandInAdMediation::~StandInAdMediation() = default;

void StandInAdMediation::SetSdkInitializedCallback(std::function<void()> callback)
{
    const std::lock_guard lock(mutex);
    initializedCallback = std::move(callback);
}

void StandInAdMediation::SetSdkKey(const std::string& key)
{
    sdkKey = key;
}

void StandInAdMediation::Initialize()
{
    if (!script.initializes)
        return;

    thread.Post(
        [this]
        {
            std::function<void()> callback;
            {
                const std::lock_guard lock(mutex);
                initialized = true;
                callback = initializedCallback;
            }
            if (callback)
                callback();
        });
}

bool StandInAdMediation::IsInitialized() const
{
    const std::lock_guard lock(mutex);
    return initialized;
}

void StandInAdMediation::SetHasUserConsent(bool consent)
{
    const std::lock_guard lock(mutex);
    userConsent = consent;
}

void StandInAdMediation::SetIsAgeRestrictedUser(bool restricted)
{
    const std::lock_guard lock(mutex);
    ageRestricted = restricted;
}

void StandInAdMediation::SetDoNotSell(bool value)
{
    const std::lock_guard lock(mutex);
    doNotSell = value;
}

bool StandInAdMediation::HasUserConsent() const
{
    const std::lock_guard lock(mutex);
    return userConsent;
}

bool StandInAdMediation::IsAgeRestrictedUser() const
{
    const std::lock_guard lock(mutex);
    return ageRestricted;
}

bool StandInAdMediation::DoNotSell() const
{
    const std::lock_guard lock(mutex);
    return doNotSell;
}

void StandInAdMediation::SetBannerCallbacks(BannerCallbacks callbacks)
{
    const std::lock_guard lock(mutex);
    bannerCallbacks = std::move(callbacks);
}

void StandInAdMediation::SetInterstitialCallbacks(InterstitialCallbacks callbacks)
{
    const std::lock_guard lock(mutex);
    interstitialCallbacks = std::move(callbacks);
}

void StandInAdMediation::SetRewardedCallbacks(RewardedCallbacks callbacks)
{
    const std::lock_guard lock(mutex);
    rewardedCallbacks = std::move(callbacks);
}

bool StandInAdMediation::TakeFailure(int& failures)
{
    if (failures == 0)
        return false;
    if (failures > 0)
        --failures;
    return true;
}

void StandInAdMediation::CreateBanner(const std::string& adUnit, BannerPosition)
{
    bool fails = false;
    {
        const std::lock_guard lock(mutex);
        bannerUnit = adUnit;
        ++loadRequests[adUnit];
        fails = TakeFailure(script.bannerFailures);
    }
    thread.Post(
        [this, adUnit, fails]
        {
            BannerCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                callbacks = bannerCallbacks;
            }
            if (fails && callbacks.loadFailed)
                callbacks.loadFailed(adUnit, noFillError);
            else if (!fails && callbacks.loaded)
                callbacks.loaded(adUnit, GetAdInfo(adUnit));
        });
}

void StandInAdMediation::SetBannerBackgroundColor(const std::string&, Engine::Color) {}

void StandInAdMediation::ShowBanner(const std::string& adUnit)
{
    {
        const std::lock_guard lock(mutex);
        if (bannerShown || adUnit != bannerUnit)
            return;
        bannerShown = true;
    }
    const auto banner = Engine::Assets::Load<Engine::Template>(bannerTemplatePath);
    if (!banner || !banner->Root())
        return;
    Engine::SceneObject& view = Engine::Instantiate(*banner->Root());
    Engine::Scenes::DontDestroyOnLoad(view);
    if (auto* houseAd = view.GetComponent<HouseAdView>())
        houseAd->Attach(this, adUnit);
}

void StandInAdMediation::HideBanner(const std::string& adUnit)
{
    {
        const std::lock_guard lock(mutex);
        if (!bannerShown || adUnit != bannerUnit)
            return;
        bannerShown = false;
    }
    for (HouseAdView* view : Engine::Scenes::FindObjectsOfType<HouseAdView>(true))
        if (view->format == HouseAdView::EFormat::eBanner)
            Engine::Destroy(view->Owner());
}

bool StandInAdMediation::IsBannerShown() const
{
    const std::lock_guard lock(mutex);
    return bannerShown;
}

void StandInAdMediation::LoadInterstitial(const std::string& adUnit)
{
    bool fails = false;
    {
        const std::lock_guard lock(mutex);
        ++loadRequests[adUnit];
        fails = TakeFailure(script.interstitialFailures);
    }
    thread.Post(
        [this, adUnit, fails]
        {
            InterstitialCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                ready[adUnit] = !fails;
                callbacks = interstitialCallbacks;
            }
            if (fails && callbacks.loadFailed)
                callbacks.loadFailed(adUnit, noFillError);
            else if (!fails && callbacks.loaded)
                callbacks.loaded(adUnit, GetAdInfo(adUnit));
        });
}

bool StandInAdMediation::IsInterstitialReady(const std::string& adUnit) const
{
    const std::lock_guard lock(mutex);
    const auto found = ready.find(adUnit);
    return found != ready.end() && found->second && !adShowing;
}

void StandInAdMediation::ShowInterstitial(const std::string& adUnit)
{
    bool fails = false;
    {
        const std::lock_guard lock(mutex);
        fails = !ready[adUnit] || adShowing || script.interstitialDisplayFails;
        ready[adUnit] = false;
        if (!fails)
            adShowing = true;
    }
    if (fails)
    {
        PostDisplayFailure(adUnit, false);
        return;
    }

    if (!OpenHouseAd(adUnit, false))
    {
        PostDisplayFailure(adUnit, false);
        return;
    }
    thread.Post(
        [this, adUnit]
        {
            InterstitialCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                callbacks = interstitialCallbacks;
            }
            if (callbacks.displayed)
                callbacks.displayed(adUnit, GetAdInfo(adUnit));
        });
}

void StandInAdMediation::LoadRewarded(const std::string& adUnit)
{
    bool fails = false;
    {
        const std::lock_guard lock(mutex);
        ++loadRequests[adUnit];
        fails = TakeFailure(script.rewardedFailures);
    }
    thread.Post(
        [this, adUnit, fails]
        {
            RewardedCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                ready[adUnit] = !fails;
                callbacks = rewardedCallbacks;
            }
            if (fails && callbacks.loadFailed)
                callbacks.loadFailed(adUnit, noFillError);
            else if (!fails && callbacks.loaded)
                callbacks.loaded(adUnit, GetAdInfo(adUnit));
        });
}

bool StandInAdMediation::IsRewardedReady(const std::string& adUnit) const
{
    return IsInterstitialReady(adUnit);
}

void StandInAdMediation::ShowRewarded(const std::string& adUnit)
{
    bool fails = false;
    {
        const std::lock_guard lock(mutex);
        fails = !ready[adUnit] || adShowing || script.rewardedDisplayFails;
        ready[adUnit] = false;
        if (!fails)
            adShowing = true;
    }
    if (fails)
    {
        PostDisplayFailure(adUnit, true);
        return;
    }

    if (!OpenHouseAd(adUnit, true))
    {
        PostDisplayFailure(adUnit, true);
        return;
    }
    thread.Post(
        [this, adUnit]
        {
            RewardedCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                callbacks = rewardedCallbacks;
            }
            if (callbacks.displayed)
                callbacks.displayed(adUnit, GetAdInfo(adUnit));
        });
}

void StandInAdMediation::PostDisplayFailure(const std::string& adUnit, bool rewarded)
{
    {
        const std::lock_guard lock(mutex);
        adShowing = false;
    }
    thread.Post(
        [this, adUnit, rewarded]
        {
            InterstitialCallbacks interstitial;
            RewardedCallbacks rewardedAd;
            {
                const std::lock_guard lock(mutex);
                interstitial = interstitialCallbacks;
                rewardedAd = rewardedCallbacks;
            }
            const AdInfo info = GetAdInfo(adUnit);
            if (rewarded && rewardedAd.displayFailed)
                rewardedAd.displayFailed(adUnit, displayError, info);
            else if (!rewarded && interstitial.displayFailed)
                interstitial.displayFailed(adUnit, displayError, info);
        });
}

bool StandInAdMediation::IsAdShowing() const
{
    const std::lock_guard lock(mutex);
    return adShowing;
}

int StandInAdMediation::LoadRequests(const std::string& adUnit) const
{
    const std::lock_guard lock(mutex);
    const auto found = loadRequests.find(adUnit);
    return found == loadRequests.end() ? 0 : found->second;
}

AdInfo StandInAdMediation::GetAdInfo(const std::string&) const
{
    const std::lock_guard lock(mutex);
    return {script.networkName, script.revenue};
}

void StandInAdMediation::ShowTestSuite()
{
    Engine::Console::Log("StandInAdMediation : ShowTestSuite : the house ads have no test suite");
}

bool StandInAdMediation::OpenHouseAd(const std::string& adUnit, bool rewarded)
{
    const char* path = rewarded ? rewardedTemplatePath : interstitialTemplatePath;
    const auto houseAd = Engine::Assets::Load<Engine::Template>(path);
    if (!houseAd || !houseAd->Root())
    {
        Engine::Console::Error(std::string("StandInAdMediation : the house ad ") + path + " is missing");
        return false;
    }
    Engine::SceneObject& view = Engine::Instantiate(*houseAd->Root());
    Engine::Scenes::DontDestroyOnLoad(view);
    if (auto* houseView = view.GetComponent<HouseAdView>())
        houseView->Attach(this, adUnit);
    return true;
}

void StandInAdMediation::OnHouseAdClosed(const std::string& adUnit, bool rewarded, bool watched)
{
    RewardTiming timing = RewardTiming::BeforeHidden;
    {
        const std::lock_guard lock(mutex);
        adShowing = false;
        timing = script.rewardTiming;
        if (rewarded && watched && timing == RewardTiming::Held)
            heldRewardUnit = adUnit;
    }

    if (!rewarded)
    {
        thread.Post(
            [this, adUnit]
            {
                InterstitialCallbacks callbacks;
                {
                    const std::lock_guard lock(mutex);
                    callbacks = interstitialCallbacks;
                }
                if (callbacks.hidden)
                    callbacks.hidden(adUnit, GetAdInfo(adUnit));
            });
        return;
    }

    const bool rewardFirst = watched && timing == RewardTiming::BeforeHidden;
    const bool rewardAfter = watched && timing == RewardTiming::AfterHidden;
    thread.Post(
        [this, adUnit, rewardFirst, rewardAfter]
        {
            RewardedCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                callbacks = rewardedCallbacks;
            }
            const AdInfo info = GetAdInfo(adUnit);
            if (rewardFirst && callbacks.receivedReward)
                callbacks.receivedReward(adUnit, "reward", 1, info);
            if (callbacks.hidden)
                callbacks.hidden(adUnit, info);
            if (rewardAfter && callbacks.receivedReward)
                callbacks.receivedReward(adUnit, "reward", 1, info);
        });
}

void StandInAdMediation::DeliverHeldReward()
{
    std::string adUnit;
    {
        const std::lock_guard lock(mutex);
        adUnit = std::exchange(heldRewardUnit, {});
    }
    if (adUnit.empty())
        return;
    thread.Post(
        [this, adUnit]
        {
            RewardedCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                callbacks = rewardedCallbacks;
            }
            if (callbacks.receivedReward)
                callbacks.receivedReward(adUnit, "reward", 1, GetAdInfo(adUnit));
        });
}

void StandInAdMediation::OnHouseAdClicked(const std::string& adUnit, bool rewarded)
{
    thread.Post(
        [this, adUnit, rewarded]
        {
            InterstitialCallbacks interstitial;
            RewardedCallbacks rewardedAd;
            {
                const std::lock_guard lock(mutex);
                interstitial = interstitialCallbacks;
                rewardedAd = rewardedCallbacks;
            }
            const AdInfo info = GetAdInfo(adUnit);
            if (rewarded && rewardedAd.clicked)
                rewardedAd.clicked(adUnit, info);
            else if (!rewarded && interstitial.clicked)
                interstitial.clicked(adUnit, info);
        });
}

void StandInAdMediation::OnHouseBannerClicked(const std::string& adUnit)
{
    thread.Post(
        [this, adUnit]
        {
            BannerCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                callbacks = bannerCallbacks;
            }
            if (callbacks.clicked)
                callbacks.clicked(adUnit, GetAdInfo(adUnit));
        });
}

} // namespace Partners
