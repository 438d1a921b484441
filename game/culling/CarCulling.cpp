/*
 * Switches the mesh renderers of cars off when they are out of range or, if so set, behind the
 * camera, judging each car by a box round its renderers. The level's start and the per-frame pass
 * both refresh the list through `RetrieveVehicles`, which does nothing until its countdown has run
 * out. A refresh builds new entries that measure the box and read the renderers' present state;
 * the pass then places each box at its car and applies the verdict.
 */
#include "game/culling/CarCulling.h"

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/core/debug/DebugDraw.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/maths/Math.h"
#include "game/culling/CullingCluster.h"
#include "game/traffic/CarBehavior.h"

#include <cmath>

using Engine::Vector3;
using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

CarCulling::VehicleObject::VehicleObject(Engine::SceneObject& car) : transform(car)
{
    for (Engine::MeshRenderer* renderer : car.GetComponentsInChildren<Engine::MeshRenderer>())
        renderers.emplace_back(renderer);

    bool any = false;
    for (const auto& member : renderers)
    {
        const Engine::MeshRenderer& renderer = *member;
        any = any || renderer.Enabled();
        Engine::Bounds local;
        if (renderer.mesh)
        {
            const Engine::Bounds& meshBounds = renderer.mesh->GetBounds();
            local = Engine::Bounds(meshBounds.center + car.InverseTransformPoint(renderer.Owner().Position()),
                                   Maldrek::Math::MultiplyVector(meshBounds.Size(), car.LossyScale()));
        }
        // A zero size marks a box that has not been begun. The first renderer's box replaces it
        // whole, so the default box does not stretch the result.
        if (bounds.Size() == Engine::Vector3Zero)
            bounds = local;
        else
            bounds.Encapsulate(local);
    }
    // What the renderers show now, so that a car that was switched off is switched on again when it comes
    // into range.
    enabled = renderers.empty() || any;
}

const Engine::Bounds& CarCulling::VehicleObject::CarBounds()
{
    // The stored box is relative to the car, so only the position is added. The result lives in a
    // member that the next call overwrites, and the car must still exist.
    carBounds = Engine::Bounds(bounds.center + transform->Position(), bounds.Size());
    return carBounds;
}

void CarCulling::VehicleObject::SetEnabled(bool on)
{
    if (on == enabled)
        return;
    for (const auto& member : renderers)
        if (Engine::MeshRenderer* renderer = member.Get())
            renderer->SetEnabled(on);
    enabled = on;
}

void CarCulling::VehicleObject::DrawDebug(float duration, bool depthTest)
{
    if (!transform)
        return;
    const Engine::Bounds& box = CarBounds();
    Maldrek::SceneDebug::DrawCube(box.center, box.Size(),
                                  enabled ? Engine::Color{0, 0, 1, 1} : Engine::Color{1, 0, 0, 1}, duration, depthTest);
}

void CarCulling::OnComponentCreated()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &CarCulling::RetrieveVehicles});
}

void CarCulling::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &CarCulling::RetrieveVehicles});
}

void CarCulling::RetrieveVehicles()
{
    // With a refresh time of 2 seconds, a level start 0.5 seconds after a refresh keeps the
    // present list.
    if (currentRefreshTime > 0)
        return;
    currentRefreshTime = refreshListTime;
    carObjects.clear();
    for (CarBehavior* car : Engine::Scenes::FindObjectsOfType<CarBehavior>())
        if (car->IsActiveAndEnabled())
            carObjects.emplace_back(car->Owner());
}

void CarCulling::OnFrame()
{
    if (!executeOnLateUpdate)
        Cull();
}

void CarCulling::OnLateFrame()
{
    if (executeOnLateUpdate)
        Cull();
}

void CarCulling::Cull()
{
    // Counted down before the call, so the pass in which the time runs out already judges the new
    // list.
    currentRefreshTime -= Engine::Time::DeltaTime();
    RetrieveVehicles();

    if (!camera)
        camera = MainCameraObject();
    const Engine::SceneObject* eye = camera.Get();
    if (!eye)
        return;

    const Vector3 position = eye->Position();
    const Vector3 forward = eye->Forward();
    for (VehicleObject& vehicle : carObjects)
    {
        if (!vehicle.transform)
            continue;
        const Engine::Bounds& box = vehicle.CarBounds();
        const float distance = std::sqrt(box.SqrDistance(position));
        bool on = distance <= distanceFromCam;
        // A car whose centre is behind the camera stays on while its box is close. Extents of (1,
        // 1, 2) have a length of about 2.45, so such a car stays on at 2 metres and goes off at 3.
        if (cullBehindCamera && Engine::Dot(box.center - position, forward) < 0 &&
            distance >= Engine::Magnitude(box.extents))
            on = false;
        vehicle.SetEnabled(on);
    }
}
