/*
 * Each frame the handlebar's signed angle from neutral is scaled into a roll, and the abdomen
 * eases toward it.
 */
#include "game/rider/AbdomenRotation.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

float AbdomenRotation::GetHandleBarAngle() const
{
    if (!handleBar || !handleBarDefault)
        return 0;
    return Engine::SignedAngle(handleBar->Right(), handleBarDefault->Right(), handleBarDefault->Up());
}

float AbdomenRotation::GetCurrentAngle(const Engine::SceneObject& object)
{
    const float yaw = object.LocalEulerAngles().y;
    return yaw > 180 ? yaw - 360 : yaw;
}

void AbdomenRotation::OnFrame()
{
    Engine::SceneObject& abdomen = Owner();
    const Engine::Vector3 current = abdomen.LocalEulerAngles();
    // Pitch and yaw keep their present values, so only roll is steered: 20 degrees of handlebar at
    // amplitude 0.5 aims at 10.
    const Engine::Quaternion aim = Engine::Euler(current.x, current.y, GetHandleBarAngle() * rotationAmplitude);
    abdomen.SetLocalRotation(Engine::Slerp(abdomen.LocalRotation(), aim, lerpSpeed * Engine::Time::DeltaTime()));
}
