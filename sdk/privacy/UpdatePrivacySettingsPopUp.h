/*
 * Declares two consent pop-ups on the shared PrivacySettingsPopUp base, which gives them paging
 * and activation. Describe registers their references and button handlers under string names. Open
 * brings the stored consents into the toggles, and Accept in the first design or CloseAndSave in
 * the second sends them back. The manager holds either one through the base type, so Open and
 * Close have to stay virtual.
 */
#pragma once

#include "sdk/privacy/PrivacySettingsPopUp.h"

namespace VorlaInternal
{

class Button_PartnerPrivacyPolicyLink;

/// The first design of the privacy settings: the three consents as they are stored, a page of partner links, and
/// a data page that mails the publisher an access or deletion request. Closing keeps it for the next opening.
class UpdatePrivacySettingsPopUpV1 : public PrivacySettingsPopUp
{
public:
    static void Describe(auto& fields)
    {
        // This Describe hides the base's static one, so without this call screenController, Open,
        // Close and OpenPage would be missing from the description.
        DescribePopUp(fields);
        fields("AdsToggle", &UpdatePrivacySettingsPopUpV1::AdsToggle);
        fields("AnalyticsToggle", &UpdatePrivacySettingsPopUpV1::AnalyticsToggle);
        fields("AgeToggle", &UpdatePrivacySettingsPopUpV1::AgeToggle);
        fields("linkHolder", &UpdatePrivacySettingsPopUpV1::linkHolder);
        fields("partnerLinkTemplate", &UpdatePrivacySettingsPopUpV1::partnerLinkTemplate);
        fields("manageDatasButton", &UpdatePrivacySettingsPopUpV1::manageDatasButton);
        fields("idfaGaidText", &UpdatePrivacySettingsPopUpV1::idfaGaidText);
        fields.Method("Accept", &UpdatePrivacySettingsPopUpV1::Accept);
        fields.Method("Back", &UpdatePrivacySettingsPopUpV1::Back);
        fields.Method("ManageData", &UpdatePrivacySettingsPopUpV1::ManageData);
        fields.Method("ManageDataBack", &UpdatePrivacySettingsPopUpV1::ManageDataBack);
        fields.Method("AccessData", &UpdatePrivacySettingsPopUpV1::AccessData);
        fields.Method("DeleteData", &UpdatePrivacySettingsPopUpV1::DeleteData);
    }

    void Open() override;
    void Accept();
    // Closes without reading the toggles, so changes made since Open are not stored.
    void Back();
    // Turns to page 1; if the controller has a single screen, its clamping keeps page 0 showing.
    void ManageData();
    void ManageDataBack();
    void AccessData();
    void DeleteData();

    Engine::Ref<Engine::Toggle> AdsToggle;
    Engine::Ref<Engine::Toggle> AnalyticsToggle;
    Engine::Ref<Engine::Toggle> AgeToggle;
    // Parent of the copied link buttons. Both partner lists end up under it, base partners before
    // mediation partners.
    Engine::Ref<Engine::SceneObject> linkHolder;
    // Used only in OnComponentCreated, so assigning it later adds no links.
    Engine::Ref<Button_PartnerPrivacyPolicyLink> partnerLinkTemplate;
    // Shown or hidden at Open only, so a tracking limit changed while the pop-up is up takes
    // effect at the next opening.
    Engine::Ref<Engine::Button> manageDatasButton;
    // Filled at Open. A request mail reads the identifier afresh, so the two can differ if it
    // changes in between.
    Engine::Ref<Engine::Text> idfaGaidText;

private:
    void OnComponentCreated() override;
};

/// The second design: ads and analytics only (age consent is saved as given), with the partner links split by
/// what they serve.
class UpdatePrivacySettingsPopUpV2 : public PrivacySettingsPopUp
{
public:
    static void Describe(auto& fields)
    {
        DescribePopUp(fields);
        fields("subTitle", &UpdatePrivacySettingsPopUpV2::subTitle);
        fields("AdsToggle", &UpdatePrivacySettingsPopUpV2::AdsToggle);
        fields("AnalyticsToggle", &UpdatePrivacySettingsPopUpV2::AnalyticsToggle);
        fields("adsLinkHolder", &UpdatePrivacySettingsPopUpV2::adsLinkHolder);
        fields("analyticsLinkHolder", &UpdatePrivacySettingsPopUpV2::analyticsLinkHolder);
        fields("partnerLinkTemplate", &UpdatePrivacySettingsPopUpV2::partnerLinkTemplate);
        fields("manageDatasButton", &UpdatePrivacySettingsPopUpV2::manageDatasButton);
        fields("idfaGaidText", &UpdatePrivacySettingsPopUpV2::idfaGaidText);
        fields.Method("CloseAndSave", &UpdatePrivacySettingsPopUpV2::CloseAndSave);
        fields.Method("ManageData", &UpdatePrivacySettingsPopUpV2::ManageData);
        fields.Method("ManageDataBack", &UpdatePrivacySettingsPopUpV2::ManageDataBack);
        fields.Method("AccessData", &UpdatePrivacySettingsPopUpV2::AccessData);
        fields.Method("DeleteData", &UpdatePrivacySettingsPopUpV2::DeleteData);
    }

    void Open() override;
    // The inherited Close stores nothing; this is the call that saves, and it stores true for age.
    void CloseAndSave();
    void ManageData();
    void ManageDataBack();
    void AccessData();
    void DeleteData();

    Engine::Ref<Engine::Text> subTitle;
    Engine::Ref<Engine::Toggle> AdsToggle;
    Engine::Ref<Engine::Toggle> AnalyticsToggle;
    // Gets the mediation partners' links, while analyticsLinkHolder gets those of the base
    // partners.
    Engine::Ref<Engine::SceneObject> adsLinkHolder;
    Engine::Ref<Engine::SceneObject> analyticsLinkHolder;
    Engine::Ref<Button_PartnerPrivacyPolicyLink> partnerLinkTemplate;
    Engine::Ref<Engine::Button> manageDatasButton;
    Engine::Ref<Engine::Text> idfaGaidText;

private:
    void OnComponentCreated() override;
    void OnEnabled() override;
    // Shared by Open and OnEnabled, so both show the same values. It uses static accessors and
    // needs no manager instance.
    void ShowStoredConsent();
};

} // namespace VorlaInternal
