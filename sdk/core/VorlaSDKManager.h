#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "sdk/sample/VorlaCheatCode.h"

namespace VorlaInternal
{

/// The root of the SDK, placed in the game's first scene. At creation it makes sure it is the only root,
/// loads the settings and the app configuration, keeps itself across scene loads, makes the SDK's managers
/// as its children from their templates (A/B test first, so that the cohort is decided before any other
/// manager exists), starts the main-thread queue and prints the launch log.
class VorlaSDKManager : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("privacyManager", &VorlaSDKManager::privacyManager);
        fields("analyticsManager", &VorlaSDKManager::analyticsManager);
        fields("adsManager", &VorlaSDKManager::adsManager);
        fields("abTestManager", &VorlaSDKManager::abTestManager);
        fields("ratingManager", &VorlaSDKManager::ratingManager);
        fields("cloudServiceManager", &VorlaSDKManager::cloudServiceManager);
        fields("bannerInsert", &VorlaSDKManager::bannerInsert);
        fields("adsEmulation", &VorlaSDKManager::adsEmulation);
        fields("cheatCode", &VorlaSDKManager::cheatCode);
        fields("emulateServices", &VorlaSDKManager::emulateServices);
    }

    /// The live root, or none.
    static VorlaSDKManager* Instance();
    /// Whether the live root emulates the ad and analytics services.
    static bool EmulatesServices();

    // Templates of the managers, each copied as a child and named after its type.
    Engine::Ref<Engine::SceneObject> privacyManager;
    Engine::Ref<Engine::SceneObject> analyticsManager;
    Engine::Ref<Engine::SceneObject> adsManager;
    Engine::Ref<Engine::SceneObject> abTestManager;
    Engine::Ref<Engine::SceneObject> ratingManager;
    Engine::Ref<Engine::SceneObject> cloudServiceManager;
    Engine::Ref<Engine::SceneObject> bannerInsert;
    Engine::Ref<Engine::SceneObject> adsEmulation;
    VorlaCheatCode cheatCode;
    /// Draws the ads on the emulation overlay and only logs analytics, with no outside service at all: the
    /// SDK's sample scene. The game leaves it off and talks to the services.
    bool emulateServices = false;

    void CreateBannerInsert();
    void CreateAdsEmulator();

private:
    void OnComponentCreated() override;
    void OnComponentDestroyed() override;

    void CreateVorlaSDK();
    void CreateABTest();
    void CreatePrivacy();
    void CreateAnalytics();
    void CreateAds();
    void CreateRating();
    void CreateCloudService();
    /// Copies the template as a child named after T; a missing template is a warning.
    template <typename T>
    void CreateChild(const Engine::Ref<Engine::SceneObject>& managerTemplate);

    static inline Engine::PerRun<Engine::Ref<VorlaSDKManager>> instance;
};

} // namespace VorlaInternal
