/*
 * Plays the part of an ad service with the game's own templates. Load requests take their outcome
 * from the script at once, then report it through a task on the callback thread; show requests
 * instantiate a house ad, whose view later reports clicks and its close back here. The callback
 * sets, readiness, shown flags and held reward are shared between the calling thread and the
 * callback thread under one mutex. That mutex is not recursive, so callbacks run, and GetAdInfo is
 * called, only after it has been released. A full-screen ad must be loaded before it is shown, and
 * a banner created before it is shown.
 */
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
namespace
{
/// Tells a load's outcome through the callbacks of one format.
template <typename Callbacks>
void TellLoad(const Callbacks& callbacks, const std::string& adUnit, bool fails, const AdInfo& info)
{
    // The second branch tests `fails` again because it is also reached when a load failed but no
    // loadFailed callback is set; without the test that failure would be told as a success.
    if (fails && callbacks.loadFailed)
        callbacks.loadFailed(adUnit, StandInAdMediation::noFillError);
    else if (!fails && callbacks.loaded)
        callbacks.loaded(adUnit, info);
}

/// Hands `tell` the callbacks of the rewarded format, or of the interstitial one.
template <typename Tell>
void ForFormat(const StandInAdMediation::AllCallbacks& callbacks, bool rewarded, Tell tell)
{
    // The two callback structs are unrelated types, so `tell` has to be a generic lambda. It is
    // compiled for both, and may therefore use only members that both structs have, such as
    // displayed or clicked.
    if (rewarded)
        tell(callbacks.rewarded);
    else
        tell(callbacks.interstitial);
}
} // namespace

// The thread is kept by reference, so it must outlive this object; the script is owned here and
// can be changed later through Script().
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
    // With initialisation scripted off nothing is posted, so IsInitialized stays false and the
    // callback never comes.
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
            // Called on a copy, outside the lock: the callback may well ask IsInitialized or
            // register further callbacks, and these take the same mutex.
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

void StandInAdMediation::PostToCallbacks(std::function<void(const AllCallbacks&)> tell)
{
    thread.Post(
        [this, tell = std::move(tell)]
        {
            AllCallbacks callbacks;
            {
                const std::lock_guard lock(mutex);
                // The sets are copied under the lock and used after it, so a handler can start the
                // next load or replace the callbacks without locking the mutex twice. A set
                // replaced after this copy takes effect from the next task on.
                callbacks = {bannerCallbacks, interstitialCallbacks, rewardedCallbacks};
            }
            tell(callbacks);
        });
}

// Uses up one scripted failure and tells whether this load fails. A count of 2 fails two loads and
// then lets them fill; a negative count is never lowered, so -1 fails every load. The caller must
// hold the mutex, since the count is changed here.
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
        // Only the unit created last is kept, and ShowBanner and HideBanner ignore any other.
        bannerUnit = adUnit;
        ++loadRequests[adUnit];
        // Decided when the load is requested, not when its callback runs, so scripted failures
        // fall on the loads in the order they were asked for.
        fails = TakeFailure(script.bannerFailures);
    }
    PostToCallbacks([this, adUnit, fails](const AllCallbacks& callbacks)
                    { TellLoad(callbacks.banner, adUnit, fails, GetAdInfo(adUnit)); });
}

// Both arguments are ignored, so the house banner keeps the look of its template.
void StandInAdMediation::SetBannerBackgroundColor(const std::string&, Engine::Color) {}

void StandInAdMediation::ShowBanner(const std::string& adUnit)
{
    {
        const std::lock_guard lock(mutex);
        // A second show would put another banner over the first, so it does nothing until
        // HideBanner has lowered the flag.
        if (bannerShown || adUnit != bannerUnit)
            return;
        bannerShown = true;
    }
    const auto banner = Engine::Assets::Load<Engine::Template>(bannerTemplatePath);
    if (!banner || !banner->Root())
        return;
    Engine::SceneObject& view = Engine::Instantiate(*banner->Root());
    // The banner has to outlast a change of scene, because a further ShowBanner makes no new one
    // while the flag is up.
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
    // No pointer to the banner is kept, so it is looked up by type; the format test spares an
    // interstitial or rewarded view that is open at the same time.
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
    // The script's own counter is passed by reference, so that each failing load lowers it for the
    // next one.
    LoadFullScreen(adUnit, script.interstitialFailures, false);
}

bool StandInAdMediation::IsInterstitialReady(const std::string& adUnit) const
{
    const std::lock_guard lock(mutex);
    const auto found = ready.find(adUnit);
    // A unit that was never loaded has no entry and counts as not ready. While a full-screen ad is
    // up no unit is ready, even one whose load has filled.
    return found != ready.end() && found->second && !adShowing;
}

void StandInAdMediation::ShowInterstitial(const std::string& adUnit)
{
    ShowFullScreen(adUnit, false);
}

void StandInAdMediation::LoadRewarded(const std::string& adUnit)
{
    LoadFullScreen(adUnit, script.rewardedFailures, true);
}

bool StandInAdMediation::IsRewardedReady(const std::string& adUnit) const
{
    // Readiness is kept per ad unit and not per format, so one check serves both.
    return IsInterstitialReady(adUnit);
}

void StandInAdMediation::ShowRewarded(const std::string& adUnit)
{
    ShowFullScreen(adUnit, true);
}

