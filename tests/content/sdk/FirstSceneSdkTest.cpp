/*
 * Launches the game's main scene with its SDK and checks consent, analytics, attribution, ad
 * pacing, ad failures, the rating prompt and the logs from end to end. The tests tap the screen or
 * dispatch game events, let the services' callbacks arrive between frames, and then read the
 * outcome from the scene and from the services' journal. Where ads matter, the order counts: start
 * the scene, answer the welcome, give the ads time to load, then move the calendar on before an
 * interstitial is expected to show. A relaunch keeps the save folder, so the consent answer and
 * the counters carry over to the next run.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/core/events/GlobalEvent.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "game/level/Level.h"
#include "partners/Services.h"
#include "partners/dialog/NativeDialogView.h"
#include "partners/journal/EventJournal.h"
#include "partners/mediation/HouseAdView.h"
#include "partners/mediation/StandInAdMediation.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "sdk/privacy/WelcomePrivacySettingsPopUp.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

using namespace Engine;
using Partners::JournalEntry;
using Welcome = VorlaInternal::WelcomePrivacySettingsPopUpV1;

namespace
{
/// The SDK as the game starts it: the persistent scene with its SDK root, on the desktop's stand-in services,
/// answered by taps as a player would.
class FirstSceneSdkTest : public BakedSceneTest
{
protected:
    /// The scene is drawn only for a shot; the UI lays out and takes touches all along.
    void SetUp() override
    {
        // The renderer can be absent, hence the check; when there is one, it leaves the app so
        // that ordinary frames skip the scene's drawing.
        BakedSceneTest::SetUp();
        if (renderer)
            App().RemoveSystem(*renderer);
    }

    // Puts the renderer back for a single kept frame and takes it out again, so the frames after a
    // shot run as cheaply as those before it.
    void Shot(const std::string& name)
    {
        // The UI draws after the scene.
        App().RemoveSystem(*ui);
        // Both systems join at the end, renderer first. Had the UI stayed in while the renderer
        // was added, the renderer would come after it.
        App().AddSystem(*renderer);
        App().AddSystem(*ui);
        Keep(Frame(), name);
        App().RemoveSystem(*renderer);
    }

    /// Quits and starts the game again on the same save folder.
    void RelaunchGame()
    {
        // The UI system comes out before the relaunch and goes back in last, once the device has
        // its screen again.
        App().RemoveSystem(*ui);
        Relaunch();
        // The same size as before, with a safe area covering the whole screen, so that layouts and
        // tap positions match the first run.
        ScreenInfo screen;
        screen.width = width;
        screen.height = height;
        screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        Device().SetScreen(screen);
        App().AddSystem(*ui);
    }

    // Kept apart from the relaunch, so that a test can install its own mediation or name the save
    // folder before the scene starts the SDK.
    void StartGame() { OpenScene("MainScene"); }

    /// A frame after every callback of the services has arrived, so that the SDK's queue has run them.
    void Settle()
    {
        Partners::Services::Drain();
        RunFrame();
    }

    // Checks the condition before each frame and returns at once when it already holds. The limit
    // counts frames of FrameSeconds, rounded down, and not real time, so a slow machine does not
    // shorten the wait.
    bool RunUntil(const std::function<bool()>& done, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame)
        {
            if (done())
                return true;
            Settle();
        }
        // The last frame of the loop may have fulfilled the condition, and nothing has looked
        // since.
        return done();
    }

    // Touches the centre of the button's rectangle through the device and does not press the
    // button directly. Whatever lies on top at that point takes the tap, which the first-launch
    // test relies on. Down and up fall in separate frames, so the UI sees a press and then a
    // release.
    void Tap(const Button& button)
    {
        const Vector2 centre = button.Owner().GetComponent<RectTransform>()->ScreenRect().Center();
        Device().TouchDown(0, centre);
        RunFrame();
        Device().TouchUp(0, centre);
        RunFrame();
    }

    // The path starts at the owner of `root`. Null means either that no object lies there or that
    // it has no button. A button that is found may still be on a hidden page, so a caller that
    // cares checks whether it is active.
    static Button* ButtonAt(const Component& root, const std::string& path)
    {
        SceneObject* object = root.Owner().Find(path);
        return object ? object->GetComponent<Button>() : nullptr;
    }

    // Looked up afresh at each call, so no pointer is kept past the closing of the pop-up or a
    // relaunch. Null means that no welcome is in the scene.
    static Welcome* WelcomePopUp() { return Scenes::FindObjectOfType<Welcome>(); }

    // Also false while there is no privacy manager, so a missing SDK does not count as an answered
    // question.
    static bool Settled()
    {
        const auto* privacy = VorlaInternal::VorlaPrivacyManager::Instance();
        return privacy && privacy->IsSettled();
    }

    /// Accepts everything on the welcome's first page, or refuses everything on its second.
    void AnswerWelcome(bool accept)
    {
        ASSERT_TRUE(RunUntil([] { return WelcomePopUp() != nullptr; }, 2)) << "a first launch asks";
        // Accepting takes one tap on the first page. Refusing takes two: Choose here turns to the
        // page of choices, and Save below confirms it as it stands.
        const char* first = accept ? "Page Welcome/Accept All" : "Page Welcome/Choose";
        Button* button = ButtonAt(*WelcomePopUp(), std::string("Safe Area/Card/Face/") + first);
        ASSERT_NE(button, nullptr) << first;
        Tap(*button);
        if (accept)
            return;
        // Every switch on the page of choices stays off.
        button = ButtonAt(*WelcomePopUp(), "Safe Area/Card/Face/Page Choices/Save");
        ASSERT_NE(button, nullptr);
        Tap(*button);
    }

    /// Moves the device's calendar on, as time passes while the game is not looking.
    void PassWallClock(std::chrono::seconds seconds) { Device().SetWallClock(Device().WallClock() + seconds); }

    // Needs a started game, since the instance is dereferenced as it is.
    static Maldrek::GameAdsManager& Ads() { return *Maldrek::GameAdsManager::Instance(); }

    /// The interstitial or rewarded house ad on the screen, if any; the banner is one too, and stays.
    static Partners::HouseAdView* FullScreenAd()
    {
        for (Partners::HouseAdView* ad : Scenes::FindObjectsOfType<Partners::HouseAdView>())
            if (ad->format != Partners::HouseAdView::EFormat::eBanner)
                return ad;
        return nullptr;
    }

    /// Closes a house ad once its close button shows, after `watch` seconds on the screen.
    void CloseHouseAd(double watch)
    {
        // The seconds run first, so that the close button has time to appear, and the ad is looked
        // up only afterwards. The wait must therefore be long enough for the button but need not
        // be long enough for a reward.
        RunSeconds(watch);
        auto* ad = FullScreenAd();
        ASSERT_NE(ad, nullptr);
        ASSERT_TRUE(ad->closeButton && ad->closeButton->Owner().ActiveInHierarchy());
        Tap(*ad->closeButton);
    }

    /// Asks for an interstitial and gives whether the request came to its end, closing the ad if one shows.
    bool PlayInterstitial()
    {
        // True means only that the callback came, not that an ad was seen: a request turned down
        // by the pacing ends too. Tests that care whether an ad was shown look for
        // "interstitial_start" in the journal.
        bool over = false;
        Maldrek::GameAdsManager::InterstitialCallback done;
        done += [&over] { over = true; };
        Ads().PlayInterstitial(done);
        // The wait stops at whichever comes first: the request ends without an ad, or an ad comes
        // up that must be closed before the request can end.
        RunUntil([&] { return over || FullScreenAd() != nullptr; }, 3);
        if (!over && FullScreenAd())
            CloseHouseAd(Partners::HouseAdView::longestCloseDelay);
        return RunUntil([&] { return over; }, 8);
    }

    /// Asks for a rewarded ad, watches it for `watch` seconds if one shows, and gives what the request ended
    /// with; none when it never ended.
    std::optional<bool> PlayRewarded(double watch, const std::function<void()>& afterClose = {})
    {
        // Holds three outcomes: true for a reward, false for a request that ended without one, and
        // empty while the callback has not come. Tested as a condition, it therefore tells whether
        // the request has ended, not whether the player earned anything.
        std::optional<bool> earned;
        Maldrek::GameAdsManager::RewardedCallback done;
        done += [&earned](bool reward, const std::any&) { earned = reward; };
        Ads().PlayRewarded(done, "Rewarded_multiplier", {});
        RunUntil([&] { return earned || FullScreenAd() != nullptr; }, 3);
        if (!earned && FullScreenAd())
        {
            CloseHouseAd(watch);
            if (afterClose)
                afterClose();
        }
        // A reward may come only after the ad is hidden, so the wait goes on after the close. A
        // request whose reward fails to come has to end with false within these eight seconds.
        RunUntil([&] { return earned.has_value(); }, 8);
        return earned;
    }

    // Needs both kinds of ad at once, and is false while there is no ads manager, so it can be
    // polled before the SDK has loaded anything.
    static bool AdsLoaded()
    {
        const auto* ads = VorlaInternal::VorlaAdsManager::Instance();
        return ads && ads->isInterstitialAvailable() && ads->IsRewardedAvailable();
    }

    /// Waits until the SDK has loaded an interstitial and a rewarded ad after consent.
    void WaitForAds() { ASSERT_TRUE(RunUntil(AdsLoaded, 5)); }

    // Picks one service's entries for one kind of call and keeps their order. Events are the
    // default; consent given to attribution is journaled under "optIn" and so does not turn up
    // among them.
    static std::vector<JournalEntry> Sent(const std::string& service, const std::string& call = "event")
    {
        std::vector<JournalEntry> sent;
        for (JournalEntry& entry : Partners::Services::Journal().Entries(service))
            if (entry.call == call)
                sent.push_back(std::move(entry));
        return sent;
    }

    // Reduces the entries to their names in the same order, for comparing whole sequences and for
    // readable failure messages.
    static std::vector<std::string> Names(const std::vector<JournalEntry>& entries)
    {
        std::vector<std::string> names;
        names.reserve(entries.size());
        for (const JournalEntry& entry : entries)
            names.push_back(entry.name);
        return names;
    }

    // Gives the first entry of that name as a pointer into the vector passed in, so the vector
    // must outlive the pointer. Two pointers into the same vector can be compared to tell which
    // event came first.
    static const JournalEntry* FindSent(const std::vector<JournalEntry>& entries, const std::string& name)
    {
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const JournalEntry& entry) { return entry.name == name; });
        return found == entries.end() ? nullptr : &*found;
    }

    // A missing key gives -1, which matches none of the counts expected here, so it fails the
    // comparison and not the lookup. The value is text: "2" gives 2, and text that does not start
    // with a number makes std::stoi throw.
    static int IntOf(const JournalEntry& entry, const std::string& key)
    {
        const auto found = entry.values.find(key);
        return found == entry.values.end() ? -1 : std::stoi(found->second);
    }

    /// Plays a level's analytics as the level flow does: its start, then the step to the next level.
    void WinALevel()
    {
        // The level must be in the scene before its start is dispatched, and after a scene opens
        // or a level is won it may take some frames to be there.
        ASSERT_TRUE(RunUntil([] { return Scenes::FindObjectOfType<Level>() != nullptr; }, 10));
        Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::StartLevel);
        RunSeconds(1);
        // Going on to the next level ends the game as a success; the session test finds it as a
        // "game_end" whose "success" is "True".
        Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::GoToNextLevel);
        Settle();
    }
};
} // namespace

TEST_F(FirstSceneSdkTest, AFirstLaunchWaitsForConsentAndASecondDoesNotAsk)
{
    // Installed before the scene opens, so that the SDK starts on this mediation. The reference
    // lets the test ask later whether it was initialized.
    auto& mediation =
        Partners::Services::Install(std::make_unique<Partners::StandInAdMediation>(Partners::Services::Thread()));
    StartGame();
    // The start menu must have finished opening, so that what stops the ride below is the welcome
    // and not a panel still on its way in.
    ASSERT_TRUE(RunUntil(
        []
        {
            auto* start = Scenes::FindObjectOfType<Maldrek::DefaultStartMenuPanel>(true);
            return start && start->CurrentState() == Maldrek::Panel::EPanelState::eOpenned;
        },
        10));
    ASSERT_NE(WelcomePopUp(), nullptr);
    Shot("welcome.png");

    // The ride button lies under the welcome, whose own buttons take the tap.
    Tap(*Scenes::FindObjectOfType<Maldrek::DefaultStartMenuPanel>(true)->startLevelButton);
    // Gives a ride time to begin, had the tap got through to the button; checking at once would
    // prove little.
    RunSeconds(1);
    EXPECT_EQ(Scenes::FindObjectOfType<Level>()->currentLevelState, Level::e_levelState::Waiting);
    EXPECT_FALSE(Settled());
    ASSERT_NE(WelcomePopUp(), nullptr);
    EXPECT_TRUE(Sent("analytics").empty());
    EXPECT_FALSE(mediation.IsInitialized()) << "no ad service before consent";
    // The tap may have hit a button of the welcome and turned it to its page of choices. Going
    // back brings up the first page, where Accept All is.
    if (Button* back = ButtonAt(*WelcomePopUp(), "Safe Area/Card/Face/Page Choices/Back");
        back && back->Owner().ActiveInHierarchy())
        Tap(*back);

    AnswerWelcome(true);
    EXPECT_TRUE(Settled());
    EXPECT_EQ(WelcomePopUp(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return mediation.IsInitialized(); }, 2));
    // Only the null check uses the pointer, as the vector it points into is gone once the
    // expression ends.
    EXPECT_TRUE(RunUntil([] { return FindSent(Sent("analytics"), "vorlasdk_session_start") != nullptr; }, 5))
        << testing::PrintToString(Names(Sent("analytics")));
    // The same tap as before the answer; with the welcome gone it reaches the button and the ride
    // starts.
    Tap(*Scenes::FindObjectOfType<Maldrek::DefaultStartMenuPanel>(true)->startLevelButton);
    EXPECT_TRUE(RunUntil(
        [] { return Scenes::FindObjectOfType<Level>()->currentLevelState == Level::e_levelState::Playing; }, 2));

    RelaunchGame();
    StartGame();
    RunFrames(3);
    EXPECT_EQ(WelcomePopUp(), nullptr) << "a second launch does not ask";
    EXPECT_TRUE(Settled());
    EXPECT_EQ(Scenes::FindObjectOfType<VorlaInternal::VorlaPrivacyManager>()->inputMask.Get(), nullptr);
}

TEST_F(FirstSceneSdkTest, WithConsentRefusedNothingReachesAnalyticsAndAttributionGetsOnlyItsFourEvents)
{
    StartGame();
    AnswerWelcome(false);
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(VorlaInternal::VorlaPrivacyManager::IsAllowedToTrackData());

    // Refusing tracking does not turn the ads off. They still load and play, which is what brings
    // about the four attribution events below.
    WaitForAds();
    // Without this step the interstitial would be turned down as too soon after the start, and
    // "interstitial_start" would be missing from the list.
    PassWallClock(std::chrono::seconds(31));
    EXPECT_TRUE(PlayInterstitial());
    EXPECT_EQ(PlayRewarded(Partners::HouseAdView::longestCloseDelay + 0.5), true);
    WinALevel();
    Settle();

    EXPECT_TRUE(Sent("analytics").empty()) << testing::PrintToString(Names(Sent("analytics")));
    // Compares the whole list, so an extra event or another order fails as well. The level won
    // above must leave no trace here.
    EXPECT_EQ(Names(Sent("attribution")), (std::vector<std::string>{"interstitial_trigger", "interstitial_start",
                                                                    "rewarded_trigger", "rewarded_start"}));
    const auto optIns = Sent("attribution", "optIn");
    ASSERT_EQ(optIns.size(), 1u);
    EXPECT_EQ(optIns[0].name, "partial");
}

TEST_F(FirstSceneSdkTest, ASessionsEventsArriveInOrderAndItsCountersSurviveARelaunch)
{
    // Named before the scene opens, so that the folder's journal holds the session from its first
    // event.
    Partners::Services::UseSaveFolder(SaveFolder().Path());
    StartGame();
    AnswerWelcome(true);
    WinALevel();
    Settle();

    const auto first = Sent("analytics");
    const JournalEntry* sessionStart = FindSent(first, "vorlasdk_session_start");
    const JournalEntry* gameStart = FindSent(first, "game_start");
    const JournalEntry* gameEnd = FindSent(first, "game_end");
    ASSERT_TRUE(sessionStart && gameStart && gameEnd) << testing::PrintToString(Names(first));
    // All three pointers lead into `first`, so a lower address means an earlier event.
    EXPECT_LT(sessionStart, gameStart);
    EXPECT_LT(gameStart, gameEnd);
    EXPECT_EQ(IntOf(*sessionStart, "session_count"), 1);
    EXPECT_EQ(IntOf(*gameEnd, "game_count"), 1);
    EXPECT_EQ(gameEnd->values.at("success"), "True");
    EXPECT_EQ(gameEnd->values.at("level_index"), gameStart->values.at("level_index"));
    EXPECT_EQ(gameStart->values.count("ab_test_variant_index"), 1u);

    RelaunchGame();
    Partners::Services::UseSaveFolder(SaveFolder().Path());
    StartGame();
    ASSERT_TRUE(RunUntil([] { return !Sent("analytics").empty(); }, 2));
    // A copy, because the vector that `Sent` gives lasts only for this statement.
    const JournalEntry again = Sent("analytics").front();
    EXPECT_EQ(again.name, "vorlasdk_session_start");
    // The session count has gone from 1 to 2, while the game count stays at the 1 saved by the
    // first run, as no level has been played in this one yet.
    EXPECT_EQ(IntOf(again, "session_count"), 2);
    EXPECT_EQ(IntOf(again, "game_count"), 1);

    // Both runs, as the save folder's journal keeps them: one count of events, without a gap or a repeat.
    std::ifstream file(SaveFolder() / Partners::EventJournal::fileName);
    std::vector<std::string> names;
    std::vector<int> indices;
    for (std::string line; std::getline(file, line);)
    {
        const auto entry = nlohmann::json::parse(line);
        // The file holds one JSON object per line for all services and calls together; only
        // analytics events carry on the count checked here.
        if (entry["service"] != "analytics" || entry["call"] != "event")
            continue;
        names.push_back(entry["name"]);
        indices.push_back(std::stoi(entry["values"]["event_index"].get<std::string>()));
    }
    ASSERT_GT(names.size(), first.size());
    // Each index is compared with the one before it, across the relaunch too: after 7 only 8
    // passes, while a second 7 is a repeat and 9 leaves a gap.
    for (std::size_t index = 1; index < indices.size(); ++index)
        EXPECT_EQ(indices[index], indices[index - 1] + 1) << names[index];
    // The search stops at the first session end, which belongs to the first run. The second run's
    // start, already seen above, must follow it directly.
    const auto sessionEnd = std::find(names.begin(), names.end(), "vorlasdk_session_end");
    ASSERT_NE(sessionEnd, names.end()) << "the first run's quit ends its session";
    EXPECT_EQ(*std::next(sessionEnd), "vorlasdk_session_start");
}

TEST_F(FirstSceneSdkTest, InterstitialPacingFollowsTheWallClock)
{
    StartGame();
    AnswerWelcome(true);
    WaitForAds();
    // Reads the journal anew at each call. The view takes over the temporary list of names, so it
    // can be returned from the lambda without pointing at anything that is gone.
    auto shown = []
    {
        return Names(Sent("analytics")) |
               std::views::filter([](const std::string& name) { return name == "interstitial_start"; });
    };
    auto shownCount = [&] { return std::ranges::distance(shown()); };

    EXPECT_TRUE(PlayInterstitial());
    EXPECT_EQ(shownCount(), 0) << "too soon after the start";

    PassWallClock(std::chrono::seconds(31));
    EXPECT_TRUE(PlayInterstitial());
    EXPECT_EQ(shownCount(), 1) << "the calendar moved on while no frame ran";
    EXPECT_TRUE(PlayInterstitial());
    EXPECT_EQ(shownCount(), 1) << "too soon after the last one";

    // A game held at a time scale of 0 stands still; the calendar does not.
    Time::SetTimeScale(0);
    RunSeconds(31, 0.05);
    // The ad comes up and is closed while the scale is still 0, so its close button must not be
    // held up by the stopped game time.
    EXPECT_TRUE(PlayInterstitial());
    EXPECT_EQ(shownCount(), 2);
    // The scale is set for the whole engine and not for this scene, so it is put back.
    Time::SetTimeScale(1);
}

TEST_F(FirstSceneSdkTest, EveryScriptedAdFailureLetsThePlayerGoOn)
{
    using Partners::MediationScript;
    using Partners::RewardTiming;
    // One way the ads can go, how long the rewarded ad is watched, and what its request must end
    // with. An empty `earned` would mean a request that does not end, which no case here accepts.
    struct Case
    {
        const char* name;
        MediationScript script;
        double watch;
        std::optional<bool> earned;
    };
    // Long enough for the close button and the reward. The last case watches for 1 second instead
    // and must go without.
    const double watched = Partners::HouseAdView::longestCloseDelay + 0.5;
    // Starts from the default script and lets a case change only what it is about.
    auto script = [](auto change)
    {
        MediationScript made;
        change(made);
        return made;
    };
    // A reward that comes just before or just after the ad hides must be paid out. One that is
    // held back or does not come must end the request with false, so the player is not left
    // waiting.
    const std::vector<Case> cases{
        {"no fill", script([](MediationScript& s) { s.interstitialFailures = s.rewardedFailures = -1; }), watched,
         false},
        {"a failed display",
         script([](MediationScript& s) { s.interstitialDisplayFails = s.rewardedDisplayFails = true; }), watched,
         false},
        {"an early reward", script([](MediationScript& s) { s.rewardTiming = RewardTiming::BeforeHidden; }), watched,
         true},
        {"a late reward", script([](MediationScript& s) { s.rewardTiming = RewardTiming::AfterHidden; }), watched,
         true},
        {"no reward ever", script([](MediationScript& s) { s.rewardTiming = RewardTiming::Never; }), watched, false},
        {"a reward held past the wait", script([](MediationScript& s) { s.rewardTiming = RewardTiming::Held; }),
         watched, false},
        {"closed before the end", script([](MediationScript&) {}), 1, false},
    };
    // The cases share one save folder, so only the first launch shows the welcome; looking for it
    // again would fail.
    bool welcomed = false;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        RelaunchGame();
        Partners::Services::Install(
            std::make_unique<Partners::StandInAdMediation>(Partners::Services::Thread(), test.script));
        StartGame();
        if (!welcomed)
            AnswerWelcome(true);
        welcomed = true;
        // The result is left unchecked on purpose: a script without fill has no ads to load, and
        // the wait then simply runs out.
        RunUntil(AdsLoaded, 3);
        PassWallClock(std::chrono::seconds(31));

        EXPECT_TRUE(PlayInterstitial()) << "the interstitial's request ends";
        EXPECT_EQ(PlayRewarded(test.watch), test.earned);
        EXPECT_EQ(FullScreenAd(), nullptr);
        EXPECT_FALSE(Ads().IsRequestingAds()) << "the next request is free to go";
        EXPECT_TRUE(PlayInterstitial()) << "and a later one ends too";
    }
}

TEST_F(FirstSceneSdkTest, TheFifthWonLevelOffersTheRatingPrompt)
{
    StartGame();
    AnswerWelcome(true);
    PassWallClock(std::chrono::seconds(61));
    for (int level = 1; level <= 4; ++level)
        WinALevel();
    // Four wins must not be enough, or the check after the fifth would say nothing about when the
    // prompt comes.
    EXPECT_EQ(Scenes::FindObjectOfType<Partners::NativeDialogView>(), nullptr);

    WinALevel();
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObjectOfType<Partners::NativeDialogView>() != nullptr; }, 2));
    auto* dialog = Scenes::FindObjectOfType<Partners::NativeDialogView>();
    Shot("rating.png");
    EXPECT_NE(FindSent(Sent("analytics"), "rating_show"), nullptr);
    Tap(*dialog->noButton);
    RunFrames(2);
    EXPECT_EQ(Scenes::FindObjectOfType<Partners::NativeDialogView>(), nullptr) << "later closes it";
}

TEST_F(FirstSceneSdkTest, NoKeyAppearsInAnyLog)
{
    auto& mediation =
        Partners::Services::Install(std::make_unique<Partners::StandInAdMediation>(Partners::Services::Thread()));
    StartGame();
    AnswerWelcome(true);
    WaitForAds();
    PassWallClock(std::chrono::seconds(31));
    PlayInterstitial();
    WinALevel();

    const VorlaInternal::VorlaSDKSettings& sdk = *VorlaInternal::VorlaSDKSettings::Instance();
    // Had the mediation not been given the key, the search below would pass without proving
    // anything.
    ASSERT_EQ(mediation.SdkKey(), sdk.mediationSdkKey) << "the key was used";
    std::vector<std::string> lines = Infos();
    for (const auto& more : {Warnings(), Errors()})
        lines.insert(lines.end(), more.begin(), more.end());
    // The journal is searched along with the logs. Its values are written as "key=value", so a
    // failure shows which value gave the key away.
    for (const JournalEntry& entry : Partners::Services::Journal().Entries())
    {
        lines.push_back(entry.name);
        for (const auto& [key, value] : entry.values)
            lines.push_back(std::string(key).append("=").append(value));
    }
    // Guards against a search through next to nothing, which would pass just as well.
    ASSERT_GT(lines.size(), 20u);
    for (const std::string& key : {sdk.mediationSdkKey, sdk.attributionApiKey})
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(key), std::string::npos) << line;
}
