/*
 * Tests the stock level panels through the global event bus: which events open or close each one,
 * and which they send in turn. Most tests subscribe with Listen, set a panel's fields, activate
 * it, then press its button, dispatch an event or close it. Take returns the events heard so far
 * and empties the list, so each check covers only what happened since the last one. The level
 * number displays and the progress slider are checked by calling them directly.
 */
#include "engine/scene/Schedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/panels/DefaultLevelSlider.h"
#include "framework/services/panels/DefaultLoseLevelPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "tests/framework/services/panels/PanelTest.h"

#include <cmath>
#include <string>
#include <vector>

using Maldrek::DefaultEndLevelPanel;
using Maldrek::DefaultLevelPanel;
using Maldrek::DefaultLevelSlider;
using Maldrek::DefaultLoseLevelPanel;
using Maldrek::DefaultStartMenuPanel;
using Maldrek::Game::GlobalGameEvents;
using State = Maldrek::Panel::EPanelState;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
class DefaultLevelPanelsTest : public PanelTest
{
protected:
    // The button becomes a child of the panel but is not connected to it; the test must still
    // assign it to the panel's field before Activate.
    static Engine::Button& AddButton(Engine::Component& panel, const std::string& name)
    {
        return Engine::SceneObject::Create(name, &panel.Owner()).AddComponent<Engine::Button>();
    }

    static Engine::Text& AddText(Engine::Component& holder, const std::string& name)
    {
        return Engine::SceneObject::Create(name, &holder.Owner()).AddComponent<Engine::Text>();
    }

    static void Dispatch(const GameEvent::GlobalEventStruct& event) { GlobalGameEvents::DispatchEvent(event); }
};
} // namespace

// The press is only remembered, and StartLevel goes out when the menu closes. A menu closed
// without a press sends nothing.
TEST_F(DefaultLevelPanelsTest, TheStartMenuDispatchesStartLevelWhenItClosesAfterAPress)
{
    Listen(GameEvent::Game::StartLevel);
    auto& menu = MakePanel<DefaultStartMenuPanel>("Start");
    Engine::Button& start = AddButton(menu, "Start");
    menu.startLevelButton = &start;
    int pressed = 0;
    menu.OnStartPressed += Engine::Callback<>([&] { ++pressed; });
    Activate(menu);
    RunFrame();

    start.Press();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(menu.CurrentState(), State::eOpenned) << "the press does not close it";
    EXPECT_TRUE(Take().empty());
    menu.ForceClosePanel();
    EXPECT_EQ(Take(), (Said{"StartLevel"}));

    auto& unpressed = MakePanel<DefaultStartMenuPanel>("Unpressed");
    Activate(unpressed);
    unpressed.ForceClosePanel();
    EXPECT_TRUE(Take().empty());
}

// With dispatchEventOnClose off, the event goes out inside the press, and the later close must not
// send it again.
TEST_F(DefaultLevelPanelsTest, WithoutDispatchOnCloseTheClickItselfStartsTheLevel)
{
    Listen(GameEvent::Game::StartLevel);
    auto& menu = MakePanel<DefaultStartMenuPanel>("Start");
    Engine::Button& start = AddButton(menu, "Start");
    menu.startLevelButton = &start;
    menu.dispatchEventOnClose = false;
    Activate(menu);

    start.Press();
    EXPECT_EQ(Take(), (Said{"StartLevel"}));
    menu.ForceClosePanel();
    EXPECT_TRUE(Take().empty());
}

// The first menu of a run stays open; the second finds isFirstTime already cleared and closes
// itself without sending StartLevel, since nobody pressed its button.
TEST_F(DefaultLevelPanelsTest, OnLaterLevelsOfARunTheStartMenuClosesItselfAndHidesItsLogo)
{
    Listen(GameEvent::Game::StartLevel);
    auto& first = MakePanel<DefaultStartMenuPanel>("First");
    Activate(first);
    RunFrame();
    EXPECT_EQ(first.CurrentState(), State::eOpenned);

    auto& second = MakePanel<DefaultStartMenuPanel>("Second");
    Engine::SceneObject& logo = Engine::SceneObject::Create("Logo", &second.Owner());
    second.logoObject = &logo;
    Activate(second);
    // Checked before any frame has run, so the logo is not shown even for one frame.
    EXPECT_FALSE(logo.ActiveSelf()) << "from the creation hook on";
    RunFrame();
    EXPECT_EQ(second.CurrentState(), State::eClosed);
    EXPECT_FALSE(second.Owner().ActiveSelf());
    EXPECT_TRUE(Take().empty());

    // The flag is static and outlives both menus, so only a relaunch puts it back to true.
    Relaunch();
    EXPECT_TRUE(*DefaultStartMenuPanel::isFirstTime) << "a new run starts over";
}

