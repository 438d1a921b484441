/*
 * Checks the path of an event from the static Track calls through consent, the queue kept until
 * the cloud service is ready, and on to the recording cloud service or the attribution journal.
 * Counters, versions, the install date and the event index live outside the manager, so the tests
 * read them through VorlaSnapshot, InstallDate and VorlaPrefs. Order matters throughout: consent,
 * versions and scripted answers are set first, then the managers are made, initialized and given a
 * frame to take up the dependency answer.
 */
#include "partners/device/AppIdentity.h"
#include "sdk/analytics/InstallDate.h"
#include "sdk/analytics/VorlaSnapshot.h"
#include "sdk/facade/VorlaSDK.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

using Strings = std::vector<std::string>;
using Vorla::EventProperty;
using Vorla::VorlaSnapshotFlag;
using VorlaInternal::VorlaAnalyticsManager;
using VorlaInternal::VorlaMonetizationEventType;
using VorlaInternal::VorlaPrefs;
using VorlaInternal::VorlaSnapshot;

namespace
{

class VorlaAnalyticsManagerTest : public AnalyticsTest
{
protected:
    /// A manager set up as on a later launch, with consent, its session started and its cloud service ready.
    VorlaAnalyticsManager& StartedManager()
    {
        // Consent comes before Initialize, so the session start is accepted and waits for the
        // cloud service. Once the service is ready that event is delivered, and clearing the list
        // leaves a test with just the events it sends itself. The event index is not reset, so
        // tests read it instead of assuming 0.
        GiveConsent();
        VorlaAnalyticsManager& manager = MakeManagers();
        manager.Initialize();
        LetTheCloudServiceStart();
        cloud->events.clear();
        return manager;
    }

