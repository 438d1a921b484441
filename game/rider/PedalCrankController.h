#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
struct RaycastHit;
}

class BikeController;
class Level;

/// Turns the rider's crank. During the intro it turns at a fixed speed; once the bicycle is on the street its
/// speed follows the change of the bicycle's forward acceleration over the last `forwardAccelerationBuffer`
/// seconds, so the legs push harder as the rider speeds up. While the level is played the crank ticks the
/// haptics with its speed.
class PedalCrankController : public Engine::Behaviour
{
public:
    /// One frame's forward acceleration, in the history of the last buffer.
    struct TimeDelay
    {
        static void Describe(auto& fields)
        {
            fields("elapsedTime", &TimeDelay::elapsedTime);
            fields("acceleration", &TimeDelay::acceleration);
        }

        float elapsedTime = 0; ///< Seconds since set-up.
        float acceleration = 0;
    };

    static void Describe(auto& fields)
    {
        fields("bikeController", &PedalCrankController::bikeController);
        fields("forwardAccelerationBuffer", &PedalCrankController::forwardAccelerationBuffer);
        fields("scalingAccelerationCurve", &PedalCrankController::scalingAccelerationCurve);
        fields("maxRotationSpeed", &PedalCrankController::maxRotationSpeed);
        fields("previousForwardAcceleration", &PedalCrankController::previousForwardAcceleration);
        fields("pastAccelerations", &PedalCrankController::pastAccelerations);
        fields("elapsedTime", &PedalCrankController::elapsedTime);
        fields("maxHapPerSecond", &PedalCrankController::maxHapPerSecond);
        fields("timeSinceLastHap", &PedalCrankController::timeSinceLastHap);
        fields("level", &PedalCrankController::level);
        fields("initialized", &PedalCrankController::initialized);
        fields("onTheRoad", &PedalCrankController::onTheRoad);
        fields("rotSpeedStart", &PedalCrankController::rotSpeedStart);
    }

    /// The crank's curve: its value at 0 is above 0, so that the legs go on turning at a steady speed.
    static Engine::AnimationCurve DefaultScalingCurve();

    Engine::Ref<BikeController> bikeController;
    float forwardAccelerationBuffer = 0.5f; ///< Seconds: how far back the compared acceleration lies.
    /// Over the change of acceleration, as a share of the bicycle's `forwardAcceleration`: the share of
    /// `maxRotationSpeed` that the crank turns at.
    Engine::AnimationCurve scalingAccelerationCurve = DefaultScalingCurve();
    float maxRotationSpeed = 540; ///< Degrees per second.

    float previousForwardAcceleration = 0;    ///< The delayed acceleration of the last frame.
    std::vector<TimeDelay> pastAccelerations; ///< Oldest first, about one buffer's worth.

    float elapsedTime = 0;         ///< Seconds since set-up.
    float maxHapPerSecond = 30;    ///< Haptic ticks per second at full crank speed.
    float timeSinceLastHap = 1000; ///< Seconds.

    Engine::Ref<Level> level;
    bool initialized = false;
    bool onTheRoad = false;
    float rotSpeedStart = 270; ///< Degrees per second during the intro.

    /// Called by the level's set-up: starts the acceleration history and listens for the end of the intro.
    void Initialize();
    /// The acceleration of the newest record that is older than the buffer, or 0 when none is yet. The
    /// records before it are forgotten, so the history holds one buffer's worth however long the ride.
    float GetPreviousAcceleration();

private:
    void OnFrame() override;
    void OnComponentDestroyed() override;

    void OnIntroFinished(const Engine::RaycastHit& hitInfo);
    void TickHaptics(float speed);
};
