/*
 * Builds the runway before the street and loops the rider on it until the level starts.
 * CreateChunk adds a chunk and pulls the generator back, Initialize puts the rider, the box and
 * the flock in place, and OnFrame returns the rider to the start when the bike passes the
 * generator's z. The start event ends this loop through levelStarted and moves rider and flock
 * back together; the restart event opens it again. The world creator supplies road width,
 * sidewalks and vehicle templates, and may be unset.
 */
#include "game/level/IntroGenerator.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerController.h"
#include "game/rider/SidewalkClimber.h"
#include "game/street/WorldCreator.h"

#include <limits>

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr float chunkLifetime = 5; ///< Seconds an authored chunk is kept once its material is set.
}

// CreateChunk calls this only when there is a builder, so a chunk it lays without one gets no
// lifetime here.
void IntroChunk::Initialize(const WorldCreator* worldCreator)
{
    // The runway's road is painted as the street's is: the builder's material for its lanes and width.
    if (worldCreator)
    {
        const auto material = worldCreator->CreateRoadMaterial();
        for (const auto& unit : roadUnits)
            if (auto* renderer = unit ? unit->GetComponent<Engine::MeshRenderer>() : nullptr)
                renderer->sharedMaterials = {material};
    }
    Engine::Destroy(Owner(), chunkLifetime);
}

void IntroGenerator::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &IntroGenerator::OnLevelStart});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelRestart, {this, &IntroGenerator::OnLevelRestart});
}

void IntroGenerator::OnComponentDestroyed()
{
    // Mirrors the registrations, so that neither event calls a generator that is gone.
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &IntroGenerator::OnLevelStart});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelRestart, {this, &IntroGenerator::OnLevelRestart});
}

void IntroGenerator::Initialize()
{
    if (vehiclesOnOppositeLanes)
        GatherOppositeTraffic();
    if (!level || !level->playerController)
        return;

    Engine::SceneObject& rider = level->playerController->Owner();
    const float streetWidth = StreetWidth();
    const float x = level->playerXPositionStart;
    // On a road 12 wide, x = 7 lies on the sidewalk, while x = 6, the edge itself, still counts as
    // road.
    const bool onSidewalk = x < -streetWidth / 2 || x > streetWidth / 2;
    const float kerb = onSidewalk ? SidewalkHeight() : 0;

    const Engine::Vector3 position = rider.Position();
    rider.SetPosition({x, position.y + kerb, level->playerZPositionIntro});
    if (introBox)
        introBox->SetPosition({x, rider.Position().y + kerb, introBoxZ});
    if (boids)
        boids->SetPosition(boids->Position() + Owner().Forward() * static_cast<float>(2 * sizeOfChunk));
}

void IntroGenerator::GatherOppositeTraffic()
{
    // Emptied first, so that a second call does not pile up entries.
    oppositeLanes.clear();
    oppositeLanesXPos.clear();
    vehiclePool.clear();
    if (!worldCreator)
        return;

    for (const Lane& lane : worldCreator->lanes)
        if (lane.direction.z < 0)
            oppositeLanes.push_back(lane);
    // The lanes toward the rider are the leftmost ones: their centres from the street's left edge.
    const float lane = worldCreator->sizeOfLanes;
    const float width = StreetWidth();
    // With lanes 3 wide on a road of 12, the first centre is 0 + 1.5 - 6 = -4.5 and the second 3 +
    // 1.5 - 6 = -1.5.
    for (std::size_t index = 0; index < oppositeLanes.size(); ++index)
        oppositeLanesXPos.push_back(lane * static_cast<float>(index) + lane / 2 - width / 2);
    for (const auto* list : {&worldCreator->templatesMoto, &worldCreator->templatesCar, &worldCreator->templatesBus})
        vehiclePool.insert(vehiclePool.end(), list->begin(), list->end());
}

float IntroGenerator::StreetWidth() const
{
    // Without a builder nothing says where the road ends: every start counts as on the road.
    return worldCreator ? worldCreator->RoadWidth() : std::numeric_limits<float>::infinity();
}

float IntroGenerator::SidewalkHeight() const
{
    const auto* climber = level && level->playerController
                              ? level->playerController->Owner().GetComponentInChildren<SidewalkClimber>(true)
                              : nullptr;
    return climber ? climber->SidewalkHeight() : 0;
}

// Both callers check level and playerController first. The height is kept, so a rider raised onto
// a sidewalk stays at that height.
void IntroGenerator::PlaceRiderAtStart()
{
    Engine::SceneObject& rider = level->playerController->Owner();
    rider.SetPosition({level->playerXPositionStart, rider.Position().y, level->playerZPositionIntro});
}

void IntroGenerator::OnFrame()
{
    if (levelStarted || !level || !level->bikeController || !level->playerController)
        return;
    if (level->bikeController->Owner().Position().z > Owner().Position().z)
        PlaceRiderAtStart();
}

