#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <vector>

/// The scenery templates that one roadside area may be filled from.
class FixedSceneryPreset : public Engine::DataAsset
{
public:
    static void Describe(auto& fields) { fields("sceneryTemplates", &FixedSceneryPreset::sceneryTemplates); }

    std::vector<Engine::Ref<Engine::SceneObject>> sceneryTemplates;
};

/// A rectangle of ground beside the street, filled while authoring with scenery that does not overlap.
class FixedSceneryArea : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("spawnArea", &FixedSceneryArea::spawnArea);
        fields("objectsNumber", &FixedSceneryArea::objectsNumber);
        fields("availableTemplatesPreset", &FixedSceneryArea::availableTemplatesPreset);
        fields("fixedScenerySpawnedObjetcs", &FixedSceneryArea::fixedScenerySpawnedObjetcs);
        fields.Method("SpawnFixedScenery", &FixedSceneryArea::SpawnFixedScenery);
        fields.Method("DestroyFixedScenery", &FixedSceneryArea::DestroyFixedScenery);
    }

    static constexpr int MaxPlacementTries = 50;

    /// In the x-z plane: x min, then z min (held in y), width along x and height along z, in metres.
    Engine::Rect spawnArea;
    int objectsNumber = 0;
    std::shared_ptr<FixedSceneryPreset> availableTemplatesPreset;
    std::vector<Engine::Ref<Engine::SceneObject>> fixedScenerySpawnedObjetcs;

    void SpawnFixedScenery();
    void DestroyFixedScenery();

    /// A uniform point of the rectangle, on the ground.
    Engine::Vector3 GetSpawnPosition(const Engine::Rect& rect) const;
    /// Moves the object there; true when it then overlaps none of the other scenery of the area.
    bool PositionValid(const Engine::Vector3& position, Engine::SceneObject& object) const;
    static Engine::Vector2 GetPointInRect(const Engine::Rect& rect);
    /// The box round every renderer of the object and below it, starting from the object's position.
    static Engine::Bounds GetObjectBounds(const Engine::SceneObject& object);
};
