/*
 * Checks how the settings getters turn raw fields into effective values and how a player's A/B
 * test cohort is drawn, stored and dropped. The getters depend on the override switches, and the
 * interstitial delay depends on the current cohort as well. The cohort comes from a manager
 * component that reads the stored preferences when it is created, so preferences, settings and app
 * version have to be set before it is added. Tests that need several launches call Relaunch and
 * then install the settings again.
 */
#include "sdk/core/VorlaSDKSettings.h"

#include "partners/device/AppIdentity.h"
#include "sdk/SdkTypes.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "tests/support/EngineTest.h"

using namespace VorlaInternal;

class VorlaSDKSettingsTest : public EngineTest
{
protected:
    VorlaSDKSettingsTest()
    {
        RegisterSdkTypes();
        settings = std::make_shared<VorlaSDKSettings>();
        VorlaSDKSettings::SetInstance(settings);
    }

    /// A cohort manager whose stored cohort is `cohort`, made on a later launch of the same version.
    static void MakeCohort(int cohort)
    {
        // The stored version has to equal the running one, because a cohort from another version
        // is dropped. Both preferences are written before the component is added, since it reads
        // them on creation.
        VorlaPrefs::SetString("FirstInstallAppVersion", Partners::AppIdentity::Version());
        VorlaPrefs::SetInt("CohortIndex", cohort);
        MakeObject("VorlaABTestManager").AddComponent<VorlaABTestManager>();
    }

    std::shared_ptr<VorlaSDKSettings> settings;
};

TEST_F(VorlaSDKSettingsTest, TheInterstitialDelayFollowsTheOverrideAndAMediationTestsCohort)
{
    struct Case
    {
        bool abTest;
        VorlaABTestType type;
        int cohort;
        bool overrideDelay;
        int delay;
    };
    // In an enabled mediation test cohort 1 gets 5 seconds and cohort 2 gets 15, even though the
    // override asks for 12. Cohort 0 and players outside the test fall back to the override if it
    // is on, or else to the default of 30. A custom test has no say in the delay, so its cohort 2
    // also gets 30.
    for (const auto [abTest, type, cohort, overrideDelay, delay] :
         {Case{false, VorlaABTestType::Mediation, 2, false, 30}, Case{false, VorlaABTestType::Mediation, 2, true, 12},
          Case{true, VorlaABTestType::Mediation, 1, true, 5}, Case{true, VorlaABTestType::Mediation, 2, true, 15},
          Case{true, VorlaABTestType::Mediation, 0, true, 12}, Case{true, VorlaABTestType::Mediation, -1, false, 30},
          Case{true, VorlaABTestType::Custom, 2, false, 30}})
    {
        SCOPED_TRACE(testing::Message() << abTest << " " << static_cast<int>(type) << " " << cohort);
        // Starts each case as a new launch, so the cohort manager of the case before does not
        // remain the current one.
        Relaunch();
        VorlaSDKSettings::SetInstance(settings);
        settings->enableAbTest = abTest;
        settings->abTestType = type;
        settings->overrideDefaultMediationParameters = overrideDelay;
        settings->delayBetweenInterstitial = 12;
        MakeCohort(cohort);
        EXPECT_EQ(settings->DelayBetweenInterstitial(), delay);
    }
}

TEST_F(VorlaSDKSettingsTest, GettersApplyTheirDefaultsAndTheDeviceSwitches)
{
    // The field says false, but while the override is off the getter ignores it and answers true.
    // In the same way the population of 20 below is read as 5.
    settings->noInterstitialAfterRewarded = false;
    settings->abTestVariantPopulation = 20;
    settings->verboseLogs = true;
    settings->debugRating = true;
    settings->forceAbTestVariantInEditor = true;
    EXPECT_TRUE(settings->NoInterstitialAfterRewarded()) << "without the override";
    EXPECT_EQ(settings->AbTestVariantPopulation(), 5);
    EXPECT_FALSE(settings->UseVerboseLogs()) << "never on a device";
    EXPECT_FALSE(settings->DebugRating());
    EXPECT_FALSE(settings->ForceABTestVariantInEditor());

    settings->overrideDefaultMediationParameters = true;
    settings->overrideDefaultAbTestParameters = true;
    EXPECT_FALSE(settings->NoInterstitialAfterRewarded());
    EXPECT_EQ(settings->AbTestVariantPopulation(), 20);
}

