#include "sdk/ads/MediationManager.h"

#include "partners/mediation/StandInAdMediation.h"
#include "partners/social/StandInSocial.h"
#include "sdk/ads/MainThreadQueue.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

using VorlaInternal::MediationManager;

namespace
{

constexpr const char* interstitialUnit = "interstitial-unit";
constexpr const char* rewardedUnit = "rewarded-unit";

/// The ads manager with its mediation back-end over a scripted stand-in, as the privacy manager starts it.
class MediationManagerTest : public AnalyticsTest
{
protected:
    MediationManagerTest()
    {
        VorlaInternal::VorlaSDKSettings::Instance()->MediationConfig =
            std::make_shared<VorlaInternal::VorlaSDKMediationConfig>("banner-unit", interstitialUnit, rewardedUnit,
                                                                     "app");
        mediation =
            &Partners::Services::Install(std::make_unique<Partners::StandInAdMediation>(Partners::Services::Thread()));
        VorlaInternal::MainThreadQueue::initMainThreadQueue(false);
    }

    void StartAds()
    {
        MakeObject("VorlaAdsManager").AddComponent<VorlaInternal::VorlaAdsManager>().Initialize();
        Settle();
    }

    /// Lets the service's answers arrive and the queue run them, frame by frame.
    void Settle(double seconds = 0)
    {
        // At least one frame is run, even for 0 seconds.
        const int frames = 1 + static_cast<int>(seconds / FrameSeconds);
        for (int frame = 0; frame < frames; ++frame)
        {
            // Draining comes first, so an answer handed to the queue is run by the frame right
            // after it and not one frame later.
            Partners::Services::Drain();
            RunFrame();
        }
    }

    static Partners::StandInSocial& Social()
    {
        // Casting to a reference throws if a different social service is installed, so a wrong
        // setup fails at once.
        return dynamic_cast<Partners::StandInSocial&>(Partners::Services::Social());
    }

    Partners::StandInAdMediation* mediation = nullptr;
};

} // namespace

TEST_F(MediationManagerTest, TheServiceIsToldTheConsentsAsItsThreeFlags)
{
    struct Case
    {
        bool analytics, ads, age;
        bool consent, ageRestricted, doNotSell, limitedDataUse;
    };
    // Consent needs both analytics and ads. The age restriction is the reverse of the age switch.
    // Do-not-sell is set when analytics or age is off, and limited data use when ads or age is
    // off. In the second row only ads is off, so consent is lost and limited data use is set, but
    // do-not-sell stays false.
    for (const Case& c :
         {Case{true, true, true, true, false, false, false}, Case{true, false, true, false, false, false, true},
          Case{false, true, true, true, false, true, false}, Case{true, true, false, false, true, true, true}})
    {
        SCOPED_TRACE(testing::Message() << c.analytics << c.ads << c.age);
        VorlaInternal::VorlaPrivacyManager::SetAnalyticsEnabled(c.analytics);
        VorlaInternal::VorlaPrivacyManager::SetAdsEnabled(c.ads);
        VorlaInternal::VorlaPrivacyManager::SetAgeEnabled(c.age);
        MediationManager& manager = MakeObject("MediationManager").AddComponent<MediationManager>();
        manager.UpdatePrivacySettings();

        EXPECT_EQ(mediation->HasUserConsent(), c.consent);
        EXPECT_EQ(mediation->IsAgeRestrictedUser(), c.ageRestricted);
        EXPECT_EQ(mediation->DoNotSell(), c.doNotSell);
        EXPECT_EQ(Social().DataProcessingOptions(),
                  c.limitedDataUse ? std::vector<std::string>{"LDU"} : std::vector<std::string>{});
    }
}

TEST_F(MediationManagerTest, FailedLoadsAreTriedAgainEveryThreeSecondsOneAtATime)
{
    // With -1 the interstitial never fills, while the rewarded ad fails three times and then
    // loads.
    mediation->Script().interstitialFailures = -1;
    mediation->Script().rewardedFailures = 3;
    StartAds();
    EXPECT_EQ(mediation->LoadRequests(interstitialUnit), 1);

    // With three seconds between tries, ten seconds leave room for the first request and three
    // repeats. The rewarded ad fails at 0, 3 and 6 seconds and fills at 9.
    Settle(10);
    EXPECT_EQ(mediation->LoadRequests(interstitialUnit), 4) << "at 0, 3, 6 and 9 seconds";
    EXPECT_EQ(mediation->LoadRequests(rewardedUnit), 4) << "three failures, then a fill";
    EXPECT_TRUE(VorlaInternal::VorlaAdsManager::Instance()->IsRewardedAvailable());
    EXPECT_FALSE(VorlaInternal::VorlaAdsManager::Instance()->isInterstitialAvailable());

    // Six more seconds would be enough for two further tries if the filled ad were still being
    // requested.
    Settle(6);
    EXPECT_EQ(mediation->LoadRequests(rewardedUnit), 4) << "a filled ad is not loaded again";
}
