/*
 * Drives a hand image that follows finger 0, fires animator triggers on touch and release, and
 * fades in and out by shortcut. The frame hook moves the hand and handles touches first, then
 * reads the shortcut keys, so a toggled lock takes effect in the next frame. The flags isStatic,
 * isHidden and lockAxis carry state between these steps, and isHidden changes only when a fade
 * completes. The start hook destroys the component.
 */
#include "framework/services/debug/AutomaticHandIcon.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/log/Log.h"
#include "framework/services/input/MobileInput.h"

#include <algorithm>

namespace Maldrek
{

using Mobile::MobileInput;

void AutomaticHandIcon::OnComponentStarted()
{
    // Recording aids stay out of the game: the icon goes before its first frame hook.
    Engine::Destroy(*this);
}

void AutomaticHandIcon::OnFrame()
{
    UpdateCursor();

    if (Engine::Input::GetKeyDown(fadeInOutShortcut))
        SwitchHiddenState();
    if (Engine::Input::GetKeyDown(lockUnlockShortcut))
        isStatic = !isStatic;
    // lockAxis is a factor on the movement: 1 lets the axis follow the pointer, 0 holds it.
    if (Engine::Input::GetKeyDown(lockOnXAxis))
        lockAxis.x = lockAxis.x == 0 ? 1.0f : 0.0f;
    if (Engine::Input::GetKeyDown(lockOnYAxis))
        lockAxis.y = lockAxis.y == 0 ? 1.0f : 0.0f;
}

Engine::Camera* AutomaticHandIcon::MainCam()
{
    // The camera is cached and looked up again once the reference is empty.
    if (!mainCam)
        mainCam = Engine::Camera::Main();
    return mainCam.Get();
}

void AutomaticHandIcon::UpdateCursor()
{
    if (!isStatic)
        FollowPointer();

    // Following continues while hidden, but currentState stays as it was, because touches are not
    // looked at.
    if (isHidden && !processEventsWhenHidden)
        return;

    // Testing the state with the input makes touch and release events alternate, starting from
    // whichever state is current.
    if (currentState == ECurrentState::eReleased && MobileInput::IsFingerFramePressed(0))
    {
        currentState = ECurrentState::ePressed;
        ProcessEvents(EInputEvent::eOnTouch);
    }
    else if (currentState == ECurrentState::ePressed && MobileInput::IsFingerFrameRelease(0))
    {
        currentState = ECurrentState::eReleased;
        ProcessEvents(EInputEvent::eOnRelease);
    }
}

void AutomaticHandIcon::FollowPointer()
{
    Engine::SceneObject* target = targettedObject.Get();
    if (!target)
        return;

    const Engine::Vector2 pointer = MobileInput::GetCurrentFingerPosition(0, false);
    const Engine::Vector2 at{target->Position().x, target->Position().y};
    const Engine::Vector2 speed = (isHidden && infiniteSpeedWhenHidden ? HiddenSpeed : maxSpeed) * lockAxis;
    const Engine::Vector2 toPointer = pointer - at;
    const Engine::Vector2 step = Engine::Normalized(toPointer) * speed;

    // A step that would reach or pass the pointer lands on it instead, which prevents overshoot.
    // With both axes free and a speed of 50, a pointer 80 away is approached by 50, and one 30
    // away is reached.
    Engine::Vector2 next = glm::length(step) >= glm::length(toPointer) ? at + toPointer * lockAxis : at + step;
    if (lockOnScreen)
    {
        const Engine::Vector2 screen = Engine::Canvas::ScreenSize();
        // std::clamp needs its upper bound to be no less than its lower. With a left margin of
        // 100, a width of 300 and a right margin of 250, the upper bound of 50 is raised to 100.
        next.x = std::clamp(next.x, screenAnchorsMin.x, std::max(screenAnchorsMin.x, screen.x - screenAnchorsMax.x));
        next.y = std::clamp(next.y, screenAnchorsMin.y, std::max(screenAnchorsMin.y, screen.y - screenAnchorsMax.y));
    }
    target->SetPosition({next.x, next.y, 0});
}

void AutomaticHandIcon::ProcessEvents(EInputEvent inputEvent)
{
    // Several entries may share an input event; they run in list order.
    for (const HandIconAnimationEvent& event : animationEvents)
        if (event.inputEvent == inputEvent)
            ProcessEvent(event);
}

void AutomaticHandIcon::ProcessEvent(const HandIconAnimationEvent& event)
{
    if (!animator)
    {
        Log::LogMsg(Log::EMsgType::eError, "AutomaticHandIcon", "Unable to process anim event, No animator!", &Owner());
        return;
    }
    if (event.eventType == HandIconAnimationEvent::EEventType::eEnableTrigger)
        animator->SetTrigger(event.animationTrigger);
    else
        animator->ResetTrigger(event.animationTrigger);
}

void AutomaticHandIcon::SwitchHiddenState()
{
    if (isHidden)
        Show();
    else
        Hide();
}

void AutomaticHandIcon::Show()
{
    StartFade(maxAlpha, false);
}

void AutomaticHandIcon::Hide()
{
    StartFade(0, true);
}

void AutomaticHandIcon::StartFade(float endAlpha, bool switchHidden)
{
    if (!handImage)
        return;
    // A running fade is stopped first, or two routines would write the alpha in turn. The new one
    // starts from the current alpha, so the image does not jump.
    StopAllRoutines();
    StartRoutine(ChangeHandDisplay(handImage->color.a, endAlpha, switchHidden));
}

void AutomaticHandIcon::SetHandIconAlpha(float alpha)
{
    if (handImage)
        handImage->color.a = alpha;
}

Engine::Routine AutomaticHandIcon::ChangeHandDisplay(float startAlpha, float endAlpha, bool switchHidden)
{
    float t = 0;
    while (t < 1)
    {
        // With a fadeTime of 1 and frames of 0.25 s, t runs 0.25, 0.5, 0.75, 1. A fadeTime of 0 or
        // less finishes in one step and avoids the division.
        t += fadeTime > 0 ? Engine::Time::DeltaTime() / fadeTime : 1;
        SetHandIconAlpha(Engine::Lerp(startAlpha, endAlpha, t));
        // Leaves before yielding, so isHidden changes in the same frame as the last alpha.
        if (t >= 1)
            break;
        co_yield Engine::NextFrame();
    }
    isHidden = switchHidden;
    co_yield Engine::NextFrame();
}

} // namespace Maldrek
