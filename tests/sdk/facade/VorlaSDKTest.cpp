/*
 * Exercises the static VorlaSDK facade with an analytics manager present but no ads manager. Game
 * starts and ends go in through the Notify calls and come back through the onGameStart and
 * onGameEnd events, which the tests record and compare along with the stored best score. An end
 * counts only while a game is running, so each expected end needs a start before it.
 */
#include "sdk/facade/VorlaSDK.h"

#include "sdk/SdkTypes.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "sdk/sample/SampleButtons.h"
#include "tests/support/EngineTest.h"

using Vorla::VorlaSDK;
using namespace VorlaInternal;

class VorlaSDKTest : public EngineTest
{
protected:
    VorlaSDKTest()
    {
        RegisterSdkTypes();
        VorlaSDKSettings::SetInstance(std::make_shared<VorlaSDKSettings>());
        MakeObject("VorlaAnalyticsManager").AddComponent<VorlaAnalyticsManager>();
        VorlaSDK::onGameEnd() += Engine::Callback<int, bool, int>([this](int score, bool success, int level)
                                                                  { ends.push_back({score, success, level}); });
    }

    // The defaulted comparison lets a whole list of ends be checked at once, which covers their
    // number and order too.
    struct End
    {
        int score;
        bool success;
        int level;
        bool operator==(const End&) const = default;
    };
    std::vector<End> ends;
};

TEST_F(VorlaSDKTest, AGameEndWithoutAStartChangesNothing)
{
    VorlaSDK::NotifyGameEnd(50, true);
    EXPECT_EQ(VorlaSDK::BestScore(), 0);
    EXPECT_TRUE(ends.empty());
}

TEST_F(VorlaSDKTest, AGameEndKeepsTheBestScoreAndTellsTheLevelOfItsStart)
{
    // Differs from any level used here, so a callback that did not run would show.
    int started = -2;
    VorlaSDK::onGameStart() += Engine::Callback<int>([&](int level) { started = level; });

    VorlaSDK::NotifyGameStart(3);
    EXPECT_EQ(started, 3);
    VorlaSDK::NotifyGameEnd(40, false);
    VorlaSDK::NotifyGameEnd(90, true); // No game runs any more.
    VorlaSDK::NotifyGameStart(4);
    VorlaSDK::NotifyGameEnd(40, true); // Equal: not beaten.
    VorlaSDK::NotifyGameStart(5);
    VorlaSDK::NotifyGameEnd(41, true);

    // Four ends were notified and three are expected. The 90 came after its game was over: it is
    // neither reported nor taken as best score, which would otherwise be 90 and not 41.
    EXPECT_EQ(ends, (std::vector<End>{{40, false, 3}, {40, true, 4}, {41, true, 5}}));
    EXPECT_EQ(VorlaSDK::BestScore(), 41);
    EXPECT_EQ(VorlaPrefs::GetInt("BestScore", 0), 41);
}

TEST_F(VorlaSDKTest, WithoutManagersTheFacadeAnswersNeutrallyAndWarns)
{
    EXPECT_EQ(VorlaSDK::ABTestCohortVariantIndex(), -1);
    EXPECT_FALSE(VorlaSDK::IsRewardedAvailable());
    EXPECT_FALSE(VorlaSDK::NotifyInterstitialOpportunity_Maldrek());
    bool called = false;
    VorlaSDK::ShowRewarded("placement", Engine::Callback<bool>([&](bool) { called = true; }));
    // The callback is not called at all, not even with false, so a caller cannot wait for it.
    EXPECT_FALSE(called);
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "VorlaSDK : ShowRewarded : No ads manager set up"));
}

TEST_F(VorlaSDKTest, TheGameEndButtonTakesTheFieldsScoreOrARandomOne)
{
    Engine::SceneObject& object = MakeObject("Game end");
    // Kept inactive until the input field is assigned, so the button's component starts with the
    // field in place.
    object.SetActive(false);
    object.AddComponent<Engine::Button>();
    auto& gameEnd = object.AddComponent<VorlaSDKSample::Button_NotifyGameEnd>();
    auto& field = MakeObject("Field").AddComponent<Engine::InputField>();
    gameEnd.nextScoreInputField = field;
    object.SetActive(true);
    RunFrame();
    EXPECT_FALSE(field.text.empty()) << "a random score waits in the field";

    struct Case
    {
        const char* text;
        int lowest;
        int highest;
    };
    for (const auto [text, lowest, highest] :
         {Case{"77", 77, 77}, Case{"abc", 1, 100}, Case{"", 1, 100}, Case{"5x", 1, 100}})
    {
        SCOPED_TRACE(text);
        field.SetText(text);
        // Each press needs a running game. Without this start the end would be ignored, and
        // ends.back() would still hold the previous row's score.
        VorlaSDK::NotifyGameStart(1);
        object.GetComponent<Engine::Button>()->Press();
        ASSERT_FALSE(ends.empty());
        // Equal bounds demand the exact score, as for "77". Text that is not wholly a number falls
        // back to a random score from 1 to 100, both included.
        EXPECT_GE(ends.back().score, lowest);
        EXPECT_LE(ends.back().score, highest);
        EXPECT_TRUE(ends.back().success);
    }
}
