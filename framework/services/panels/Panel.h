#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "framework/services/panels/PanelTransition.h"

#include <cstdint>
#include <vector>

namespace Maldrek
{

/// The base of every screen of the interface, on the screen's root object. It opens and closes through the
/// `PanelTransition` components of its object and moves on when every enabled one has finished; without any
/// (or with `enablePanelTransition` off) an open or a close happens whole within the call. A panel can pass its
/// open and close on to other panels, before or after its own transitions, can remember a close that arrives
/// while it is still opening, and can lock its controls while a transition plays. A request in a state that
/// does not take it is ignored. Subclasses react through the protected hooks, not the component's own.
class Panel : public Engine::Behaviour
{
public:
    enum class EPanelState : std::int32_t
    {
        eSpawning = 0, ///< Not yet initialised.
        eClosed = 1,
        eClosing = 2,
        eOpenning = 3,
        eOpenned = 4,
    };

    /// When an open or a close is passed on to the listed panels.
    enum class EPropagateTime : std::int32_t
    {
        eBeforeTransitions = 0, ///< As soon as this panel starts.
        eAfterTransitions = 1,  ///< When this panel's transitions have finished.
    };

    using PanelEvent = Engine::Callback<>;

    static void Describe(auto& fields) { DescribePanel(fields); }

    static void DescribePanel(auto& fields)
    {
        fields("OnPanelStartClose", &Panel::OnPanelStartClose);
        fields("OnPanelClose", &Panel::OnPanelClose);
        fields("OnPanelStartOpen", &Panel::OnPanelStartOpen);
        fields("OnPanelOpen", &Panel::OnPanelOpen);
        fields("OnCloseButtonPressed", &Panel::OnCloseButtonPressed);
        fields("closeButton", &Panel::closeButton);
        fields("sameButtonForOppening", &Panel::sameButtonForOppening);
        fields("enableOnStart", &Panel::enableOnStart);
        fields("playTransitionOnStart", &Panel::playTransitionOnStart);
        fields("disableWhenClosed", &Panel::disableWhenClosed);
        fields("enableWhenOpenned", &Panel::enableWhenOpenned);
        fields("enablePanelTransition", &Panel::enablePanelTransition);
        fields("propagateOpenEventToPanelsTime", &Panel::propagateOpenEventToPanelsTime);
        fields("propagateOpenEventToPanels", &Panel::propagateOpenEventToPanels);
        fields("propagateCloseEventToPanelsTime", &Panel::propagateCloseEventToPanelsTime);
        fields("propagateCloseEventToPanels", &Panel::propagateCloseEventToPanels);
        fields("disableInteractionDuringTransition", &Panel::disableInteractionDuringTransition);
        fields("enableRegisterCloseDuringOpening", &Panel::enableRegisterCloseDuringOpening);
        fields("interruptOpenningWhenClosed", &Panel::interruptOpenningWhenClosed);
        // So that a scene's buttons can open and close panels by name.
        fields.Method("Open", &Panel::Open);
        fields.Method("OpenOnlyThis", &Panel::OpenOnlyThis);
        fields.Method("ForceClosePanel", &Panel::ForceClosePanel);
        fields.Method("ForceCloseOnlyThis", &Panel::ForceCloseOnlyThis);
    }

    PanelEvent OnPanelStartClose;
    PanelEvent OnPanelClose;
    PanelEvent OnPanelStartOpen;
    PanelEvent OnPanelOpen;
    PanelEvent OnCloseButtonPressed; ///< Raised by the close button before it acts.

