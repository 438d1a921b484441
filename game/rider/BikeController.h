#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine
{
class RigidBody;
class SceneObject;
} // namespace Engine
class PlayerController;
class PlayerInput;

/// The bicycle's whole ride model, kinematic and driven each frame. The lean about the bicycle's own up axis is
/// the one state that the player steers: the stick accelerates the lean's angular speed against gravity, and
/// the lean sets the forward and lateral accelerations through curves. Speeds are integrated, clamped and
/// dragged, and move the bicycle's parent in world axes. Curves take the normalised lean |angle| / 90.
class BikeController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("forwardAccelerationScalingCurve", &BikeController::forwardAccelerationScalingCurve);
        fields("forwardAcceleration", &BikeController::forwardAcceleration);
        fields("maxForwardSpeed", &BikeController::maxForwardSpeed);
        fields("minForwardSpeed", &BikeController::minForwardSpeed);
        fields("lateralAccelerationScalingCurve", &BikeController::lateralAccelerationScalingCurve);
        fields("lateralAcceleration", &BikeController::lateralAcceleration);
        fields("maxLateralSpeed", &BikeController::maxLateralSpeed);
        fields("lateralCounterDampingCurve", &BikeController::lateralCounterDampingCurve);
        fields("lateralCounterDamping", &BikeController::lateralCounterDamping);
        fields("forwardDrag", &BikeController::forwardDrag);
        fields("lateralDrag", &BikeController::lateralDrag);
        fields("wheelingAngle", &BikeController::wheelingAngle);
        fields("horizontalMovement", &BikeController::horizontalMovement);
        fields("forwardMovement", &BikeController::forwardMovement);
        fields("inputScalingCurve", &BikeController::inputScalingCurve);
        fields("angularAccelerationToGroundCurve", &BikeController::angularAccelerationToGroundCurve);
        fields("angularAccelerationToGroundValue", &BikeController::angularAccelerationToGroundValue);
        fields("angularAccelerationCounterCurve", &BikeController::angularAccelerationCounterCurve);
        fields("angularAccelerationCounterValue", &BikeController::angularAccelerationCounterValue);
        fields("gravityScalingCurve", &BikeController::gravityScalingCurve);
        fields("gravity", &BikeController::gravity);
        fields("maxLateralAngle", &BikeController::maxLateralAngle);
        fields("handleBar", &BikeController::handleBar);
        fields("handleBarDefault", &BikeController::handleBarDefault);
        fields("handleBarRotationSpeed", &BikeController::handleBarRotationSpeed);
        fields("maxHandleBarAngle", &BikeController::maxHandleBarAngle);
        fields("outroBikeSpeed", &BikeController::outroBikeSpeed);
        fields("resetBikeRotationSpeed", &BikeController::resetBikeRotationSpeed);
        fields("leavingTimer", &BikeController::leavingTimer);
        fields("timeScaleAnimation", &BikeController::timeScaleAnimation);
        fields("playerInput", &BikeController::playerInput);
        fields("rb", &BikeController::rb);
        fields("playerController", &BikeController::playerController);
    }

    Engine::AnimationCurve forwardAccelerationScalingCurve;
    float forwardAcceleration = 10; ///< Metres per second squared, at curve value 1.
    float maxForwardSpeed = 12;     ///< Metres per second.
    float minForwardSpeed = 0;      ///< Metres per second.

    Engine::AnimationCurve lateralAccelerationScalingCurve;
    float lateralAcceleration = 40; ///< Metres per second squared, at curve value 1.
    float maxLateralSpeed = 12;     ///< Metres per second.

    Engine::AnimationCurve lateralCounterDampingCurve;
    float lateralCounterDamping = 0; ///< Extra lateral acceleration, m/s², while leaning against the drift.

    float forwardDrag = 0; ///< Fraction of the forward speed lost per second.
    float lateralDrag = 4; ///< Fraction of the lateral speed lost per second.

    float wheelingAngle = 0; ///< Degrees of pitch given to the bicycle once at start.
    bool horizontalMovement = true;
    bool forwardMovement = true;

    float currentforwardAcceleration = 0; ///< This frame's forward acceleration, m/s².

    Engine::AnimationCurve inputScalingCurve; ///< Over |steering value|.
    Engine::AnimationCurve angularAccelerationToGroundCurve;
    float angularAccelerationToGroundValue = 260; ///< Degrees per second squared, steering with the lean.
    Engine::AnimationCurve angularAccelerationCounterCurve;
    float angularAccelerationCounterValue = 500; ///< Degrees per second squared, steering against the lean.
    Engine::AnimationCurve gravityScalingCurve;
    float gravity = 300; ///< Degrees per second squared; positive values push the lean further.

    float maxLateralAngle = 60; ///< Degrees; a lean beyond it loses the level.

    Engine::Ref<Engine::SceneObject> handleBar;        ///< The steering handlebar.
    Engine::Ref<Engine::SceneObject> handleBarDefault; ///< Its neutral reference.
    float handleBarRotationSpeed = 10;                 ///< Per second: the rate of approach to the target.
    float maxHandleBarAngle = 20;                      ///< Degrees at full steering.

    float outroBikeSpeed = 6;          ///< Metres per second of the finish roll-out.
    float resetBikeRotationSpeed = 90; ///< Degrees per second of righting after a win.

    float leavingTimer = 1;                    ///< Real seconds of `WaitForEnd`.
    Engine::AnimationCurve timeScaleAnimation; ///< Time scale over `WaitForEnd`.

    Engine::Ref<PlayerInput> playerInput;
    Engine::Ref<Engine::RigidBody> rb; ///< Kinematic while riding.
    Engine::Ref<PlayerController> playerController;

    float minLateralSpeed = -12; ///< Set to -`maxLateralSpeed` at start.

    float angularSpeed = 0; ///< Degrees per second of the lean.
    float lateralSpeed = 0; ///< Metres per second along world right.
    float forwardSpeed = 0; ///< Metres per second along world forward.
    float currentAngle = 0; ///< The lean in degrees, (-180, 180]; positive leans to the right.

    void Initialize();
    void MoveBikeForward();
    void UpdateRotation();
    float GetLateralAcceleration(float leanAngle) const;
    /// The magnitude of the steering's angular acceleration at this lean, for the current steering value.
    float GetAngularAcceleration(float leanAngle) const;
    /// The lean of a transform: its local Euler y, in (-180, 180].
    static float GetCurrentAngle(const Engine::SceneObject& transform);
    static float GetSign(float value);
    void RotateHandleBar(float targetValue);
    float GetHandleBarRotationSpeed(float current, float desired) const;

    void Event_LevelWin();
    void Event_LevelLose();
    void Event_LevelFinished();

    /// Sets the time scale along `timeScaleAnimation` over `leavingTimer` real seconds, then dispatches
    /// `LevelFinished`. Nothing starts it.
    Engine::Routine WaitForEnd();

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    float SteeringValue() const;
    Engine::Routine ResetRotation();
    Engine::Routine OutroRollOut();
};
