#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/street/Lane.h"

#include <vector>

namespace Engine
{
class SceneObject;
} // namespace Engine
class Level;
class WorldCreator;

/// One piece of the intro runway: a road and two sidewalks with the road's unit meshes.
class IntroChunk : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("road", &IntroChunk::road);
        fields("leftSidewalk", &IntroChunk::leftSidewalk);
        fields("rightSidewalk", &IntroChunk::rightSidewalk);
        fields("roadUnits", &IntroChunk::roadUnits);
    }

    Engine::Ref<Engine::SceneObject> road;
    Engine::Ref<Engine::SceneObject> leftSidewalk;
    Engine::Ref<Engine::SceneObject> rightSidewalk;
    std::vector<Engine::Ref<Engine::SceneObject>> roadUnits;

    /// Gives the road units the builder's road material, then asks for the chunk's destruction 5 seconds on.
    void Initialize(const WorldCreator* worldCreator);
};

/// The runway before the street: it places the rider at the intro start, keeps putting it back there while the
/// start panel shows (the attract ride), lets it go at `StartLevel`, and shifts the flock of other riders so
/// that it keeps its distance. The runway itself is built while authoring and saved with the level scene.
class IntroGenerator : public Engine::Behaviour
{
public:
    static constexpr float introBoxZ = -29; ///< z of the intro box, metres.

    static void Describe(auto& fields)
    {
        fields("level", &IntroGenerator::level);
        fields("worldCreator", &IntroGenerator::worldCreator);
        fields("templateIntroChunk", &IntroGenerator::templateIntroChunk);
        fields("sizeOfChunk", &IntroGenerator::sizeOfChunk);
        fields("vehiclesOnOppositeLanes", &IntroGenerator::vehiclesOnOppositeLanes);
        fields("chancesOfVehicle", &IntroGenerator::chancesOfVehicle);
        fields("introBuildingTemplates", &IntroGenerator::introBuildingTemplates);
        fields("boids", &IntroGenerator::boids);
        fields("introBox", &IntroGenerator::introBox);
        fields("lastChunkSpawned", &IntroGenerator::lastChunkSpawned);
        fields("spawnedDistance", &IntroGenerator::spawnedDistance);
        fields.Method("CreateChunk", &IntroGenerator::CreateChunk);
    }

    Engine::Ref<Level> level;
    /// The level builder: lanes, sizes, templates, the road material.
    Engine::Ref<WorldCreator> worldCreator;
    Engine::Ref<IntroChunk> templateIntroChunk; ///< The chunk template.
    int sizeOfChunk = 20;                       ///< Metres of one chunk.
    bool vehiclesOnOppositeLanes = true;
    float chancesOfVehicle = 0.2f;
    std::vector<Engine::Ref<Engine::SceneObject>> introBuildingTemplates; ///< For the chunks' left row.
    Engine::Ref<Engine::SceneObject> boids;    ///< The root of the other riders' flock; may be unset.
    Engine::Ref<Engine::SceneObject> introBox; ///< Placed at the intro start.
    Engine::Ref<Engine::SceneObject> lastChunkSpawned;
    bool levelStarted = false;
    int spawnedDistance = 0; ///< Metres of runway authored.
    /// The lanes running toward the rider, their centres and the vehicles they may carry; derived at set-up
    /// from the builder.
    std::vector<Lane> oppositeLanes;
    std::vector<float> oppositeLanesXPos;
    std::vector<Engine::Ref<Engine::SceneObject>> vehiclePool;

    /// Places the rider and the intro box at the start, and the flock ahead of it.
    void Initialize();
    void OnLevelStart();
    void OnLevelRestart();
    std::vector<Lane> RetrieveOppositeLanes() const { return oppositeLanes; }
    std::vector<float> RetrieveOppositeLanesXPos() const { return oppositeLanesXPos; }
    std::vector<Engine::Ref<Engine::SceneObject>> RetrieveVehiclePool() const { return vehiclePool; }
    /// Authoring: adds one chunk at the runway's end and moves the runway back so that it ends at z = 0.
    void CreateChunk();

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void PlaceRiderAtStart();
    void GatherOppositeTraffic();
    void LayBuildingRow(Engine::SceneObject& chunk);
    float StreetWidth() const;
    float SidewalkHeight() const;
};