    // Read from the stored preferences, so it also shows counting that went on in an earlier
    // launch. The value is the index the next counted event will carry.
    static int EventIndex() { return VorlaPrefs::GetInt("EventIndex", 0); }
};

// Parameter names are compared as ordered lists, so the order here is part of what is checked, as
// it is in CompleteCounters.
const Strings CommonProperties{"ab_test_variant_index", "ab_test_name", "event_index"};

Strings Concat(Strings first, const Strings& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const Strings CompleteCounters{
    "vorlasdk_version", "first_vorlasdk_version", "app_version",  "first_app_version",  "level_index",
    "game_count",       "session_count",          "total_banner", "total_interstitial", "total_rewarded",
    "total_game_time"};

} // namespace

TEST_F(VorlaAnalyticsManagerTest, AUserEventCarriesTheCommonPropertiesAndTheCallersButNoCounters)
{
    StartedManager();
    const int index = EventIndex();

    VorlaAnalyticsManager::TrackUserEvent("level_up", {{"stars", 3}, {"perfect", true}});

    ASSERT_EQ(cloud->events.size(), 1u);
    const SentEvent& event = cloud->events.front();
    EXPECT_EQ(event.name, "x_level_up");
    // Equality over the whole list is what proves that no counter such as "game_count" was added:
    // one extra name would fail it.
    EXPECT_EQ(event.Names(), Concat(CommonProperties, {"stars", "perfect"}));
    EXPECT_EQ(event.Value("ab_test_variant_index"), "-1");
    EXPECT_EQ(event.Value("ab_test_name"), "None");
    EXPECT_EQ(event.Value("event_index"), std::to_string(index)) << "the index before this event's increment";
    EXPECT_EQ(event.Value("perfect"), "True");
    EXPECT_EQ(EventIndex(), index + 1);
}

TEST_F(VorlaAnalyticsManagerTest, AGameEndCountsWhatHappenedSinceItsStartAndItsTime)
{
    VorlaAnalyticsManager& manager = StartedManager();

    manager.TrackGameStart(3);
    // Raises the lifetime total by hand, as an interstitial shown during the game would. The end
    // event reports the difference from the start: the total goes from 0 to 1, so
    // "game_interstitial" is 1, while "game_banner" stays 0 because its total did not move.
    VorlaSnapshot::SetTotalInterstitial(VorlaSnapshot::TotalInterstitial() + 1);
    RunSeconds(2);
    manager.TrackGameEnd(120, true, 3);

    ASSERT_EQ(cloud->Names(), (Strings{"game_start", "game_end"}));
    const SentEvent& start = cloud->events[0];
    const SentEvent& end = cloud->events[1];
    EXPECT_EQ(start.Names(), Concat(CommonProperties, CompleteCounters));
    EXPECT_EQ(start.Value("level_index"), "3");
    EXPECT_EQ(start.Value("total_interstitial"), "0") << "the start carries the counters from before its ads";
    EXPECT_EQ(end.Names(),
              Concat(Concat(CommonProperties, CompleteCounters),
                     {"game_banner", "game_interstitial", "game_rewarded", "game_time", "score", "success"}));
    EXPECT_EQ(end.Value("game_interstitial"), "1");
    EXPECT_EQ(end.Value("game_banner"), "0");
    // The tolerance allows for time advancing in whole frames, which need not add up to exactly
    // two seconds.
    EXPECT_NEAR(std::stof(end.Value("game_time")), 2.0f, 0.05f);
    EXPECT_EQ(end.Value("score"), "120");
    EXPECT_EQ(end.Value("success"), "True");
    EXPECT_EQ(std::stoi(end.Value("event_index")), std::stoi(start.Value("event_index")) + 1);
    EXPECT_FALSE(manager.IsGameStarted());
    EXPECT_NEAR(VorlaSnapshot::TotalGameTime(), 2.0f, 0.05f);
}

TEST_F(VorlaAnalyticsManagerTest, WithoutConsentOnlyAttributionHearsAndOnlyOfMoney)
{
    GiveConsent(false);
    VorlaAnalyticsManager& manager = MakeManagers();
    manager.Initialize();
    LetTheCloudServiceStart();
    const int index = EventIndex();

    // Five calls follow, but just the two monetization events reach attribution and move the
    // index. The banner click, the game start and the game end are dropped without taking an
    // index, hence the expected index + 2 below.
    VorlaAnalyticsManager::TrackAnalyticsEvent("banner_click");
    VorlaAnalyticsManager::TrackMonetizationEvent(VorlaMonetizationEventType::InterstitialStart);
    VorlaAnalyticsManager::TrackMonetizationEvent(VorlaMonetizationEventType::RewardedTrigger);
    manager.TrackGameStart(1);
    manager.TrackGameEnd(5, false, 1);

    EXPECT_TRUE(cloud->events.empty());
    EXPECT_FALSE(cloud->collection);
    EXPECT_EQ(cloud->userProperties["allow_personalized_ads"], "False");
    EXPECT_EQ(AttributionEvents(), (Strings{"interstitial_start=-1", "rewarded_trigger=-1"}));
    EXPECT_EQ(EventIndex(), index + 2) << "money is counted, the rest is dropped";
    EXPECT_EQ(Attribution().OptInParameters(), (Strings{"developer_device_id", "country", "platform"}));
    EXPECT_FALSE(Attribution().OptedInFully());
    EXPECT_EQ(VorlaSnapshot::GameCount(), 1) << "the game is counted all the same";

    GiveConsent();
    // Carries the changed consent to both services while the manager keeps running; no second
    // Initialize is needed.
    manager.UpdatePrivacySettings();
    EXPECT_TRUE(Attribution().OptedInFully());
    EXPECT_TRUE(cloud->collection);
}

TEST_F(VorlaAnalyticsManagerTest, EventsBeforeTheCloudServiceIsReadyWaitInOrderUpToTen)
{
    GiveConsent();
    VorlaAnalyticsManager& manager = MakeManagers();
    manager.Initialize(); // the session start is the first event kept
    // Twelve events are offered while the service is not ready: the session start and these
    // eleven. The queue holds ten, so the session start and event_1 to event_9 are kept, and
    // event_10 and event_11 are lost. The newest are dropped, not the oldest.
    for (int i = 1; i <= 11; ++i)
        VorlaAnalyticsManager::TrackAnalyticsEvent("event_" + std::to_string(i));
    EXPECT_TRUE(cloud->events.empty());

    LetTheCloudServiceStart();

    Strings expected{"vorlasdk_session_start"};
    for (int i = 1; i <= 9; ++i)
        expected.push_back("event_" + std::to_string(i));
    EXPECT_EQ(cloud->Names(), expected);
    EXPECT_TRUE(cloud->crashCollection);

    // With the service ready an event goes straight through, so no frame is run before the check.
    VorlaAnalyticsManager::TrackAnalyticsEvent("later");
    EXPECT_EQ(cloud->Names().back(), "later");

    bool toldReady = false;
    VorlaInternal::CloudServiceManager::AddOnInitializationComplete([&toldReady](bool success)
                                                                    { toldReady = success; });
    EXPECT_TRUE(toldReady) << "a back-end that comes later is told at once";
}

TEST_F(VorlaAnalyticsManagerTest, ACloudServiceThatCannotStartSendsNothingAndSaysWhy)
{
    // Must be set before MakeManagers: the recording service copies its status at the moment the
    // check is requested, and a later change would not reach the answer.
    cloud->status = Partners::DependencyStatus::UnavailableMissing;
    GiveConsent();
    MakeManagers().Initialize();
    VorlaAnalyticsManager::TrackAnalyticsEvent("kept");

    LetTheCloudServiceStart();
    // Further frames show that the kept events are not sent late, after the failed check.
    RunFrames(3);

    EXPECT_TRUE(cloud->events.empty());
    EXPECT_FALSE(VorlaInternal::CloudServiceManager::IsInitialized());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "UnavailableMissing"));
}

