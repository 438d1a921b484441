/*
 * Drives panels through opening and closing and compares three things: the current state, whether
 * the owner's object is active, and the exact order of hooks and events. Each panel is set up on
 * an inactive object, and in most tests `Activate` then brings it to life before `Open`,
 * `ForceClosePanel` or `DisablePanel` is called and time is run forward. Hooks and events go into
 * the one record `said`, so their order relative to each other is checked too. `Take` empties that
 * record, so a comparison covers only what was said since the previous `Take`.
 */
#include "engine/ui/Button.h"
#include "tests/framework/services/panels/PanelTest.h"

#include <cmath>
#include <string>
#include <vector>

using Maldrek::Panel;
using State = Maldrek::Panel::EPanelState;

namespace
{
/// Writes its hooks into the fixture's record, beside the events.
class HookedPanel : public Panel
{
public:
    // Must be set before the panel can run a hook, because `Say` dereferences it without a check.
    // `MakeHooked` does so while the object is still inactive.
    std::vector<std::string>* said = nullptr;

protected:
    void OnStartOpen() override { Say("OnStartOpen"); }
    void OnOpen() override { Say("OnOpen"); }
    void OnStartClose() override { Say("OnStartClose"); }
    void OnClose() override { Say("OnClose"); }

private:
    void Say(const std::string& hook) const { said->push_back(hook); }
};

class PanelStateTest : public PanelTest
{
protected:
    /// A hidden panel that reports its hooks and events.
    HookedPanel& MakeHooked(const std::string& name = "Panel")
    {
        HookedPanel& panel = MakePanel<HookedPanel>(name);
        // The same vector that `Listen` writes to, which is what makes a hook and its event
        // comparable in order.
        panel.said = &said;
        panel.enableOnStart = false;
        // `Listen` copies the owner's name now, so renaming the object later would not change what
        // the record says.
        Listen(panel);
        return panel;
    }
};
} // namespace

TEST_F(PanelStateTest, ThePanelStartsClosedOpenOrOpeningByItsSettings)
{
    // `shown` and `opening` keep the default of `enableOnStart`, which has a panel open when it is
    // activated. Only the fade with `playTransitionOnStart` makes the difference between open and
    // still opening.
    Panel& hidden = MakePanel("Hidden");
    hidden.enableOnStart = false;
    Panel& shown = MakePanel("Shown");
    Panel& opening = MakePanel("Opening");
    opening.playTransitionOnStart = true;
    AddFade(opening, 1);
    for (Panel* panel : {&hidden, &shown, &opening})
        Activate(*panel);

    EXPECT_EQ(hidden.CurrentState(), State::eClosed);
    EXPECT_FALSE(hidden.Owner().ActiveSelf());
    EXPECT_EQ(shown.CurrentState(), State::eOpenned);
    EXPECT_EQ(opening.CurrentState(), State::eOpenning);
}

TEST_F(PanelStateTest, WithoutTransitionsTheWholeOpenAndCloseHappenInTheCall)
{
    // There are two ways to have nothing to wait for: no transition component at all, or a
    // one-second fade that `enablePanelTransition` switches off. Both must finish without a single
    // frame being run.
    for (const bool transitionsOff : {false, true})
    {
        HookedPanel& panel = MakeHooked(transitionsOff ? "Off" : "Bare");
        if (transitionsOff)
        {
            AddFade(panel, 1);
            panel.enablePanelTransition = false;
        }
        Activate(panel);

        panel.Open();
        EXPECT_EQ(panel.CurrentState(), State::eOpenned);
        EXPECT_TRUE(panel.Owner().ActiveSelf());
        const std::string name = panel.Owner().Name();
        // At either end the hook comes before its event, and the start pair before the finishing
        // pair. Closing below keeps the same order.
        EXPECT_EQ(Take(), (Said{"OnStartOpen", name + " starts opening", "OnOpen", name + " open"}));

        panel.ForceClosePanel();
        EXPECT_EQ(panel.CurrentState(), State::eClosed);
        EXPECT_FALSE(panel.Owner().ActiveSelf());
        EXPECT_EQ(Take(), (Said{"OnStartClose", name + " starts closing", "OnClose", name + " closed"}));
    }
}

