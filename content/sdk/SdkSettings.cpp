/*
 * Writes the SDK's data (the settings asset, the app configuration in XML, the launch log and the
 * managers' templates) and puts the SDK root into a scene. The template makers build each object
 * in the active scene and save it under a path from SdkTemplates; AddSdkRoot looks the same paths
 * up through BakedTemplate and stores what it finds on the root. The templates must therefore be
 * baked before a root is added.
 */
#include "content/sdk/SdkSettings.h"

#include "content/Bake.h"
#include "content/paint/Palette.h"
#include "content/sdk/SdkTemplates.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/analytics/CloudServiceManager.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/banner/BannerInsert.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/core/VorlaSDKManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/rating/VorlaRatingManager.h"

#include <string>

namespace Content
{

namespace
{
// Without an extension: MakeSdkSettings adds .xml for the file, while the settings and the config
// objects take the bare name. All of them must agree, so the name stands here once.
constexpr const char* appConfigName = "VorlaSDKAppConfig";
constexpr int BannerInsertSortingOrder = 990; ///< Under the banner itself, over the game's screens.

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

// The mediation links are appended, not assigned, so this expects fresh settings: a second call on
// the same object would leave 24 of them instead of 12.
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

/// A manager alone on an object named after it, saved as its template.
template <typename Manager>
Manager& SaveManager(const char* name, const char* path)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    auto& manager = object.AddComponent<Manager>();
    // Saved before the manager is returned, so what a caller sets on it afterwards is not in the
    // template.
    SaveTemplate(object, path);
    return manager;
}

/// The strip that the banner is drawn on, with the publisher's mark under it where no banner has loaded.
void MakeBannerInsert()
{
    Engine::RectTransform& canvas = Ui::MakeCanvas("BannerInsert", BannerInsertSortingOrder);
    auto& insert = canvas.Owner().AddComponent<VorlaInternal::BannerInsert>();
    Engine::RectTransform& strip = Ui::Band(canvas, "Insert", Ui::Anchor::Bottom, Ui::BannerHeight);
    auto& face = strip.Owner().AddComponent<Engine::Image>();
    face.color = Palette::Cream;
    insert.UiInsert = strip;
    Engine::RectTransform& logo = Ui::Place(canvas, "Logo", Ui::Anchor::Bottom, {640, 100});
    auto& plate = logo.Owner().AddComponent<Engine::Image>();
    plate.color = Palette::Sidewalk;
    plate.cornerRadius = 20;
    plate.raycastTarget = false;
    Ui::Label(Ui::Stretch(logo, "Label"), "banner", Ui::LabelStyle::OnCard, 40).color =
        Palette::Shaded(Palette::Sidewalk, 0.4f);
    // The logo was placed against the canvas's bottom edge and only now moves under the strip, so
    // that it belongs to the object UiInsert names.
    logo.Owner().SetParent(&strip.Owner());
    insert.VorlaLogo = logo;
    // Saved last, so that the template holds both references, UiInsert and VorlaLogo.
    SaveTemplate(canvas.Owner(), SdkTemplates::BannerInsert);
}
} // namespace

Engine::Ref<Engine::SceneObject> BakedTemplate(const char* path)
{
    // Load takes the path without an extension, while Exists is asked for the file itself. A
    // missing file ends here with null, before a load is tried.
    if (!Engine::Assets::Exists(std::string(path) + ".json"))
        return nullptr;
    const auto loaded = Engine::Assets::Load<Engine::Template>(path);
    // An asset that does not load, or that has no root, counts as not baked.
    return loaded && loaded->Root() ? loaded->Root() : nullptr;
}

void MakeSdkSettings()
{
    // The XML goes first, because LaunchLog below makes its config objects from the same name.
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
    // Nothing here clears the active scene afterwards, as MakeSdkManagerTemplates does between its
    // templates, so a caller that needs an empty scene must clear it.
    Engine::SceneObject& abTest = Engine::SceneObject::Create("VorlaABTestManager");
    abTest.AddComponent<VorlaInternal::VorlaABTestManager>();
    SaveTemplate(abTest, SdkTemplates::ABTestManager);
}

void MakeSdkManagerTemplates()
{
    // The scene is cleared after each save, so that no template is built beside the one before it;
    // the last clear leaves it empty for the caller.
    SaveManager<VorlaInternal::VorlaAnalyticsManager>("VorlaAnalyticsManager", SdkTemplates::AnalyticsManager);
    ClearActiveScene();
    SaveManager<VorlaInternal::VorlaAdsManager>("VorlaAdsManager", SdkTemplates::AdsManager);
    ClearActiveScene();
    SaveManager<VorlaInternal::VorlaRatingManager>("VorlaRatingManager", SdkTemplates::RatingManager);
    ClearActiveScene();
    SaveManager<VorlaInternal::CloudServiceManager>("CloudServiceManager", SdkTemplates::CloudServiceManager);
    ClearActiveScene();
    MakeBannerInsert();
    ClearActiveScene();
}

void AddSdkRoot(SdkRootKind kind)
{
    // The two kinds of root differ in two ways: the sample emulates the services and takes the V2
    // privacy manager. The other references are the same for both, the ads emulation included.
    const bool sample = kind == SdkRootKind::Sample;
    Engine::SceneObject& object = Engine::SceneObject::Create("VorlaSDK");
    auto& root = object.AddComponent<VorlaInternal::VorlaSDKManager>();
    root.emulateServices = sample;
    // A template that has not been baked leaves its reference null, and nothing is reported here,
    // so a wrong baking order shows only in the finished root.
    root.abTestManager = BakedTemplate(SdkTemplates::ABTestManager);
    root.privacyManager = BakedTemplate(sample ? SdkTemplates::PrivacyManagerV2 : SdkTemplates::PrivacyManager);
    root.analyticsManager = BakedTemplate(SdkTemplates::AnalyticsManager);
    root.adsManager = BakedTemplate(SdkTemplates::AdsManager);
    root.ratingManager = BakedTemplate(SdkTemplates::RatingManager);
    root.cloudServiceManager = BakedTemplate(SdkTemplates::CloudServiceManager);
    root.bannerInsert = BakedTemplate(SdkTemplates::BannerInsert);
    root.adsEmulation = BakedTemplate(SdkTemplates::AdsEmulation);
}

} // namespace Content
