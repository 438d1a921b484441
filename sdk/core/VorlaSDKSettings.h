#pragma once

#include "engine/assets/DataAsset.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace VorlaInternal
{

class VorlaSDKConfig;
class VorlaSDKMediationConfig;

enum class VorlaABTestType
{
    Mediation = 0,
    Custom = 1,
};

/// The SDK's switches, loaded from the data asset "VorlaSDKSettings" on first use of `Instance`. The values
/// here are those of a new asset; the shipped asset sets its own. The keys and ids that the services need
/// are settings too, with placeholder values.
class VorlaSDKSettings : public Engine::DataAsset
{
public:
    static constexpr const char* assetPath = "VorlaSDKSettings";
    static inline const std::array<std::string, 3> SupportedEngineVersion{"2018", "2019", "2020"};

    static void Describe(auto& fields)
    {
        fields("appConfigFileName", &VorlaSDKSettings::appConfigFileName);
        fields("overrideDefaultMediationParameters", &VorlaSDKSettings::overrideDefaultMediationParameters);
        fields("noInterstitialAfterRewarded", &VorlaSDKSettings::noInterstitialAfterRewarded);
        fields("delayBetweenInterstitial", &VorlaSDKSettings::delayBetweenInterstitial);
        fields("overrideDefaultPrivacyParameters", &VorlaSDKSettings::overrideDefaultPrivacyParameters);
        fields("disableGDPRManagement", &VorlaSDKSettings::disableGDPRManagement);
        fields("displayIosTrackingAuthorization", &VorlaSDKSettings::displayIosTrackingAuthorization);
        fields("displayVorlaIosTrackingPopUp", &VorlaSDKSettings::displayVorlaIosTrackingPopUp);
        fields("skipAdsInEditor", &VorlaSDKSettings::skipAdsInEditor);
        fields("showVorlaSDKLogInEditor", &VorlaSDKSettings::showVorlaSDKLogInEditor);
        fields("enableAbTest", &VorlaSDKSettings::enableAbTest);
        fields("abTestType", &VorlaSDKSettings::abTestType);
        fields("abTestVariantAmount", &VorlaSDKSettings::abTestVariantAmount);
        fields("forceAbTestVariantInEditor", &VorlaSDKSettings::forceAbTestVariantInEditor);
        fields("abTestVariantToForce", &VorlaSDKSettings::abTestVariantToForce);
        fields("overrideDefaultAbTestParameters", &VorlaSDKSettings::overrideDefaultAbTestParameters);
        fields("abTestVariantPopulation", &VorlaSDKSettings::abTestVariantPopulation);
        fields("verboseLogs", &VorlaSDKSettings::verboseLogs);
        fields("debugRating", &VorlaSDKSettings::debugRating);
        fields("forceAbTestVariantInBuild", &VorlaSDKSettings::forceAbTestVariantInBuild);
        fields("mediationSdkKey", &VorlaSDKSettings::mediationSdkKey);
        fields("attributionApiKey", &VorlaSDKSettings::attributionApiKey);
        fields("privacyMailAddress", &VorlaSDKSettings::privacyMailAddress);
        fields("geolocationAddress", &VorlaSDKSettings::geolocationAddress);
        fields("basePrivacyPolicyLinks", &VorlaSDKSettings::basePrivacyPolicyLinks);
        fields("mediationPrivacyPolicyLinks", &VorlaSDKSettings::mediationPrivacyPolicyLinks);
    }

    VorlaSDKSettings();
    ~VorlaSDKSettings() override;

    /// The settings of the run, loaded on first use; none, after one error, when the asset is missing.
    static VorlaSDKSettings* Instance();
    /// Puts other settings in place of the loaded ones (tests, tools).
    static void SetInstance(std::shared_ptr<VorlaSDKSettings> settings);

    static constexpr bool IsDebugMode = false;
    static constexpr bool IsEditor = false;

    void LoadAppConfig();

    const std::string& AppConfigFileName() const { return appConfigFileName; }
    bool OverrideDefaultMediationParameters() const { return overrideDefaultMediationParameters; }
    bool NoInterstitialAfterRewarded() const;
    int DelayBetweenInterstitial() const;
    bool OverrideDefaultPrivacyParameters() const { return overrideDefaultPrivacyParameters; }
    bool DisplayIosTrackingAuthorization() const { return displayIosTrackingAuthorization; }
    bool DisplayVorlaIosTrackingPopUp() const { return displayVorlaIosTrackingPopUp; }
    bool ShowLogInEditor() const { return showVorlaSDKLogInEditor; }
    bool EnableAbTest() const { return enableAbTest; }
    VorlaABTestType AbTestType() const { return abTestType; }
    int AbTestVariantAmount() const { return abTestVariantAmount; }
    bool ForceABTestVariantInEditor() const { return IsEditor && forceAbTestVariantInEditor; }
    int AbTestVariantToForce() const { return abTestVariantToForce; }
    bool OverrideDefaultAbTestParameters() const { return overrideDefaultAbTestParameters; }
    int AbTestVariantPopulation() const;
    bool UseVerboseLogs() const { return verboseLogs && IsDebugMode; }
    bool DebugRating() const { return IsDebugMode && debugRating; }
    bool ForceAbTestVariantInBuild() const { return IsDebugMode && forceAbTestVariantInBuild; }
    /// "Mediation: " or "Custom: " and the app's version when the A/B test is on, else "None".
    std::string AbTestName() const;

    std::string appConfigFileName = "VorlaSDKSampleAppConfig";
    std::shared_ptr<VorlaSDKConfig> BaseConfig;
    std::shared_ptr<VorlaSDKMediationConfig> MediationConfig;
    bool overrideDefaultMediationParameters = false;
    bool noInterstitialAfterRewarded = true;
    int delayBetweenInterstitial = 30; ///< Seconds.
    bool overrideDefaultPrivacyParameters = false;
    bool disableGDPRManagement = false;
    bool displayIosTrackingAuthorization = true;
    bool displayVorlaIosTrackingPopUp = false;
    bool skipAdsInEditor = false;
    bool showVorlaSDKLogInEditor = true;
    bool enableAbTest = false;
    VorlaABTestType abTestType = VorlaABTestType::Custom;
    int abTestVariantAmount = 1;
    bool forceAbTestVariantInEditor = false;
    int abTestVariantToForce = 1;
    bool overrideDefaultAbTestParameters = false;
    int abTestVariantPopulation = 5; ///< Percent of the players in each cohort.
    bool verboseLogs = false;
    bool debugRating = false;
    bool forceAbTestVariantInBuild = false;

    // The services' keys and addresses; never logged.
    std::string mediationSdkKey;                          ///< 86 letters, digits, "_" and "-".
    std::string attributionApiKey;                        ///< 32 upper-case letters and digits.
    std::string privacyMailAddress;                       ///< The publisher's data-protection mailbox.
    std::string geolocationAddress;                       ///< The IP-geolocation service; empty: none.
    std::vector<std::string> basePrivacyPolicyLinks;      ///< Social, analytics, engine, attribution.
    std::vector<std::string> mediationPrivacyPolicyLinks; ///< The ad networks, by name.
};

} // namespace VorlaInternal