    Engine::Ref<Engine::Button> closeButton; ///< Optional; its clicks call `Button_Close`.
    bool sameButtonForOppening = false;      ///< The close button also reopens a closed panel.
    bool enableOnStart = true;               ///< Off: the panel hides its object at creation.
    bool playTransitionOnStart = false;      ///< With `enableOnStart`: it opens with its transitions at creation.
    bool disableWhenClosed = true;           ///< Deactivate the object once closed.
    bool enableWhenOpenned = true;           ///< Activate the object when opening starts.
    bool enablePanelTransition = true;       ///< Off: open and close complete at once.
    EPropagateTime propagateOpenEventToPanelsTime = EPropagateTime::eBeforeTransitions;
    std::vector<Engine::Ref<Panel>> propagateOpenEventToPanels; ///< Opened with this one, in order.
    EPropagateTime propagateCloseEventToPanelsTime = EPropagateTime::eBeforeTransitions;
    std::vector<Engine::Ref<Panel>> propagateCloseEventToPanels; ///< Closed with this one, in order.
    bool disableInteractionDuringTransition = false; ///< The panel's controls are locked while a transition plays.
    bool enableRegisterCloseDuringOpening = true;    ///< A close asked for while opening is kept for its end.
    bool interruptOpenningWhenClosed = false;        ///< A kept close cuts the opening short at once.

    /// Opens, and passes the open on to `propagateOpenEventToPanels`.
    void Open();
    void OpenOnlyThis();
    /// Closes, and passes the close on to `propagateCloseEventToPanels`.
    void ForceClosePanel();
    void ForceCloseOnlyThis();
    /// Jumps to closed at once, unless closed already. `executeTransition` puts the transitions in their end
    /// look, `triggerEvents` runs `OnClose` and `OnPanelClose`, `propagateToAllPanels` closes the listed panels.
    /// It runs no start-of-close hook or event and leaves locked controls locked.
    void DisablePanel(bool executeTransition, bool triggerEvents, bool propagateToAllPanels);
    /// The close button's click.
    void Button_Close();

    /// The longest of the transitions' durations for the type, in seconds; 0 without transitions.
    float GetTransitionTime(PanelTransition::ETransitionType transitionType) const;
    /// Wires the close button, reads the state from the object's activity and gathers the transitions. Runs
    /// by itself on first use, and only once.
    void Initialize();

    EPanelState CurrentState() const { return currentState; }
    Engine::Button* CloseButton() const { return closeButton.Get(); }
    /// The panel whose open or close is being passed on to this one; none otherwise.
    Panel* EventCaller() const { return caller.Get(); }

protected:
    void OnComponentCreated() final;
    void OnComponentStarted() final;
    void OnFrame() final;

    /// The panel has closed, before `OnPanelClose`.
    virtual void OnClose() {}
    /// The panel is open, before `OnPanelOpen`.
    virtual void OnOpen() {}
    /// Opening starts, before `OnPanelStartOpen`.
    virtual void OnStartOpen() {}
    /// Closing starts, before `OnPanelStartClose`.
    virtual void OnStartClose() {}
    /// The component's start.
    virtual void OnPanelStart() {}
    /// First thing at the component's creation.
    virtual void OnPanelAwake() {}
    /// Last thing of every frame.
    virtual void OnPanelUpdate() {}

private:
    void OpenPanel(bool propagate);
    void ClosePanel(bool propagate);
    void CompleteOpening(bool propagate);
    void CompleteClosing(bool propagate);
    void PropagateOpen();
    void PropagateClose();
    bool StartTransitions(PanelTransition::ETransitionType transitionType, bool propagate);
    void FinishTransitions(PanelTransition::ETransitionType transitionType);
    bool AnyTransitionExecuting() const;
    void LockControls();
    void UnlockControls();

    std::vector<Engine::Ref<PanelTransition>> panelTransitions; ///< Those of the object, gathered once.
    /// The controls that this panel made non-interactable, to give back; others keep their own setting.
    std::vector<Engine::Ref<Engine::Selectable>> lockedControls;
    Engine::Ref<Panel> caller;
    EPanelState currentState = EPanelState::eSpawning;
    bool closeRegistered = false;
    bool isInitialized = false;
    bool cachedPropagate = false;    ///< The open or close in progress passes itself on when it completes.
    std::uint32_t openingSerial = 0; ///< Counts the openings started, to see one started from inside another.
};

} // namespace Maldrek
