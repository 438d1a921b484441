/*
 * Records the bicycle's forward acceleration every frame and, after the intro, turns the crank by
 * how far the newest value differs from the one a buffer earlier. Initialize must run first: until
 * then OnFrame does nothing and the intro event is not heard. That event sets onTheRoad, which
 * switches the crank from its fixed speed to the curve and lets haptic ticks through.
 */
#include "game/rider/PedalCrankController.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "framework/services/haptics/HapticsManager.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/GameplayEvents.h"

#include <algorithm>

Engine::AnimationCurve PedalCrankController::DefaultScalingCurve()
{
    // Slowing down still turns the legs a little, a steady ride at a good pace,
    // speeding up at full speed.
    constexpr float slowing = 0.15f;
    constexpr float steady = 0.45f;
    constexpr float speedingUp = 1;
    // Each key holds time, value, incoming and outgoing slope. The middle slope is the average
    // over the whole curve, (1 - 0.15) / 2 = 0.425; the outer ones follow the straight line to the
    // middle key.
    return Engine::AnimationCurve({
        {-1, slowing, 0, steady - slowing},
        {0, steady, (speedingUp - slowing) / 2, (speedingUp - slowing) / 2},
        {1, speedingUp, speedingUp - steady, 0},
    });
}

void PedalCrankController::Initialize()
{
    elapsedTime = 0;
    // The seed record at time 0 is old enough as soon as elapsedTime exceeds the buffer, so a
    // delayed value exists from then on.
    pastAccelerations = {TimeDelay{}};

    level = nullptr;
    for (Level* found : Maldrek::Helper::SceneObjectHelper::FindObjectsOfType<Level>())
    {
        if (found->Owner().Name() == "Level")
        {
            level = found;
            break;
        }
    }

    // A repeated call restarts the history but must not subscribe a second time.
    if (!initialized)
        *GameplayEvents::OnIntroFinishedEvent += {this, &PedalCrankController::OnIntroFinished};
    initialized = true;
}

void PedalCrankController::OnComponentDestroyed()
{
    if (initialized)
        *GameplayEvents::OnIntroFinishedEvent -= {this, &PedalCrankController::OnIntroFinished};
}

void PedalCrankController::OnIntroFinished(const Engine::RaycastHit&)
{
    onTheRoad = true;
}

void PedalCrankController::OnFrame()
{
    if (!initialized || !bikeController)
        return;

    const float deltaTime = Engine::Time::DeltaTime();
    elapsedTime += deltaTime;
    timeSinceLastHap += deltaTime;

    const float acceleration = bikeController->currentforwardAcceleration;
    pastAccelerations.push_back({elapsedTime, acceleration});

    // Read every frame, so that the history stays one buffer long also while the
    // intro holds the crank.
    const float delayed = GetPreviousAcceleration();

    float speed = 0;
    if (onTheRoad)
    {
        if (elapsedTime > forwardAccelerationBuffer)
        {
            previousForwardAcceleration = delayed;
            const float change = bikeController->forwardAcceleration != 0
                                     ? (acceleration - delayed) / bikeController->forwardAcceleration
                                     : 0;
            // With the default curve and speed, an unchanged acceleration gives 0.45 * 540 = 243
            // degrees per second.
            speed = scalingAccelerationCurve.Evaluate(change) * maxRotationSpeed;
        }
        Owner().Rotate({0, 0, -speed * deltaTime});
    }
    else
    {
        Owner().Rotate({0, 0, -rotSpeedStart * deltaTime});
        speed = rotSpeedStart;
    }

    TickHaptics(speed);
}

float PedalCrankController::GetPreviousAcceleration()
{
    // The newest record older than the buffer is the acceleration of one buffer
    // ago; it stays, so that a frame that brings no record past the buffer still
    // finds it.
    auto newestOld = pastAccelerations.end();
    for (auto record = pastAccelerations.begin(); record != pastAccelerations.end(); ++record)
    {
        if (elapsedTime - record->elapsedTime <= forwardAccelerationBuffer)
            break;
        newestOld = record;
    }
    if (newestOld == pastAccelerations.end())
        return 0;

    const float acceleration = newestOld->acceleration;
    // Comes after the value is read, because erasing invalidates the iterator. With a 0.5 s buffer
    // at time 2.0, records at 1.4, 1.45 and 1.55 yield the one at 1.45 and lose only 1.4.
    pastAccelerations.erase(pastAccelerations.begin(), newestOld);
    return acceleration;
}

void PedalCrankController::TickHaptics(float speed)
{
    const float rate = maxHapPerSecond * Engine::Clamp01(speed / maxRotationSpeed);
    // A still crank has rate 0 and leaves before the division. At 243 of 540 degrees per second
    // the rate is 13.5, a tick about every 0.074 s.
    if (rate <= 0 || timeSinceLastHap <= 1 / rate)
        return;
    if (!Maldrek::HapticsManager::IsValid() || !onTheRoad)
        return;
    if (!level || level->currentLevelState != Level::e_levelState::Playing)
        return;

    Maldrek::HapticsManager::Instance()->Trigger(Maldrek::HapticsManager::EHapticFeedback::SelectionChange);
    timeSinceLastHap = 0;
}
