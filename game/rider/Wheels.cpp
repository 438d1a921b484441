/*
 * Turns each wheel a little every frame, scaled by the frame's time so that the rate doesn't
 * depend on the frame rate. The front wheel's rate is fixed, while the back wheel's follows the
 * speeds of the bicycle controller. The `LevelLose` event sets a flag in each wheel that stops the
 * turning.
 */
#include "game/rider/Wheels.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/rider/BikeController.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
void SpinAboutOwnForward(Engine::SceneObject& wheel, float degrees)
{
    // Multiplying on the right turns the wheel about its own axis; on the left it would turn about
    // the parent's.
    wheel.SetLocalRotation(wheel.LocalRotation() * Engine::AngleAxis(degrees, Engine::Vector3Forward));
}
} // namespace

void FrontWheel::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &FrontWheel::Event_LevelLose});
}

void FrontWheel::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &FrontWheel::Event_LevelLose});
}

void FrontWheel::Event_LevelLose()
{
    playerLost = true;
}

void FrontWheel::OnFrame()
{
    if (!playerLost)
        SpinAboutOwnForward(Owner(), -(frontWheelSpeed * Engine::Time::DeltaTime()));
}

void BackWheel::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, {this, &BackWheel::Event_LevelLose});
}

void BackWheel::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, {this, &BackWheel::Event_LevelLose});
}

void BackWheel::Event_LevelLose()
{
    playerLost = true;
}

void BackWheel::OnFrame()
{
    if (playerLost || !bikeController)
        return;

    const Engine::Vector3 travel =
        Engine::Vector3Forward * bikeController->forwardSpeed + Engine::Vector3Right * bikeController->lateralSpeed;
    // Speeds of 3 forward and 4 sideways give a length of 5, so the default factor of 170 turns
    // the wheel 850 degrees per second.
    SpinAboutOwnForward(Owner(), -(speedFactor * Engine::Time::DeltaTime() * glm::length(travel)));
}
