#pragma once

/// Where the SDK's templates lie in the data folder. The SDK root in the persistent scene refers to the
/// managers' templates by these paths; each is baked before the persistent scene.
namespace Content::SdkTemplates
{

inline constexpr const char* ABTestManager = "templates/sdk/VorlaABTestManager";
inline constexpr const char* PrivacyManager = "templates/sdk/VorlaPrivacyManager";
inline constexpr const char* AnalyticsManager = "templates/sdk/VorlaAnalyticsManager";
inline constexpr const char* AdsManager = "templates/sdk/VorlaAdsManager";
inline constexpr const char* RatingManager = "templates/sdk/VorlaRatingManager";
inline constexpr const char* CloudServiceManager = "templates/sdk/CloudServiceManager";
inline constexpr const char* BannerInsert = "templates/sdk/BannerInsert";
inline constexpr const char* AdsEmulation = "templates/sdk/VorlaAdsEmulation";

/// The sample's privacy manager, which asks with the second design of both pop-ups.
inline constexpr const char* PrivacyManagerV2 = "templates/sdk/VorlaPrivacyManagerV2";

// What the managers copy onto the screen.
inline constexpr const char* InputMask = "templates/sdk/InputMask";
inline constexpr const char* PartnerLink = "templates/sdk/PartnerLink";
inline constexpr const char* WelcomePopUpV1 = "templates/sdk/WelcomePopUpV1";
inline constexpr const char* WelcomePopUpV2 = "templates/sdk/WelcomePopUpV2";
inline constexpr const char* SettingsPopUpV1 = "templates/sdk/SettingsPopUpV1";
inline constexpr const char* SettingsPopUpV2 = "templates/sdk/SettingsPopUpV2";
inline constexpr const char* PreIOSPopUp = "templates/sdk/PreIOSPopUp";
inline constexpr const char* EmulatedBanner = "templates/sdk/EmulatedBanner";
inline constexpr const char* EmulatedInterstitial = "templates/sdk/EmulatedInterstitial";
inline constexpr const char* EmulatedRewarded = "templates/sdk/EmulatedRewarded";

} // namespace Content::SdkTemplates
