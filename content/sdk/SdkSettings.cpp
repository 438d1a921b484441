#include "content/sdk/SdkSettings.h"

#include "content/Bake.h"
#include "content/sdk/SdkTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/core/VorlaSDKManager.h"
#include "sdk/core/VorlaSDKSettings.h"

#include <string>

namespace Content
{

namespace
{
constexpr const char* appConfigName = "VorlaSDKAppConfig";

/// The app configuration: its ids and links are placeholders that a release build replaces.
std::string AppConfiguration()
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<Settings>
  <Infos>
    <BundleID>com.example.kerbside</BundleID>
    <AppStoreID>0000000000</AppStoreID>
    <PrivacyPolicyLink>https://example.com/kerbside/privacy</PrivacyPolicyLink>
  </Infos>
  <Analytics>
    <Social>
      <AppID>000000000000000</AppID>
      <AppName>Kerbside</AppName>
    </Social>
  </Analytics>
  <Mediation>
    <Android>
      <MediationBannerID>example-banner-unit</MediationBannerID>
      <MediationInterstitialID>example-interstitial-unit</MediationInterstitialID>
      <MediationRewardedID>example-rewarded-unit</MediationRewardedID>
      <AdNetworkAppID>example-ad-network-app</AdNetworkAppID>
    </Android>
  </Mediation>
</Settings>
)";
}

void FillShippedSettings(VorlaInternal::VorlaSDKSettings& settings)
{
    settings.appConfigFileName = appConfigName;
    settings.mediationSdkKey = "example-mediation-sdk-key";
    settings.attributionApiKey = "EXAMPLEATTRIBUTIONKEY";
    settings.privacyMailAddress = "privacy@example.com";
    // No geolocation service is asked in the shipped game.
    settings.geolocationAddress = "";
    settings.basePrivacyPolicyLinks = {
        "https://example.com/privacy/social",
        "https://example.com/privacy/analytics",
        "https://example.com/privacy/engine",
        "https://example.com/privacy/attribution",
    };
    for (const char* network :
         {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india", "juliett", "kilo", "lima"})
        settings.mediationPrivacyPolicyLinks.push_back(std::string("https://example.com/privacy/ads/") + network);
}

/// What the launch log prints at start: the configuration the build was made with, never a key.
std::string LaunchLog(const VorlaInternal::VorlaSDKSettings& settings)
{
    const VorlaInternal::VorlaSDKConfig config(appConfigName);
    const VorlaInternal::VorlaSDKMediationConfig mediation(appConfigName);
    return "Vorla SDK launch log\nApp config: " + settings.appConfigFileName + "\n" + config.GetLog() +
           mediation.GetLog() + VorlaInternal::VorlaSDKMediationLaunchLog::GetMediationLog() + "\n";
}

Engine::Ref<Engine::SceneObject> TemplateRoot(const char* path)
{
    if (!Engine::Assets::Exists(std::string(path) + ".json"))
        return nullptr;
    const auto loaded = Engine::Assets::Load<Engine::Template>(path);
    return loaded && loaded->Root() ? loaded->Root() : nullptr;
}
} // namespace

void MakeSdkSettings()
{
    Engine::Assets::WriteText(std::string(appConfigName) + ".xml", AppConfiguration());
    VorlaInternal::VorlaSDKSettings settings;
    FillShippedSettings(settings);
    Engine::Assets::SaveData(settings, VorlaInternal::VorlaSDKSettings::assetPath);
    Engine::Assets::WriteText(std::string(VorlaInternal::VorlaSDKLaunchLog::logFileName) +
                                  VorlaInternal::VorlaSDKLaunchLog::logFileExtension,
                              LaunchLog(settings));
}

void MakeSdkCoreTemplates()
{
    Engine::SceneObject& abTest = Engine::SceneObject::Create("VorlaABTestManager");
    abTest.AddComponent<VorlaInternal::VorlaABTestManager>();
    SaveTemplate(abTest, SdkTemplates::ABTestManager);
}

void AddSdkRoot()
{
    Engine::SceneObject& object = Engine::SceneObject::Create("VorlaSDK");
    auto& root = object.AddComponent<VorlaInternal::VorlaSDKManager>();
    root.abTestManager = TemplateRoot(SdkTemplates::ABTestManager);
    root.privacyManager = TemplateRoot(SdkTemplates::PrivacyManager);
    root.analyticsManager = TemplateRoot(SdkTemplates::AnalyticsManager);
    root.adsManager = TemplateRoot(SdkTemplates::AdsManager);
    root.ratingManager = TemplateRoot(SdkTemplates::RatingManager);
    root.cloudServiceManager = TemplateRoot(SdkTemplates::CloudServiceManager);
    root.bannerInsert = TemplateRoot(SdkTemplates::BannerInsert);
    root.adsEmulation = TemplateRoot(SdkTemplates::AdsEmulation);
}

} // namespace Content