// The shared load path of both full-screen formats: it counts the request and settles the outcome
// now, then publishes readiness and tells the callbacks from the callback thread.
void StandInAdMediation::LoadFullScreen(const std::string& adUnit, int& failures, bool rewarded)
{
    bool fails = false;
    {
        const std::lock_guard lock(mutex);
        ++loadRequests[adUnit];
        fails = TakeFailure(failures);
    }
    PostToCallbacks(
        [this, adUnit, fails, rewarded](const AllCallbacks& callbacks)
        {
            {
                const std::lock_guard lock(mutex);
                // Recorded before the callbacks are told, so a loaded handler that asks for
                // readiness already gets true. A failed load also withdraws the readiness an
                // earlier one left for this unit.
                ready[adUnit] = !fails;
            }
            // GetAdInfo takes the mutex itself, so it has to wait until the block above has
            // released it.
            const AdInfo info = GetAdInfo(adUnit);
            ForFormat(callbacks, rewarded, [&](const auto& format) { TellLoad(format, adUnit, fails, info); });
        });
}

void StandInAdMediation::ShowFullScreen(const std::string& adUnit, bool rewarded)
{
    bool fails = false;
    {
        const std::lock_guard lock(mutex);
        const bool scriptedFailure = rewarded ? script.rewardedDisplayFails : script.interstitialDisplayFails;
        fails = !ready[adUnit] || adShowing || scriptedFailure;
        // An attempt to show uses up the load whether or not it succeeds, so the unit must be
        // loaded again before the next one.
        ready[adUnit] = false;
        if (!fails)
            adShowing = true;
    }
    // The house ad is opened only when the checks above passed. Either way one outcome is posted:
    // the display failure here, or the displayed notice below.
    if (fails || !OpenHouseAd(adUnit, rewarded))
    {
        PostDisplayFailure(adUnit, rewarded);
        return;
    }

    PostToCallbacks(
        [this, adUnit, rewarded](const AllCallbacks& callbacks)
        {
            const AdInfo info = GetAdInfo(adUnit);
            ForFormat(callbacks, rewarded,
                      [&](const auto& format)
                      {
                          if (format.displayed)
                              format.displayed(adUnit, info);
                      });
        });
}

void StandInAdMediation::PostDisplayFailure(const std::string& adUnit, bool rewarded)
{
    {
        const std::lock_guard lock(mutex);
        adShowing = false;
    }
    PostToCallbacks(
        [this, adUnit, rewarded](const AllCallbacks& callbacks)
        {
            const AdInfo info = GetAdInfo(adUnit);
            ForFormat(callbacks, rewarded,
                      [&](const auto& format)
                      {
                          if (format.displayFailed)
                              format.displayFailed(adUnit, displayError, info);
                      });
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
    // Counts requests, including those that failed; a unit never asked for gives 0.
    return found == loadRequests.end() ? 0 : found->second;
}

AdInfo StandInAdMediation::GetAdInfo(const std::string&) const
{
    const std::lock_guard lock(mutex);
    // The script holds one network name and revenue, so the answer is the same for every unit.
    return {script.networkName, script.revenue};
}

void StandInAdMediation::ShowTestSuite()
{
    Engine::Console::Log("StandInAdMediation : ShowTestSuite : the house ads have no test suite");
}

// Opens the template of the format and attaches its view, so that clicks and the close come back
// with this unit. A missing template is logged and returns false, which the caller turns into a
// display failure.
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
        // Lowered before the hidden callback is posted, so a handler that shows the next ad at
        // that point is not turned away by the one just closed.
        adShowing = false;
        timing = script.rewardTiming;
        // Only a rewarded ad watched to the end is held. There is room for one unit, so a second
        // held reward replaces the first.
        if (rewarded && watched && timing == RewardTiming::Held)
            heldRewardUnit = adUnit;
    }

    if (!rewarded)
    {
        PostToCallbacks(
            [this, adUnit](const AllCallbacks& callbacks)
            {
                if (callbacks.interstitial.hidden)
                    callbacks.interstitial.hidden(adUnit, GetAdInfo(adUnit));
            });
        return;
    }

    // At most one of the two is true. For an ad closed early, or with the timing Held or Never,
    // both are false and only the close is told.
    const bool rewardFirst = watched && timing == RewardTiming::BeforeHidden;
    const bool rewardAfter = watched && timing == RewardTiming::AfterHidden;
    // Reward and close are told from one task, so their order is the one the script asks for and
    // no other posted callback comes between them.
    PostToCallbacks(
        [this, adUnit, rewardFirst, rewardAfter](const AllCallbacks& all)
        {
            const RewardedCallbacks& callbacks = all.rewarded;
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
        // Taking the unit out while clearing it makes the reward come once; a second call finds
        // nothing and returns.
        adUnit = std::exchange(heldRewardUnit, {});
    }
    if (adUnit.empty())
        return;
    PostToCallbacks(
        [this, adUnit](const AllCallbacks& callbacks)
        {
            if (callbacks.rewarded.receivedReward)
                callbacks.rewarded.receivedReward(adUnit, "reward", 1, GetAdInfo(adUnit));
        });
}

// A click leaves the ad open and its state unchanged; only the callback is told.
void StandInAdMediation::OnHouseAdClicked(const std::string& adUnit, bool rewarded)
{
    PostToCallbacks(
        [this, adUnit, rewarded](const AllCallbacks& callbacks)
        {
            const AdInfo info = GetAdInfo(adUnit);
            ForFormat(callbacks, rewarded,
                      [&](const auto& format)
                      {
                          if (format.clicked)
                              format.clicked(adUnit, info);
                      });
        });
}

void StandInAdMediation::OnHouseBannerClicked(const std::string& adUnit)
{
    PostToCallbacks(
        [this, adUnit](const AllCallbacks& callbacks)
        {
            if (callbacks.banner.clicked)
                callbacks.banner.clicked(adUnit, GetAdInfo(adUnit));
        });
}

} // namespace Partners
