/*
 * Stores the privacy consents and holds back the ads and analytics managers until consent is
 * settled. At start it places the input mask, then either finishes at once or shows the welcome
 * pop-up and waits for OnWelcomePopUpCompleted. InitializationOver ends the wait and takes effect
 * once. Later changes come through UpdatePrivacySettings, which stores them and then notifies both
 * managers. The consents live in VorlaPrefs behind static accessors, so reading them needs no
 * instance.
 */
#include "sdk/privacy/VorlaPrivacyManager.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/privacy/PrivacySettingsPopUp.h"
#include "sdk/privacy/VorlaAndroidPlugin.h"
#include "sdk/privacy/VorlaMailTo.h"

namespace VorlaInternal
{

namespace
{
// These are storage keys: after a rename, values saved under the old name are no longer found and
// the getters fall back to false.
constexpr const char* analyticsKey = "AnalyticsEnabled";
constexpr const char* adsKey = "AdsEnabled";
constexpr const char* ageKey = "AgeEnabled";
// A new name here would show the welcome pop-up again to players who have already completed it.
constexpr const char* welcomedKey = "HasBeenWelcomed_1.0";
constexpr const char* NL = "\n";

Engine::PerRun<Engine::Ref<VorlaPrivacyManager>> instance;

bool PrivacyManagementOff()
{
    // Missing settings count as management being on, so consent is still required.
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings && settings->disableGDPRManagement;
}
} // namespace

VorlaPrivacyManager* VorlaPrivacyManager::Instance()
{
    return instance->Get();
}

bool VorlaPrivacyManager::AnalyticsEnabled()
{
    return VorlaPrefs::GetBool(analyticsKey, false);
}

void VorlaPrivacyManager::SetAnalyticsEnabled(bool enabled)
{
    VorlaPrefs::SetBool(analyticsKey, enabled);
}

bool VorlaPrivacyManager::AdsEnabled()
{
    return VorlaPrefs::GetBool(adsKey, false);
}

void VorlaPrivacyManager::SetAdsEnabled(bool enabled)
{
    VorlaPrefs::SetBool(adsKey, enabled);
}

bool VorlaPrivacyManager::AgeEnabled()
{
    return VorlaPrefs::GetBool(ageKey, false);
}

void VorlaPrivacyManager::SetAgeEnabled(bool enabled)
{
    VorlaPrefs::SetBool(ageKey, enabled);
}

bool VorlaPrivacyManager::HasBeenWelcomed()
{
    return VorlaPrefs::GetBool(welcomedKey, false);
}

void VorlaPrivacyManager::SetHasBeenWelcomed(bool welcomed)
{
    VorlaPrefs::SetBool(welcomedKey, welcomed);
}

// Age consent is a condition here as well as for personalised ads: analytics on with age off gives
// false. With management disabled, the stored values are ignored and the result is true.
bool VorlaPrivacyManager::IsAllowedToTrackData()
{
    return PrivacyManagementOff() || (AnalyticsEnabled() && AgeEnabled());
}

bool VorlaPrivacyManager::IsAllowedToPersonalizedAds()
{
    return PrivacyManagementOff() || (AdsEnabled() && AgeEnabled());
}

bool VorlaPrivacyManager::IsAgeAllowed()
{
    return PrivacyManagementOff() || AgeEnabled();
}

bool VorlaPrivacyManager::GetLATStatus()
{
    // The editor answers without calling the device plugin; reporting a limit agrees with the
    // placeholder id that GetAdIdentifiant returns there.
    if (VorlaSDKSettings::IsEditor)
        return true;
    return Vorla::Android::VorlaAndroidPlugin::GetLATStatus();
}

std::string VorlaPrivacyManager::GetAdIdentifiant()
{
    if (VorlaSDKSettings::IsEditor)
        return Vorla::Android::VorlaAndroidPlugin::noAdvertisingId;
    return Vorla::Android::VorlaAndroidPlugin::GetAdvertisingId();
}

std::string VorlaPrivacyManager::PRIVACY_MAIL_ADDRESS()
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings ? settings->privacyMailAddress : std::string{};
}

void VorlaPrivacyManager::OnComponentCreated()
{
    // A second manager destroys its own scene object and returns before registering, so the first
    // one stays the instance.
    if (instance->Get() && instance->Get() != this)
    {
        VorlaSDKLog::LogWarning("A singleton can only be instantiated once!");
        Engine::Destroy(Owner());
        return;
    }
    instance.Get() = *this;
}

void VorlaPrivacyManager::OnComponentDestroyed()
{
    // Without this test, destroying a duplicate would unregister the live manager.
    if (instance->Get() == this)
        instance.Get() = {};
}

void VorlaPrivacyManager::OnComponentStarted()
{
    Initialize();
}

void VorlaPrivacyManager::Initialize()
{
    // The mask has to exist before the consent flow: InitializeGDPR may settle at once, and
    // InitializationOver removes the mask only that one time, so a mask placed afterwards would
    // stay.
    InstantiateInputMask();
    InitializeGDPR();
}

void VorlaPrivacyManager::GDPROver()
{
    InitializationOver();
}

Engine::SceneObject& VorlaPrivacyManager::PlaceOnScreen(const Engine::SceneObject& original)
{
    // The first child serves as the screen layer; without one, the copy goes directly under the
    // manager's own object.
    Engine::SceneObject* layer = Owner().Child(0);
    Engine::SceneObject& copy = Engine::Instantiate(original, layer ? layer : &Owner());
    copy.SetLocalScale({1, 1, 1});
    if (auto* rect = copy.GetComponent<Engine::RectTransform>())
        rect->StretchToParent();
    return copy;
}

