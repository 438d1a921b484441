#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <vector>

/// Sends cars down a junction's side road. The level builder fills its pool, spacing and speeds through the
/// side road's `Junction` and switches it on or off; a disabled spawner is inert.
class VehicleSpawner : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("vehicleMinMaxSpeed", &VehicleSpawner::vehicleMinMaxSpeed);
        fields("spawnMinDistance", &VehicleSpawner::spawnMinDistance);
        fields("vehiclesPool", &VehicleSpawner::vehiclesPool);
        fields("nextVehicleToSpawn", &VehicleSpawner::nextVehicleToSpawn);
        fields("lastSpawnedVehicle", &VehicleSpawner::lastSpawnedVehicle);
    }

    Engine::Vector2 vehicleMinMaxSpeed{0, 0};                   ///< Metres per second, lowest and highest.
    float spawnMinDistance = 0;                                 ///< Metres of room the last car must leave.
    std::vector<Engine::Ref<Engine::SceneObject>> vehiclesPool; ///< Car templates.
    Engine::Ref<Engine::SceneObject> nextVehicleToSpawn;
    Engine::Bounds nextVehicleToSpawnBounds;
    Engine::Ref<Engine::SceneObject> lastSpawnedVehicle;
    Engine::Bounds lastSpawnedVehicleBounds;
};
