/*
 * Each frame moves the car by currentSpeed and then looks ahead for a traffic light. A light that
 * calls for a stop goes through ChangeSpeed, which starts the SpeedChange routine; that routine
 * lowers currentSpeed over the following frames while OnFrame keeps reading it. targetedSpeed
 * records where the speed is headed, so the check can ask for the same stop every frame. An
 * obstacle changes only the colour of the debug ray.
 */
#include "game/endless/CarBehavior_legacy.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/debug/DebugDraw.h"
#include "game/traffic/TrafficLight.h"

#include <fmt/format.h>

using Engine::Vector3;

namespace
{
struct CheckRay
{
    Vector3 origin;
    Vector3 direction;
};
} // namespace

void CarBehavior_legacy::OnComponentCreated()
{
    const float speed = Engine::Random::Range(minSpeed, maxSpeed);
    originalSpeed = speed;
    currentSpeed = speed;
    targetedSpeed = speed;
}

void CarBehavior_legacy::OnFrame()
{
    if (currentSpeed > 0)
        Owner().SetPosition(Owner().Position() + Owner().Forward() * currentSpeed);
    CheckObstacles();
}

void CarBehavior_legacy::CheckObstacles()
{
    if (!probe)
        return;

    // From the probe out to the checking distance, and from there back, so that what the probe starts in is seen.
    const Vector3 reach = Owner().Forward() * checkingDistance;
    const Vector3 from = probe->Position();
    const int obstaclesLayer = Engine::LayerMask::NameToLayer("Obstacles");
    const int lightsLayer = Engine::LayerMask::NameToLayer("TrafficLights");
    Engine::SceneObject* obstacle = nullptr;
    Engine::SceneObject* light = nullptr;
    // Each match overwrites the one before, so with several lights in reach the last one reported
    // is used, and any light met on the way back replaces those met on the way out.
    for (const CheckRay ray : {CheckRay{from, reach}, CheckRay{from + reach, -reach}})
    {
        for (const Engine::RaycastHit& hit :
             Engine::Physics::RaycastAll(ray.origin, ray.direction, checkingDistance, obstaclesLayerMask))
        {
            Engine::SceneObject* object = hit.collider ? &hit.collider->Owner() : nullptr;
            if (object && object->Layer() == obstaclesLayer)
                obstacle = object;
            if (object && object->Layer() == lightsLayer)
                light = object;
        }
    }

    const Engine::Color colour = light ? Engine::Color::Yellow : obstacle ? Engine::Color::Red : Engine::Color::Green;
    Maldrek::SceneDebug::DrawRay(Engine::Ray{from, reach}, checkingDistance, colour);
    if (!light)
        return;

    // The light's colour is kept on its parent: the hit is one of the light's colliders.
    const Engine::SceneObject* parent = light->Parent();
    const TrafficLight* trafficLight = parent ? parent->GetComponent<TrafficLight>() : nullptr;
    if (!trafficLight)
        return;
    // Compares world z only, for a car that drives toward +z: with the light at z 50 the limit is
    // 40, so orange stops a car at z 35 but not one at z 42.
    const bool farBeforeLight = Owner().Position().z < trafficLight->Owner().Position().z - orangeStopDistance;
    if (trafficLight->currentLight == TrafficLight::E_Lights::red ||
        (trafficLight->currentLight == TrafficLight::E_Lights::orange && farBeforeLight))
        ChangeSpeed(0, 1);
}

void CarBehavior_legacy::ChangeSpeed(float newSpeed, float changingTime)
{
    // Without this return, a light that stays red would restart the one-second change every frame
    // from the speed reached so far.
    if (newSpeed == targetedSpeed)
        return;
    targetedSpeed = newSpeed;
    // The running change is stopped first, so that two routines don't write currentSpeed in turn.
    StopAllRoutines();
    StartRoutine(SpeedChange(newSpeed, changingTime));
}

Engine::Routine CarBehavior_legacy::SpeedChange(float newSpeed, float changingTime)
{
    Engine::Console::Log(fmt::format("{} is changing its speed from {} to {}", Owner().Name(), currentSpeed, newSpeed),
                         this);
    const float startSpeed = currentSpeed;
    for (float elapsed = 0; elapsed < changingTime; elapsed += Engine::Time::DeltaTime())
    {
        currentSpeed = Engine::Lerp(startSpeed, newSpeed, elapsed / changingTime);
        co_yield Engine::NextFrame();
    }
    // The loop ends before the ratio reaches 1, so the exact speed is set here. A changingTime of
    // 0 skips the loop, and with it the division, and lands here at once.
    currentSpeed = newSpeed;
}

void CarBehavior_legacy::ChangeLane() {}