// The closing event is a setting, while StartLevel opens the panel and LevelLose closes it in
// every case.
TEST_F(DefaultLevelPanelsTest, TheLevelPanelFollowsTheBusAndStopsWhenDestroyed)
{
    struct Case
    {
        DefaultLevelPanel::ECloseEvent close;
        const GameEvent::GlobalEventStruct* event;
        // The state right after the closing event. With eNone the win is ignored and the panel
        // stays open.
        State after;
    };
    const std::vector<Case> cases{
        {DefaultLevelPanel::ECloseEvent::eOnWin, &GameEvent::Game::LevelWin, State::eClosed},
        {DefaultLevelPanel::ECloseEvent::eOnFinish, &GameEvent::Game::LevelFinished, State::eClosed},
        {DefaultLevelPanel::ECloseEvent::eNone, &GameEvent::Game::LevelWin, State::eOpenned},
    };
    for (const Case& test : cases)
    {
        auto& panel = MakePanel<DefaultLevelPanel>("Level");
        panel.enableOnStart = false;
        panel.closeWindowEvent = test.close;
        Activate(panel);

        Dispatch(GameEvent::Game::StartLevel);
        EXPECT_EQ(panel.CurrentState(), State::eOpenned);
        Dispatch(*test.event);
        EXPECT_EQ(panel.CurrentState(), test.after);
        // Opens the panel again where the event closed it, so that LevelLose has an open panel to
        // close in all three cases.
        Dispatch(GameEvent::Game::StartLevel);
        Dispatch(GameEvent::Game::LevelLose);
        EXPECT_EQ(panel.CurrentState(), State::eClosed);

        // The frame after this completes the destruction before the next case adds its own panel
        // to the same bus.
        Engine::Destroy(panel.Owner());
        RunFrame();
    }
    Listen(GameEvent::Game::StartLevel);
    // Three panels have listened to this event by now. A subscription left behind by a destroyed
    // one would be called here.
    Dispatch(GameEvent::Game::StartLevel);
    EXPECT_EQ(Take(), (Said{"StartLevel"})) << "only the listener is left";
}

// The same level 0 reads "1" and "2" on the slider, which adds one for the player, but "Level 0"
// on the number panel, which prints the number as it is given.
TEST_F(DefaultLevelPanelsTest, LevelNumbersShowOneBasedOnTheSliderAndAsGivenInTheFormat)
{
    auto& panel = MakePanel<DefaultLevelPanel>("Level");
    auto& slider = panel.Owner().AddComponent<DefaultLevelSlider>();
    Engine::Text& current = AddText(slider, "Current");
    Engine::Text& next = AddText(slider, "Next");
    slider.currentLevelNumber = &current.Owner();
    slider.nextLevelNumber = &next.Owner();
    slider.slider = &Engine::SceneObject::Create("Bar", &panel.Owner()).AddComponent<Engine::Slider>();
    panel.levelSlider = &slider;
    Activate(panel);

    panel.SetLevelNumber(0);
    EXPECT_EQ(current.text, "1");
    EXPECT_EQ(next.text, "2");
    // The bar only displays progress, so the panel must not let the player drag it.
    EXPECT_FALSE(slider.slider->interactable);

    auto& number = MakePanel<Maldrek::DefaultLevelNumberPanel>("Number");
    Engine::Text& label = AddText(number, "Label");
    number.levelNumberText = &label.Owner();
    Activate(number);
    number.SetLevelNumber(0);
    EXPECT_EQ(label.text, "Level 0");
    // Each {0} is replaced, not just the first, and {1} has no value to fill it.
    number.levelNumberFormat = "{0} of {0} {1}";
    number.SetLevelNumber(7);
    EXPECT_EQ(label.text, "7 of 7 {1}") << "what is not the number stays as written";
}

