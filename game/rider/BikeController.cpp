/*
 * Integrates the ride frame by frame: the move comes first, using the lean left by the previous
 * frame, and the rotation then changes that lean for the next one. The lean is read back from the
 * object's transform, so anything else that turns the object feeds into the model. Both steps
 * depend on `playing`; without it the bicycle stops moving and only the handlebar is still turned.
 * Level events then take over, with routines that right the bicycle after a win and roll it out at
 * the finish, or with physics after a loss.
 */
#include "game/rider/BikeController.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/RideTuning.h"

#include <cmath>

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr float fullLean = 90;         ///< Degrees of lean that the curves take as 1.
constexpr float handleBarDeadZone = 5; ///< Degrees of lean that leave the handlebar straight after a ride.
constexpr float outroSeconds = 5;      ///< Scaled seconds of the finish roll-out.

void TurnAboutOwnUp(Engine::SceneObject& object, float degrees)
{
    // Multiplying on the right turns about the object's own up axis, which the pitch given at
    // start has tilted.
    object.SetLocalRotation(object.LocalRotation() * Engine::AngleAxis(degrees, Engine::Vector3Up));
}
} // namespace

void BikeController::OnComponentCreated()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &BikeController::Event_LevelLose});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelWin, {this, &BikeController::Event_LevelWin});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelFinished, {this, &BikeController::Event_LevelFinished});
}

void BikeController::OnComponentDestroyed()
{
    // These must mirror the registrations above, since each handler holds a pointer to this
    // object.
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &BikeController::Event_LevelLose});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelWin, {this, &BikeController::Event_LevelWin});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelFinished, {this, &BikeController::Event_LevelFinished});
}

void BikeController::OnComponentStarted()
{
    // The tuning goes in first because `Initialize` reads `wheelingAngle` and `maxLateralSpeed`.
    RideTuning::ApplyBaked(*this);
    Initialize();
}

void BikeController::Initialize()
{
    // The pitch is added to the present rotation, so a second call would tilt the bicycle again.
    Owner().SetLocalRotation(Owner().LocalRotation() * Engine::AngleAxis(-wheelingAngle, Engine::Vector3Right));
    angularSpeed = 0;
    lateralSpeed = 0;
    forwardSpeed = 0;
    currentAngle = 0;
    minLateralSpeed = -maxLateralSpeed;
}

void BikeController::OnFrame()
{
    MoveBikeForward();
    UpdateRotation();
}

float BikeController::GetCurrentAngle(const Engine::SceneObject& transform)
{
    const float angle = transform.LocalEulerAngles().y;
    return angle > 180 ? angle - 360 : angle;
}

// Zero gives 0, so an exactly upright bicycle gets neither lean gravity nor lateral acceleration.
float BikeController::GetSign(float value)
{
    if (value > 0)
        return 1;
    if (value < 0)
        return -1;
    return 0;
}

float BikeController::SteeringValue() const
{
    return playerInput ? playerInput->GetAxis() : 0;
}

float BikeController::GetLateralAcceleration(float leanAngle) const
{
    const float t = std::abs(leanAngle) / fullLean;
    const float sign = GetSign(leanAngle);
    // The curve sees only the size of the lean and the sign is put back after: at curve value 0.5
    // and 40 m/s², a lean of 30 gives 20 and a lean of -30 gives -20.
    float acceleration = sign * lateralAccelerationScalingCurve.Evaluate(t) * lateralAcceleration;

    // Leaning against the drift brings it back quicker.
    if (sign * lateralSpeed < 0)
        acceleration += sign * lateralCounterDampingCurve.Evaluate(t) * lateralCounterDamping;
    return acceleration;
}

float BikeController::GetAngularAcceleration(float leanAngle) const
{
    const float steering = SteeringValue();
    const float t = std::abs(leanAngle) / fullLean;
    // An upright bicycle counts as leaning toward whichever side is steered; with strict
    // comparisons here, steering could not start a lean from exactly 0.
    const bool towardLean = (steering > 0 && leanAngle >= 0) || (steering < 0 && leanAngle <= 0);
    const bool againstLean = (steering < 0 && leanAngle > 0) || (steering > 0 && leanAngle < 0);

    if (towardLean)
        return angularAccelerationToGroundCurve.Evaluate(t) * angularAccelerationToGroundValue;
    if (againstLean)
        return angularAccelerationCounterCurve.Evaluate(t) * angularAccelerationCounterValue;
    return 0;
}

void BikeController::MoveBikeForward()
{
    // The stored speeds keep their last values here, and `BikeDirection` goes on reading them.
    if (!playerController || !playerController->playing)
        return;

    const float dt = Engine::Time::DeltaTime();
    const float lean = GetCurrentAngle(Owner());
    const float t = std::abs(lean) / fullLean;

    currentforwardAcceleration = forwardAccelerationScalingCurve.Evaluate(t) * forwardAcceleration;
    const float lateral = GetLateralAcceleration(lean);

    // The drag follows the clamp, so the stored speeds settle below the limits.
    forwardSpeed = Engine::Clamp(forwardSpeed + currentforwardAcceleration * dt, minForwardSpeed, maxForwardSpeed);
    forwardSpeed *= 1 - dt * forwardDrag;
    lateralSpeed = Engine::Clamp(lateralSpeed + lateral * dt, -maxLateralSpeed, maxLateralSpeed);
    // With a drag of 4 and a frame of 0.02 s the factor is 0.92, so a speed clamped to 12 is
    // stored as 11.04.
    lateralSpeed *= 1 - dt * lateralDrag;

    Engine::Vector3 displacement = Engine::Vector3Zero;
    if (horizontalMovement)
        displacement += Engine::Vector3Right * lateralSpeed * dt;
    if (forwardMovement)
        displacement += Engine::Vector3Forward * forwardSpeed * dt;

    // Moving the parent leaves this object's local rotation to the lean alone; without a parent
    // the object moves itself.
    Engine::SceneObject& moved = Owner().Parent() ? *Owner().Parent() : Owner();
    moved.SetPosition(moved.Position() + displacement);
}

