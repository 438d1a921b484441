/*
 * Declares two designs of the consent pop-up on top of a shared base that brings the paging and
 * the basic closing. Each design registers its fields and the methods reachable by name in
 * Describe, after the base's own entries. The player's actions change pages or lead to an
 * accepting method, which reports the consents and then calls Close. Since Close destroys the
 * object, an instance cannot be shown again afterwards.
 */
#pragma once

#include "sdk/privacy/PrivacySettingsPopUp.h"

namespace VorlaInternal
{

// A declaration is enough here, as the header only holds references to this type.
class Button_PartnerPrivacyPolicyLink;

/// The first design of the welcome pop-up: accept everything, or choose each consent on a second page. The
/// player may refuse all three and still play.
class WelcomePrivacySettingsPopUpV1 : public PrivacySettingsPopUp
{
public:
    static void Describe(auto& fields)
    {
        DescribePopUp(fields);
        fields("Label", &WelcomePrivacySettingsPopUpV1::Label);
        fields("AdsToggle", &WelcomePrivacySettingsPopUpV1::AdsToggle);
        fields("AnalyticsToggle", &WelcomePrivacySettingsPopUpV1::AnalyticsToggle);
        fields("AgeToggle", &WelcomePrivacySettingsPopUpV1::AgeToggle);
        fields("linkHolder", &WelcomePrivacySettingsPopUpV1::linkHolder);
        fields("partnerLinkTemplate", &WelcomePrivacySettingsPopUpV1::partnerLinkTemplate);
        // The creation hook connects no buttons in this design, so its click handlers have to be
        // exposed by name.
        fields.Method("AcceptAll", &WelcomePrivacySettingsPopUpV1::AcceptAll);
        fields.Method("AcceptSettings", &WelcomePrivacySettingsPopUpV1::AcceptSettings);
        fields.Method("ShowSettings", &WelcomePrivacySettingsPopUpV1::ShowSettings);
        fields.Method("Back", &WelcomePrivacySettingsPopUpV1::Back);
    }

    // Grants all three consents whatever the toggles show.
    void AcceptAll();
    // Reports the toggles as they stand, so three switched off give three refusals.
    void AcceptSettings();
    void ShowSettings();
    void Back();
    /// Hides the pop-up and destroys it: it is asked once.
    void Close() override;

    Engine::Ref<Engine::Text> Label;
    Engine::Ref<Engine::Toggle> AdsToggle;
    Engine::Ref<Engine::Toggle> AnalyticsToggle;
    Engine::Ref<Engine::Toggle> AgeToggle;
    // Receives the links of both the base and the mediation partners, made from the same template.
    Engine::Ref<Engine::SceneObject> linkHolder;
    Engine::Ref<Button_PartnerPrivacyPolicyLink> partnerLinkTemplate;

private:
    void OnComponentCreated() override;
};

/// The second design of the welcome pop-up: its accept button works only once all three consents are on.
class WelcomePrivacySettingsPopUpV2 : public PrivacySettingsPopUp
{
public:
    static void Describe(auto& fields)
    {
        DescribePopUp(fields);
        fields("Label", &WelcomePrivacySettingsPopUpV2::Label);
        fields("ExplanationText", &WelcomePrivacySettingsPopUpV2::ExplanationText);
        fields("AdsToggle", &WelcomePrivacySettingsPopUpV2::AdsToggle);
        fields("AnalyticsToggle", &WelcomePrivacySettingsPopUpV2::AnalyticsToggle);
        fields("AgeToggle", &WelcomePrivacySettingsPopUpV2::AgeToggle);
        fields("AcceptButton", &WelcomePrivacySettingsPopUpV2::AcceptButton);
        fields("linkHolder", &WelcomePrivacySettingsPopUpV2::linkHolder);
        fields("partnerLinkTemplate", &WelcomePrivacySettingsPopUpV2::partnerLinkTemplate);
        fields("noLATList", &WelcomePrivacySettingsPopUpV2::noLATList);
        fields("LATList", &WelcomePrivacySettingsPopUpV2::LATList);
        fields.Method("OpenPrivacyPolicy", &WelcomePrivacySettingsPopUpV2::OpenPrivacyPolicy);
        fields.Method("ShowPartners", &WelcomePrivacySettingsPopUpV2::ShowPartners);
        fields.Method("Back", &WelcomePrivacySettingsPopUpV2::Back);
    }

    // Absent from Describe because the creation hook adds it to the accept button's click
    // directly.
    void Accept();
    void OpenPrivacyPolicy();
    void ShowPartners();
    void Back();
    void Close() override;

    Engine::Ref<Engine::Text> Label;
    Engine::Ref<Engine::Text> ExplanationText;
    Engine::Ref<Engine::Toggle> AdsToggle;
    Engine::Ref<Engine::Toggle> AnalyticsToggle;
    Engine::Ref<Engine::Toggle> AgeToggle;
    // Disabled at creation; OnToggleChanged is what enables it.
    Engine::Ref<Engine::Button> AcceptButton;
    // Its first child also serves as the model for the heading above the mediation partners.
    Engine::Ref<Engine::SceneObject> linkHolder;
    Engine::Ref<Button_PartnerPrivacyPolicyLink> partnerLinkTemplate;
    std::vector<Engine::Ref<Engine::SceneObject>> noLATList;
    std::vector<Engine::Ref<Engine::SceneObject>> LATList;

private:
    void OnComponentCreated() override;
    // The argument tells the state of one toggle only, so it is ignored and all three are read.
    void OnToggleChanged(bool on);
};

} // namespace VorlaInternal
