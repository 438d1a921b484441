/*
 * Checks the rules the ads manager applies between the game's requests and a back-end. A scripted
 * back-end says whether ads are ready and counts the show calls, while the analytics events are
 * read from the recorded cloud service. The tests play the back-end's part themselves by calling
 * the Notify methods for availability and for the end of a rewarded ad. Time between interstitials
 * is wall clock time, which the tests move by hand without running frames. Most tests first call
 * the fixture's Initialize, which hands over the back-end and clears earlier events.
 */
#include "sdk/ads/VorlaAdsManager.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/ads/AdsManagerBase.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

#include <algorithm>
#include <chrono>

using Strings = std::vector<std::string>;
using VorlaInternal::AdsManagerBase;
using VorlaInternal::VorlaAdsManager;

namespace
{

/// A back-end whose ads are ready or not as the test says, and that counts what it is asked to show.
class ScriptedAds : public AdsManagerBase
{
public:
    static void Describe(auto&) {}

    bool BannerAvailable() override { return bannerReady; }
    bool InterstitialAvailable() override { return interstitialReady; }
    bool RewardedAvailable() override { return rewardedReady; }
    void ShowBanner() override { ++bannersShown; }
    void ShowInterstitial() override { ++interstitialsShown; }
    // Showing an ad only counts it and never reports its end, so a test has to call
    // NotifyRewardedEnd itself.
    void ShowRewarded() override { ++rewardedShown; }

    bool bannerReady = true;
    bool interstitialReady = true;
    bool rewardedReady = true;
    int bannersShown = 0;
    int interstitialsShown = 0;
    int rewardedShown = 0;
};

class VorlaAdsManagerTest : public AnalyticsTest
{
protected:
    VorlaAdsManagerTest()
    {
        Engine::TypeRegistry::AddComponent<ScriptedAds>("ScriptedAds");
        // Consent is given and the analytics are started before the ads manager exists, so that
        // its events reach the recorded cloud service.
        GiveConsent();
        VorlaInternal::VorlaAnalyticsManager& analytics = MakeManagers();
        analytics.Initialize();
        LetTheCloudServiceStart();

        Engine::SceneObject& object = MakeObject("VorlaAdsManager");
        manager = &object.AddComponent<VorlaAdsManager>();
        backend = &Engine::SceneObject::Create("Scripted", &object).AddComponent<ScriptedAds>();
    }

    /// Consent is settled: the manager takes the scripted back-end.
    void Initialize()
    {
        // The back-end is handed over before the manager starts, because a banner request that is
        // waiting is served during Initialize.
        manager->UseBackend(*backend);
        manager->Initialize();
        // Drops the events and log lines of the start-up, so a test sees just what it causes
        // itself.
        cloud->events.clear();
        ClearLog();
    }

    // Moves the device's clock without running any frames, so a wait counted in frame time would
    // not notice it.
    void PassWallClock(std::chrono::seconds seconds) { Device().SetWallClock(Device().WallClock() + seconds); }

    /// The interstitial events that reached analytics, in order, and forgets them.
    Strings TakeInterstitialEvents()
    {
        Strings names;
        for (const std::string& name : cloud->Names())
            if (name.starts_with("interstitial_"))
                names.push_back(name);
        cloud->events.clear();
        return names;
    }

    VorlaAdsManager* manager = nullptr;
    ScriptedAds* backend = nullptr;
};

} // namespace

TEST_F(VorlaAdsManagerTest, AnInterstitialWaitsForTheDelayOnTheWallClockSinceTheLastOne)
{
    Initialize();

    // The wait counts from the manager's start, so no time has passed yet and the first chance is
    // refused. The opportunity is still reported to analytics.
    EXPECT_FALSE(manager->NotifyInterstitialOpportunity_Maldrek());
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "VorlaAdsManager : NotifyInterstitialOpportunity : Interstitial can "
                                               "only be displayed every 30s. Time since last interstitial : 0s."));
    EXPECT_EQ(TakeInterstitialEvents(), (Strings{"interstitial_opportunity"}));

    // 31 seconds are just over the delay of 30.
    PassWallClock(std::chrono::seconds(31));
    EXPECT_TRUE(manager->NotifyInterstitialOpportunity_Maldrek());
    EXPECT_EQ(backend->interstitialsShown, 1);
    EXPECT_EQ(TakeInterstitialEvents(), (Strings{"interstitial_opportunity", "interstitial_ideal",
                                                 "interstitial_potential", "interstitial_trigger"}))
        << "the potential time was used up by the step before the show, so it is not sent twice";

    // The show above started the wait again, so 10 seconds have passed and not 41.
    PassWallClock(std::chrono::seconds(10));
    EXPECT_FALSE(manager->NotifyInterstitialOpportunity_Maldrek()) << "too soon after the last one";
    EXPECT_EQ(backend->interstitialsShown, 1);
}

