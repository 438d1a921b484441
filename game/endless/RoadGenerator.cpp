/*
 * Fills the road up to numberOfChunk at the start, then trades at most one chunk a frame. Each new
 * chunk is placed from the last live one, so the list must hold one beforehand.
 */
#include "game/endless/RoadGenerator.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "game/endless/WorldChunk.h"

#include <algorithm>

void RoadGenerator::OnComponentStarted()
{
    while (static_cast<int>(spawnedChunks.size()) < numberOfChunk)
    {
        const std::size_t before = spawnedChunks.size();
        SpawnRoadChunk();
        // SpawnRoadChunk shows failure only by leaving the list unchanged; without this check the
        // loop would never end.
        if (spawnedChunks.size() == before)
            return;
    }
}

void RoadGenerator::OnFrame()
{
    if (!player)
        return;

    if (WorldChunk* behind = ChunkBehindPlayer())
    {
        RemoveSpawnChunk(*behind);
        SpawnRoadChunk();
    }
}

WorldChunk* RoadGenerator::ChunkBehindPlayer() const
{
    // With the player at z = 100 and the default -20, chunks with their pivot below 80 qualify.
    // The search starts at the far end, so of several the last listed goes first and the rest wait
    // for later frames.
    const float line = player->Position().z + chunkDespawnPosition;
    for (auto chunk = spawnedChunks.rbegin(); chunk != spawnedChunks.rend(); ++chunk)
        if (*chunk && (*chunk)->Owner().Position().z < line)
            return chunk->Get();
    return nullptr;
}

WorldChunk* RoadGenerator::LastChunk() const
{
    for (auto chunk = spawnedChunks.rbegin(); chunk != spawnedChunks.rend(); ++chunk)
        if (*chunk)
            return chunk->Get();
    return nullptr;
}

void RoadGenerator::SpawnRoadChunk()
{
    // An empty list, or a road that lost every chunk, has nothing to pick from or to lay after: said, not indexed.
    if (templatesRoadChunk.empty())
    {
        Engine::Console::Error(Owner().Name() + " has no chunk templates to lay", this);
        return;
    }
    const WorldChunk* last = LastChunk();
    if (!last)
    {
        Engine::Console::Error(Owner().Name() + " has no placed chunk to lay the next one after", this);
        return;
    }
    const auto& picked = templatesRoadChunk[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(templatesRoadChunk.size())))];
    if (!picked)
    {
        Engine::Console::Error(Owner().Name() + " has a chunk template without a WorldChunk", this);
        return;
    }

    // A 40-metre chunk at z = 100 followed by a 20-metre one puts the new pivot at 100 + 20 + 10 =
    // 130.
    const Engine::Vector3 position =
        last->Owner().Position() + Engine::Vector3{0, 0, last->chunkLenght / 2 + picked->chunkLenght / 2};
    WorldChunk& chunk = Engine::Instantiate(*picked, position, Engine::QuaternionIdentity, &Owner());
    spawnedChunks.emplace_back(chunk);
    // Listeners run after the chunk is listed and placed.
    OnChunkGenerated(chunk.Owner());
}

void RoadGenerator::RemoveSpawnChunk(WorldChunk& chunkToRemove)
{
    // Off the list first, so the next search cannot pick it again.
    std::erase(spawnedChunks, Engine::Ref<WorldChunk>(chunkToRemove));
    Engine::Destroy(chunkToRemove.Owner());
}
