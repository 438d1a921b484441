#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine
{
class Animator;
class RectTransform;
class SceneObject;
} // namespace Engine
class BikeController;
class PlayerInput;
class TimeScaleController;

/// The first level's steering lesson. Once the intro is over, time slows to a stop and the lesson walks through
/// hold left, hold right, hold left again, then steer freely. In the three held steps a panel and an animated hand
/// show where to touch; time runs only while a finger is held there, and the rider is steered by fixed values. Between
/// steps time stays frozen until the finger is lifted. When the free step's time is used up the stick takes over
/// and the lesson removes itself. It sits on the lesson's canvas.
class TutorialController : public Engine::Behaviour
{
public:
    enum class TutorialState : std::int32_t
    {
        leftInput = 0,
        rightInput = 1,
        secondLeftInput = 2,
        middleInput = 3,
        starting = 4,
        waitForRelease = 5,
        ending = 6,
    };

    /// The hand's animation state that shows a tap.
    static constexpr const char* handTapState = "Hand_Tap";

    static void Describe(auto& fields)
    {
        fields("timeStopIntroDuration", &TutorialController::timeStopIntroDuration);
        fields("timeStopIntroCurve", &TutorialController::timeStopIntroCurve);
        fields("tutorialTimeCurve", &TutorialController::tutorialTimeCurve);
        fields("tutorialLastTimeCurve", &TutorialController::tutorialLastTimeCurve);
        fields("fixedLeftInput", &TutorialController::fixedLeftInput);
        fields("fixedRightInput", &TutorialController::fixedRightInput);
        fields("fixedSecondLeftInput", &TutorialController::fixedSecondLeftInput);
        fields("fixedMiddleInput", &TutorialController::fixedMiddleInput);
        fields("touchPositionTolerance", &TutorialController::touchPositionTolerance);
        fields("touchLeftX", &TutorialController::touchLeftX);
        fields("secondTouchLeftX", &TutorialController::secondTouchLeftX);
        fields("touchRightX", &TutorialController::touchRightX);
        fields("touchMiddleX", &TutorialController::touchMiddleX);
        fields("handYPos", &TutorialController::handYPos);
        fields("leftTouchDuration", &TutorialController::leftTouchDuration);
        fields("rightTouchDuration", &TutorialController::rightTouchDuration);
        fields("secondLeftTouchDuration", &TutorialController::secondLeftTouchDuration);
        fields("middleTouchDuration", &TutorialController::middleTouchDuration);
        fields("leftInstructionPanel", &TutorialController::leftInstructionPanel);
        fields("rightInstructionPanel", &TutorialController::rightInstructionPanel);
        fields("middleInstructionPanel", &TutorialController::middleInstructionPanel);
        fields("uiHand", &TutorialController::uiHand);
    }

    float timeStopIntroDuration = 1;              ///< Real seconds of the slow-down to the first step.
    Engine::AnimationCurve timeStopIntroCurve;    ///< Time scale over the slow-down, 0 to 1.
    Engine::AnimationCurve tutorialTimeCurve;     ///< Time scale over a held step's elapsed fraction.
    Engine::AnimationCurve tutorialLastTimeCurve; ///< The same for the free step.
    // The steering value of each step, -1 (left) to 1 (right).
    float fixedLeftInput = 0;
    float fixedRightInput = 0;
    float fixedSecondLeftInput = 0;
    float fixedMiddleInput = 0;
    float touchPositionTolerance = 0.1f; ///< Half the band that counts as the place, as a part of the width.
    // Where the hand shows, as parts of the width; the second left step is tested against `touchLeftX`.
    float touchLeftX = 0.25f;
    float secondTouchLeftX = 0.25f;
    float touchRightX = 0.75f;
    float touchMiddleX = 0.5f;
    float handYPos = 0.3f; ///< As a part of the height.
    // Real seconds each step is held for.
    float leftTouchDuration = 1;
    float rightTouchDuration = 1;
    float secondLeftTouchDuration = 1;
    float middleTouchDuration = 1;
    Engine::Ref<Engine::SceneObject> leftInstructionPanel;
    Engine::Ref<Engine::SceneObject> rightInstructionPanel;
    Engine::Ref<Engine::SceneObject> middleInstructionPanel;
    Engine::Ref<Engine::SceneObject> uiHand; ///< The hand, with an animator that has the state "Hand_Tap".

    bool onTheRoad = false;
    TutorialState currentState = TutorialState::starting;
    TutorialState nextState = TutorialState::starting;
    Engine::Ref<BikeController> bikeController;
    Engine::Ref<PlayerInput> playerInput;
    Engine::Ref<TimeScaleController> timeScaleController;
    float timeSpentInState = 0; ///< Real seconds held in the current step.
    Engine::Ref<Engine::RectTransform> tutorialCanvasRect;

    TutorialState CurrentState() const { return currentState; }
    /// The steering value for the current step: its fixed value, 0 outside the four steps.
    float FixedInput() const;

    void StartTutorial(const Engine::RaycastHit& hitInfo);
    void FirstTutorialStep();
    void MoveUIHand(TutorialState state);
    bool ValidTouchPosition(TutorialState state) const;
    void PlayHandAnim();
    void FinishTutorial();
    /// Whether the current state of the animator's first layer is still playing.
    static bool AnimatorIsPlaying(const Engine::Animator& animator);

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void HeldStep(float duration);
    void FreeStep();
    void EndHeldStep();
    void ShowHand(bool shown);
    /// Puts the hand back where its step wants the finger when the canvas has changed shape since it was placed.
    void KeepHandInPlace();
    static bool FingerPressing();
    static void Freeze();

    TutorialState handPlacedFor = TutorialState::starting; ///< The step the hand was last placed for.
    Engine::Vector2 handPlacedOn{0, 0};                    ///< The canvas's size then.
};
