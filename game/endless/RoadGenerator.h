#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class SceneObject;
}
class WorldChunk;

/// An endless road: chunk templates laid end to end ahead of the player, under this object. Each frame the chunk
/// that has fallen behind the player is removed and a new one is laid at the far end, so the road keeps its
/// number of chunks however far the player goes. The scene starts it with at least one placed chunk.
class RoadGenerator : public Engine::Behaviour
{
public:
    /// Told of each new chunk's object.
    using RoadGeneratorEvent = Engine::Callback<Engine::SceneObject&>;

    static void Describe(auto& fields)
    {
        fields("OnChunkGenerated", &RoadGenerator::OnChunkGenerated);
        fields("player", &RoadGenerator::player);
        fields("templatesRoadChunk", &RoadGenerator::templatesRoadChunk);
        fields("numberOfChunk", &RoadGenerator::numberOfChunk);
        fields("chunkDespawnPosition", &RoadGenerator::chunkDespawnPosition);
        fields("spawnedChunks", &RoadGenerator::spawnedChunks);
    }

    RoadGeneratorEvent OnChunkGenerated;
    Engine::Ref<Engine::SceneObject> player;
    std::vector<Engine::Ref<WorldChunk>> templatesRoadChunk; ///< On the roots of the chunk templates.
    int numberOfChunk = 32;
    /// Metres along z from the player: a chunk whose middle lies further back than this is removed.
    float chunkDespawnPosition = -20;
    std::vector<Engine::Ref<WorldChunk>> spawnedChunks; ///< In road order, the last the furthest.

    /// Lays a chunk of a template picked at random after the last one; none without templates or a last chunk.
    void SpawnRoadChunk();
    void RemoveSpawnChunk(WorldChunk& chunkToRemove);

protected:
    void OnComponentStarted() override;
    void OnFrame() override;

private:
    WorldChunk* LastChunk() const;
    WorldChunk* ChunkBehindPlayer() const;
};
