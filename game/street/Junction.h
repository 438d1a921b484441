#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/traffic/VehicleSpawner.h"

#include <vector>

/// The side road of a junction, as its template carries it: the two walls that close it at its top and
/// bottom sides, and its two vehicle spawners. The level builder moves the walls back behind the buildings and
/// sets the spawners up.
class Junction : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("distanceBetweenVehicles", &Junction::distanceBetweenVehicles);
        fields("selectedPool", &Junction::selectedPool);
        fields("vehicleMinMaxSpeed", &Junction::vehicleMinMaxSpeed);
        fields("topWall", &Junction::topWall);
        fields("bottomWall", &Junction::bottomWall);
        fields("bottomSpawner", &Junction::bottomSpawner);
        fields("topSpawner", &Junction::topSpawner);
    }

    float distanceBetweenVehicles = 0; ///< Metres.
    std::vector<Engine::Ref<Engine::SceneObject>> selectedPool;
    Engine::Vector2 vehicleMinMaxSpeed{0, 0}; ///< Metres per second.
    Engine::Ref<Engine::SceneObject> topWall;
    Engine::Ref<Engine::SceneObject> bottomWall;
    Engine::Ref<VehicleSpawner> bottomSpawner;
    Engine::Ref<VehicleSpawner> topSpawner;

    /// Keeps the pool, spacing and speeds, and hands them to each spawner that is enabled.
    void Initialize(const std::vector<Engine::Ref<Engine::SceneObject>>& pool, float spaceBetweenVehicles,
                    float minMaxSpeedOfVehicles_x, float minMaxSpeedOfVehicles_y);
    /// Moves both walls by `xPos` metres along the world's x axis.
    void PlaceWalls(float xPos);
    void EnableVehicleSpawner(bool top, bool bottom);

private:
    void SetUpSpawner(VehicleSpawner* spawner) const;
};
