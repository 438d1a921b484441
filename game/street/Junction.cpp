/*
 * Passes one set of traffic settings to the two vehicle spawners of a junction, shifts its walls
 * and switches the spawners on or off.
 */
#include "game/street/Junction.h"

void Junction::Initialize(const std::vector<Engine::Ref<Engine::SceneObject>>& pool, float spaceBetweenVehicles,
                          float minMaxSpeedOfVehicles_x, float minMaxSpeedOfVehicles_y)
{
    selectedPool = pool;
    distanceBetweenVehicles = spaceBetweenVehicles;
    vehicleMinMaxSpeed = {minMaxSpeedOfVehicles_x, minMaxSpeedOfVehicles_y};

    SetUpSpawner(bottomSpawner.Get());
    SetUpSpawner(topSpawner.Get());
}

void Junction::SetUpSpawner(VehicleSpawner* spawner) const
{
    // A disabled spawner gets no settings, so EnableVehicleSpawner has to run before Initialize
    // for a spawner that it turns on.
    if (!spawner || !spawner->Enabled())
        return;
    spawner->spawnMinDistance = distanceBetweenVehicles;
    spawner->vehicleMinMaxSpeed = vehicleMinMaxSpeed;
    spawner->vehiclesPool = selectedPool;
}

void Junction::PlaceWalls(float xPos)
{
    // The shift is relative, so a second call adds to the first.
    for (const auto& wall : {topWall, bottomWall})
        if (wall)
            wall->Translate({xPos, 0, 0}, true);
}

void Junction::EnableVehicleSpawner(bool top, bool bottom)
{
    if (bottomSpawner)
        bottomSpawner->SetEnabled(bottom);
    if (topSpawner)
        topSpawner->SetEnabled(top);
}