void IntroGenerator::OnLevelStart()
{
    levelStarted = true;
    if (!level || !level->playerController)
        return;

    // Read before the rider is moved, since the flock goes back by the same distance: from -12 to
    // a start at -40 both move 28, which keeps the gap along z.
    const float reached = level->playerController->Owner().Position().z;
    PlaceRiderAtStart();
    if (boids)
        boids->SetPosition(boids->Position() - Engine::Vector3Forward * (reached - level->playerZPositionIntro));
}

void IntroGenerator::OnLevelRestart()
{
    levelStarted = false;
}

void IntroGenerator::CreateChunk()
{
    // Without the builder only the chunk and the runway's length are kept.
    if (!templateIntroChunk)
        return;

    // Each chunk lies one chunk length beyond the last in the generator's space, and moving the
    // generator back by the total below keeps the far end at world z 0. With a size of 40, two
    // chunks end up at -80 and -40.
    const float z = lastChunkSpawned ? lastChunkSpawned->LocalPosition().z + static_cast<float>(sizeOfChunk) : 0;
    Engine::SceneObject& chunk = Engine::Instantiate(templateIntroChunk->Owner(), &Owner());
    chunk.SetLocalPosition({0, 0, z});
    chunk.SetLocalRotation(Engine::QuaternionIdentity);
    if (worldCreator)
    {
        auto* fitted = chunk.GetComponent<IntroChunk>();
        const float width = StreetWidth();
        if (fitted && fitted->road)
            fitted->road->SetLocalScale({width, 1, 1});
        // The scales are the widths themselves, which fits pieces one unit wide. On a road 12 wide
        // the sidewalks are placed at -6 and 6.
        if (fitted && fitted->leftSidewalk)
        {
            fitted->leftSidewalk->SetLocalScale({worldCreator->leftSidewalkSize, 1, 1});
            fitted->leftSidewalk->SetLocalPosition({-width / 2, 0, 0});
        }
        if (fitted && fitted->rightSidewalk)
        {
            fitted->rightSidewalk->SetLocalScale({worldCreator->rightSidewalkSize, 1, 1});
            fitted->rightSidewalk->SetLocalPosition({width / 2, 0, 0});
        }
        if (fitted)
            fitted->Initialize(worldCreator.Get());
        LayBuildingRow(chunk);
    }
    lastChunkSpawned = &chunk;

    spawnedDistance += sizeOfChunk;
    Engine::SceneObject* flock = boids.Get();
    // Parented for the move only, so that the flock is carried along with the generator.
    if (flock)
        flock->SetParent(&Owner(), true);
    Owner().SetPosition({0, 0, -static_cast<float>(spawnedDistance)});
    if (level && level->playerController)
    {
        Engine::SceneObject& rider = level->playerController->Owner();
        rider.SetPosition(rider.Position() - Engine::Vector3Forward * static_cast<float>(spawnedDistance));
    }
    if (flock)
        flock->SetParent(nullptr, true);
}

void IntroGenerator::LayBuildingRow(Engine::SceneObject& chunk)
{
    std::vector<Building> buildings;
    WorldCreator::CalculateBuildingSize(buildings, introBuildingTemplates);
    if (buildings.empty())
        return;

    const Building& smallest = WorldCreator::RetrieveSmallestBuilding(buildings);
    if (smallest.bounds.extents.z <= 0)
        return; // a row of flat buildings would never end
    // The outer edge of the left sidewalk: a sidewalk of 2 and a road of 12 give -(2 + 6) = -8.
    const float x = -(worldCreator->leftSidewalkSize + StreetWidth() / 2);
    const float chunkZ = chunk.Position().z;
    const float length = static_cast<float>(sizeOfChunk);

    Engine::SceneObject& row = Engine::SceneObject::Create("", &chunk);
    row.SetPosition({x, worldCreator->sidewalksHeight, chunkZ});
    float remaining = length;
    while (remaining > 2 * smallest.bounds.extents.z)
    {
        const Building& building = buildings[Engine::Random::Range(0, static_cast<int>(buildings.size()))];
        // A building too long for the rest is passed over and another drawn; the loop condition
        // means that the smallest would still fit.
        if (remaining <= 2 * building.bounds.extents.z || !building.buildingTemplate)
            continue;
        Engine::SceneObject& placed = Engine::Instantiate(*building.buildingTemplate, &row);
        placed.SetPosition({x, worldCreator->sidewalksHeight, chunkZ + length - remaining});
        placed.SetLocalRotation(Engine::QuaternionIdentity);
        remaining -= 2 * building.bounds.extents.z;
    }
    // The row is stretched to fill the chunk.
    Engine::Vector3 scale = row.LocalScale();
    // The row's origin is at the chunk's near end, so the stretch closes the gap at the far end.
    // Buildings 12 long in a chunk of 40 leave 4 over, and 40 / 36 lengthens the row by about
    // 1.11.
    scale.z *= length / (length - remaining);
    row.SetLocalScale(scale);
}
