/*
 * Checks how stored consents become permissions, when the privacy manager asks the player, and
 * which mails it sends about personal data. Tests that need a whole manager place one and run a
 * frame to start it, then look at whether it is settled and how many children its screen layer
 * has. Consents are static state of the manager and the switch for privacy management lies in the
 * shared SDK settings, so both must be set before the step that reads them.
 */
#include "sdk/privacy/VorlaPrivacyManager.h"

#include "engine/scene/Template.h"
#include "partners/Services.h"
#include "partners/device/LinkOpener.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "sdk/privacy/PrivacySettingsPopUp.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

using VorlaInternal::PrivacySettingsPopUp;
using VorlaInternal::VorlaPrivacyManager;

namespace
{

class VorlaPrivacyManagerTest : public AnalyticsTest
{
protected:
    VorlaPrivacyManagerTest() { templates = std::make_shared<Engine::Template>(); }

    /// A manager with its screen layer, a mask and both pop-ups, placed as the SDK root places it; it starts in
    /// the next frame.
    VorlaPrivacyManager& PlaceManager()
    {
        // Kept inactive until the three template fields are filled, so that activation finds them
        // set.
        Engine::SceneObject& object = MakeObject("VorlaPrivacyManager");
        object.SetActive(false);
        // Has to be the first child of the manager's object, because ScreenChildren looks it up as
        // child 0.
        Engine::SceneObject::Create("Screen", &object);
        auto& manager = object.AddComponent<VorlaPrivacyManager>();
        manager.inputMaskTemplate = &templates->CreateRoot("Mask");
        manager.firstOpenPopUpTemplate = &templates->CreateRoot("Welcome").AddComponent<PrivacySettingsPopUp>();
        manager.settingsPopUpTemplate = &templates->CreateRoot("Settings").AddComponent<PrivacySettingsPopUp>();
        object.SetActive(true);
        return manager;
    }

    static std::size_t ScreenChildren(const VorlaPrivacyManager& manager)
    {
        return manager.Owner().Child(0)->ChildCount();
    }

    // The manager's fields are given addresses of objects inside this template, so the fixture
    // holds it for the whole test.
    std::shared_ptr<Engine::Template> templates;
};

} // namespace

TEST_F(VorlaPrivacyManagerTest, TheQuestionsNeedTheAgeConsentUnlessPrivacyManagementIsOff)
{
    struct Case
    {
        // The first four flags are what is stored and set, the next three what the manager must
        // answer.
        bool analytics, ads, age, managementOff;
        bool track, personalise, ageAllowed;
    };
    // In the second case analytics and ads are both granted, yet the missing age consent turns all
    // three answers to no. With age granted, tracking follows analytics and personalised ads
    // follow ads, as the third and fourth cases show. The last case has no consent at all, but
    // privacy management is off, so everything is allowed.
    for (const Case& c :
         {Case{true, true, true, false, true, true, true}, Case{true, true, false, false, false, false, false},
          Case{true, false, true, false, true, false, true}, Case{false, true, true, false, false, true, true},
          Case{false, false, false, true, true, true, true}})
    {
        SCOPED_TRACE(testing::Message() << c.analytics << c.ads << c.age << c.managementOff);
        VorlaPrivacyManager::SetAnalyticsEnabled(c.analytics);
        VorlaPrivacyManager::SetAdsEnabled(c.ads);
        VorlaPrivacyManager::SetAgeEnabled(c.age);
        // Written in each pass, also when false, so that no case inherits the switch from the one
        // before.
        VorlaInternal::VorlaSDKSettings::Instance()->disableGDPRManagement = c.managementOff;

        EXPECT_EQ(VorlaPrivacyManager::IsAllowedToTrackData(), c.track);
        EXPECT_EQ(VorlaPrivacyManager::IsAllowedToPersonalizedAds(), c.personalise);
        EXPECT_EQ(VorlaPrivacyManager::IsAgeAllowed(), c.ageAllowed);
    }
}

