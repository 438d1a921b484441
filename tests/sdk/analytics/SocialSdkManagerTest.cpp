/*
 * Drives SocialSdkManager against a scriptable social service and reads the outcome from two
 * places: the service's own state and the "social" entries of the journal. One test follows
 * consent through Initialize and UpdatePrivacySettings, the other makes the start fail and checks
 * that a later event goes nowhere. Consent or the scripted failure is set before Initialize,
 * because the manager acts on it there.
 */
#include "sdk/analytics/SocialSdkManager.h"

#include "partners/journal/EventJournal.h"
#include "partners/social/StandInSocial.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

using VorlaInternal::SocialSdkManager;

namespace
{

class SocialSdkManagerTest : public AnalyticsTest
{
protected:
    static Partners::StandInSocial& Social()
    {
        // A reference cast throws std::bad_cast when another kind of service is installed, so a
        // wrong setup stops the test here.
        return dynamic_cast<Partners::StandInSocial&>(Partners::Services::Social());
    }

    static std::size_t LoggedAppEvents()
    {
        std::size_t count = 0;
        for (const Partners::JournalEntry& entry : Partners::Services::Journal().Entries("social"))
            count += entry.call == "event" ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(SocialSdkManagerTest, TheServiceCollectsOnlyWithConsentAndTheAppIsActivatedOnce)
{
    GiveConsent(false);
    SocialSdkManager& manager = MakeObject("SocialSdkManager").AddComponent<SocialSdkManager>();
    manager.Initialize();

    EXPECT_TRUE(manager.Initialized());
    // Activation does not wait for consent; the two collection switches below do.
    EXPECT_EQ(Social().ActivationCount(), 1);
    EXPECT_FALSE(Social().AdvertiserIdCollection());
    EXPECT_FALSE(Social().AutoLogAppEvents());

    GiveConsent(true);
    manager.UpdatePrivacySettings();
    EXPECT_TRUE(Social().AdvertiserIdCollection());
    EXPECT_TRUE(Social().AutoLogAppEvents());

    manager.SendEvent("level_up", {{"stars", 3}});
    EXPECT_EQ(LoggedAppEvents(), 1U);
}

TEST_F(SocialSdkManagerTest, AServiceThatFailsToStartIsToldOnceAndHearsNoEvents)
{
    Social().ScriptInitializeFails(true);
    SocialSdkManager& manager = MakeObject("SocialSdkManager").AddComponent<SocialSdkManager>();
    manager.Initialize();

    EXPECT_FALSE(manager.Initialized());
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Failed to Initialize the Social SDK"));
    EXPECT_EQ(Social().ActivationCount(), 0);
    manager.SendEvent("level_up", {{"stars", 3}});
    EXPECT_EQ(LoggedAppEvents(), 0U);
}