TEST_F(VorlaAnalyticsManagerTest, TheFirstSessionKeepsTheVersionsItStartedWithAndCountsSurviveARelaunch)
{
    // The version is set before the manager starts, because the first session records it as the
    // first app version and later sessions leave that record alone.
    Partners::AppIdentity::SetVersion("1.0");
    StartedManager();
    VorlaAnalyticsManager::TrackAnalyticsEvent("one");
    EXPECT_EQ(VorlaSnapshot::FirstInstallAppVersion(), "1.0");
    EXPECT_EQ(VorlaSnapshot::FirstInstallVorlaVersion(), Vorla::VorlaSDK::version);
    const VorlaInternal::InstallDate::Ticks installed = VorlaInternal::InstallDate::Stored();
    EXPECT_GT(installed, VorlaInternal::InstallDate::Earliest);
    // Taken after "one" was counted, so this is the index the session end will use when the app
    // quits. The next launch's start then takes index + 1, which leaves index + 2 for "two".
    const int index = EventIndex();

    RelaunchRun();
    Partners::AppIdentity::SetVersion("1.1");
    StartedManager();

    EXPECT_EQ(VorlaSnapshot::FirstInstallAppVersion(), "1.0");
    EXPECT_EQ(VorlaSnapshot::SessionCount(), 2);
    EXPECT_EQ(VorlaInternal::InstallDate::Stored(), installed);
    VorlaAnalyticsManager::TrackAnalyticsEvent("two");
    ASSERT_FALSE(cloud->events.empty());
    EXPECT_EQ(cloud->events.back().Value("event_index"), std::to_string(index + 2))
        << "the first session's end at quit and the second's start came between";
    EXPECT_EQ(cloud->events.back().Value("app_version"), "1.1");
    EXPECT_EQ(cloud->events.back().Value("first_app_version"), "1.0");
}

TEST_F(VorlaAnalyticsManagerTest, ADamagedInstallDateIsReportedAndReplaced)
{
    // Stored before the manager starts, so its startup meets a text that cannot be read as a date.
    // The warning quotes that text, and a usable date takes its place.
    VorlaPrefs::SetString("InstallDate", "last tuesday");

    StartedManager();

    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "last tuesday"));
    EXPECT_GT(VorlaInternal::InstallDate::Stored(), VorlaInternal::InstallDate::Earliest);
}

TEST_F(VorlaAnalyticsManagerTest, AttributionConnectsAgainAtEveryResume)
{
    StartedManager();
    const int connected = Attribution().ConnectCount();

    // The pause and the resume each get a frame of their own. Two rounds must add exactly two
    // connections, so a pause must not connect as well.
    for (int i = 0; i < 2; ++i)
    {
        Device().SetPaused(true);
        RunFrame();
        Device().SetPaused(false);
        RunFrame();
    }

    EXPECT_EQ(Attribution().ConnectCount(), connected + 2);
}

TEST_F(VorlaAnalyticsManagerTest, NamesAndCounterGroupsFollowTheirTables)
{
    EXPECT_EQ(VorlaAnalyticsManager::GetEventNameForType(VorlaMonetizationEventType::RewardedStart), "rewarded_start");
    // A number without a name in the table yields a fallback text instead of failing.
    EXPECT_EQ(VorlaAnalyticsManager::GetEventNameForType(static_cast<VorlaMonetizationEventType>(7)), "unknow");

    struct Case
    {
        VorlaSnapshotFlag flags;
        std::size_t count;
    };
    const VorlaSnapshot snapshot(true);
    // Groups can be joined with |, and their properties add up. Complete gives 11, the same number
    // of names as CompleteCounters lists; Device adds no counters at all.
    for (const auto [flags, count] :
         {Case{VorlaSnapshotFlag::Device, 0}, Case{VorlaSnapshotFlag::Version, 4},
          Case{VorlaSnapshotFlag::Game | VorlaSnapshotFlag::Time, 4}, Case{VorlaSnapshotFlag::Complete, 11}})
    {
        SCOPED_TRACE(static_cast<int>(flags));
        EXPECT_EQ(snapshot.GetProperties(flags).size(), count);
    }

    EXPECT_EQ(EventProperty("revenue", 0.25f).ToString(), "[EventProperty] {revenue,0.25}");
    const Vorla::EventProperties pair{{"a", 1}, {"b", "x"}};
    EXPECT_EQ(EventProperty::AddToString("Sent", pair), "Sent [EventProperty] {a,1} [EventProperty] {b,x}");
}
