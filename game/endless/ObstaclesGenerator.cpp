/*
 * Lays cars ahead of the player and puts a passer-by on new road chunks. The start-up batch and
 * the frame timer both go through SpawnCar, which enters each car in its side's list and in the
 * list of all cars; despawning takes it out of both. Passers-by come from the road generator's
 * callback instead and are not tracked here.
 */
#include "game/endless/ObstaclesGenerator.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "game/endless/LanesGenerator.h"
#include "game/endless/RoadGenerator.h"

#include <algorithm>

using Engine::Vector3;

namespace
{
const Engine::Quaternion FacingBack = Engine::Euler({0, 180, 0});

float PlayerZ(const Engine::Ref<Engine::SceneObject>& player)
{
    // Without a player, distances are measured from z = 0.
    return player ? player->Position().z : 0;
}
} // namespace

void ObstaclesGenerator::OnComponentStarted()
{
    for (int car = 0; car < initialNumberOfCarSpawned; ++car)
        SpawnCar();
    // Only chunks laid after this subscription get a passer-by.
    if (roadGenerator)
        roadGenerator->OnChunkGenerated.Add(this, &ObstaclesGenerator::SpawnPasserBy);
}

void ObstaclesGenerator::OnComponentDestroyed()
{
    if (roadGenerator)
        roadGenerator->OnChunkGenerated.Remove(this, &ObstaclesGenerator::SpawnPasserBy);
}

void ObstaclesGenerator::OnFrame()
{
    DespawnCars();
    // Counts in cars, not seconds: at 0.3 a second it reaches 1 after about 3.3 seconds.
    timePassed += Engine::Time::DeltaTime() * spawnFrequency;
    if (timePassed >= 1)
    {
        // Any excess over 1 is dropped, so one long frame still lays a single car.
        timePassed = 0;
        SpawnCar();
    }
}

void ObstaclesGenerator::ReportEmpty(bool& reported, const char* what)
{
    // The caller passes its own flag, so missing road lanes and missing sidewalk lanes are each
    // reported once.
    if (reported)
        return;
    reported = true;
    Engine::Console::Error(Owner().Name() + " has no " + what, this);
}

void ObstaclesGenerator::SpawnCar()
{
    if (!lanesGenerator || lanesGenerator->roadLanesPositions.empty())
    {
        ReportEmpty(reportedNoLanes, "road lanes to lay cars on");
        return;
    }
    if (!templateMovingCar)
        return;

    const std::vector<float>& lanes = lanesGenerator->roadLanesPositions;
    const float x = lanes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(lanes.size())))];
    // A lane at exactly x = 0 counts as a right one.
    const bool oncoming = x < 0;
    Engine::SceneObject& car = Engine::Instantiate(*templateMovingCar, {x, 0, PlayerZ(player) + spawnDistance},
                                                   oncoming ? FacingBack : Engine::QuaternionIdentity, &Owner());

    ObjectList& side = oncoming ? leftlinesCars : rightlinesCars;
    const float spacing = oncoming ? leftCarSpacing : rightCarSpacing;
    // Finds the side's last car that still exists, skipping references whose object is gone. If it
    // stands at z = 200, a new left car goes to 230 and a right one to 215, wherever the player
    // is. Spacing is kept per side, not per lane.
    const auto last = std::find_if(side.rbegin(), side.rend(), [](const auto& other) { return bool(other); });
    if (last != side.rend())
        car.SetPosition({x, 0, (*last)->Position().z + spacing});
    side.emplace_back(car);
    obstacles.emplace_back(car);
}

void ObstaclesGenerator::DespawnCars()
{
    DespawnBehind(leftlinesCars);
    DespawnBehind(rightlinesCars);
}

void ObstaclesGenerator::DespawnBehind(ObjectList& side)
{
    const float playerZ = PlayerZ(player);
    // With the player at z = 100 and a despawnDistance of 40, a car at 60 stays and one at 59
    // goes.
    std::erase_if(side,
                  [this, playerZ](const Engine::Ref<Engine::SceneObject>& car)
                  {
                      // A car that something else removed only leaves the lists.
                      if (car && playerZ <= car->Position().z + despawnDistance)
                          return false;
                      std::erase(obstacles, car);
                      if (car)
                          Engine::Destroy(*car);
                      return true;
                  });
}

void ObstaclesGenerator::SpawnPasserBy(Engine::SceneObject& roadChunk)
{
    if (!lanesGenerator || lanesGenerator->sideWalksLanesPositions.empty())
    {
        ReportEmpty(reportedNoSidewalks, "sidewalk lanes to lay passers-by on");
        return;
    }
    if (!templatePasserBy)
        return;

    const std::vector<float>& walks = lanesGenerator->sideWalksLanesPositions;
    const float x = walks[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(walks.size())))];
    const bool facingBack = Engine::Random::Value() < 0.5f;
    const Vector3 chunk = roadChunk.Position();
    // Stands at the chunk's own y and z, while x is taken straight from the lane list and ignores
    // the chunk's x.
    Engine::Instantiate(*templatePasserBy, {x, chunk.y, chunk.z}, facingBack ? FacingBack : Engine::QuaternionIdentity,
                        &roadChunk);
}

void ObstaclesGenerator::SpawnSidewalkObstacles() {}
