/*
 * Moves the player by its transform while it is active and passes trigger contacts on as an event,
 * leaving it to the listener to decide whether a touch counts.
 */
#include "framework/services/sample/SamplePlayerController.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/scenes/SceneObjectHelper.h"

#include <algorithm>

namespace Maldrek::Sample
{

void SamplePlayerController::OnComponentCreated()
{
    // The body only lets the triggers feel the player; the player moves by its transform.
    Engine::RigidBody& body = Helper::SceneObjectHelper::GetOrAddComponent<Engine::RigidBody>(Owner());
    body.SetConstraints(Engine::RigidBodyConstraints::FreezeAll);
}

void SamplePlayerController::AnalogInput(float analogValue)
{
    currentAnalogInput = std::clamp(analogValue, -1.0f, 1.0f);
}

void SamplePlayerController::SetPlayerActive(bool active)
{
    isActive = active;
}

void SamplePlayerController::OnFrame()
{
    if (isActive)
    {
        const float step = Engine::Time::DeltaTime();
        Engine::SceneObject& player = Owner();
        // Forward is the world's z axis, sideways the player's own right. At the default speeds, a
        // frame of 0.02 seconds with the stick at 0.5 moves it 0.2 forward and 0.1 sideways.
        player.SetPosition(player.Position() + Engine::Vector3(0, 0, forwardSpeed * step) +
                           player.Right() * (currentAnalogInput * rightSpeed * step));
    }
    // Cleared while inactive too, so an old stick value cannot steer the first active frame.
    currentAnalogInput = 0;
}

void SamplePlayerController::OnTriggerEnter(Engine::Collider&)
{
    OnTouchBuilding();
}

} // namespace Maldrek::Sample
