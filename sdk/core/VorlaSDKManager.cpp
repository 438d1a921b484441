#include "sdk/core/VorlaSDKManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "sdk/ads/MainThreadQueue.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaSDKLog.h"

namespace VorlaInternal
{

VorlaSDKManager* VorlaSDKManager::Instance()
{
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

    VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    if (!settings)
        return;
    settings->LoadAppConfig();

    CreateVorlaSDK();
    MainThreadQueue::initMainThreadQueue(false);
    VorlaSDKLaunchLog::Log();
}

void VorlaSDKManager::OnComponentDestroyed()
{
    if (instance->Get() == this)
        *instance = nullptr;
}

void VorlaSDKManager::CreateVorlaSDK()
{
    Owner().SetParent(nullptr);
    Engine::Scenes::DontDestroyOnLoad(Owner());
    // The overlay is there before any manager, so that the emulated ads find it when they start.
    if (emulateServices)
        CreateAdsEmulator();

    CreateChild(abTestManager, "VorlaABTestManager");
    CreateChild(privacyManager, "VorlaPrivacyManager");
    CreateChild(analyticsManager, "VorlaAnalyticsManager");
    CreateChild(adsManager, "VorlaAdsManager");
    CreateChild(ratingManager, "VorlaRatingManager");
    CreateChild(cloudServiceManager, "CloudServiceManager");
}

void VorlaSDKManager::CreateChild(const Engine::Ref<Engine::SceneObject>& managerTemplate, const char* typeName)
{
    if (!managerTemplate)
    {
        VorlaSDKLog::LogWarning(std::string("VorlaSDKManager : CreateVorlaSDK : no template for ") + typeName);
        return;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*managerTemplate, &Owner());
    copy.SetName(typeName);
}

void VorlaSDKManager::CreateBannerInsert()
{
    if (bannerInsert)
        Engine::Instantiate(*bannerInsert, &Owner());
}

void VorlaSDKManager::CreateAdsEmulator()
{
    if (adsEmulation)
        Engine::Instantiate(*adsEmulation, &Owner());
}

} // namespace VorlaInternal
