/*
 * Checks the start menu, the lose panel and the menu camera against the global game events that
 * open, close and switch them. Each test builds its panels with the fixture's helpers, sets their
 * fields before activating them, then dispatches events or presses buttons and reads the state or
 * the events heard. Tests that go through several level numbers or cohorts relaunch the app for
 * each, so that no panel, service or saved value carries over.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Button.h"
#include "framework/core/scenes/SceneManager.h"
#include "game/GameTypes.h"
#include "game/level/LoseLevelPanel.h"
#include "game/level/MainSceneCamera.h"
#include "game/level/StartMenuPanel.h"
#include "partners/device/AppIdentity.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/prefs/VorlaPrefs.h"
#include "tests/framework/services/DefaultBackEnds.h"
#include "tests/framework/services/flow/FixedLevelGameManager.h"
#include "tests/framework/services/panels/PanelTest.h"

using Maldrek::Game::GlobalGameEvents;
using State = Maldrek::Panel::EPanelState;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
class LevelPanelsTest : public PanelTest
{
protected:
    LevelPanelsTest() { RegisterGameTypes(); }

    void MakeGameManager(int levelNumber)
    {
        MakeObject("Managers").AddComponent<FixedLevelGameManager>().levelNumber = levelNumber;
    }

    /// A start panel as the level scenes have it: the customisation button is a child of the panel.
    StartMenuPanel& MakeStartPanel()
    {
        auto& panel = MakePanel<StartMenuPanel>("Start");
        Engine::SceneObject& customize = Engine::SceneObject::Create("Customize", &panel.Owner());
        customize.AddComponent<Engine::Button>();
        // The panel shows or hides this object itself, so the tests read the object's active flag
        // and not the button's state.
        panel.custimzationMenuButton = customize;
        return panel;
    }

    /// A lose panel with its retry button, opened by a lost level; gives the button.
    Engine::Button& OpenLosePanel()
    {
        auto& lose = MakePanel<LoseLevelPanel>("Lose");
        Engine::Button& retry = Engine::SceneObject::Create("Retry", &lose.Owner()).AddComponent<Engine::Button>();
        lose.restartLevelButton = retry;
        // This has to be set before activation, or the panel would open by itself and the lost
        // level would prove nothing.
        lose.enableOnStart = false;
        Activate(lose);
        GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLose);
        RunFrame();
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure; the callers stop on HasFailure before they press the button.
        EXPECT_EQ(lose.CurrentState(), State::eOpenned);
        return retry;
    }
};
} // namespace

TEST_F(LevelPanelsTest, TheStartPanelOffersTheCustomisationScreenFromTheSecondLevelOn)
{
    struct Case
    {
        int levelNumber;
        bool offered;
    };
    // Levels count from 0, so 0 is the first level and 1 already the second.
    for (const auto [levelNumber, offered] : {Case{0, false}, Case{1, true}, Case{7, true}})
    {
        SCOPED_TRACE(levelNumber);
        Relaunch();
        StartFrameworkWithLog();
        MakeGameManager(levelNumber);
        StartMenuPanel& start = MakeStartPanel();
        Activate(start);
        RunFrame();
        EXPECT_EQ(start.custimzationMenuButton->ActiveSelf(), offered);
    }
}

TEST_F(LevelPanelsTest, TheStartPanelOfALevelSceneWaitsForItsLevelToLoad)
{
    // The presence of a scene manager is what sets this test apart: with it the panel holds back
    // until its level has loaded, instead of opening at the first frame as in the test above.
    MakeObject("Scenes").AddComponent<Maldrek::SceneManager>();
    MakeGameManager(2);
    StartMenuPanel& start = MakeStartPanel();
    Activate(start);
    RunFrame();
    EXPECT_TRUE(start.registeredToLoadEvent);
    EXPECT_EQ(start.CurrentState(), State::eClosed) << "hidden until its level has loaded";

    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLoaded);
    // Opening takes some time, so the state is read half a second after the event, when it has
    // settled.
    RunSeconds(0.5);
    EXPECT_EQ(start.CurrentState(), State::eOpenned);
    EXPECT_FALSE(start.registeredToLoadEvent) << "its start hook let the load event go";

    // A later load (the next level's) does not reopen a menu that was closed.
    start.ForceClosePanel();
    // The panel dropped its registration when it opened, so this event no longer reaches it and
    // the menu stays closed.
    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLoaded);
    RunFrame();
    EXPECT_EQ(start.CurrentState(), State::eClosed);
}

TEST_F(LevelPanelsTest, WithoutAnAdsFacadeTheLosePanelRestartsAtOnce)
{
    // Without an SDK there is no cohort, so no interstitial is asked for whatever facade there is.
    Listen(GameEvent::Game::LevelRestart);
    Engine::Button& retry = OpenLosePanel();
    ASSERT_FALSE(HasFailure());

    retry.Press();
    // No frame runs between the press and this check, so the restart must come within the press
    // itself, and only once.
    EXPECT_EQ(Take(), (Said{"LevelRestart"}));
}

TEST_F(LevelPanelsTest, OnlyCohortVariantOneWatchesAnInterstitialBeforeTheRestart)
{
    struct Case
    {
        int cohort;
        bool interstitial;
    };
    // The rows on both sides of variant 1 make sure that the panel compares with that variant and
    // does not merely test for a cohort other than 0.
    for (const auto [cohort, interstitial] : {Case{0, false}, Case{1, true}, Case{2, false}})
    {
        SCOPED_TRACE(cohort);
        Relaunch();
        StartFrameworkWithLog();
        // The saved version equals the running one and the cohort is already stored, and both are
        // in place before the manager is created, so each case runs under the variant it names.
        VorlaInternal::VorlaPrefs::SetString("FirstInstallAppVersion", Partners::AppIdentity::Version());
        VorlaInternal::VorlaPrefs::SetInt("CohortIndex", cohort);
        MakeObject("VorlaABTestManager").AddComponent<VorlaInternal::VorlaABTestManager>();
        MakeObject("Ads").AddComponent<DefaultBackEndAdsManager>();
        int shown = 0;
        *Maldrek::GameAdsManager::OnInterstitialStart += Engine::Callback<>([&] { ++shown; });

        // Listening starts before the panel opens, so a restart sent too early would show up as an
        // extra entry.
        Listen(GameEvent::Game::LevelRestart);
        Engine::Button& retry = OpenLosePanel();
        ASSERT_FALSE(HasFailure());

        retry.Press();
        EXPECT_EQ(shown, interstitial ? 1 : 0);
        EXPECT_EQ(Take(), (Said{"LevelRestart"})) << "the restart comes once, after the interstitial if any";
    }
}

TEST_F(LevelPanelsTest, TheMenuCameraStepsAsideWhileALevelIsShown)
{
    Engine::SceneObject& menu = MakeObject("Menu Camera");
    auto& camera = menu.AddComponent<Engine::Camera>();
    Engine::SceneObject& sphere = MakeObject("Color Sphere");
    auto& switcher = menu.AddComponent<MainSceneCamera>();
    switcher.mainSceneCamera = camera;
    switcher.colorSphere = sphere;
    // The switch needs this frame to start and hear events; its camera and sphere are set before
    // it.
    RunFrame();

    struct Step
    {
        const GameEvent::GlobalEventStruct* event;
        bool shown;
    };
    // Each step expects the opposite of the one before, so an event that is not handled fails at
    // its own step. The last one leaves the sphere shown, which the end of the test relies on.
    for (const auto [event, shown] :
         {Step{&GameEvent::Game::LevelLoaded, false}, Step{&GameEvent::Game::GoToNextLevel, true},
          Step{&GameEvent::Game::LevelLoaded, false}, Step{&GameEvent::Game::LevelRestart, true}})
    {
        SCOPED_TRACE(event->Name());
        GlobalGameEvents::DispatchEvent(*event);
        EXPECT_EQ(camera.Enabled(), shown);
        EXPECT_EQ(sphere.ActiveSelf(), shown);
    }

    // The sphere is a separate object and outlives the menu. A loaded level would hide it if the
    // switch were still listening, so finding it active shows that the switch unsubscribed when it
    // was destroyed.
    Engine::Destroy(menu);
    RunFrame();
    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLoaded);
    EXPECT_TRUE(sphere.ActiveSelf()) << "a destroyed switch hears nothing more";
}
