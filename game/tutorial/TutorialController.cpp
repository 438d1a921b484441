/*
 * Drives the steering lesson as a state machine that owns the time scale while it runs. The intro
 * event opens the gate for `OnFrame` and starts the slow-down, whose callback enters the first
 * held step. Each held step ends in `waitForRelease` with the following step stored in
 * `nextState`, and lifting the finger moves on to it. Progress is counted in unscaled time,
 * because the scale is often 0. The free step ends by handing over the input mode, restoring the
 * scale and destroying the owner.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/input/MobileInput.h"
#include "game/level/LevelSceneSettings.h"
#include "game/rider/BikeController.h"
#include "game/rider/GameplayEvents.h"
#include "game/rider/PlayerInput.h"
#include "game/time/TimeScaleController.h"

using Maldrek::Mobile::MobileInput;
using State = TutorialController::TutorialState;

namespace
{
// Touch place and release are read from this finger alone, while `FingerPressing` accepts any
// finger.
constexpr int LessonFinger = 0;

/// The steering that follows the lesson: the stick, or the arrow keys when the run was started with them.
PlayerInput::e_inputMode HandOverMode()
{
    return LevelSceneSettings::KeyboardInput() ? PlayerInput::e_inputMode::keyboard
                                               : PlayerInput::e_inputMode::joystick;
}

// Gives 0 without an application, which `ValidTouchPosition` turns into a refusal instead of a
// division by zero.
float ScreenWidth()
{
    Engine::Application* application = Engine::Application::Current();
    return application ? static_cast<float>(application->GetDevice().Screen().width) : 0;
}
} // namespace

void TutorialController::OnComponentStarted()
{
    for (const auto& panel : {leftInstructionPanel, rightInstructionPanel, middleInstructionPanel})
        if (panel)
            panel->SetActive(false);

    bikeController = Engine::Scenes::FindObjectOfType<BikeController>();
    playerInput = Engine::Scenes::FindObjectOfType<PlayerInput>();
    timeScaleController = Engine::Scenes::FindObjectOfType<TimeScaleController>();
    tutorialCanvasRect = Owner().GetComponent<Engine::RectTransform>();
    if (playerInput)
    {
        playerInput->SetInputMode(PlayerInput::e_inputMode::tutorial);
        // The mode is set first but input stays off through the intro and the slow-down;
        // `FirstTutorialStep` enables it.
        playerInput->SetEnabled(false);
    }
    currentState = State::starting;
    Engine::Time::SetTimeScale(1);
    *GameplayEvents::OnIntroFinishedEvent +=
        GameplayEvents::IntroFinishedEvent(this, &TutorialController::StartTutorial);
}

void TutorialController::OnComponentDestroyed()
{
    *GameplayEvents::OnIntroFinishedEvent -=
        GameplayEvents::IntroFinishedEvent(this, &TutorialController::StartTutorial);
}

float TutorialController::FixedInput() const
{
    switch (currentState)
    {
    case State::leftInput:
        return fixedLeftInput;
    case State::rightInput:
        return fixedRightInput;
    case State::secondLeftInput:
        return fixedSecondLeftInput;
    case State::middleInput:
        return fixedMiddleInput;
    default:
        // Includes `waitForRelease`, so the rider gets no steering between steps.
        return 0;
    }
}

void TutorialController::StartTutorial(const Engine::RaycastHit&)
{
    // From here `OnFrame` does its work, though no step runs while the state is still `starting`.
    onTheRoad = true;
    if (timeScaleController)
    {
        StartRoutine(timeScaleController->TimeScaleVariation(timeStopIntroDuration, timeStopIntroCurve, {},
                                                             {this, &TutorialController::FirstTutorialStep}));
    }
    else
    {
        // Without a controller there is no slow-down; the first step itself freezes time until the
        // finger is in place.
        FirstTutorialStep();
    }
}

void TutorialController::FirstTutorialStep()
{
    MoveUIHand(State::leftInput);
    if (leftInstructionPanel)
        leftInstructionPanel->SetActive(true);
    if (playerInput)
        playerInput->SetEnabled(true);
    // Set only once the slow-down is over: from the next frame `HeldStep` writes the time scale,
    // and the two would otherwise overwrite each other.
    currentState = State::leftInput;
}

void TutorialController::ShowHand(bool shown)
{
    if (uiHand && uiHand->ActiveSelf() != shown)
        uiHand->SetActive(shown);
}

void TutorialController::MoveUIHand(State state)
{
    if (!uiHand)
        return;

    Engine::SceneObject* panel = nullptr;
    float x = 0;
    switch (state)
    {
    case State::leftInput:
        panel = leftInstructionPanel.Get();
        x = touchLeftX;
        break;
    case State::secondLeftInput:
        panel = leftInstructionPanel.Get();
        x = secondTouchLeftX;
        break;
    case State::rightInput:
        panel = rightInstructionPanel.Get();
        x = touchRightX;
        break;
    case State::middleInput:
        panel = middleInstructionPanel.Get();
        x = touchMiddleX;
        break;
    default:
        return;
    }
    // Hung under the step's panel, the hand appears and disappears with it. The position is worked
    // out afresh below.
    if (panel)
        uiHand->SetParent(panel, false);
    ShowHand(true);

    auto* hand = uiHand->GetComponent<Engine::RectTransform>();
    if (hand && tutorialCanvasRect)
    {
        const Engine::Vector2 canvas = tutorialCanvasRect->Size();
        // Fractions become canvas units: on a 1920 by 1080 canvas, 0.25 and 0.3 give 480 and 324.
        hand->anchoredPosition = {x * canvas.x, handYPos * canvas.y};
        // Remembered for `KeepHandInPlace`, which compares the canvas with this size and repeats
        // the placement for this step.
        handPlacedFor = state;
        handPlacedOn = canvas;
    }
}

// Before the first placement the remembered step is `starting`, which `MoveUIHand` ignores, so an
// early call changes nothing.
void TutorialController::KeepHandInPlace()
{
    // The hand is placed in canvas units, and a resized or turned screen gives the canvas another shape: left
    // there, it would point where the step does not take the finger, and the lesson would wait for ever.
    if (uiHand && uiHand->ActiveSelf() && tutorialCanvasRect && tutorialCanvasRect->Size() != handPlacedOn)
        MoveUIHand(handPlacedFor);
}

bool TutorialController::ValidTouchPosition(State state) const
{
    float place = 0;
    switch (state)
    {
    case State::leftInput:
    case State::secondLeftInput:
        place = touchLeftX;
        break;
    case State::rightInput:
        place = touchRightX;
        break;
    case State::middleInput:
        place = touchMiddleX;
        break;
    default:
        return false;
    }
    const float width = ScreenWidth();
    if (width <= 0)
        return false;
    const float x = MobileInput::GetCurrentFingerPosition(LessonFinger, true).x / width;
    // Both ends are excluded. With place 0.25, tolerance 0.1 and a screen 1000 wide, a finger at
    // 200 gives 0.2 and passes, while one at 400 gives 0.4 and fails.
    return place - touchPositionTolerance < x && x < place + touchPositionTolerance;
}

void TutorialController::PlayHandAnim()
{
    if (!uiHand)
        return;
    if (auto* animator = uiHand->GetComponent<Engine::Animator>())
        animator->Play(handTapState, 0, 0);
}

bool TutorialController::AnimatorIsPlaying(const Engine::Animator& animator)
{
    const Engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    return state.length > state.normalizedTime;
}

bool TutorialController::FingerPressing()
{
    return MobileInput::GetFingerPressCount() > 0;
}

void TutorialController::Freeze()
{
    Engine::Time::SetTimeScale(0);
}

void TutorialController::OnFrame()
{
    if (!onTheRoad)
        return;
    KeepHandInPlace();

    if (MobileInput::IsFingerFrameRelease(LessonFinger))
    {
        // The only way out of the wait. Without it a finger still down from one step would run
        // straight into the next.
        if (currentState == State::waitForRelease)
        {
            currentState = nextState;
            // The free step is steered by the player, so the real input mode must be on before its
            // first frame.
            if (currentState == State::middleInput && playerInput)
                playerInput->SetInputMode(HandOverMode());
            // The new step starts on the next frame, and this release does not replay the tap.
            return;
        }
        // `FreeStep` hides the hand while a finger is down; a release brings it back.
        if (uiHand && !uiHand->ActiveSelf())
            ShowHand(true);
        PlayHandAnim();
    }

    switch (currentState)
    {
    case State::leftInput:
        HeldStep(leftTouchDuration);
        break;
    case State::rightInput:
        HeldStep(rightTouchDuration);
        break;
    case State::secondLeftInput:
        HeldStep(secondLeftTouchDuration);
        break;
    case State::middleInput:
        FreeStep();
        break;
    default:
        break;
    }
}

// Time held adds up over several touches: lifting or straying pauses the step without resetting
// it. `duration` must be above 0, as it divides the elapsed time.
void TutorialController::HeldStep(float duration)
{
    if (timeSpentInState > duration)
    {
        EndHeldStep();
        return;
    }
    if (!FingerPressing() || !ValidTouchPosition(currentState))
    {
        Freeze();
        return;
    }
    // After 0.5 of 2 seconds the curve is read at 0.25.
    Engine::Time::SetTimeScale(tutorialTimeCurve.Evaluate(timeSpentInState / duration));
    // Scaled time would stall here whenever the curve gives 0.
    timeSpentInState += Engine::Time::UnscaledDeltaTime();
}

void TutorialController::EndHeldStep()
{
    // The counter is shared by the steps, so the next one must find it at 0.
    timeSpentInState = 0;
    Freeze();

    struct Change
    {
        Engine::SceneObject* from;
        Engine::SceneObject* to;
        State next;
    };
    // Chosen while `currentState` still names the finished step; it is overwritten below. The last
    // branch serves `secondLeftInput`, the one held step left.
    const Change change = currentState == State::leftInput
                              ? Change{leftInstructionPanel.Get(), rightInstructionPanel.Get(), State::rightInput}
                          : currentState == State::rightInput
                              ? Change{rightInstructionPanel.Get(), leftInstructionPanel.Get(), State::secondLeftInput}
                              : Change{leftInstructionPanel.Get(), middleInstructionPanel.Get(), State::middleInput};
    // Moved before the old panel is hidden, or the hand would vanish along with its former parent.
    MoveUIHand(change.next);
    if (change.from)
        change.from->SetActive(false);
    if (change.to)
        change.to->SetActive(true);
    currentState = State::waitForRelease;
    nextState = change.next;
}

void TutorialController::FreeStep()
{
    // Unlike the held steps, this one does not test where the finger is, as the player is steering
    // with it.
    if (timeSpentInState > middleTouchDuration)
    {
        FinishTutorial();
        return;
    }
    if (!FingerPressing())
    {
        Freeze();
        return;
    }
    ShowHand(false);
    Engine::Time::SetTimeScale(tutorialLastTimeCurve.Evaluate(timeSpentInState / middleTouchDuration));
    timeSpentInState += Engine::Time::UnscaledDeltaTime();
}

void TutorialController::FinishTutorial()
{
    if (playerInput)
        playerInput->SetInputMode(HandOverMode());
    // The last curve need not end at 1, and nothing here sets the scale once the lesson is gone.
    Engine::Time::SetTimeScale(1);
    Engine::Destroy(Owner());
}
