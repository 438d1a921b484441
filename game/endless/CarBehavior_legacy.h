#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine
{
class SceneObject;
}

/// The endless road's older traffic car: it drives along its own forward axis at a speed per frame drawn at
/// creation, and looks ahead from its probe for traffic lights. A red light, or an orange one still more than
/// 10 m ahead, stops it over a second; nothing starts it again.
class CarBehavior_legacy : public Engine::Behaviour // NOLINT(readability-identifier-naming)
{
public:
    static void Describe(auto& fields)
    {
        fields("originalSpeed", &CarBehavior_legacy::originalSpeed);
        fields("acceleration", &CarBehavior_legacy::acceleration);
        fields("probe", &CarBehavior_legacy::probe);
        fields("obstaclesLayerMask", &CarBehavior_legacy::obstaclesLayerMask);
        fields("currentSpeed", &CarBehavior_legacy::currentSpeed);
        fields("checkingDistance", &CarBehavior_legacy::checkingDistance);
        fields("targetedSpeed", &CarBehavior_legacy::targetedSpeed);
    }

    /// The range of speeds drawn at creation, in metres per frame.
    static constexpr float minSpeed = 0.2f;
    static constexpr float maxSpeed = 0.35f;
    /// An orange light further ahead than this, in metres along z, still stops the car.
    static constexpr float orangeStopDistance = 10;

    float originalSpeed = 0.1f; ///< Metres per frame, whatever the frame's length.
    float acceleration = 0.5f;
    Engine::Ref<Engine::SceneObject> probe; ///< Where the look-ahead starts, at the car's front.
    Engine::LayerMask obstaclesLayerMask;
    float currentSpeed = 0;      ///< Metres per frame.
    float checkingDistance = 10; ///< Metres the look-ahead reaches.
    float targetedSpeed = 0;     ///< Metres per frame.

    float TargetedSpeed() const { return targetedSpeed; }

    /// Brings the speed to `newSpeed` over `changingTime` seconds of scaled time, unless it is headed there.
    void ChangeSpeed(float newSpeed, float changingTime);
    void ChangeLane();

protected:
    void OnComponentCreated() override;
    void OnFrame() override;

private:
    void CheckObstacles();
    Engine::Routine SpeedChange(float newSpeed, float changingTime);
};
