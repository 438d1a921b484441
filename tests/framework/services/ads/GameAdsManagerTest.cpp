/*
 * Checks the order in which the ads manager calls its back-end, raises its static events, answers
 * requesters and preloads the next ads. The default back-end ends an ad within the call that plays
 * it, so a whole request has run by the time the play method returns. Its log lines are caught by
 * a console listener and join the events and callbacks in one list, which a test takes and empties
 * after each step. For what that back-end does not report by itself, such as failed loads, tests
 * call the handler's notifications directly.
 */
#include "framework/services/ads/GameAdsManager.h"

#include "engine/core/Time.h"
#include "tests/framework/services/DefaultBackEnds.h"
#include "tests/framework/services/ServicesTest.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

using Maldrek::GameAdsManager;

namespace
{
using Events = std::vector<std::string>;

/// One ads manager on the default back-end; the static events, the requesters' callbacks and the back-end's
/// log go to one list, in the order they came.
class GameAdsManagerTest : public ServicesTest
{
protected:
    GameAdsManagerTest()
    {
        StartFrameworkWithLog();
        manager = &MakeObject("Managers").AddComponent<DefaultBackEndAdsManager>();
        *GameAdsManager::OnInterstitialStart += Record("interstitial start");
        *GameAdsManager::OnInterstitialEnd += Record("interstitial end");
        *GameAdsManager::OnRewardedStart += Record("rewarded start");
        *GameAdsManager::OnRewardedEnd += [this](bool earned) { Add("rewarded end " + Flag(earned)); };
        Engine::Console::SetListener(
            [this](const Engine::ConsoleEntry& entry)
            {
                // Keeps only lines that begin with the tag and cuts it off, so
                // "<DefaultAdsHandler>ShowBanner()" is noted as "ShowBanner()".
                if (entry.text.rfind(BackEndTag, 0) == 0)
                    Add(entry.text.substr(BackEndTag.size()));
            });
        Take();
    }

    // The listener holds `this`, so it must go before the fixture does, or a later console entry
    // would write to a destroyed list.
    ~GameAdsManagerTest() override { Engine::Console::SetListener({}); }

    static inline const std::string BackEndTag = "<DefaultAdsHandler>";

    static std::string Flag(bool value) { return value ? "true" : "false"; }

    void Add(std::string event) { events.push_back(std::move(event)); }
    Engine::Callback<> Record(std::string event)
    {
        // The callback owns its text and adds a copy, so it can be called more than once.
        return [this, event = std::move(event)] { Add(event); };
    }
    GameAdsManager::RewardedCallback RecordReward(std::string requester)
    {
        // The `any_cast` throws unless the data is a `std::string`, which is why requests pass
        // `std::string("x3")` and not a bare literal.
        return [this, requester = std::move(requester)](bool earned, const std::any& data)
        { Add(requester + " " + Flag(earned) + " " + std::any_cast<std::string>(data)); };
    }

    Events Take() { return std::exchange(events, {}); }

    GameAdsManager* manager = nullptr;
    Events events;
};
} // namespace

TEST_F(GameAdsManagerTest, TheDefaultBackEndLogsOnlyItsSetUpAndNeverSaysItIsReady)
{
    // `Logged` still finds the set-up lines, although the fixture has already emptied its own
    // list.
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "<DefaultAdsHandler>Initialize()"));
    EXPECT_FALSE(Logged(Engine::LogLevel::Info, "ShowBanner()")) << "no banner and no preload before it is ready";
    EXPECT_FALSE(Logged(Engine::LogLevel::Info, "LoadInterstitial()"));
    EXPECT_TRUE(manager->IsAvailable());
}

TEST_F(GameAdsManagerTest, WithoutABackEndTheDefaultOneTakesItsPlace)
{
    // The fixture has already made a manager, so a new run begins before this one is added.
    // `manager` belongs to the earlier run and is not used here.
    Relaunch();
    StartFrameworkWithLog();
    auto& fallback = MakeObject("Managers").AddComponent<NoBackEndAdsManager>();
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "<DefaultAdsHandler>Initialize()"));
    bool earned = false;
    fallback.PlayRewarded([&](bool played, const std::any&) { earned = played; }, "Rewarded_test", {});
    EXPECT_TRUE(earned);
}

TEST_F(GameAdsManagerTest, AnInterstitialStartsCallsItsRequesterBackEndsAndPreloadsTheNextAds)
{
    manager->PlayInterstitial(Record("requester"));

    // The requester is answered before the end is announced to everyone, and the next ads load
    // only after both.
    EXPECT_EQ(Take(), (Events{"PlayInterstitial()", "interstitial start", "requester", "interstitial end",
                              "LoadInterstitial()", "LoadRewarded()"}));
    EXPECT_FALSE(manager->IsPlayingAds());
    EXPECT_FALSE(manager->IsRequestingAds());
}