TEST_F(PanelStateTest, TransitionsHoldTheStateAndRequestsThatDoNotFitAreIgnored)
{
    HookedPanel& panel = MakeHooked();
    auto& fade = AddFade(panel, 1);
    Activate(panel);

    panel.Open();
    // A repeated request during the opening must neither restart it nor queue another, or the
    // record would hold a second start.
    panel.Open();
    EXPECT_EQ(Take(), (Said{"OnStartOpen", "Panel starts opening"})) << "one opening";
    RunSeconds(0.5);
    EXPECT_EQ(panel.CurrentState(), State::eOpenning);
    // Half of a one-second linear fade from 0 to 1 gives an alpha of 0.5. The tolerance of 0.05 is
    // as much as the fade moves in 0.05 s.
    EXPECT_NEAR(fade.images[0]->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(panel.GetTransitionTime(Maldrek::PanelTransition::ETransitionType::eOpen), 1.0f, 1e-6f);

    // Together with the first 0.5 s this makes 1.1 s, just past the end of the fade.
    RunSeconds(0.6);
    EXPECT_EQ(panel.CurrentState(), State::eOpenned);
    EXPECT_EQ(Take(), (Said{"OnOpen", "Panel open"}));

    panel.ForceClosePanel();
    panel.ForceClosePanel();
    // An opening asked for while the panel closes is dropped, not remembered: the record taken
    // after the close holds no new start.
    panel.Open();
    EXPECT_EQ(panel.CurrentState(), State::eClosing);
    RunSeconds(1.1);
    EXPECT_EQ(panel.CurrentState(), State::eClosed);
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    EXPECT_EQ(Take(), (Said{"OnStartClose", "Panel starts closing", "OnClose", "Panel closed"}));
    EXPECT_FLOAT_EQ(fade.images[0]->color.a, 1.0f) << "the open look, hidden with the object";

    // The panel is already closed, so this must not run the hooks again.
    panel.ForceClosePanel();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PanelStateTest, ACloseDuringOpeningWaitsInterruptsOrIsDroppedBySetting)
{
    struct Case
    {
        const char* name;
        bool remember;
        bool interrupt;
        Said afterRequest;
        // What the next 0.6 s add to the record, which is longer than the half-second opening.
        Said afterSecond;
        State end;
    };
    // A remembered close starts as soon as the opening ends at 0.5 s, so at 0.6 s its own
    // half-second fade is still running and the state is `eClosing`. An interrupting close starts
    // within the call, skips `OnOpen` and is over by 0.6 s. Without either setting the request is
    // lost and the panel stays open.
    const std::vector<Case> cases{
        {"Waits", true, false, {}, {"OnOpen", "Waits open", "OnStartClose", "Waits starts closing"}, State::eClosing},
        {"Cuts", true, true, {"OnStartClose", "Cuts starts closing"}, {"OnClose", "Cuts closed"}, State::eClosed},
        {"Drops", false, false, {}, {"OnOpen", "Drops open"}, State::eOpenned},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        HookedPanel& panel = MakeHooked(test.name);
        panel.enableRegisterCloseDuringOpening = test.remember;
        panel.interruptOpenningWhenClosed = test.interrupt;
        AddFade(panel, 0.5f);
        Activate(panel);
        panel.Open();
        // Drops the record of the opening, so that the next comparison shows the effect of the
        // close request alone.
        Take();

        panel.ForceClosePanel();
        EXPECT_EQ(Take(), test.afterRequest);
        RunSeconds(0.6);
        EXPECT_EQ(Take(), test.afterSecond);
        EXPECT_EQ(panel.CurrentState(), test.end);
        // The first case ends in the middle of closing. Left running, its panel would write its
        // end into the record of the next case.
        panel.DisablePanel(false, false, false);
    }
}

TEST_F(PanelStateTest, OpensAndClosesPassOnBeforeOrAfterTheTransitionsWithTheCallerKnown)
{
    for (const auto time : {Panel::EPropagateTime::eBeforeTransitions, Panel::EPropagateTime::eAfterTransitions})
    {
        const bool before = time == Panel::EPropagateTime::eBeforeTransitions;
        HookedPanel& main = MakeHooked("Main");
        HookedPanel& listed = MakeHooked("Listed");
        // Only `main` has a fade. `listed` opens and closes at once when told to, so its state
        // shows at which end of the fade the request was passed on.
        AddFade(main, 0.5f);
        main.propagateOpenEventToPanelsTime = time;
        main.propagateCloseEventToPanelsTime = time;
        main.propagateOpenEventToPanels = {Engine::Ref<Panel>(&listed)};
        main.propagateCloseEventToPanels = {Engine::Ref<Panel>(&listed)};
        std::vector<Panel*> callers;
        // The caller is known only while the request is being passed on, so it has to be read
        // inside the callback.
        listed.OnPanelStartOpen += Engine::Callback<>([&] { callers.push_back(listed.EventCaller()); });
        listed.OnPanelStartClose += Engine::Callback<>([&] { callers.push_back(listed.EventCaller()); });
        Activate(main);
        Activate(listed);

        main.Open();
        // No frame has run yet. With `eBeforeTransitions` the listed panel is already open while
        // `main` still fades; with `eAfterTransitions` it waits for the fade to end.
        EXPECT_EQ(listed.CurrentState(), before ? State::eOpenned : State::eClosed);
        RunSeconds(0.6);
        EXPECT_EQ(listed.CurrentState(), State::eOpenned);
        EXPECT_EQ(listed.EventCaller(), nullptr) << "only during the call";

        main.ForceClosePanel();
        EXPECT_EQ(listed.CurrentState(), before ? State::eClosed : State::eOpenned);
        RunSeconds(0.6);
        EXPECT_EQ(listed.CurrentState(), State::eClosed);
        EXPECT_EQ(callers, (std::vector<Panel*>{&main, &main}));

        // `listed` is opened on its own first, so that a close wrongly passed on by `main` would
        // show as `eClosed`.
        listed.OpenOnlyThis();
        main.OpenOnlyThis();
        RunSeconds(0.6);
        main.ForceCloseOnlyThis();
        RunSeconds(0.6);
        EXPECT_EQ(listed.CurrentState(), State::eOpenned) << "nothing passed on";
        Take();
    }
}

TEST_F(PanelStateTest, ControlsAreLockedWhileATransitionPlaysAndOnlyThoseThePanelLocked)
{
    Panel& panel = MakePanel();
    panel.enableOnStart = false;
    panel.disableInteractionDuringTransition = true;
    AddFade(panel, 0.5f);
    Engine::SceneObject& child = Engine::SceneObject::Create("Play", &panel.Owner());
    auto& button = child.AddComponent<Engine::Button>();
    auto& inert = Engine::SceneObject::Create("Inert", &panel.Owner()).AddComponent<Engine::Button>();
    // Switched off before the panel locks anything, so unlocking every control alike after the
    // transition would wrongly turn it on.
    inert.interactable = false;
    int clicks = 0;
    button.onClick += Engine::Callback<>([&] { ++clicks; });
    Activate(panel);

    panel.Open();
    button.Press();
    // Still 0.05 s short of the end of the fade, so the lock must hold to the last.
    RunSeconds(0.45);
    button.Press();
    EXPECT_EQ(clicks, 0);

    RunSeconds(0.1);
    ASSERT_EQ(panel.CurrentState(), State::eOpenned);
    button.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(inert.interactable) << "a control that was off stays off";
}

TEST_F(PanelStateTest, TheCloseButtonTogglesWithTheSameButtonSettingButNotDuringATransition)
{
    Panel& panel = MakePanel();
    auto& button = Engine::SceneObject::Create("Close").AddComponent<Engine::Button>();
    panel.closeButton = &button;
    panel.sameButtonForOppening = true;
    panel.disableWhenClosed = false;
    AddFade(panel, 0.5f);
    int pressed = 0;
    panel.OnCloseButtonPressed += Engine::Callback<>([&] { ++pressed; });
    Activate(panel);

    // The panel started open by default, so the first press closes it.
    button.Press();
    EXPECT_EQ(panel.CurrentState(), State::eClosing);
    // Pressed in the middle of closing, this leaves the state alone but still raises
    // `OnCloseButtonPressed`, hence three presses counted for two changes.
    button.Press();
    EXPECT_EQ(panel.CurrentState(), State::eClosing);
    RunSeconds(0.6);
    button.Press();
    EXPECT_EQ(panel.CurrentState(), State::eOpenning);
    EXPECT_EQ(pressed, 3);
    EXPECT_EQ(panel.CloseButton(), &button);
}

TEST_F(PanelStateTest, DisablePanelClosesAtOnceWithOnlyWhatItIsAskedFor)
{
    HookedPanel& panel = MakeHooked();
    HookedPanel& listed = MakeHooked("Listed");
    // `MakeHooked` turned this off. Both panels have to start open here, so that there is
    // something to close.
    panel.enableOnStart = true;
    listed.enableOnStart = true;
    panel.propagateCloseEventToPanels = {Engine::Ref<Panel>(&listed)};
    auto& fade = AddFade(panel, 1);
    Activate(panel);
    Activate(listed);
    // A value that belongs to neither end of the fade, so any write to the image would show.
    fade.images[0]->color.a = 0.25f;

    panel.DisablePanel(false, false, false);
    EXPECT_EQ(panel.CurrentState(), State::eClosed);
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    // Nothing was taken since the activation, so this also shows that starting open without a
    // transition is not reported.
    EXPECT_TRUE(Take().empty());
    EXPECT_FLOAT_EQ(fade.images[0]->color.a, 0.25f);

    panel.Open();
    RunSeconds(1.1);
    Take();
    // The panel itself reports only its end, with no start of closing, while the listed panel goes
    // through a whole close of its own.
    panel.DisablePanel(true, true, true);
    EXPECT_EQ(Take(),
              (Said{"OnClose", "Panel closed", "OnStartClose", "Listed starts closing", "OnClose", "Listed closed"}));
    EXPECT_FLOAT_EQ(fade.images[0]->color.a, 1.0f);
}

TEST_F(PanelStateTest, APanelOpenedBeforeItsCreationOpensOnce)
{
    HookedPanel& panel = MakeHooked();
    AddFade(panel, 0.5f);

    // The object was never activated, so `Open` has to do that itself. The creation that follows
    // must not close the panel again because `enableOnStart` is off, nor report a second opening.
    panel.Open();
    EXPECT_EQ(panel.CurrentState(), State::eOpenning);
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    RunSeconds(0.6);
    EXPECT_EQ(Take(), (Said{"OnStartOpen", "Panel starts opening", "OnOpen", "Panel open"}));
}