TEST_F(VorlaSDKSettingsTest, TheTestNameTellsTheTypeAndVersion)
{
    EXPECT_EQ(settings->AbTestName(), "None");
    settings->enableAbTest = true;
    Partners::AppIdentity::SetVersion("1.4.0");
    // The type has not been set yet, so this also shows that Custom is the default.
    EXPECT_EQ(settings->AbTestName(), "Custom: 1.4.0");
    settings->abTestType = VorlaABTestType::Mediation;
    EXPECT_EQ(settings->AbTestName(), "Mediation: 1.4.0");
}

TEST_F(VorlaSDKSettingsTest, ADrawFallsIntoCohortsOfTheConfiguredShare)
{
    struct Case
    {
        double v;
        int variants;
        float population;
        int cohort;
    };
    // Cohorts take equal slices from 0 upwards, cohort 0 included. With one variant and a share of
    // 0.05, cohort 0 covers draws below 0.05 and cohort 1 those from there to below 0.10, so 0.07
    // gives 1 and 0.12 gives -1, meaning no cohort. The last case shows that the upper end is
    // exclusive: with no variants and a share of 0.5, a draw of exactly 0.5 is already outside.
    for (const auto [v, variants, population, cohort] :
         {Case{0.07, 1, 0.05f, 1}, Case{0.12, 1, 0.05f, -1}, Case{0.0, 1, 0.05f, 0}, Case{0.049, 1, 0.05f, 0},
          Case{0.29, 2, 0.1f, 2}, Case{0.5, 0, 0.5f, -1}})
    {
        SCOPED_TRACE(v);
        EXPECT_EQ(VorlaABTestManager::CohortForDraw(v, variants, population), cohort);
    }
}

TEST_F(VorlaSDKSettingsTest, TheCohortIsDrawnOnceAndDroppedAfterAnUpdate)
{
    // Everyone lands in a cohort: two variants of 40 % each, plus cohort 0.
    settings->enableAbTest = true;
    settings->overrideDefaultAbTestParameters = true;
    settings->abTestVariantPopulation = 40;
    settings->abTestVariantAmount = 1;
    Partners::AppIdentity::SetVersion("1.0.0");
    MakeObject().AddComponent<VorlaABTestManager>();
    const int drawn = VorlaABTestManager::CurrentCohortIndex();
    EXPECT_TRUE(drawn == 0 || drawn == 1 || drawn == -1);
    // The default of -7 is no possible cohort, so equality proves that the draw was stored, even
    // when it is -1.
    EXPECT_EQ(VorlaPrefs::GetInt("CohortIndex", -7), drawn);

    // The session start writes the first-install version; a later launch of it keeps the cohort.
    VorlaPrefs::SetString("FirstInstallAppVersion", "1.0.0");
    VorlaPrefs::SetInt("CohortIndex", 1);
    Relaunch();
    VorlaSDKSettings::SetInstance(settings);
    Partners::AppIdentity::SetVersion("1.0.0");
    MakeObject().AddComponent<VorlaABTestManager>();
    EXPECT_EQ(VorlaABTestManager::CurrentCohortIndex(), 1);

    Relaunch();
    VorlaSDKSettings::SetInstance(settings);
    // The running version now differs from the stored "1.0.0", so the kept cohort 1 is replaced by
    // -1, both in memory and in the preferences. The test is still enabled, yet no new cohort is
    // drawn.
    Partners::AppIdentity::SetVersion("1.1.0");
    MakeObject().AddComponent<VorlaABTestManager>();
    EXPECT_EQ(VorlaABTestManager::CurrentCohortIndex(), -1);
    EXPECT_EQ(VorlaPrefs::GetInt("CohortIndex", 7), -1);
}

TEST_F(VorlaSDKSettingsTest, WithTheTestOffAFirstLaunchStaysOutOfEveryCohort)
{
    MakeObject().AddComponent<VorlaABTestManager>();
    EXPECT_EQ(VorlaABTestManager::CurrentCohortIndex(), -1);
    // The default of 7 tells a stored -1 apart from a key that was never written.
    EXPECT_EQ(VorlaPrefs::GetInt("CohortIndex", 7), -1);
}
