#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class SceneObject;
}
class LanesGenerator;
class RoadGenerator;

/// The endless road's traffic: moving cars laid on random lanes ahead of the player at a steady rate and removed
/// once they are far enough behind it, and one passer-by on each new chunk of the road. Cars on the left lanes
/// come toward the player; each side's cars queue up behind the last one laid on that side.
class ObstaclesGenerator : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("spawnFrequency", &ObstaclesGenerator::spawnFrequency);
        fields("templateMovingCar", &ObstaclesGenerator::templateMovingCar);
        fields("templatePasserBy", &ObstaclesGenerator::templatePasserBy);
        fields("lanesGenerator", &ObstaclesGenerator::lanesGenerator);
        fields("roadGenerator", &ObstaclesGenerator::roadGenerator);
        fields("initialNumberOfCarSpawned", &ObstaclesGenerator::initialNumberOfCarSpawned);
        fields("spawnDistance", &ObstaclesGenerator::spawnDistance);
        fields("despawnDistance", &ObstaclesGenerator::despawnDistance);
        fields("player", &ObstaclesGenerator::player);
        fields("timePassed", &ObstaclesGenerator::timePassed);
        fields("laneSpace", &ObstaclesGenerator::laneSpace);
        fields("numberOfLanes", &ObstaclesGenerator::numberOfLanes);
        fields("obstacles", &ObstaclesGenerator::obstacles);
        fields("leftlinesCars", &ObstaclesGenerator::leftlinesCars);
        fields("rightlinesCars", &ObstaclesGenerator::rightlinesCars);
    }

    using ObjectList = std::vector<Engine::Ref<Engine::SceneObject>>;

    /// Metres along z between one side's cars: the left ones come toward the player and need more room.
    static constexpr float leftCarSpacing = 30;
    static constexpr float rightCarSpacing = 15;

    float spawnFrequency = 0.3f; ///< Cars per second of scaled time.
    Engine::Ref<Engine::SceneObject> templateMovingCar;
    Engine::Ref<Engine::SceneObject> templatePasserBy;
    Engine::Ref<LanesGenerator> lanesGenerator;
    Engine::Ref<RoadGenerator> roadGenerator;
    int initialNumberOfCarSpawned = 50;
    float spawnDistance = 50;   ///< Metres ahead of the player that a car is laid, when its side has none.
    float despawnDistance = 40; ///< Metres behind the player that a car is removed.
    Engine::Ref<Engine::SceneObject> player;
    float timePassed = 0; ///< Towards the next car: it comes at 1.
    float laneSpace = 3.5f;
    int numberOfLanes = 4;
    ObjectList obstacles; ///< Every car laid and not yet removed.
    ObjectList leftlinesCars;
    ObjectList rightlinesCars;

    void SpawnCar();
    void DespawnCars();
    void SpawnPasserBy(Engine::SceneObject& roadChunk);
    void SpawnSidewalkObstacles();

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;
    void OnFrame() override;

private:
    void DespawnBehind(ObjectList& side);
    /// Says once that a list to pick from is empty, so that a missing setting is heard without a flood.
    void ReportEmpty(bool& reported, const char* what);

    bool reportedNoLanes = false;
    bool reportedNoSidewalks = false;
};
