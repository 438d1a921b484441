#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <vector>

/// Sends cars down a junction's side road: the first at `StartLevel`, then the next as soon as the last one
/// has left enough room. The level builder fills its pool, spacing and speeds through the side road's
/// `Junction` and switches it on or off; a disabled spawner is inert. Cars that have driven far out of sight
/// are taken away again, all but the last one sent.
class VehicleSpawner : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("vehicleMinMaxSpeed", &VehicleSpawner::vehicleMinMaxSpeed);
        fields("spawnMinDistance", &VehicleSpawner::spawnMinDistance);
        fields("vehiclesPool", &VehicleSpawner::vehiclesPool);
        fields("nextVehicleToSpawn", &VehicleSpawner::nextVehicleToSpawn);
        fields("nextVehicleToSpawnBounds", &VehicleSpawner::nextVehicleToSpawnBounds);
        fields("lastSpawnedVehicle", &VehicleSpawner::lastSpawnedVehicle);
        fields("lastSpawnedVehicleBounds", &VehicleSpawner::lastSpawnedVehicleBounds);
        fields("removeDistance", &VehicleSpawner::removeDistance);
    }

    Engine::Vector2 vehicleMinMaxSpeed{0, 0};                   ///< Metres per second, lowest and highest.
    float spawnMinDistance = 0;                                 ///< Metres of room the last car must leave.
    std::vector<Engine::Ref<Engine::SceneObject>> vehiclesPool; ///< Car templates.
    Engine::Ref<Engine::SceneObject> nextVehicleToSpawn;
    Engine::Bounds nextVehicleToSpawnBounds;
    Engine::Ref<Engine::SceneObject> lastSpawnedVehicle;
    Engine::Bounds lastSpawnedVehicleBounds;
    /// Metres from the spawner past which a car it sent is out of sight for good (beyond the far end of the
    /// side road across the street) and is removed.
    float removeDistance = 250;

    /// Makes a car at the spawner, at the top of the spawner's scene, and draws the one after it; none when
    /// there is nothing to draw from.
    Engine::SceneObject* SpawnVehicle();
    void PickNextVehicle();
    /// Whether the last car has left room for the next one: its rear is nearer the street's middle than the
    /// next car's front would be, and farther from it than `spawnMinDistance`.
    bool CanVehicleSpawn(const Engine::SceneObject& lastSpawn, const Engine::SceneObject& nextSpawn) const;
    /// The box round the renderers under the vehicle (its root's own not counted); empty when there are none.
    static Engine::Bounds CalculateBoundsOfVehicle(const Engine::SceneObject& vehicle);

    /// The cars sent that are still in the level, oldest first.
    const std::vector<Engine::Ref<Engine::SceneObject>>& SpawnedVehicles() const { return spawnedVehicles; }

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Event_LevelStart();
    void RemoveFarVehicles();

    std::vector<Engine::Ref<Engine::SceneObject>> spawnedVehicles;
};
