/*
 * Each frame closes a share of the gap between the direction of travel and where the visible
 * bicycle points, taking speeds and lean from `BikeController`.
 */
#include "game/rider/BikeDirection.h"

#include "engine/core/Maths.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/rider/BikeController.h"

void BikeDirection::OnComponentStarted()
{
    if (bikeController)
        rb = bikeController->Owner().GetComponent<Engine::RigidBody>();
}

void BikeDirection::OnFrame()
{
    if (!bikeController)
        return;

    const Engine::Vector3 travel =
        Engine::Vector3Forward * bikeController->forwardSpeed + Engine::Vector3Right * bikeController->lateralSpeed;
    const float heading = Engine::SignedAngle(Engine::Vector3Forward, Engine::Normalized(travel), Engine::Vector3Up);
    const float lean = BikeController::GetCurrentAngle(bikeController->Owner());
    const float own = BikeController::GetCurrentAngle(Owner());

    // With `scaleEffect` 0.5, heading 30, lean 10 and own angle 0, this turns 10 degrees, then 5
    // on the next frame.
    const float turn = scaleEffect * (heading - lean - own);
    Owner().SetLocalRotation(Owner().LocalRotation() * Engine::AngleAxis(turn, Engine::Vector3Up));
}
