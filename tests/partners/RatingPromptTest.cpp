/*
 * Drives the rating prompt through its conditions: enough custom events, time since install and
 * launch, no recent postponement and a reachable network. Show calls back only when they hold, and
 * the answers given afterwards decide whether the prompt may return. Its statistics live in the
 * preferences, so they outlast a relaunch, after which Configure has to be called again.
 */
#include "partners/rating/RatingPrompt.h"

#include "engine/storage/PreferenceStore.h"
#include "partners/Services.h"
#include "partners/device/LinkOpener.h"
#include "partners/device/NetworkReachability.h"
#include "tests/support/EngineTest.h"

using namespace Partners;

class RatingPromptTest : public EngineTest
{
protected:
    RatingPromptTest()
    {
        // A fixed date, 50 years of 365 days after the clock's epoch, keeps the stored times
        // independent of the day the test runs.
        Device().SetWallClock(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)));
        Configure();
    }

    static void Configure()
    {
        RatingConditions conditions;
        // The tests below depend on these limits: five events, 60 seconds for both delays and
        // 86400 seconds, one day, after a postponement.
        conditions.minimumCustomEventCount = 5;
        conditions.delayAfterInstallSeconds = 60;
        conditions.delayAfterLaunchSeconds = 60;
        conditions.postponeCooldownSeconds = 86400;
        RatingTexts texts{"Like the game?", "Please take a moment to rate us.", "Rate", "", "Later", true};
        RatingPrompt::Configure(conditions, texts, "1234", "com.example.kerbside");
    }

    int shown = 0;
    bool Show()
    {
        return RatingPrompt::Show([this](const RatingTexts&) { ++shown; });
    }
};

TEST_F(RatingPromptTest, ShowsOnlyOnceEveryConditionHolds)
{
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FALSE(RatingPrompt::CheckConditionsAreMet()) << "after " << i << " events";
        RatingPrompt::IncrementCustomEventCount();
    }
    EXPECT_FALSE(RatingPrompt::CheckConditionsAreMet()) << "a minute has not passed since the install";

    // 61 seconds passes the install and launch delays of 60 together.
    RunSeconds(61, 0.5);
    EXPECT_TRUE(RatingPrompt::CheckConditionsAreMet());

    Services::Install(std::make_unique<StandInReachability>()).Script(Reachability::NotReachable);
    EXPECT_FALSE(Show()) << "no internet";
    EXPECT_EQ(shown, 0);

    Services::Install(std::make_unique<StandInReachability>());
    EXPECT_TRUE(Show());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(RatingPrompt::DisplayCount(), 1);
}

TEST_F(RatingPromptTest, PostponingWaitsADayAndRatingOpensTheStorePageForGood)
{
    for (int i = 0; i < 5; ++i)
        RatingPrompt::IncrementCustomEventCount();
    RunSeconds(61, 0.5);
    ASSERT_TRUE(Show());

    RatingPrompt::PostponeAnswer();
    EXPECT_FALSE(RatingPrompt::CheckConditionsAreMet());
    // 25 hours is just past the cooldown of 24.
    Device().SetWallClock(Device().WallClock() + std::chrono::hours(25));
    EXPECT_TRUE(RatingPrompt::CheckConditionsAreMet());

    auto& links = Services::Install(std::make_unique<RecordingLinkOpener>());
    RatingPrompt::RateAnswer();
    ASSERT_EQ(links.Opened().size(), 1U);
    EXPECT_NE(links.Opened()[0].find("com.example.kerbside"), std::string::npos);
    EXPECT_FALSE(RatingPrompt::CheckConditionsAreMet());
}

TEST_F(RatingPromptTest, StatisticsSurviveARelaunchAndALaunchRestartsItsDelay)
{
    for (int i = 0; i < 5; ++i)
        RatingPrompt::IncrementCustomEventCount();
    RunSeconds(61, 0.5);
    // The time is carried over the relaunch so that the install delay is already behind and only
    // the new launch's delay can still hold the prompt back.
    const auto later = Device().WallClock();
    ASSERT_TRUE(Engine::Preferences::Save());

    Relaunch();
    Device().SetWallClock(later);
    Configure();
    EXPECT_EQ(RatingPrompt::CustomEventCount(), 5);
    EXPECT_EQ(RatingPrompt::SessionCount(), 2);
    EXPECT_FALSE(RatingPrompt::CheckConditionsAreMet()) << "this launch is not a minute old";
    RunSeconds(61, 0.5);
    EXPECT_TRUE(RatingPrompt::CheckConditionsAreMet());
}

TEST_F(RatingPromptTest, ADamagedStoredTimeCountsAsNone)
{
    // Were this text taken for a postponement, the prompt would stay blocked although the events
    // and delays are satisfied.
    Engine::Preferences::SetString(std::string(RatingPrompt::keyPrefix) + "PostponeTime", "not a time");
    for (int i = 0; i < 5; ++i)
        RatingPrompt::IncrementCustomEventCount();
    RunSeconds(61, 0.5);
    EXPECT_TRUE(RatingPrompt::CheckConditionsAreMet());
}