TEST_F(GameAdsManagerTest, ARewardedAdHandsBackTheRewardAndTheRequestersDataOnce)
{
    manager->PlayRewarded(RecordReward("requester"), "Rewarded_multiplier", std::string("x3"));

    EXPECT_EQ(Take(), (Events{"PlayRewarded()", "rewarded start", "requester true x3", "rewarded end true",
                              "LoadInterstitial()", "LoadRewarded()"}));
    // Once the requester has its data back, the manager must not hold on to it.
    EXPECT_FALSE(manager->cachedRewarededData.has_value());
}

TEST_F(GameAdsManagerTest, WithAdsDisabledAnInterstitialEndsAtOnceWithoutStarting)
{
    manager->SetAdsEnabled(false);
    EXPECT_EQ(Take(), (Events{"HideBanner()"}));

    manager->PlayInterstitial(Record("requester"));
    // The requester is still called, so a game waiting for the ad to end can go on.
    EXPECT_EQ(Take(), (Events{"requester", "interstitial end", "LoadRewarded()"}))
        << "no interstitial is loaded while ads are off";

    manager->PlayRewarded(RecordReward("requester"), "Rewarded_Unlock_Helmet", std::string("helmet"));
    // Entries 0 and 1 are the back-end's call and the start event.
    EXPECT_EQ(Take().at(2), "requester true helmet") << "rewarded ads do not look at the switch";

    manager->SetAdsEnabled(false);
    EXPECT_TRUE(Take().empty()) << "the same value changes nothing";
    manager->SetAdsEnabled(true);
    EXPECT_EQ(Take(), (Events{"ShowBanner()"}));
}

TEST_F(GameAdsManagerTest, ARequestWhileAnAdIsOnScreenIsRefusedAndAnsweredAtOnce)
{
    // Runs as the first ad's callback, between its start and its end, when the manager still
    // counts that ad as on screen. Both new requests are answered inside it, before "interstitial
    // end", and the rewarded one gets false together with its own data.
    const auto askAgain = [this]
    {
        Add("requester");
        manager->PlayInterstitial(Record("second requester"));
        manager->PlayRewarded(RecordReward("rewarded requester"), "Rewarded_multiplier", std::string("x2"));
    };
    manager->PlayInterstitial(askAgain);

    EXPECT_EQ(Take(),
              (Events{"PlayInterstitial()", "interstitial start", "requester", "second requester",
                      "rewarded requester false x2", "interstitial end", "LoadInterstitial()", "LoadRewarded()"}));
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{
            "<GameAdsManager>Unable to play interstitial ads [AlreadyDisplayingAds (True) or RequestingAds(False)]",
            "<GameAdsManager>Unable to play rewarded ads [AlreadyDisplayingAds]"}));
}

TEST_F(GameAdsManagerTest, ARewardedRequestWithoutACallbackIsWarnedAboutAndStillShown)
{
    manager->PlayRewarded({}, "Rewarded_multiplier", {});

    EXPECT_EQ(Take().at(1), "rewarded start");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"<GameAdsManager>Play rewarded without any callback"}));
}

TEST_F(GameAdsManagerTest, OnceTheBackEndIsReadyTheBannerShowsAndAdsPreload)
{
    // Stands in for a back-end that reports it is ready, which the default one does not do.
    manager->Handler()->OnInitialized();
    EXPECT_EQ(Take(), (Events{"ShowBanner()", "LoadInterstitial()", "LoadRewarded()"}));

    // A loaded banner is shown, while a failed one only logs an error, so the list gets a single
    // entry.
    manager->Handler()->OnBannerLoadSuccess();
    manager->Handler()->OnBannerLoadFail();
    EXPECT_EQ(Take(), (Events{"ShowBanner()"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<GameAdsManager>Unable to load the banner"}));
}

TEST_F(GameAdsManagerTest, AFailedLoadIsTriedAgainAfterOneSecondOfRealTimeOnlyWhileForced)
{
    // Stops game time, so a retry timed by it would not come. The two runs end at 0.9 and 1.1
    // seconds, on either side of the one-second delay.
    Engine::Time::SetTimeScale(0);
    manager->Handler()->OnInterstitialLoadFail();
    manager->Handler()->OnRewardedLoadFail();
    RunSeconds(0.9);
    EXPECT_TRUE(Take().empty());
    RunSeconds(0.2);
    EXPECT_EQ(Take(), (Events{"LoadInterstitial()", "LoadRewarded()"})) << "real time runs on at a time scale of 0";

    // Without forced loading a failure is not followed by a retry, even after twice the delay.
    manager->forceLoadingAds = false;
    manager->Handler()->OnInterstitialLoadFail();
    RunSeconds(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(GameAdsManagerTest, CastGivesTheManagerAsItsOwnTypeOnly)
{
    // Never instantiated: it serves only as a type that the live manager is not. Asking for it
    // must throw and not give null.
    class OtherAdsManager : public GameAdsManager
    {
    };
    EXPECT_EQ(GameAdsManager::Cast<GameAdsManager>(), manager);
    EXPECT_THROW(GameAdsManager::Cast<OtherAdsManager>(), Engine::CheckedFailure);
}
