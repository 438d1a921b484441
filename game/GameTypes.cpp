#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/street/Building.h"
#include "game/street/FixedSceneryArea.h"
#include "game/street/FixedScenerySpawner.h"
#include "game/street/Junction.h"
#include "game/street/PushableObstacle.h"
#include "game/street/RandomGraffitis.h"
#include "game/street/RoadsTextures.h"
#include "game/street/WorldCreator.h"
#include "game/traffic/VehicleSpawner.h"

namespace
{
// The order in which the game's components run within each hook; the touch layer and the sticks run before
// all of them.
[[maybe_unused]] constexpr int InputRunOrder = -100;
[[maybe_unused]] constexpr int RiderRunOrder = -90;
[[maybe_unused]] constexpr int LevelRunOrder = -80;
[[maybe_unused]] constexpr int ScoringRunOrder = -70;
[[maybe_unused]] constexpr int CameraRunOrder = -60;
[[maybe_unused]] constexpr int MusicRunOrder = -50;
[[maybe_unused]] constexpr int TrafficRunOrder = -40;
[[maybe_unused]] constexpr int CullingRunOrder = -30;
} // namespace

void RegisterGameTypes()
{
    using Engine::TypeRegistry;

    // The street and its builder
    TypeRegistry::AddComponent<WorldCreator>("WorldCreator");
    TypeRegistry::AddComponent<Junction>("Junction");
    TypeRegistry::AddData<RoadsTextures>("RoadsTextures");
    TypeRegistry::AddData<BuildingPreset>("BuildingPreset");
    TypeRegistry::AddComponent<PushableObstacle>("PushableObstacle");
    TypeRegistry::AddComponent<RandomGraffitis>("RandomGraffitis");
    TypeRegistry::AddData<FixedSceneryPreset>("FixedSceneryPreset");
    TypeRegistry::AddComponent<FixedSceneryArea>("FixedSceneryArea");
    TypeRegistry::AddComponent<FixedScenerySpawner>("FixedScenerySpawner");

    // Traffic
    TypeRegistry::AddComponent<VehicleSpawner>("VehicleSpawner", TrafficRunOrder);
}