TEST_F(VorlaPrivacyManagerTest, AFirstLaunchWaitsBehindTheMaskUntilTheWelcomeCompletes)
{
    VorlaPrivacyManager& manager = PlaceManager();
    RunFrame();

    EXPECT_FALSE(manager.IsSettled());
    EXPECT_EQ(ScreenChildren(manager), 3U) << "the mask, the hidden settings pop-up and the welcome";
    // Read after the manager has started, so the later difference of one belongs to completing the
    // welcome alone.
    const int eventIndex = VorlaInternal::VorlaPrefs::GetInt("EventIndex", 0);

    // The arguments are ads, analytics and age, in that order. Only ads is refused, so mixing it
    // up with another would show in the stored values.
    manager.OnWelcomePopUpCompleted(false, true, true);
    EXPECT_TRUE(manager.IsSettled());
    EXPECT_TRUE(VorlaPrivacyManager::HasBeenWelcomed());
    EXPECT_FALSE(VorlaPrivacyManager::AdsEnabled());
    EXPECT_TRUE(VorlaPrivacyManager::AnalyticsEnabled());
    EXPECT_TRUE(VorlaPrivacyManager::AgeEnabled());
    EXPECT_EQ(VorlaInternal::VorlaPrefs::GetInt("EventIndex", 0), eventIndex + 1)
        << "\"privacy_settings\" is counted, though no analytics service exists yet";
    // The mask goes by the next frame, taking the count from 3 to 2. The welcome stays because the
    // test calls the manager directly and never closes the pop-up.
    RunFrame();
    EXPECT_EQ(ScreenChildren(manager), 2U) << "the mask is gone";

    // The answer to the welcome has to outlast the run: the manager placed afterwards settles in
    // its first frame with nobody answering.
    RelaunchRun();
    VorlaPrivacyManager& later = PlaceManager();
    RunFrame();
    EXPECT_TRUE(later.IsSettled()) << "a welcomed player is not asked again";
}

TEST_F(VorlaPrivacyManagerTest, WithPrivacyManagementOffNoPopUpIsMadeAndConsentIsSettledAtOnce)
{
    // Set before the manager's first frame, in which it decides whether to ask.
    VorlaInternal::VorlaSDKSettings::Instance()->disableGDPRManagement = true;
    VorlaPrivacyManager& manager = PlaceManager();
    RunFrame();
    RunFrame();

    EXPECT_TRUE(manager.IsSettled());
    EXPECT_EQ(ScreenChildren(manager), 0U);
    // There is no settings pop-up to show in this mode, so the call must leave the screen layer
    // empty.
    manager.ShowPrivacySettings();
    EXPECT_EQ(ScreenChildren(manager), 0U);
}

TEST_F(VorlaPrivacyManagerTest, TheDataMailsGoToTheMailboxWithTheAdvertisingId)
{
    // Replaces the link opener with one that records, so the mails can be read back as links in
    // the order they were sent.
    auto& links = Partners::Services::Install(std::make_unique<Partners::RecordingLinkOpener>());
    VorlaInternal::VorlaSDKSettings::Instance()->privacyMailAddress = "data@example.com";
    VorlaPrivacyManager& manager = PlaceManager();

    manager.SendForgetMeMail();
    manager.SendAccessDatasMail();

    ASSERT_EQ(links.Opened().size(), 2U);
    // Subject and body are percent-encoded: a space becomes %20, a line break %0A and a slash %2F.
    // The question mark and ampersand that separate the parts of the link stay as they are.
    const std::string subject = "mailto:data@example.com?subject=GDPR%20data%20management%20request&body=";
    EXPECT_EQ(links.Opened()[0], subject + "Hello%20Vorla%21%0AI%20want%20you%20to%20remove%20my%20personal%20data%20"
                                           "from%20your%20database.%0A%0AMy%20IDFA%2FGAID%3A%20"
                                           "0000-0000-0000-0000%0A%0AHave%20a%20nice%20day%21");
    EXPECT_TRUE(links.Opened()[1].starts_with(subject + "Hello%20Vorla%21%0AI%20want%20to%20access%20the%20data%20"
                                                        "you%20have%20about%20me."));
}
