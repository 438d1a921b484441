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

} // namespace Content::SdkTemplates
