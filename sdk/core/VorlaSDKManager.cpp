/*
 * Brings the SDK up from one scene object and keeps that object alive. Creation first settles
 * which root is the live one, then needs the settings asset before it builds anything: the app
 * configuration is loaded, the managers are copied from their templates in a fixed order, and the
 * queue and the launch log come last. Other code reaches the root through Instance, which must be
 * tested for null.
 */
#include "sdk/core/VorlaSDKManager.h"

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/ads/MainThreadQueue.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/analytics/CloudServiceManager.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/prefs/VorlaUtility.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "sdk/rating/VorlaRatingManager.h"

namespace VorlaInternal
{

VorlaSDKManager* VorlaSDKManager::Instance()
{
    // A root already on its way out counts as none, so callers do not start work on it and a new
    // root can take its place.
    VorlaSDKManager* root = instance->Get();
    return root && !root->IsBeingDestroyed() ? root : nullptr;
}

bool VorlaSDKManager::EmulatesServices()
{
    const VorlaSDKManager* root = Instance();
    return root && root->emulateServices;
}

void VorlaSDKManager::OnComponentCreated()
{
    if (VorlaSDKManager* live = Instance())
    {
        // A second root, from a later scene, takes its whole object with it; the first one stays as it is.
        if (live != this)
            Engine::Destroy(Owner());
        return;
    }
    *instance = this;

    // Without settings no manager is made, but this root stays registered, so a non-null Instance
    // does not prove that the SDK started.
    VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    if (!settings)
        return;
    // Loaded before the managers are made, so that both configurations already exist when the
    // managers are created.
    settings->LoadAppConfig();

    CreateVorlaSDK();
    MainThreadQueue::initMainThreadQueue(false);
    VorlaSDKLaunchLog::Log();
}

void VorlaSDKManager::OnComponentDestroyed()
{
    // Compares the stored reference and not Instance(), which returns null for a root being
    // destroyed and would leave the entry in place. A rejected second root does not match and
    // clears nothing.
    if (instance->Get() == this)
        *instance = nullptr;
}

void VorlaSDKManager::CreateVorlaSDK()
{
    // Detached first, so that the root no longer depends on a parent belonging to the scene.
    Owner().SetParent(nullptr);
    Engine::Scenes::DontDestroyOnLoad(Owner());
    // The overlay is there before any manager, so that the emulated ads find it when they start.
    if (emulateServices)
        CreateAdsEmulator();

    CreateABTest();
    CreatePrivacy();
    CreateAnalytics();
    CreateAds();
    CreateRating();
    CreateCloudService();
}

void VorlaSDKManager::CreateABTest()
{
    CreateChild<VorlaABTestManager>(abTestManager);
}

void VorlaSDKManager::CreatePrivacy()
{
    CreateChild<VorlaPrivacyManager>(privacyManager);
}

void VorlaSDKManager::CreateAnalytics()
{
    CreateChild<VorlaAnalyticsManager>(analyticsManager);
}

void VorlaSDKManager::CreateAds()
{
    CreateChild<VorlaAdsManager>(adsManager);
}

void VorlaSDKManager::CreateRating()
{
    CreateChild<VorlaRatingManager>(ratingManager);
}

void VorlaSDKManager::CreateCloudService()
{
    CreateChild<CloudServiceManager>(cloudServiceManager);
}

template <typename T>
void VorlaSDKManager::CreateChild(const Engine::Ref<Engine::SceneObject>& managerTemplate)
{
    // A missing template costs only its own manager; the calls that follow still make theirs.
    if (!managerTemplate)
    {
        VorlaSDKLog::LogWarning("VorlaSDKManager : CreateVorlaSDK : no template for " + Engine::ShortTypeName<T>());
        return;
    }
    VorlaUtility::CreateSubManager<T>(Owner(), *managerTemplate);
}

void VorlaSDKManager::CreateBannerInsert()
{
    // An unset template is skipped without a warning, unlike in CreateChild. Each call makes
    // another copy, since nothing here remembers an earlier one.
    if (bannerInsert)
        Engine::Instantiate(*bannerInsert, &Owner());
}

void VorlaSDKManager::CreateAdsEmulator()
{
    if (adsEmulation)
        Engine::Instantiate(*adsEmulation, &Owner());
}

} // namespace VorlaInternal