// In eLerp mode the bar moves at about 1 per second at the default speed, so 0.25 seconds cover
// about 0.25. The test checks a change of target on the way, the exact stop, a target already
// reached and one below the value.
TEST_F(DefaultLevelPanelsTest, TheSliderMovesAtItsSpeedAndNeverPastOrAwayFromItsTarget)
{
    auto& slider = MakeObject("Progress").AddComponent<DefaultLevelSlider>();
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<LevelSlider>Unable to Initialize, missing slider reference"}));
    // Without a slider reference the call must do nothing harmful; the test simply has to get past
    // it.
    slider.UpdateSlider(0.5f);

    // Switched off so that the second component gets its slider and update type before it starts,
    // and does not log the missing reference error as well.
    slider.Owner().SetActive(false);
    Engine::Slider& bar = Engine::SceneObject::Create("Bar", &slider.Owner()).AddComponent<Engine::Slider>();
    auto& moving = slider.Owner().AddComponent<DefaultLevelSlider>();
    moving.slider = &bar;
    moving.updateType = DefaultLevelSlider::EUpdateType::eLerp;
    slider.Owner().SetActive(true);

    moving.UpdateSlider(0.5f);
    RunSeconds(0.25);
    EXPECT_NEAR(bar.Value(), 0.25f, 0.03f);
    // The bar is at about 0.25 here, so another 0.25 seconds bring it to 0.5. Starting again from
    // the old target of 0.5 would give 0.75.
    moving.UpdateSlider(0.75f);
    RunSeconds(0.25);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.05f) << "the second call goes on from the value reached";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(bar.Value(), 0.75f);

    // The first target equals the current value, a distance of zero that must not turn into a
    // division giving NaN. The second lies 0.5 lower and takes about half a second.
    for (const float target : {0.75f, 0.25f})
    {
        moving.UpdateSlider(target);
        RunSeconds(0.6);
        EXPECT_FLOAT_EQ(bar.Value(), target);
        EXPECT_FALSE(std::isnan(bar.Value()));
    }
}

// LevelFinished opens the panel, the press alone leaves it open, and the close sends the event
// chosen by continueButtonEvent, or nothing when dispatching is off.
TEST_F(DefaultLevelPanelsTest, TheEndPanelOpensOnFinishAndLeadsOnWhenClosed)
{
    Listen(GameEvent::Game::GoToNextLevel);
    Listen(GameEvent::Game::GoBackToMainMenu);
    struct Case
    {
        DefaultEndLevelPanel::EContinueEvent lead;
        bool dispatch;
        Said said;
    };
    for (const Case& test : {Case{DefaultEndLevelPanel::EContinueEvent::eContinue, true, {"GoToNextLevel"}},
                             Case{DefaultEndLevelPanel::EContinueEvent::eGoToMainMenu, true, {"GoBackToMainMenu"}},
                             Case{DefaultEndLevelPanel::EContinueEvent::eContinue, false, {}}})
    {
        auto& panel = MakePanel<DefaultEndLevelPanel>("End");
        panel.enableOnStart = false;
        panel.continueButtonEvent = test.lead;
        panel.triggerGlobalGameEventOnClose = test.dispatch;
        Engine::Button& next = AddButton(panel, "Next");
        panel.continueLevelButton = &next;
        Activate(panel);

        Dispatch(GameEvent::Game::LevelFinished);
        EXPECT_EQ(panel.CurrentState(), State::eOpenned);
        next.Press();
        EXPECT_EQ(panel.CurrentState(), State::eOpenned) << "the button does not close it";
        panel.ForceClosePanel();
        EXPECT_EQ(Take(), test.said);
        Engine::Destroy(panel.Owner());
        RunFrame();
    }
}

// Unlike the end panel, this one closes from its own button. LevelRestart belongs to the close, so
// it must come once after a press and also when the panel is closed from code.
TEST_F(DefaultLevelPanelsTest, TheLosePanelRestartsTheLevelOnceForEveryClose)
{
    Listen(GameEvent::Game::LevelRestart);
    auto& panel = MakePanel<DefaultLoseLevelPanel>("Lose");
    panel.enableOnStart = false;
    Engine::Button& restart = AddButton(panel, "Restart");
    panel.restartLevelButton = &restart;
    // The fade takes 0.25 seconds, which is why the test runs 0.3 after opening and again after
    // the press before it reads the state.
    AddFade(panel, 0.25f);
    Activate(panel);

    Dispatch(GameEvent::Game::LevelLose);
    RunSeconds(0.3);
    restart.Press();
    RunSeconds(0.3);
    EXPECT_EQ(panel.CurrentState(), State::eClosed);
    EXPECT_EQ(Take(), (Said{"LevelRestart"}));

    Dispatch(GameEvent::Game::LevelLose);
    // Closes straight from code, without a press and without time for the fade; the restart must
    // already be out when the call returns.
    panel.DisablePanel(false, true, false);
    EXPECT_EQ(Take(), (Said{"LevelRestart"}));
}
