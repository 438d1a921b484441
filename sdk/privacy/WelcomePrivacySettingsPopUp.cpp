/*
 * Gathers three consents (ads, analytics, age) from toggles and hands them to the privacy manager.
 * Both designs switch their toggles off and fill the partner links when created, and both use page
 * 0 as the start and page 1 for further detail. The first can also send three yeses without
 * reading the toggles; the second ties its accept button to them through a change listener. Every
 * accepting path reports the answers before it closes, because closing destroys the pop-up's
 * object.
 */
#include "sdk/privacy/WelcomePrivacySettingsPopUp.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "partners/Services.h"
#include "partners/device/AppIdentity.h"
#include "partners/device/LinkOpener.h"
#include "sdk/privacy/PrivacyButtons.h"
#include "sdk/privacy/VorlaPrivacyDatas.h"
#include "sdk/privacy/VorlaPrivacyManager.h"

namespace VorlaInternal
{

namespace
{
constexpr const char* NL = "\n";

// A missing toggle counts as off, so a consent the player could not see is reported as refused.
bool IsOn(const Engine::Ref<Engine::Toggle>& toggle)
{
    return toggle && toggle->IsOn();
}

void SwitchOff(const Engine::Ref<Engine::Toggle>& toggle)
{
    if (toggle)
        toggle->SetIsOn(false);
}

// Without a manager the answers are dropped, yet the callers still close the pop-up.
void Complete(bool ads, bool analytics, bool age)
{
    if (VorlaPrivacyManager* manager = VorlaPrivacyManager::Instance())
        manager->OnWelcomePopUpCompleted(ads, analytics, age);
}
} // namespace

void WelcomePrivacySettingsPopUpV1::OnComponentCreated()
{
    SwitchOff(AdsToggle);
    SwitchOff(AnalyticsToggle);
    SwitchOff(AgeToggle);
    FillPartnerLinks(partnerLinkTemplate, linkHolder, VorlaBasePrivacyDatas::PrivacyPolicyLinks());
    FillPartnerLinks(partnerLinkTemplate, linkHolder, VorlaMediationPrivacyDatas::PrivacyPolicyLinks());
    if (Label)
        Label->text = Partners::AppIdentity::ProductName() + " GDPR";
}

void WelcomePrivacySettingsPopUpV1::AcceptAll()
{
    Complete(true, true, true);
    Close();
}

void WelcomePrivacySettingsPopUpV1::AcceptSettings()
{
    Complete(IsOn(AdsToggle), IsOn(AnalyticsToggle), IsOn(AgeToggle));
    Close();
}

void WelcomePrivacySettingsPopUpV1::ShowSettings()
{
    OpenPage(1);
}

void WelcomePrivacySettingsPopUpV1::Back()
{
    OpenPage(0);
}

void WelcomePrivacySettingsPopUpV1::Close()
{
    PrivacySettingsPopUp::Close();
    Engine::Destroy(Owner());
}

void WelcomePrivacySettingsPopUpV2::OnComponentCreated()
{
    // Switched off before the listeners are added below, so this reset does not reach
    // OnToggleChanged; the accept button is therefore disabled explicitly.
    SwitchOff(AdsToggle);
    SwitchOff(AnalyticsToggle);
    SwitchOff(AgeToggle);
    if (AcceptButton)
    {
        AcceptButton->SetInteractable(false);
        AcceptButton->onClick.Add(this, &WelcomePrivacySettingsPopUpV2::Accept);
    }
    for (const auto* toggle : {&AdsToggle, &AnalyticsToggle, &AgeToggle})
        if (*toggle)
            (*toggle)->onValueChanged.Add(this, &WelcomePrivacySettingsPopUpV2::OnToggleChanged);

    FillPartnerLinks(partnerLinkTemplate, linkHolder, VorlaBasePrivacyDatas::PrivacyPolicyLinks());
    // The heading is a copy of the first child, so it needs at least one link in the holder. It is
    // made between the two fills to stand between the two groups.
    if (linkHolder && linkHolder->ChildCount() > 0)
    {
        Engine::SceneObject& heading = Engine::Instantiate(*linkHolder->Child(0), linkHolder.Get());
        if (auto* text = heading.GetComponentInChildren<Engine::Text>(true))
            text->text = std::string(NL) + NL + "Advertisement";
    }
    FillPartnerLinks(partnerLinkTemplate, linkHolder, VorlaMediationPrivacyDatas::PrivacyPolicyLinks());

    if (Label)
        Label->text = std::string("Thanks for downloading") + NL + Partners::AppIdentity::ProductName();
}

void WelcomePrivacySettingsPopUpV2::OnToggleChanged(bool)
{
    // Recomputed from all three toggles on each change: with ads and analytics on and age off the
    // button stays disabled, and switching any of them off later disables it again.
    if (AcceptButton)
        AcceptButton->SetInteractable(IsOn(AdsToggle) && IsOn(AnalyticsToggle) && IsOn(AgeToggle));
}

void WelcomePrivacySettingsPopUpV2::Accept()
{
    Complete(IsOn(AdsToggle), IsOn(AnalyticsToggle), IsOn(AgeToggle));
    Close();
}

void WelcomePrivacySettingsPopUpV2::OpenPrivacyPolicy()
{
    Partners::Services::Links().OpenURL(Button_PrivacyPolicyLink::Url());
}

void WelcomePrivacySettingsPopUpV2::ShowPartners()
{
    OpenPage(1);
}

void WelcomePrivacySettingsPopUpV2::Back()
{
    OpenPage(0);
}

void WelcomePrivacySettingsPopUpV2::Close()
{
    // The base closes first, while the object is still there; only then is the object given up.
    PrivacySettingsPopUp::Close();
    Engine::Destroy(Owner());
}

} // namespace VorlaInternal
