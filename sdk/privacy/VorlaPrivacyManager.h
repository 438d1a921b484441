#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine
{
class SceneObject;
}

namespace VorlaInternal
{

class PreIOSIDFATrackingPopUp;
class PrivacySettingsPopUp;

/// Owns the player's three privacy consents (personalised ads, analytics, age) and whether the first-launch
/// welcome was completed. At its start it covers the screen with an input mask, asks for consent through the
/// welcome pop-up when needed, and once consent is settled starts the ads side and then the analytics side. The
/// settings pop-up changes the consents later. The consents are read from the store at every access.
class VorlaPrivacyManager : public Engine::Component
{
public:
    static void Describe(auto& fields)
    {
        fields("firstOpenPopUpTemplate", &VorlaPrivacyManager::firstOpenPopUpTemplate);
        fields("settingsPopUpTemplate", &VorlaPrivacyManager::settingsPopUpTemplate);
        fields("preIOSPopUpTemplate", &VorlaPrivacyManager::preIOSPopUpTemplate);
        fields("inputMaskTemplate", &VorlaPrivacyManager::inputMaskTemplate);
        fields.Method("ShowPrivacySettings", &VorlaPrivacyManager::ShowPrivacySettings);
        fields.Method("SendForgetMeMail", &VorlaPrivacyManager::SendForgetMeMail);
        fields.Method("SendAccessDatasMail", &VorlaPrivacyManager::SendAccessDatasMail);
    }

    static constexpr const char* PRIVACY_MAIL_SUBJECT = "GDPR data management request";

    static VorlaPrivacyManager* Instance();

    static bool AnalyticsEnabled();
    static void SetAnalyticsEnabled(bool enabled);
    static bool AdsEnabled();
    static void SetAdsEnabled(bool enabled);
    static bool AgeEnabled();
    static void SetAgeEnabled(bool enabled);
    static bool HasBeenWelcomed();
    static void SetHasBeenWelcomed(bool welcomed);

    static bool IsAllowedToTrackData();
    static bool IsAllowedToPersonalizedAds();
    static bool IsAgeAllowed();

    static bool GetLATStatus();
    static std::string GetAdIdentifiant();

    /// The publisher's data-protection mailbox: the SDK settings' `privacyMailAddress`.
    static std::string PRIVACY_MAIL_ADDRESS(); // NOLINT(readability-identifier-naming)

    void ShowPrivacySettings();
    void OnWelcomePopUpCompleted(bool ads, bool analytics, bool age);
    void UpdatePrivacySettings(bool ads, bool analytics, bool age);
    void SendForgetMeMail();
    void SendAccessDatasMail();
    void Initialize();
    void GDPROver();

    /// Masked, then welcoming when consent is asked for, then settled for the rest of the run.
    bool IsSettled() const { return settled; }

    Engine::Ref<PrivacySettingsPopUp> firstOpenPopUpTemplate;
    Engine::Ref<PrivacySettingsPopUp> settingsPopUpTemplate;
    Engine::Ref<PreIOSIDFATrackingPopUp> preIOSPopUpTemplate; ///< iOS only; nothing opens it here.
    Engine::Ref<Engine::SceneObject> inputMaskTemplate;       ///< A full-screen object that swallows touches.

    Engine::Ref<PrivacySettingsPopUp> firstOpenPopUp;
    Engine::Ref<PrivacySettingsPopUp> settingsPopUp;
    Engine::Ref<Engine::SceneObject> inputMask;

private:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

    void InstantiateInputMask();
    void InitializeGDPR();
    void SetUpGDPRUpdatePopUp();
    void DisplayGDPRWelcomePopUp();
    void InitializationOver();
    /// Copies a template under the manager's own screen layer, filling it.
    Engine::SceneObject& PlaceOnScreen(const Engine::SceneObject& original);
    void SendPrivacyEvent();
    void SendMail(const std::string& request);

    bool settled = false;
};

} // namespace VorlaInternal