TEST_F(VorlaAdsManagerTest, AnInterstitialThatIsNotReadyLeavesTheClockSoTheNextChanceCanShowOne)
{
    Initialize();
    PassWallClock(std::chrono::seconds(31));
    backend->interstitialReady = false;

    EXPECT_FALSE(manager->NotifyInterstitialOpportunity_Maldrek());
    // Stops the test here if no event came, since back() on an empty list is undefined.
    ASSERT_FALSE(cloud->events.empty());
    EXPECT_EQ(cloud->events.back().name, "interstitial_trigger");
    EXPECT_EQ(cloud->events.back().Value("available"), "False");

    backend->interstitialReady = true;
    // No time has passed since the failed try. Had that try started the wait again, this call
    // would be refused.
    EXPECT_TRUE(manager->NotifyInterstitialOpportunity_Maldrek());
    EXPECT_EQ(backend->interstitialsShown, 1);
}

TEST_F(VorlaAdsManagerTest, OnlyAnEarnedRewardPutsOffTheNextInterstitial)
{
    for (const bool earned : {true, false})
    {
        SCOPED_TRACE(earned ? "earned" : "not earned");
        Initialize();
        // Both rounds use the same back-end, so the count of the first must not carry over.
        backend->interstitialsShown = 0;
        PassWallClock(std::chrono::seconds(31));

        manager->NotifyRewardedEnd(earned);
        // After an earned reward the time since the last ad is 0 and the interstitial is refused.
        // Without a reward the 31 seconds still count and it is shown.
        EXPECT_EQ(manager->NotifyInterstitialOpportunity_Maldrek(), !earned);
        EXPECT_EQ(backend->interstitialsShown, earned ? 0 : 1);
    }
}

TEST_F(VorlaAdsManagerTest, ARewardedAdAnswersItsCallerOnceAndAvailabilityIsToldOnlyOnChanges)
{
    Initialize();
    std::vector<bool> told;
    manager->onRewardedAvailable += Engine::Callback<bool>([&](bool available) { told.push_back(available); });
    std::vector<bool> answers;
    const Engine::Callback<bool> caller([&](bool earned) { answers.push_back(earned); });

    // The back-end's own flag is already true here, but the manager goes by what
    // NotifyRewardedAvailable has told it, and that has not been called yet.
    manager->ShowRewarded("Rewarded_multiplier", caller);
    EXPECT_EQ(backend->rewardedShown, 0) << "nothing is ready yet";
    EXPECT_TRUE(answers.empty()) << "a caller that was refused hears nothing";

    manager->NotifyRewardedAvailable(true);
    // Repeats the same state, so listeners must not be told a second time.
    manager->NotifyRewardedAvailable(true);
    EXPECT_EQ(told, (std::vector<bool>{true}));

    manager->ShowRewarded("Rewarded_multiplier", caller);
    EXPECT_EQ(backend->rewardedShown, 1);
    manager->NotifyRewardedEnd(true);
    manager->NotifyRewardedEnd(true);
    EXPECT_EQ(answers, (std::vector<bool>{true})) << "a second end cannot credit the reward again";

    // Finds the first trigger event, which belongs to the refused request; that is why it carries
    // the caller's id together with "False".
    const auto trigger = std::ranges::find(cloud->events, "rewarded_trigger", &SentEvent::name);
    ASSERT_NE(trigger, cloud->events.end());
    EXPECT_EQ(trigger->Value("caller_id"), "Rewarded_multiplier");
    EXPECT_EQ(trigger->Value("available"), "False");
}

TEST_F(VorlaAdsManagerTest, ABannerAskedForBeforeTheBackEndIsShownOnceItIsThere)
{
    VorlaAdsManager& unready = MakeObject("Other").AddComponent<VorlaAdsManager>();
    EXPECT_EQ(VorlaAdsManager::Instance(), manager) << "the first manager stays the one";
    EXPECT_TRUE(unready.Owner().IsBeingDestroyed());

    // No back-end has been handed over yet, so both banner calls have to cope without one.
    manager->HideBanner();
    manager->ShowBanner();
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "VorlaAdsManager : ShowBanner : No ads manager set up"));
    EXPECT_FALSE(manager->NotifyInterstitialOpportunity_Maldrek());
    EXPECT_EQ(backend->bannersShown, 0);

    manager->UseBackend(*backend);
    manager->Initialize();
    // The request made earlier was remembered and is served once, with no second call to
    // ShowBanner.
    EXPECT_EQ(backend->bannersShown, 1);
}
