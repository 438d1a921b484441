/*
 * Translates the device's touch phases into `MobileInput` steps, with the user interface deciding
 * which touches count. Whether a finger is held is not stored here: each step asks `MobileInput`,
 * so a touch that was refused or released early simply reads as not held. Each frame ends with one
 * `Tick`.
 */
#include "framework/services/input/TouchEventsHandler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/input/MobileInput.h"

namespace Maldrek::Mobile
{

void TouchEventsHandler::OnComponentStarted()
{
    MobileInput::RegisterTouchHandler(*this);
}

void TouchEventsHandler::OnFrame()
{
    for (const Engine::Touch& touch : Engine::Input::Touches())
    {
        switch (touch.phase)
        {
        case Engine::TouchPhase::Began:
            StartInteraction(touch.position, touch.fingerId);
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            ContinueInteraction(touch.position, touch.fingerId);
            break;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            FinishInteraction(touch.position, touch.fingerId);
            break;
        }
    }
    // Comes after the loop so that this frame's presses and releases are published now and not one
    // frame late.
    MobileInput::Tick(Engine::Time::DeltaTime());
}

void TouchEventsHandler::OnApplicationPause(bool paused)
{
    if (paused)
        MobileInput::ForceStopPressingAllFingers();
}

bool TouchEventsHandler::IsOverUI(Engine::Vector2 position)
{
    // Without an event system of the user interface, nothing is over it.
    Engine::EventSystem* events = Engine::EventSystem::Current();
    return events && events->IsOverUI(position);
}

void TouchEventsHandler::StartInteraction(Engine::Vector2 pos, int fingerId)
{
    // A touch refused here leaves its finger not held, and its later moves then take the second
    // path of `ContinueInteraction`.
    if (!IsOverUI(pos) || forceInteractionWhenOverUI)
        MobileInput::StartTouchInteraction(pos, fingerId);
}

void TouchEventsHandler::ContinueInteraction(Engine::Vector2 pos, int fingerId)
{
    if (MobileInput::IsFingerPressing(fingerId))
    {
        // The touch itself goes on after this release, so with `startInteractionWhenEndOverUI`
        // set, sliding off the interface starts a new press with the same finger.
        if (stopInteractionWhenOverUI && IsOverUI(pos))
            MobileInput::FinishTouchInteraction(pos, fingerId);
        else
            MobileInput::ContinueTouchInteraction(pos, fingerId);
        return;
    }
    // A touch that began on a button becomes a press as soon as it slides off it.
    if (startInteractionWhenEndOverUI && !IsOverUI(pos))
        MobileInput::StartTouchInteraction(pos, fingerId);
}

void TouchEventsHandler::FinishInteraction(Engine::Vector2 pos, int fingerId)
{
    // A touch that never became a press also ends; without this check its end would be logged as
    // an error.
    if (MobileInput::IsFingerPressing(fingerId))
        MobileInput::FinishTouchInteraction(pos, fingerId);
}

void TouchEventsHandler::ManageMouseAsFinger() {}

} // namespace Maldrek::Mobile
