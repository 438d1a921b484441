/*
 * Checks how the ads and analytics facades behave when the SDK's handlers stand behind them. The
 * fixture installs settings and consent, adds the SDK's managers and the ads facade, and records
 * the interstitial events in one list. The ads tests send requests down through the facade or
 * raise the SDK's own events and watch them come up. The last test drives an analytics handler
 * directly and reads the result from the SDK's manager and its snapshot counters.
 */
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/ads/VorlaSdkAdsHandler.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/analytics/VorlaSdkAnalyticsHandler.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/privacy/VorlaPrivacyManager.h"
#include "tests/framework/services/ServicesTest.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

using Maldrek::GameAdsManager;
using Strings = std::vector<std::string>;

namespace
{

/// The facades on the SDK's back-ends, with the SDK's ads and analytics managers and consent given, before the
/// ads side has a back-end of its own: so the SDK has no ad to show.
class VorlaSdkBackEndsTest : public ServicesTest
{
protected:
    VorlaSdkBackEndsTest()
    {
        StartFrameworkWithLog();
        // The settings and both consent flags are in place before a component of the SDK is added,
        // so the managers find them from the moment they exist.
        VorlaInternal::VorlaSDKSettings::SetInstance(std::make_shared<VorlaInternal::VorlaSDKSettings>());
        VorlaInternal::VorlaPrivacyManager::SetAnalyticsEnabled(true);
        VorlaInternal::VorlaPrivacyManager::SetAgeEnabled(true);
        Engine::SceneObject& sdk = MakeObject("VorlaSDKManager");
        sdk.AddComponent<VorlaInternal::VorlaAdsManager>();
        analytics = &sdk.AddComponent<VorlaInternal::VorlaAnalyticsManager>();
        ads = &MakeObject("Ads").AddComponent<GameAdsManager>();
        *GameAdsManager::OnInterstitialStart += [this] { events.push_back("interstitial start"); };
        *GameAdsManager::OnInterstitialEnd += [this] { events.push_back("interstitial end"); };
    }

    GameAdsManager* ads = nullptr;
    VorlaInternal::VorlaAnalyticsManager* analytics = nullptr;
    Strings events;
};

} // namespace

TEST_F(VorlaSdkBackEndsTest, AnInterstitialTheSdkDeclinesEndsTheRequestAtOnce)
{
    // The facade must have picked the SDK's handler by itself; with another one the log line
    // expected at the end would carry a different tag.
    ASSERT_NE(dynamic_cast<Maldrek::VorlaSdkAdsHandler*>(ads->Handler()), nullptr);

    ads->PlayInterstitial([this] { events.push_back("requester"); });

    // The requester is answered first and the end event follows. No start event appears, because
    // no ad was shown.
    EXPECT_EQ(events, (Strings{"requester", "interstitial end"}));
    EXPECT_FALSE(ads->IsRequestingAds());
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "<VorlaSdkAdsHandler>Can Launch Interstitial : 'False' returned"));
}

TEST_F(VorlaSdkBackEndsTest, ARewardedRequestWithoutAReadyAdEndsAtOnceUnearned)
{
    std::vector<bool> results;
    ads->PlayRewarded([&results](bool earned, const std::any&) { results.push_back(earned); }, "Rewarded_multiplier",
                      {});

    // One entry proves that the callback ran exactly once, already within the call, since no frame
    // is run in between.
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(ads->IsRequestingAds());
}

TEST_F(VorlaSdkBackEndsTest, TheSdkRelaysReachTheFacade)
{
    (*VorlaInternal::VorlaAdsManager::onInterstitialStart)();
    (*VorlaInternal::VorlaAdsManager::onInterstitialEnd)();

    EXPECT_EQ(events, (Strings{"interstitial start", "interstitial end"}));
}

TEST_F(VorlaSdkBackEndsTest, ALevelStartAndLoseAreOneGameForTheSdkAndASecondEndIsIgnored)
{
    Maldrek::VorlaSdkAnalyticsHandler handler;

    handler.OnLevelStart(4);
    EXPECT_TRUE(analytics->IsGameStarted());
    EXPECT_EQ(analytics->CurrentLevel(), 4);
    handler.OnLevelEnd(4, 30, false);
    EXPECT_FALSE(analytics->IsGameStarted());
    // Both counters are read after the first end, so they already include the finished game and
    // serve as the baseline for the second end.
    const int games = VorlaInternal::VorlaSnapshot::GameCount();
    const float time = VorlaInternal::VorlaSnapshot::TotalGameTime();

    // Lets a second go by, so that an end wrongly taken as a game would have time to add; without
    // it the time check could pass by accident.
    RunSeconds(1);
    handler.OnLevelEnd(5, 40, true);

    EXPECT_EQ(VorlaInternal::VorlaSnapshot::GameCount(), games);
    EXPECT_EQ(VorlaInternal::VorlaSnapshot::TotalGameTime(), time) << "no game was running";
}
