/*
 * Drives the welcome pop-up and two settings pop-ups through their toggles and buttons, then
 * checks what consent is stored and what becomes of the pop-up's object. Each test creates its
 * pop-up on an inactive object, assigns the fields and then activates the object. The stored
 * consents are read and written through static calls of the privacy manager, so tests and pop-ups
 * meet there rather than through a shared reference.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "sdk/privacy/UpdatePrivacySettingsPopUp.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "sdk/privacy/WelcomePrivacySettingsPopUp.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

using VorlaInternal::VorlaPrivacyManager;

namespace
{

/// Pop-ups wired by hand as their templates wire them, beside a privacy manager that settles nothing by itself.
class PrivacyPopUpsTest : public AnalyticsTest
{
protected:
    // No test here runs a frame, so the manager's own start does not take part.
    PrivacyPopUpsTest() { manager = &MakeObject("VorlaPrivacyManager").AddComponent<VorlaPrivacyManager>(); }

    /// A pop-up made inactive, so that its fields are set before its creation hook runs.
    template <typename PopUp>
    PopUp& MakePopUp(Engine::SceneObject*& object)
    {
        // The object is handed back through the reference because the caller parents the toggles
        // to it and has to activate it once the fields are set.
        object = &MakeObject("PopUp");
        object->SetActive(false);
        return object->AddComponent<PopUp>();
    }

    static Engine::Toggle& MakeToggle(Engine::SceneObject& popUp, const char* name)
    {
        return Engine::SceneObject::Create(name, &popUp).AddComponent<Engine::Toggle>();
    }

    VorlaPrivacyManager* manager = nullptr;
};

} // namespace

TEST_F(PrivacyPopUpsTest, TheSecondWelcomeAcceptsOnlyWithAllThreeConsentsOn)
{
    Engine::SceneObject* object = nullptr;
    auto& popUp = MakePopUp<VorlaInternal::WelcomePrivacySettingsPopUpV2>(object);
    Engine::Toggle& ads = MakeToggle(*object, "Ads");
    Engine::Toggle& analytics = MakeToggle(*object, "Analytics");
    Engine::Toggle& age = MakeToggle(*object, "Age");
    // Turned on silently beforehand, so that finding it off after activation proves the pop-up
    // reset it.
    ads.SetIsOnWithoutNotify(true);
    popUp.AdsToggle = ads;
    popUp.AnalyticsToggle = analytics;
    popUp.AgeToggle = age;
    popUp.AcceptButton = Engine::SceneObject::Create("Accept", object).AddComponent<Engine::Button>();
    object->SetActive(true);

    EXPECT_FALSE(ads.IsOn()) << "every consent starts off";
    EXPECT_FALSE(popUp.AcceptButton->IsInteractable());
    ads.SetIsOn(true);
    analytics.SetIsOn(true);
    // Two of the three consents are on and age is still off, so the button must stay off.
    EXPECT_FALSE(popUp.AcceptButton->IsInteractable());
    age.SetIsOn(true);
    EXPECT_TRUE(popUp.AcceptButton->IsInteractable());
    analytics.SetIsOn(false);
    EXPECT_FALSE(popUp.AcceptButton->IsInteractable());
    popUp.AcceptButton->Press();
    EXPECT_FALSE(VorlaPrivacyManager::HasBeenWelcomed()) << "a button that is off does nothing";

    // Restores the third consent, since the press just before had no effect and the welcome is
    // still open.
    analytics.SetIsOn(true);
    popUp.AcceptButton->Press();
    EXPECT_TRUE(VorlaPrivacyManager::HasBeenWelcomed());
    EXPECT_TRUE(VorlaPrivacyManager::IsAllowedToTrackData());
    EXPECT_TRUE(VorlaPrivacyManager::IsAllowedToPersonalizedAds());
    EXPECT_TRUE(manager->IsSettled());
    EXPECT_TRUE(object->IsBeingDestroyed()) << "the welcome is asked once";
}

TEST_F(PrivacyPopUpsTest, TheFirstSettingsShowTheStoredConsentAndBackKeepsIt)
{
    // The analytics consent differs from the other two, so a pop-up that set its toggles all alike
    // would fail one of the checks after opening.
    VorlaPrivacyManager::SetAdsEnabled(true);
    VorlaPrivacyManager::SetAnalyticsEnabled(false);
    VorlaPrivacyManager::SetAgeEnabled(true);
    Engine::SceneObject* object = nullptr;
    auto& popUp = MakePopUp<VorlaInternal::UpdatePrivacySettingsPopUpV1>(object);
    popUp.AdsToggle = MakeToggle(*object, "Ads");
    popUp.AnalyticsToggle = MakeToggle(*object, "Analytics");
    popUp.AgeToggle = MakeToggle(*object, "Age");
    object->SetActive(true);

    popUp.Open();
    EXPECT_TRUE(popUp.AdsToggle->IsOn());
    EXPECT_FALSE(popUp.AnalyticsToggle->IsOn());
    EXPECT_TRUE(popUp.AgeToggle->IsOn());

    // The toggle now disagrees with the stored consent. Back has to hide the pop-up and leave the
    // stored value false.
    popUp.AnalyticsToggle->SetIsOn(true);
    popUp.Back();
    EXPECT_FALSE(VorlaPrivacyManager::AnalyticsEnabled());
    EXPECT_FALSE(object->ActiveSelf());

    // Both changed toggles are set explicitly after reopening, so the result does not depend on
    // what the abandoned edit left in them.
    popUp.Open();
    popUp.AnalyticsToggle->SetIsOn(true);
    popUp.AgeToggle->SetIsOn(false);
    popUp.Accept();
    EXPECT_TRUE(VorlaPrivacyManager::AnalyticsEnabled());
    EXPECT_FALSE(VorlaPrivacyManager::AgeEnabled());
    EXPECT_FALSE(object->IsBeingDestroyed()) << "kept for the next opening";
}

TEST_F(PrivacyPopUpsTest, TheSecondSettingsAlwaysSaveTheAgeConsent)
{
    // Stored as refused first, so the true read at the end has to come from the pop-up. No age
    // toggle is wired here: saving writes that consent without asking for it.
    VorlaPrivacyManager::SetAgeEnabled(false);
    Engine::SceneObject* object = nullptr;
    auto& popUp = MakePopUp<VorlaInternal::UpdatePrivacySettingsPopUpV2>(object);
    popUp.AdsToggle = MakeToggle(*object, "Ads");
    popUp.AnalyticsToggle = MakeToggle(*object, "Analytics");
    object->SetActive(true);

    popUp.Open();
    popUp.AdsToggle->SetIsOn(false);
    popUp.AnalyticsToggle->SetIsOn(true);
    popUp.CloseAndSave();

    EXPECT_FALSE(VorlaPrivacyManager::AdsEnabled());
    EXPECT_TRUE(VorlaPrivacyManager::AnalyticsEnabled());
    EXPECT_TRUE(VorlaPrivacyManager::AgeEnabled());
}
