/*
 * Registers the ads, banner and privacy types by name in the engine's type registry. Only the
 * main-thread queue gets an explicit run order; the other types take the default. That order is
 * what lets events queued by ad relays reach the ads manager early in a frame.
 */
#include "sdk/ads/AdsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/ads/AdsManagerBase.h"
#include "sdk/ads/MainThreadQueue.h"
#include "sdk/ads/MediationDebuggerScene.h"
#include "sdk/ads/MediationManager.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/banner/BannerInsert.h"
#include "sdk/privacy/PrivacyButtons.h"
#include "sdk/privacy/PrivacySettingsPopUp.h"
#include "sdk/privacy/UpdatePrivacySettingsPopUp.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "sdk/privacy/VorlaToggleVisual.h"
#include "sdk/privacy/WelcomePrivacySettingsPopUp.h"

namespace VorlaInternal
{

namespace
{
// The main-thread queue runs first, so that what other threads told arrives before anything else of the frame.
constexpr int mainThreadQueueRunOrder = -1000;
} // namespace

void RegisterAdsAndPrivacyTypes()
{
    using Engine::TypeRegistry;

    // An event queued from another thread after this frame's queue step waits for the next frame,
    // where it is delivered ahead of the other components' work. Without the early order,
    // components that ran before the queue would still see the old state.
    TypeRegistry::AddComponent<MainThreadQueue>("MainThreadQueue", mainThreadQueueRunOrder);
    // The base back-end is registered as well as `MediationManager`: it can be created by itself,
    // as its methods all have default bodies.
    TypeRegistry::AddComponent<AdsManagerBase>("AdsManagerBase");
    TypeRegistry::AddComponent<MediationManager>("MediationManager");
    TypeRegistry::AddComponent<VorlaAdsManager>("VorlaAdsManager");
    TypeRegistry::AddComponent<MediationDebuggerScene>("MediationDebuggerScene");
    TypeRegistry::AddComponent<BannerInsert>("BannerInsert");

    TypeRegistry::AddComponent<VorlaPrivacyManager>("VorlaPrivacyManager");
    TypeRegistry::AddComponent<PrivacySettingsPopUp_ScreenController>("PrivacySettingsPopUp_ScreenController");
    TypeRegistry::AddComponent<PrivacySettingsPopUp>("PrivacySettingsPopUp");
    // Each version of a pop-up is a type with its own name, so a template selects V1 or V2 by the
    // string it holds.
    TypeRegistry::AddComponent<WelcomePrivacySettingsPopUpV1>("WelcomePrivacySettingsPopUpV1");
    TypeRegistry::AddComponent<WelcomePrivacySettingsPopUpV2>("WelcomePrivacySettingsPopUpV2");
    TypeRegistry::AddComponent<UpdatePrivacySettingsPopUpV1>("UpdatePrivacySettingsPopUpV1");
    TypeRegistry::AddComponent<UpdatePrivacySettingsPopUpV2>("UpdatePrivacySettingsPopUpV2");
    TypeRegistry::AddComponent<VorlaToggleVisual>("VorlaToggleVisual");
    TypeRegistry::AddComponent<PreIOSIDFATrackingPopUp>("PreIOSIDFATrackingPopUp");
    TypeRegistry::AddComponent<Button_PartnerPrivacyPolicyLink>("Button_PartnerPrivacyPolicyLink");
    TypeRegistry::AddComponent<Button_PrivacyPolicyLink>("Button_PrivacyPolicyLink");
    TypeRegistry::AddComponent<GDPRButton>("GDPRButton");
}

} // namespace VorlaInternal
