#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Camera;
}

class BikeController;
class CameraFollow;

/// Fits the gameplay camera to tall screens when it is made, and once the intro is over widens its field of
/// view with the bicycle's speed and turns it with the rider's lean.
class CameraEffects : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("camera", &CameraEffects::camera);
        fields("follow", &CameraEffects::follow);
        fields("maxAdditionalFollowZOffset", &CameraEffects::maxAdditionalFollowZOffset);
        fields("maxAdditionalIntroXOffset", &CameraEffects::maxAdditionalIntroXOffset);
        fields("player", &CameraEffects::player);
        fields("minSpeed", &CameraEffects::minSpeed);
        fields("maxSpeed", &CameraEffects::maxSpeed);
        fields("minFOV", &CameraEffects::minFOV);
        fields("maxFov", &CameraEffects::maxFov);
        fields("fovApplication", &CameraEffects::fovApplication);
        fields("rotationEnabled", &CameraEffects::rotationEnabled);
        fields("previousAngle", &CameraEffects::previousAngle);
        fields("maxRotationAngle", &CameraEffects::maxRotationAngle);
    }

    /// Screen width over height of a 9:16 portrait screen, which gets no extra offsets.
    static constexpr float maxRatio = 0.5625f;
    /// Screen width over height of a 9:21 portrait screen, which gets the whole extra offsets.
    static constexpr float minRatio = 0.42857143f;

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<CameraFollow> follow;

    float maxAdditionalFollowZOffset = 1.75f; ///< Metres farther behind on the tallest screen.
    float maxAdditionalIntroXOffset = 0.75f;  ///< Metres farther aside in the intro pose on the tallest screen.

    Engine::Ref<BikeController> player; ///< Given by the level's set-up.

    float minSpeed = 4;  ///< Metres per second at which the view is narrowest.
    float maxSpeed = 19; ///< Metres per second at which the view is widest.
    float minFOV = 55;   ///< Degrees.
    float maxFov = 65;   ///< Degrees.
    /// Over the speed's place between the two, 0..1: the view's place between the two.
    Engine::AnimationCurve fovApplication = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    bool rotationEnabled = true;
    float previousAngle = 0;     ///< The bicycle's lean in the last frame, in degrees.
    float maxRotationAngle = 20; ///< Degrees the camera turns for 90 degrees of lean change.

    void Initialize(BikeController* bike);

private:
    void OnComponentCreated() override;
    void OnLateFrame() override;

    void AdaptToScreen();
};
