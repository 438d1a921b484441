#include "game/rider/PectoralController.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

float PectoralController::GetHandleBarAngle() const
{
    if (!handleBar || !handleBarDefault)
        return 0;
    return Engine::SignedAngle(handleBar->Right(), handleBarDefault->Right(), handleBarDefault->Up());
}

void PectoralController::OnFrame()
{
    const float crankAngle = pedalCrank ? pedalCrank->LocalEulerAngles().y * Engine::Deg2Rad : 0;
    const Engine::Quaternion aim =
        Engine::Euler(swayAngle * std::cos(2 * crankAngle), -GetHandleBarAngle(), swayAngle * std::cos(crankAngle));

    // A share of the way each frame, whatever the frame's length: the chest eases after the handlebar.
    Engine::SceneObject& chest = Owner();
    chest.SetLocalRotation(Engine::Slerp(chest.LocalRotation(), aim, followShare));
}
