#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/street/FixedSceneryArea.h"

#include <memory>
#include <vector>

class WorldCreator;

/// Lines both sides of the street, behind the buildings, with areas of roadside scenery while authoring: a few
/// areas along each sidewalk stretch, filled from a budget of objects shared by all of them.
class FixedScenerySpawner : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("worldCreator", &FixedScenerySpawner::worldCreator);
        fields("fixedSceneryArea", &FixedScenerySpawner::fixedSceneryArea);
        fields("offset", &FixedScenerySpawner::offset);
        fields("presets", &FixedScenerySpawner::presets);
        fields("buildingDensity", &FixedScenerySpawner::buildingDensity);
        fields("maxBuildingNumber", &FixedScenerySpawner::maxBuildingNumber);
        fields("areas", &FixedScenerySpawner::areas);
        fields("bottomRightCorner", &FixedScenerySpawner::bottomRightCorner);
        fields("bottomLeftCorner", &FixedScenerySpawner::bottomLeftCorner);
        fields.Method("SpawnAreas", &FixedScenerySpawner::SpawnAreas);
        fields.Method("DestroySpawnAreas", &FixedScenerySpawner::DestroySpawnAreas);
    }

    static constexpr float MinAreaDepth = 30; ///< Metres away from the street.
    static constexpr float MaxAreaDepth = 70;

    Engine::Ref<WorldCreator> worldCreator;
    Engine::Ref<Engine::SceneObject> fixedSceneryArea; ///< A template carrying a `FixedSceneryArea`.
    Engine::Vector2 offset{0, 0};                      ///< Metres out from the sidewalk (x) and between areas (y).
    std::vector<std::shared_ptr<FixedSceneryPreset>> presets;
    float buildingDensity = 0;
    int maxBuildingNumber = 0;
    std::vector<Engine::Ref<FixedSceneryArea>> areas;
    Engine::Vector3 bottomRightCorner{0, 0, 0};
    Engine::Vector3 bottomLeftCorner{0, 0, 0};

    void SpawnAreas();
    void DestroySpawnAreas();
    /// Copies the builder's road corners, as drawing the editor's marks does.
    void RefreshCorners();

private:
    void MakeAreas(const std::vector<Engine::Vector2>& segments, bool left);
};