void BikeController::UpdateRotation()
{
    if (!playerController || !playerController->playing)
    {
        // Outside a ride the handlebar turns against the remaining lean: -10 degrees asks for full
        // positive steering, while 3 degrees asks for straight.
        const float lean = GetCurrentAngle(Owner());
        float target = 0;
        if (lean < -handleBarDeadZone)
            target = 1;
        else if (lean > handleBarDeadZone)
            target = -1;
        RotateHandleBar(target);
        return;
    }

    const float dt = Engine::Time::DeltaTime();
    const float steering = SteeringValue();
    const float scaledSteering = GetSign(steering) * inputScalingCurve.Evaluate(std::abs(steering));

    currentAngle = GetCurrentAngle(Owner());
    const float t = std::abs(currentAngle) / fullLean;
    // Gravity takes the sign of the lean, so it drives the bicycle away from upright: at curve
    // value 0.5 and gravity 300, a lean of -30 gets -150 degrees per second squared.
    const float leanGravity = gravityScalingCurve.Evaluate(t) * gravity * GetSign(currentAngle);
    const float steeringAcceleration = GetAngularAcceleration(currentAngle);

    // Nothing else damps or limits the lean's speed: the tuning of these curves decides how it rides.
    angularSpeed += scaledSteering * steeringAcceleration * dt + leanGravity * dt;
    // The turn uses the speed just updated. From rest and upright, with full steering, curve
    // values of 1 and 0.02 s, the speed becomes 260 * 0.02 = 5.2 and the turn 0.104 degrees.
    TurnAboutOwnUp(Owner(), angularSpeed * dt);
    RotateHandleBar(scaledSteering);
}

void BikeController::RotateHandleBar(float targetValue)
{
    if (!handleBar || !handleBarDefault)
        return;

    const float current = Engine::SignedAngle(handleBarDefault->Right(), handleBar->Right(), handleBar->Up());
    // The step is proportional to what is left: toward 20 degrees at rate 10 and 0.02 s, the first
    // step is 4 degrees and the next 3.2.
    const float step = handleBarRotationSpeed * (maxHandleBarAngle * targetValue - current) * Engine::Time::DeltaTime();
    handleBar->RotateAround(handleBar->Position(), handleBar->Up(), step);
}

float BikeController::GetHandleBarRotationSpeed(float current, float desired) const
{
    return (desired - current) * handleBarRotationSpeed;
}

void BikeController::Event_LevelWin()
{
    // Cleared before the routine starts, so that steering and gravity no longer turn the lean
    // while it is being righted.
    if (playerController)
        playerController->playing = false;
    StartRoutine(ResetRotation());
}

void BikeController::Event_LevelLose()
{
    // From here the physics simulation moves the body, so the ride's own speeds are zeroed.
    if (rb)
        rb->SetIsKinematic(false);
    lateralSpeed = 0;
    forwardSpeed = 0;
}

void BikeController::Event_LevelFinished()
{
    StartRoutine(OutroRollOut());
}

Engine::Routine BikeController::ResetRotation()
{
    const float speed = resetBikeRotationSpeed;

    // Each step turns toward upright and never past it, so that a long frame still stops upright.
    for (float lean = GetCurrentAngle(Owner()); lean != 0; lean = GetCurrentAngle(Owner()))
    {
        const float step = speed * Engine::Time::DeltaTime();
        // At 90 degrees per second and 0.02 s a step is 1.8, so a lean of 2 goes to 0.2 and then
        // ends here. Angles read back may miss exact zero by rounding, so the loop test alone
        // could not be relied on to finish.
        if (step >= std::abs(lean))
        {
            TurnAboutOwnUp(Owner(), -lean);
            currentAngle = 0;
            co_return;
        }
        TurnAboutOwnUp(Owner(), -GetSign(lean) * step);
        currentAngle = GetCurrentAngle(Owner());
        co_yield Engine::NextFrame();
    }
}

Engine::Routine BikeController::OutroRollOut()
{
    for (float elapsed = 0; elapsed < outroSeconds; elapsed += Engine::Time::DeltaTime())
    {
        Owner().SetPosition(Owner().Position() + Engine::Vector3Forward * outroBikeSpeed * Engine::Time::DeltaTime());
        co_yield Engine::NextFrame();
    }
}

Engine::Routine BikeController::WaitForEnd()
{
    // Unscaled time is needed because the loop changes the time scale, which would otherwise
    // stretch its own timer. A `leavingTimer` of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < leavingTimer; elapsed += Engine::Time::UnscaledDeltaTime())
    {
        Engine::Time::SetTimeScale(timeScaleAnimation.Evaluate(elapsed / leavingTimer));
        co_yield Engine::NextFrame();
    }
    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelFinished, this);
}
