/*
 * Runs the two privacy settings pop-ups. On creation they fill their link holders from the base
 * and mediation partner lists; on opening they copy the stored consents into the toggles. The
 * toggles are read back only in Accept or CloseAndSave, which hand them to VorlaPrivacyManager to
 * be stored. Data requests go through the same manager.
 */
#include "sdk/privacy/UpdatePrivacySettingsPopUp.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/privacy/VorlaPrivacyDatas.h"
#include "sdk/privacy/VorlaPrivacyManager.h"

namespace VorlaInternal
{

namespace
{
// An unassigned toggle reads as false, so saving without it stores a refusal of that consent.
bool IsOn(const Engine::Ref<Engine::Toggle>& toggle)
{
    return toggle && toggle->IsOn();
}

void Show(const Engine::Ref<Engine::Toggle>& toggle, bool on)
{
    if (toggle)
        toggle->SetIsOn(on);
}

/// The data page needs an advertising id to name: offered only where the device gives one.
void ShowDataControls(const Engine::Ref<Engine::Button>& manageDatasButton, const Engine::Ref<Engine::Text>& idText)
{
    // Both conditions must hold: the editor hides the button, and so does a tracking limit,
    // including the case where the plugin can't read the limit and reports true.
    if (manageDatasButton)
        manageDatasButton->Owner().SetActive(!VorlaSDKSettings::IsEditor && !VorlaPrivacyManager::GetLATStatus());
    if (idText)
        idText->text = VorlaPrivacyManager::GetAdIdentifiant();
}

// Runs the action only when a manager is registered. Otherwise nothing is saved or mailed, though
// Accept and CloseAndSave still close the pop-up.
template <typename F>
void OnManager(F call)
{
    if (VorlaPrivacyManager* manager = VorlaPrivacyManager::Instance())
        call(*manager);
}
} // namespace

void UpdatePrivacySettingsPopUpV1::OnComponentCreated()
{
    FillPartnerLinks(partnerLinkTemplate, linkHolder, VorlaBasePrivacyDatas::PrivacyPolicyLinks());
    FillPartnerLinks(partnerLinkTemplate, linkHolder, VorlaMediationPrivacyDatas::PrivacyPolicyLinks());
}

void UpdatePrivacySettingsPopUpV1::Open()
{
    // The toggles are set on every opening, so changes left unsaved from an earlier visit are
    // overwritten by the stored values.
    PrivacySettingsPopUp::Open();
    Show(AdsToggle, VorlaPrivacyManager::AdsEnabled());
    Show(AnalyticsToggle, VorlaPrivacyManager::AnalyticsEnabled());
    Show(AgeToggle, VorlaPrivacyManager::AgeEnabled());
    ShowDataControls(manageDatasButton, idfaGaidText);
}

void UpdatePrivacySettingsPopUpV1::Accept()
{
    OnManager([this](VorlaPrivacyManager& manager)
              { manager.UpdatePrivacySettings(IsOn(AdsToggle), IsOn(AnalyticsToggle), IsOn(AgeToggle)); });
    Close();
}

void UpdatePrivacySettingsPopUpV1::Back()
{
    Close();
}

void UpdatePrivacySettingsPopUpV1::ManageData()
{
    OpenPage(1);
}

void UpdatePrivacySettingsPopUpV1::ManageDataBack()
{
    OpenPage(0);
}

void UpdatePrivacySettingsPopUpV1::AccessData()
{
    OnManager([](VorlaPrivacyManager& manager) { manager.SendAccessDatasMail(); });
}

void UpdatePrivacySettingsPopUpV1::DeleteData()
{
    OnManager([](VorlaPrivacyManager& manager) { manager.SendForgetMeMail(); });
}

void UpdatePrivacySettingsPopUpV2::OnComponentCreated()
{
    FillPartnerLinks(partnerLinkTemplate, analyticsLinkHolder, VorlaBasePrivacyDatas::PrivacyPolicyLinks());
    FillPartnerLinks(partnerLinkTemplate, adsLinkHolder, VorlaMediationPrivacyDatas::PrivacyPolicyLinks());
}

// An activation that doesn't go through Open also starts from the stored values this way.
void UpdatePrivacySettingsPopUpV2::OnEnabled()
{
    ShowStoredConsent();
}

void UpdatePrivacySettingsPopUpV2::ShowStoredConsent()
{
    Show(AdsToggle, VorlaPrivacyManager::AdsEnabled());
    Show(AnalyticsToggle, VorlaPrivacyManager::AnalyticsEnabled());
}

void UpdatePrivacySettingsPopUpV2::Open()
{
    PrivacySettingsPopUp::Open();
    ShowStoredConsent();
    ShowDataControls(manageDatasButton, idfaGaidText);
}

void UpdatePrivacySettingsPopUpV2::CloseAndSave()
{
    // The third argument is a constant because this design has no age toggle: with ads off and
    // analytics on, the manager receives (false, true, true).
    OnManager([this](VorlaPrivacyManager& manager)
              { manager.UpdatePrivacySettings(IsOn(AdsToggle), IsOn(AnalyticsToggle), true); });
    Close();
}

void UpdatePrivacySettingsPopUpV2::ManageData()
{
    OpenPage(1);
}

void UpdatePrivacySettingsPopUpV2::ManageDataBack()
{
    OpenPage(0);
}

void UpdatePrivacySettingsPopUpV2::AccessData()
{
    OnManager([](VorlaPrivacyManager& manager) { manager.SendAccessDatasMail(); });
}

void UpdatePrivacySettingsPopUpV2::DeleteData()
{
    OnManager([](VorlaPrivacyManager& manager) { manager.SendForgetMeMail(); });
}

} // namespace VorlaInternal
