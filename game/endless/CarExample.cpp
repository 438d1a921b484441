/*
 * Moves by speed times the frame's duration, so pace doesn't depend on frame rate.
 */
#include "game/endless/CarExample.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

void CarExample::OnFrame()
{
    Owner().SetPosition(Owner().Position() + Engine::Vector3{0, 0, -1} * (speed * Engine::Time::DeltaTime()));
}
