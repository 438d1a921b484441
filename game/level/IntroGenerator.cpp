#include "game/level/IntroGenerator.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerController.h"
#include "game/rider/SidewalkClimber.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr float chunkLifetime = 5; ///< Seconds an authored chunk is kept once its material is set.
}

void IntroChunk::Initialize(Engine::Behaviour* worldCreator)
{
    // With the level builder: a copy of its default road material, "_planeScale" the street's width, "_Lines"
    // and "_Normal_Lines" from its lane layout, given to the renderer of every road unit.
    (void)worldCreator;
    Engine::Destroy(Owner(), chunkLifetime);
}

void IntroGenerator::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, {this, &IntroGenerator::OnLevelStart});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelRestart, {this, &IntroGenerator::OnLevelRestart});
}

void IntroGenerator::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, {this, &IntroGenerator::OnLevelStart});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelRestart, {this, &IntroGenerator::OnLevelRestart});
}

void IntroGenerator::Initialize()
{
    // With the level builder and vehiclesOnOppositeLanes: the lanes running toward the rider (direction z < 0),
    // the centres of the leftmost lanes and the motorbike, car and bus templates are gathered here.
    if (!level || !level->playerController)
        return;

    Engine::SceneObject& rider = level->playerController->Owner();
    const float streetWidth = StreetWidth();
    const float x = level->playerXPositionStart;
    const bool onSidewalk = x < -streetWidth / 2 || x > streetWidth / 2;
    const float kerb = onSidewalk ? SidewalkHeight() : 0;

    const Engine::Vector3 position = rider.Position();
    rider.SetPosition({x, position.y + kerb, level->playerZPositionIntro});
    if (introBox)
        introBox->SetPosition({x, rider.Position().y + kerb, introBoxZ});
    if (boids)
        boids->SetPosition(boids->Position() + Owner().Forward() * static_cast<float>(2 * sizeOfChunk));
}

float IntroGenerator::StreetWidth() const
{
    // The builder's lane count times its lane size, once the builder exists; until then the setting.
    return streetWidth;
}

float IntroGenerator::SidewalkHeight() const
{
    const auto* climber = level && level->playerController
                              ? level->playerController->Owner().GetComponentInChildren<SidewalkClimber>(true)
                              : nullptr;
    return climber ? climber->SidewalkHeight() : 0;
}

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
    // Authoring with the level builder: the chunk is fitted to its street width and sidewalks, its left row of
    // buildings measured and laid, and the runway moved back so that it ends at z = 0. Without the builder only
    // the chunk and the runway's length are kept.
    if (!templateIntroChunk)
        return;

    const float z = lastChunkSpawned ? lastChunkSpawned->LocalPosition().z + static_cast<float>(sizeOfChunk) : 0;
    Engine::SceneObject& chunk = Engine::Instantiate(templateIntroChunk->Owner(), &Owner());
    chunk.SetLocalPosition({0, 0, z});
    chunk.SetLocalRotation(Engine::QuaternionIdentity);
    lastChunkSpawned = &chunk;

    spawnedDistance += sizeOfChunk;
    Engine::SceneObject* flock = boids.Get();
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
