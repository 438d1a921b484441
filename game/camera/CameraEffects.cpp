#include "game/camera/CameraEffects.h"

#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/camera/CameraFollow.h"
#include "game/rider/BikeController.h"

#include <cmath>

namespace
{
float ScreenRatio()
{
    Engine::Application* application = Engine::Application::Current();
    if (!application)
        return CameraEffects::maxRatio;
    const Engine::ScreenInfo screen = application->GetDevice().Screen();
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : CameraEffects::maxRatio;
}
} // namespace

void CameraEffects::Initialize(BikeController* bike)
{
    player = bike;
}

void CameraEffects::OnComponentCreated()
{
    if (!camera)
        camera = GetComponent<Engine::Camera>();
    AdaptToScreen();
}

void CameraEffects::AdaptToScreen()
{
    if (!follow)
        return;

    // The taller the screen, the farther behind the camera sits, so that the
    // street ahead still shows.
    const float tallness = Engine::InverseLerp(maxRatio, minRatio, ScreenRatio());
    follow->followOffset.z -= tallness * maxAdditionalFollowZOffset;
    follow->introOffSet.x += tallness * maxAdditionalIntroXOffset;

    // The intro lands exactly on the follow pose.
    auto& shots = follow->introAnimation.entries;
    for (auto shot = shots.rbegin(); shot != shots.rend(); ++shot)
    {
        if (!shot->active)
            continue;
        shot->endPoint = follow->followOffset;
        break;
    }
}

void CameraEffects::OnLateFrame()
{
    if (!follow || !follow->introOver || !player)
        return;

    const float speedShare = Engine::InverseLerp(minSpeed, maxSpeed, player->forwardSpeed);
    if (camera)
        camera->fieldOfView = Engine::Lerp(minFOV, maxFov, fovApplication.Evaluate(speedShare));

    if (!rotationEnabled)
        return;

    // The follow step puts the camera back behind the rider but keeps its
    // heading, so the turns add up.
    const float change = player->currentAngle - previousAngle;
    const float turn = Engine::Sign(change) * Engine::Lerp(0, maxRotationAngle, std::abs(change) / 90);
    Owner().RotateAround(player->Owner().Position(), Engine::Vector3Up, turn);
    previousAngle = player->currentAngle;
}
