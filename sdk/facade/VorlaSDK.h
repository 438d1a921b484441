#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace VorlaInternal
{
class VorlaABTestManager;
class VorlaAdsManager;
class VorlaAnalyticsManager;
class VorlaPrivacyManager;
class VorlaRatingManager;
class VorlaSDKSettings;
} // namespace VorlaInternal

namespace Vorla
{

class EventProperty;

/// The one door through which the game and the framework use the SDK: banners, interstitials and rewarded
/// ads, level and user analytics, the A/B cohort, the best score and the privacy settings. Every call
/// forwards to the managers that the SDK root made.
class VorlaSDK
{
public:
    static constexpr const char* version = "2.3.2_Mediation_2.3.1";

    static VorlaInternal::VorlaSDKSettings* Settings();
    static bool IsABTestEnabled();
    /// -1 when the player is in no cohort.
    static int ABTestCohortVariantIndex();
    static bool IsRewardedAvailable();

    static VorlaInternal::VorlaPrivacyManager* VorlaPrivacyManager();
    static VorlaInternal::VorlaAdsManager* AdsManager();
    static VorlaInternal::VorlaAnalyticsManager* AnalyticsManager();
    static VorlaInternal::VorlaABTestManager* ABTestManager();
    static VorlaInternal::VorlaRatingManager* RatingManager();

    /// The stored best score; 0 when there is none.
    static int BestScore();

    static void ShowBanner();
    static void HideBanner();
    /// Gives true when an interstitial was shown.
    static bool NotifyInterstitialOpportunity_Maldrek(); // NOLINT(readability-identifier-naming)
    static void NotifyInterstitialOpportunity();

    static void AddRewardedAvailableListener(const Engine::Callback<bool>& listener);
    static void RemoveRewardedAvailableListener(const Engine::Callback<bool>& listener);
    static void NotifyRewardedOpportunityStart(const std::string& id);
    static void NotifyRewardedOpportunityEnd(const std::string& id);
    /// `onEnd` gets whether the reward was earned; it is not called when no rewarded ad is available.
    static void ShowRewarded(const std::string& id, const Engine::Callback<bool>& onEnd);

    /// Sent as "x_" + name.
    static void TrackEvent(const std::string& name);
    static void TrackEvent(const std::string& name, const std::vector<EventProperty>& properties);

    static void NotifyGameStart(int level);
    /// Ignored when no game was started.
    static void NotifyGameEnd(int score, bool success);

    static void ShowPrivacySettings();

    /// The level of the game in progress, as the last `NotifyGameStart` gave it.
    static int CurrentLevel();

    // NOLINTBEGIN(readability-identifier-naming)
    static Engine::Callback<int>& onGameStart();          ///< With the level.
    static Engine::Callback<int, bool, int>& onGameEnd(); ///< With score, success and level.
    // NOLINTEND(readability-identifier-naming)
};

} // namespace Vorla
