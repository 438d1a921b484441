/*
 * Runs a panel through closed, opening, open and closing, with optional transitions between the
 * resting states. Public requests end in `OpenPanel` or `ClosePanel`, which raise the start events
 * and then either complete in the same call or leave the completion to `OnFrame`, once no
 * transition is executing. Completion raises the finishing events and may start a close that was
 * waiting. Opens and closes can spread to listed panels, and the state checks keep panels that
 * list each other from looping.
 */
#include "framework/services/panels/Panel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <utility>

namespace Maldrek
{

using ETransitionType = PanelTransition::ETransitionType;

// ---- Life of the component

void Panel::OnComponentCreated()
{
    // Runs before any opening below, so listeners that a derived panel adds here hear the first
    // one.
    OnPanelAwake();
    if (!enableOnStart)
        Owner().SetActive(false);

    // A panel asked to open before its creation has initialised already: the opening starts over from here.
    const EPanelState stateBeforeCreation = currentState;
    Initialize();
    // With `enableOnStart` but no `playTransitionOnStart`, a panel nobody asked for is simply
    // open, without opening events. With `enableOnStart` off it stays closed.
    if (stateBeforeCreation != EPanelState::eSpawning || (enableOnStart && playTransitionOnStart))
    {
        // `OpenPanel` accepts only a closed panel, and `Initialize` may have marked this one open.
        currentState = EPanelState::eClosed;
        OpenPanel(true);
    }
}

void Panel::OnComponentStarted()
{
    OnPanelStart();
}

void Panel::OnFrame()
{
    const bool inTransition = currentState == EPanelState::eClosing || currentState == EPanelState::eOpenning;
    if (inTransition && enablePanelTransition && !AnyTransitionExecuting())
    {
        // Finished before completing, because completing an opening can start a waiting close,
        // which locks the controls again.
        FinishTransitions(currentState == EPanelState::eClosing ? ETransitionType::eClose : ETransitionType::eOpen);

        // Taken before completing, so that an open or close started by the completion keeps its own flag.
        const bool propagate = std::exchange(cachedPropagate, false);
        if (currentState == EPanelState::eClosing)
            CompleteClosing(propagate);
        else if (currentState == EPanelState::eOpenning)
            CompleteOpening(propagate);
    }
    OnPanelUpdate();
}

void Panel::Initialize()
{
    // Both creation and an earlier `OpenPanel` come here; a second pass would subscribe the close
    // button and list the transitions twice.
    if (isInitialized)
        return;
    isInitialized = true;

    if (closeButton)
        closeButton->onClick += {this, &Panel::Button_Close};
    // Activity in the hierarchy counts, so a panel under an inactive parent begins as closed.
    currentState = Owner().ActiveInHierarchy() ? EPanelState::eOpenned : EPanelState::eClosed;
    for (PanelTransition* transition : Owner().GetComponents<PanelTransition>())
        panelTransitions.emplace_back(transition);
}

// ---- Requests

void Panel::Open()
{
    OpenPanel(true);
}

void Panel::OpenOnlyThis()
{
    OpenPanel(false);
}

void Panel::ForceClosePanel()
{
    ClosePanel(true);
}

void Panel::ForceCloseOnlyThis()
{
    ClosePanel(false);
}

void Panel::Button_Close()
{
    OnCloseButtonPressed();
    if (!sameButtonForOppening)
    {
        ClosePanel(true);
        return;
    }

    // When one button does both, a click during a transition matches neither branch and is
    // ignored, so it does not register a close either.
    if (currentState == EPanelState::eClosed)
        OpenPanel(true);
    else if (currentState == EPanelState::eOpenned)
        ClosePanel(true);
}

void Panel::DisablePanel(bool executeTransition, bool triggerEvents, bool propagateToAllPanels)
{
    if (currentState == EPanelState::eClosed)
        return;

    // Set before the hooks run, so that a close requested from inside them returns at once.
    currentState = EPanelState::eClosed;
    // A close kept from an opening that never finished must not close the panel's next opening.
    closeRegistered = false;
    if (triggerEvents)
    {
        OnClose();
        OnPanelClose();
    }
    if (executeTransition)
    {
        // Only the finishing step is called; the closing transitions are not played.
        for (const Engine::Ref<PanelTransition>& transition : panelTransitions)
            if (transition)
                transition->OnFinish(ETransitionType::eClose);
    }
    if (disableWhenClosed)
        Owner().SetActive(false);
    if (propagateToAllPanels)
        PropagateClose();
}

float Panel::GetTransitionTime(ETransitionType transitionType) const
{
    // The transitions are started together, so the longest one counts, not the sum: 0.2 and 0.5
    // give 0.5, and none gives 0.
    float longest = 0;
    if (!isInitialized)
    {
        for (const PanelTransition* transition : Owner().GetComponents<PanelTransition>())
            longest = std::max(longest, transition->GetDuration(transitionType));
        return longest;
    }
    for (const Engine::Ref<PanelTransition>& transition : panelTransitions)
        if (transition)
            longest = std::max(longest, transition->GetDuration(transitionType));
    return longest;
}

// ---- Opening and closing

void Panel::OpenPanel(bool propagate)
{
    // Replaces the spawning state with a real one; otherwise a request made before creation would
    // be refused by the check below.
    Initialize();
    if (currentState != EPanelState::eClosed)
        return;

    currentState = EPanelState::eOpenning;
    // If this call takes serial 1 and activation runs the creation hook, the opening there takes
    // 2. Back here 1 no longer matches, so the opening events are not raised a second time.
    const std::uint32_t serial = ++openingSerial;
    if (enableWhenOpenned)
        Owner().SetActive(true);
    // The first activation runs the creation hook, which opens the panel itself; this call has nothing left.
    if (serial != openingSerial)
        return;

    OnStartOpen();
    OnPanelStartOpen();
    // Without transitions the panel is already open when this returns.
    if (!StartTransitions(ETransitionType::eOpen, propagate))
        CompleteOpening(propagate);
    // With transitions running, the listed panels start opening while this one still moves;
    // without them, they follow its completed opening.
    if (propagate && propagateOpenEventToPanelsTime == EPropagateTime::eBeforeTransitions)
        PropagateOpen();
}

void Panel::ClosePanel(bool propagate)
{
    // A close during opening has three outcomes. With registering off it is dropped, whatever
    // `interruptOpenningWhenClosed` says. With registering on it waits for `CompleteOpening`, or,
    // if interrupting is on too, starts closing now.
    if (enableRegisterCloseDuringOpening && currentState == EPanelState::eOpenning)
        closeRegistered = true;

    if (closeRegistered && interruptOpenningWhenClosed && currentState == EPanelState::eOpenning)
        closeRegistered = false;
    else if (currentState != EPanelState::eOpenned)
        return;

    currentState = EPanelState::eClosing;
    OnStartClose();
    OnPanelStartClose();
    if (!StartTransitions(ETransitionType::eClose, propagate))
        CompleteClosing(propagate);
    if (propagate && propagateCloseEventToPanelsTime == EPropagateTime::eBeforeTransitions)
        PropagateClose();
}

void Panel::CompleteOpening(bool propagate)
{
    // Set before the hooks, so that a close requested from `OnOpen` or a listener is accepted.
    currentState = EPanelState::eOpenned;
    OnOpen();
    OnPanelOpen();
    if (propagate && propagateOpenEventToPanelsTime == EPropagateTime::eAfterTransitions)
        PropagateOpen();

    // Cleared before the close starts, so one request cannot close a later opening. If a listener
    // has closed the panel already, `ClosePanel` finds it no longer open and returns.
    const bool closeWaiting = std::exchange(closeRegistered, false);
    if (enableRegisterCloseDuringOpening && closeWaiting)
        ClosePanel(true);
}

void Panel::CompleteClosing(bool propagate)
{
    currentState = EPanelState::eClosed;
    OnClose();
    OnPanelClose();
    if (disableWhenClosed)
        Owner().SetActive(false);
    if (propagate && propagateCloseEventToPanelsTime == EPropagateTime::eAfterTransitions)
        PropagateClose();
}

void Panel::PropagateOpen()
{
    for (const Engine::Ref<Panel>& listed : propagateOpenEventToPanels)
    {
        Panel* panel = listed.Get();
        if (!panel)
            continue;
        // `caller` is set only for the length of the call; hooks that run after the listed panel's
        // transition, in a later frame, find it empty.
        panel->caller = this;
        panel->OpenPanel(true);
        panel->caller = {};
    }
}

void Panel::PropagateClose()
{
    for (const Engine::Ref<Panel>& listed : propagateCloseEventToPanels)
    {
        Panel* panel = listed.Get();
        if (!panel)
            continue;
        // A listed panel that is not open ignores the request, or registers it if it is still
        // opening.
        panel->caller = this;
        panel->ClosePanel(true);
        panel->caller = {};
    }
}

// ---- Transitions

bool Panel::StartTransitions(ETransitionType transitionType, bool propagate)
{
    // Returns true even if every listed transition is disabled; `OnFrame` then finds none
    // executing and completes the change.
    if (!enablePanelTransition || panelTransitions.empty())
        return false;

    // Kept for `OnFrame`, which completes the change later and no longer has the argument.
    cachedPropagate = propagate;
    for (const Engine::Ref<PanelTransition>& transition : panelTransitions)
        if (transition && transition->Enabled())
            transition->Initialize(transitionType);
    if (disableInteractionDuringTransition)
        LockControls();
    return true;
}

void Panel::FinishTransitions(ETransitionType transitionType)
{
    for (const Engine::Ref<PanelTransition>& transition : panelTransitions)
        if (transition)
            transition->OnFinish(transitionType);
    if (disableInteractionDuringTransition)
        UnlockControls();
}

bool Panel::AnyTransitionExecuting() const
{
    // The change lasts until the slowest enabled transition ends; an empty list counts as
    // finished.
    return std::ranges::any_of(panelTransitions, [](const Engine::Ref<PanelTransition>& transition)
                               { return transition && transition->Enabled() && transition->Executing(); });
}

void Panel::LockControls()
{
    for (Engine::Selectable* control : Owner().GetComponentsInChildren<Engine::Selectable>())
    {
        // Controls that were already off are not noted, so unlocking does not switch them on. When
        // a close interrupts an opening, the controls locked earlier are skipped here but remain
        // in the list and are released when the close ends.
        if (!control->interactable)
            continue;
        control->SetInteractable(false);
        lockedControls.emplace_back(control);
    }
}

void Panel::UnlockControls()
{
    for (const Engine::Ref<Engine::Selectable>& control : lockedControls)
        if (control)
            control->SetInteractable(true);
    // Entries left here would be switched on again by the next unlock, even if the game had
    // disabled them since.
    lockedControls.clear();
}

} // namespace Maldrek