void VorlaPrivacyManager::InstantiateInputMask()
{
    if (inputMaskTemplate)
        inputMask = PlaceOnScreen(*inputMaskTemplate);
}

void VorlaPrivacyManager::InitializeGDPR()
{
    if (PrivacyManagementOff())
    {
        InitializationOver();
        return;
    }

    // Prepared before the welcome check, so the settings pop-up is there for ShowPrivacySettings
    // whether or not the player still has to be welcomed.
    SetUpGDPRUpdatePopUp();

    if (!HasBeenWelcomed())
    {
        DisplayGDPRWelcomePopUp();
        return;
    }
    InitializationOver();
}

void VorlaPrivacyManager::SetUpGDPRUpdatePopUp()
{
    if (!settingsPopUpTemplate)
        return;
    Engine::SceneObject& copy = PlaceOnScreen(settingsPopUpTemplate->Owner());
    settingsPopUp = copy.GetComponent<PrivacySettingsPopUp>();
    if (settingsPopUp)
        settingsPopUp->Close();
}

void VorlaPrivacyManager::DisplayGDPRWelcomePopUp()
{
    if (!firstOpenPopUpTemplate)
    {
        // Without a pop-up to ask with, the game would wait for ever behind the mask.
        VorlaSDKLog::LogError("VorlaPrivacyManager : DisplayGDPRWelcomePopUp : No welcome pop-up set up");
        InitializationOver();
        return;
    }
    // InitializationOver is not called on this path: the mask stays and both managers wait until
    // OnWelcomePopUpCompleted or GDPROver is called.
    Engine::SceneObject& copy = PlaceOnScreen(firstOpenPopUpTemplate->Owner());
    firstOpenPopUp = copy.GetComponent<PrivacySettingsPopUp>();
    if (firstOpenPopUp)
        firstOpenPopUp->Open();
}

void VorlaPrivacyManager::ShowPrivacySettings()
{
    // The second test also covers a call before start and a setup without a settings template,
    // when no copy exists.
    if (PrivacyManagementOff() || !settingsPopUp)
        return;
    settingsPopUp->Open();
}

// Stores the answers before InitializationOver starts the ads and analytics managers, so the
// IsAllowedTo checks already reflect the player's choice by then. The welcome flag is set along
// with them, so leaving the game before answering brings the question back at the next start.
void VorlaPrivacyManager::OnWelcomePopUpCompleted(bool ads, bool analytics, bool age)
{
    SetAdsEnabled(ads);
    SetAnalyticsEnabled(analytics);
    SetAgeEnabled(age);
    SetHasBeenWelcomed(true);

    SendPrivacyEvent();
    InitializationOver();
}

void VorlaPrivacyManager::UpdatePrivacySettings(bool ads, bool analytics, bool age)
{
    SetAdsEnabled(ads);
    SetAnalyticsEnabled(analytics);
    SetAgeEnabled(age);

    // Both managers are told only after all three values are stored, so neither can read a mix of
    // old and new consents.
    if (VorlaAdsManager* adsManager = VorlaAdsManager::Instance())
        adsManager->UpdatePrivacySettings();
    if (VorlaAnalyticsManager* analyticsManager = VorlaAnalyticsManager::Instance())
        analyticsManager->UpdatePrivacySettings();

    SendPrivacyEvent();
}

void VorlaPrivacyManager::SendPrivacyEvent()
{
    // The values are read back from the store, so the setters must have run before this.
    VorlaAnalyticsManager::TrackAnalyticsEvent("privacy_settings", {{"analyticsEnabled", AnalyticsEnabled()},
                                                                    {"adsEnabled", AdsEnabled()},
                                                                    {"ageEnabled", AgeEnabled()},
                                                                    {"firstIntention", false}});
}

void VorlaPrivacyManager::InitializationOver()
{
    // OnWelcomePopUpCompleted and GDPROver can both lead here; the guard keeps the ads and
    // analytics managers from being initialised twice.
    if (settled)
        return;
    settled = true;
    VorlaSDKLog::Log("VorlaPrivacyManager : InitializationOver");

    if (inputMask)
        Engine::Destroy(*inputMask);

    if (VorlaAdsManager* adsManager = VorlaAdsManager::Instance())
        adsManager->Initialize();
    if (VorlaAnalyticsManager* analyticsManager = VorlaAnalyticsManager::Instance())
        analyticsManager->Initialize();
}

void VorlaPrivacyManager::SendForgetMeMail()
{
    SendMail("I want you to remove my personal data from your database.");
}

void VorlaPrivacyManager::SendAccessDatasMail()
{
    SendMail("I want to access the data you have about me.");
}

void VorlaPrivacyManager::SendMail(const std::string& request)
{
    // Under a tracking limit or in the editor, GetAdIdentifiant gives the placeholder, so the mail
    // then identifies no device.
    const std::string body = std::string("Hello Vorla!") + NL + request + NL + NL +
                             "My IDFA/GAID: " + GetAdIdentifiant() + NL + NL + "Have a nice day!";
    VorlaMailTo::SendMail(PRIVACY_MAIL_ADDRESS(), PRIVACY_MAIL_SUBJECT, body);
}

} // namespace VorlaInternal
