/*
 * Runs a chain of side-road cars in which each new car waits for the one before it. The level
 * start event sends the first; after that every frame drops distant cars from the list and then
 * measures the gap between the last car and the template already drawn to follow it. Spawning and
 * drawing go together, so the next template is known before its turn comes. The chain hangs on
 * `lastSpawnedVehicle`: once that is null, no frame spawns again.
 */
#include "game/traffic/VehicleSpawner.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/traffic/CarBehavior.h"

#include <cmath>

using Engine::SceneObject;
using Engine::Vector3;
using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void VehicleSpawner::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &VehicleSpawner::Event_LevelStart});
}

void VehicleSpawner::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &VehicleSpawner::Event_LevelStart});
}

void VehicleSpawner::Event_LevelStart()
{
    // The event is registered for at component start whether or not the level switches the spawner
    // off later, so the state is tested when it arrives.
    if (!IsActiveAndEnabled())
        return;
    // With an empty pool and no template set this stays null, and `OnFrame` then has nothing to
    // measure from and spawns nothing.
    lastSpawnedVehicle = SpawnVehicle();
}

void VehicleSpawner::OnFrame()
{
    RemoveFarVehicles();

    const SceneObject* last = lastSpawnedVehicle.Get();
    const SceneObject* next = nextVehicleToSpawn.Get();
    if (last && next && CanVehicleSpawn(*last, *next))
        lastSpawnedVehicle = SpawnVehicle();
}

SceneObject* VehicleSpawner::SpawnVehicle()
{
    const int index = Engine::Random::Range(0, static_cast<int>(vehiclesPool.size()));
    const SceneObject* original = nextVehicleToSpawn.Get();
    // The random index counts only when no template has been drawn yet, as for the first car. With
    // an empty pool the test 0 < 0 fails and nothing is read from the vector.
    if (!original && index < static_cast<int>(vehiclesPool.size()))
        original = vehiclesPool[static_cast<std::size_t>(index)].Get();
    if (!original)
        return nullptr;

    // Made under the spawner and then moved to the top, so that the car lives in the spawner's scene whichever
    // scene is active.
    SceneObject& vehicle = Engine::Instantiate(*original, Owner().Position(), Owner().Rotation(), &Owner());
    vehicle.SetParent(nullptr, true);
    if (auto* car = vehicle.GetComponentInChildren<CarBehavior>(true))
        car->Initialize(vehicleMinMaxSpeed.x, vehicleMinMaxSpeed.y, TrafficLight::Orientation::horizontal);
    spawnedVehicles.push_back(vehicle);
    // Drawn now, not at the next spawn, because the gap test in `OnFrame` needs the template
    // beforehand.
    PickNextVehicle();
    return &vehicle;
}

void VehicleSpawner::PickNextVehicle()
{
    // An empty pool leaves the current template in place, so one set from outside is sent again
    // and again.
    if (vehiclesPool.empty())
        return;
    nextVehicleToSpawn =
        vehiclesPool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(vehiclesPool.size())))];
}

Engine::Bounds VehicleSpawner::CalculateBoundsOfVehicle(const SceneObject& vehicle)
{
    Engine::Bounds bounds;
    bool found = false;
    for (const SceneObject* child : vehicle.Children())
    {
        for (const Engine::Renderer* renderer : child->GetComponentsInChildren<Engine::Renderer>(true))
        {
            // The first box replaces the default one; encapsulating into that would stretch the
            // result towards the default's own centre.
            if (!found)
                bounds = renderer->WorldBounds();
            else
                bounds.Encapsulate(renderer->WorldBounds());
            found = true;
        }
    }
    return bounds;
}

bool VehicleSpawner::CanVehicleSpawn(const SceneObject& lastSpawn, const SceneObject& nextSpawn) const
{
    const Engine::Bounds last = CalculateBoundsOfVehicle(lastSpawn);
    Engine::Bounds next = CalculateBoundsOfVehicle(nextSpawn);
    // The template's box lies wherever the template is, so it is moved to where the car would
    // appear.
    next.center = Owner().Position();

    // The last car's own extent is used for the next car's front too.
    const float lastForwardX = lastSpawn.Forward().x;
    const Vector3 lastPosition = lastSpawn.Position();
    const Vector3 rear{last.center.x - lastForwardX * last.extents.x, lastPosition.y, lastPosition.z};
    const Vector3 front{next.center.x + lastForwardX * last.extents.x, next.center.y, next.center.z};
    // Worked along x, with the street's middle at x = 0. Spawner at -40, last car centred at -20,
    // forward x 1, half length 2: the rear is at -22 and the front at -38. 22 < 38 holds, and at
    // equal y and z the distance is 16, so a car is sent if `spawnMinDistance` is below 16.
    return std::abs(rear.x) < std::abs(front.x) && Engine::Distance(rear, front) > spawnMinDistance;
}

void VehicleSpawner::RemoveFarVehicles()
{
    const Vector3 origin = Owner().Position();
    std::erase_if(spawnedVehicles,
                  [this, origin](const Engine::Ref<SceneObject>& vehicle)
                  {
                      SceneObject* car = vehicle.Get();
                      // A car destroyed elsewhere only loses its entry here.
                      if (!car)
                          return true;
                      // The last car stays however far it is, since the next spawn is measured
                      // from it. A car exactly at `removeDistance` stays too.
                      if (vehicle == lastSpawnedVehicle || Engine::Distance(car->Position(), origin) <= removeDistance)
                          return false;
                      Engine::Destroy(*car);
                      return true;
                  });
}
