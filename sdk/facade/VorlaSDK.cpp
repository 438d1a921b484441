/*
 * Passes the game's calls on to the ads, analytics, privacy, A/B test and rating managers, and
 * keeps the current level and the game callbacks itself. Manager instances are looked up at the
 * time of the call and checked before use, since one may not be set up. `NotifyGameStart` records
 * the level that `NotifyGameEnd` later reports, so a start has to come before its end. The best
 * score is kept in the prefs, apart from this state.
 */
#include "sdk/facade/VorlaSDK.h"

#include "engine/core/PerRun.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/analytics/EventProperty.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "sdk/prefs/VorlaSDKLog.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "sdk/rating/VorlaRatingManager.h"

namespace Vorla
{

using namespace VorlaInternal;

namespace
{
// Scores are stored under this key; with a different one, `BestScore` would no longer find those
// already saved and would fall back to 0.
constexpr const char* bestScoreKey = "BestScore";

struct FacadeState
{
    int currentLevel = 0;
    Engine::Callback<int> onGameStart;
    Engine::Callback<int, bool, int> onGameEnd;
};

Engine::PerRun<FacadeState> state;

/// The ads manager, or none after a warning naming the call that needed it.
VorlaAdsManager* Ads(const char* operation)
{
    VorlaAdsManager* ads = VorlaAdsManager::Instance();
    if (!ads)
        VorlaSDKLog::LogWarning(std::string("VorlaSDK : ") + operation + " : No ads manager set up");
    return ads;
}

// Warns like `Ads`. `NotifyGameEnd` does its own lookup instead and stays silent when there is no
// manager.
VorlaAnalyticsManager* Analytics(const char* operation)
{
    VorlaAnalyticsManager* analytics = VorlaAnalyticsManager::Instance();
    if (!analytics)
        VorlaSDKLog::LogWarning(std::string("VorlaSDK : ") + operation + " : No analytics manager set up");
    return analytics;
}
} // namespace

VorlaSDKSettings* VorlaSDK::Settings()
{
    return VorlaSDKSettings::Instance();
}

bool VorlaSDK::IsABTestEnabled()
{
    const VorlaSDKSettings* settings = Settings();
    // Without settings the A/B test counts as off.
    return settings && settings->enableAbTest;
}

int VorlaSDK::ABTestCohortVariantIndex()
{
    return VorlaABTestManager::CurrentCohortIndex();
}

bool VorlaSDK::IsRewardedAvailable()
{
    // Looked up directly rather than through `Ads`, so a game can ask repeatedly without a warning
    // each time; a missing manager gives false.
    const VorlaAdsManager* ads = VorlaAdsManager::Instance();
    return ads && ads->IsRewardedAvailable();
}

VorlaInternal::VorlaPrivacyManager* VorlaSDK::VorlaPrivacyManager()
{
    // Inside a member function the bare name means this method, which hides the class, so the type
    // needs its namespace. `ShowPrivacySettings` does the same.
    return VorlaInternal::VorlaPrivacyManager::Instance();
}

VorlaAdsManager* VorlaSDK::AdsManager()
{
    return VorlaAdsManager::Instance();
}

VorlaAnalyticsManager* VorlaSDK::AnalyticsManager()
{
    return VorlaAnalyticsManager::Instance();
}

VorlaABTestManager* VorlaSDK::ABTestManager()
{
    return VorlaABTestManager::Instance();
}

VorlaRatingManager* VorlaSDK::RatingManager()
{
    return VorlaRatingManager::Instance();
}

int VorlaSDK::BestScore()
{
    return VorlaPrefs::GetInt(bestScoreKey, 0);
}

void VorlaSDK::ShowBanner()
{
    VorlaSDKLog::Verbose("VorlaSDK : ShowBanner");
    if (VorlaAdsManager* ads = Ads("ShowBanner"))
        ads->ShowBanner();
}

void VorlaSDK::HideBanner()
{
    VorlaSDKLog::Verbose("VorlaSDK : HideBanner");
    if (VorlaAdsManager* ads = Ads("HideBanner"))
        ads->HideBanner();
}

bool VorlaSDK::NotifyInterstitialOpportunity_Maldrek()
{
    VorlaSDKLog::Log("VorlaSDK : NotifyInterstitialOpportunity_Maldrek");
    VorlaAdsManager* ads = Ads("NotifyInterstitialOpportunity_Maldrek");
    // Returns the manager's own answer, or false when there is no manager.
    return ads && ads->NotifyInterstitialOpportunity_Maldrek();
}

void VorlaSDK::NotifyInterstitialOpportunity()
{
    VorlaSDKLog::Verbose("VorlaSDK : NotifyInterstitialOpportunity");
    if (VorlaAdsManager* ads = Ads("NotifyInterstitialOpportunity"))
        ads->NotifyInterstitialOpportunity();
}

void VorlaSDK::AddRewardedAvailableListener(const Engine::Callback<bool>& listener)
{
    // The listener is held by the manager itself. Without one it is dropped after the warning, not
    // kept for later, so register once the ads manager exists.
    if (VorlaAdsManager* ads = Ads("AddRewardedAvailableListener"))
        ads->onRewardedAvailable += listener;
}

void VorlaSDK::RemoveRewardedAvailableListener(const Engine::Callback<bool>& listener)
{
    // No warning here: without a manager there is no list to remove the listener from.
    if (VorlaAdsManager* ads = VorlaAdsManager::Instance())
        ads->onRewardedAvailable -= listener;
}

void VorlaSDK::NotifyRewardedOpportunityStart(const std::string& id)
{
    VorlaSDKLog::Verbose("VorlaSDK : NotifyRewardedOpportunityStart : " + id);
    if (VorlaAdsManager* ads = Ads("NotifyRewardedOpportunityStart"))
        ads->NotifyRewardedOpportunityStart(id);
}

void VorlaSDK::NotifyRewardedOpportunityEnd(const std::string& id)
{
    VorlaSDKLog::Verbose("VorlaSDK : NotifyRewardedOpportunityEnd : " + id);
    if (VorlaAdsManager* ads = Ads("NotifyRewardedOpportunityEnd"))
        ads->NotifyRewardedOpportunityEnd(id);
}

void VorlaSDK::ShowRewarded(const std::string& id, const Engine::Callback<bool>& onEnd)
{
    VorlaSDKLog::Verbose("VorlaSDK : ShowRewarded : " + id);
    // Without a manager `onEnd` is not called, so the caller gets no result to wait for.
    if (VorlaAdsManager* ads = Ads("ShowRewarded"))
        ads->ShowRewarded(id, onEnd);
}

void VorlaSDK::TrackEvent(const std::string& name)
{
    TrackEvent(name, {});
}

void VorlaSDK::TrackEvent(const std::string& name, const std::vector<EventProperty>& properties)
{
    VorlaSDKLog::Verbose(EventProperty::AddToString("VorlaSDK : TrackEvent : " + name, properties));
    VorlaAnalyticsManager::TrackUserEvent(name, properties);
}

void VorlaSDK::NotifyGameStart(int level)
{
    VorlaSDKLog::Verbose("VorlaSDK : NotifyGameStart : level = " + std::to_string(level));
    if (VorlaAnalyticsManager* analytics = Analytics("NotifyGameStart"))
        analytics->TrackGameStart(level);
    // Stored before the listeners run, so one that reads `CurrentLevel` sees the new level. This
    // and the callback happen even without an analytics manager.
    state->currentLevel = level;
    state->onGameStart(level);
}

void VorlaSDK::NotifyGameEnd(int score, bool success)
{
    VorlaAnalyticsManager* analytics = VorlaAnalyticsManager::Instance();
    // An end with no started game is ignored entirely: no best score, no rating opportunity and no
    // callback.
    if (!analytics || !analytics->IsGameStarted())
        return;

    // Compared before the new score is saved, as the rating call below needs the outcome. Only a
    // higher score counts: with 120 stored, 120 does not beat it and 121 does. With nothing stored
    // the best is 0, so a first score of 0 is not a record.
    const bool bestScoreBeaten = score > BestScore();
    if (bestScoreBeaten)
        VorlaPrefs::SetInt(bestScoreKey, score);

    // Copied first, so analytics, rating and listeners all get the level that ended, even if one
    // of them starts another game.
    const int level = state->currentLevel;
    VorlaSDKLog::Verbose("VorlaSDK : NotifyGameEnd : score = " + std::to_string(score) +
                         " | success = " + (success ? "True" : "False") + " | level = " + std::to_string(level));
    analytics->TrackGameEnd(score, success, level);
    if (VorlaRatingManager* rating = VorlaRatingManager::Instance())
        rating->NotifyShowRatingOpportunity(bestScoreBeaten, success, level);
    // Listeners run last, when a new best score has already been written to the prefs.
    state->onGameEnd(score, success, level);
}

void VorlaSDK::ShowPrivacySettings()
{
    VorlaSDKLog::Verbose("VorlaSDK : ShowPrivacySettings");
    if (VorlaInternal::VorlaPrivacyManager* privacy = VorlaInternal::VorlaPrivacyManager::Instance())
        privacy->ShowPrivacySettings();
}

int VorlaSDK::CurrentLevel()
{
    return state->currentLevel;
}

Engine::Callback<int>& VorlaSDK::onGameStart()
{
    // Returns a reference to the stored callback, so listeners added through it are the ones
    // `NotifyGameStart` calls.
    return state->onGameStart;
}

Engine::Callback<int, bool, int>& VorlaSDK::onGameEnd()
{
    return state->onGameEnd;
}

} // namespace Vorla
