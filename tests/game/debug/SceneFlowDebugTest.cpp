/*
 * Walks the debug scene flow with simulated taps and checks which game events each step sends. The
 * fixture starts the framework and its services, adds a touch handler and records the names of
 * four level events in the order they arrive. The ads manager holds its interstitial open until
 * the test ends it, which makes the waiting state visible.
 */
#include "game/debug/SceneFlowDebug.h"

#include "framework/core/events/GlobalEvent.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/FrameworkServices.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "game/GameTypes.h"
#include "tests/framework/core/FrameworkTest.h"
#include "tests/framework/services/HeldAdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
namespace GameEvent = Maldrek::Game::GlobalEvent;
using Flow = SceneFlowDebug::FlowTest;

class SceneFlowDebugTest : public FrameworkTest
{
protected:
    SceneFlowDebugTest()
    {
        RegisterEveryLayersTypes();
        StartFramework();
        Maldrek::StartFrameworkServices();
        MakeObject("Touches").AddComponent<Maldrek::Mobile::TouchEventsHandler>();
        // The name is copied into the callback, so the record doesn't depend on the loop variable.
        for (const auto* event : {&GameEvent::Game::StartLevel, &GameEvent::Game::LevelWin,
                                  &GameEvent::Game::LevelFinished, &GameEvent::Game::GoToNextLevel})
            Maldrek::Game::GlobalGameEvents::RegisterEvent(
                *event, Engine::Callback<>([this, name = event->Name()] { sent.push_back(name); }));
    }

    // Press and release get a frame each, so that both are seen as separate states of the touch.
    void Tap()
    {
        Device().TouchDown(0, {100, 100});
        RunFrame();
        Device().TouchUp(0, {100, 100});
        RunFrame();
    }

    std::vector<std::string> sent;
};
} // namespace

TEST_F(SceneFlowDebugTest, TapsWalkTheLevelsEventsAndTheInterstitialHoldsTheWalkUntilItEnds)
{
    auto& ads = MakeObject("Ads").AddComponent<HeldAdsManager>();
    ads.Held().holdInterstitials = true;
    auto& walk = MakeObject("Walk").AddComponent<SceneFlowDebug>();
    RunFrame();

    // Three taps send the three events; the fourth sends none and opens the interstitial.
    for (int tap = 0; tap < 4; ++tap)
        Tap();
    EXPECT_EQ(sent, (std::vector<std::string>{"StartLevel", "LevelWin", "LevelFinished"}));
    EXPECT_EQ(ads.Held().interstitials, 1);
    EXPECT_EQ(walk.currentFlow, Flow::eInterstitial);
    Tap();
    EXPECT_EQ(walk.currentFlow, Flow::eInterstitial) << "taps wait for the interstitial";
    EXPECT_EQ(ads.Held().interstitials, 1);

    // Ending the interstitial moves the flow on at once, with no tap or frame between.
    ads.Held().OnInterstitialEnd();
    EXPECT_EQ(walk.currentFlow, Flow::eNextLevel);
    Tap();
    EXPECT_EQ(sent.back(), "GoToNextLevel");
    EXPECT_EQ(SceneFlowDebug::FlowName(walk.currentFlow), "6");
}
