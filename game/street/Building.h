#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <vector>

/// A building template and the box round what it draws, measured from its origin: the level builder lays
/// rows of buildings by these boxes.
class Building
{
public:
    static void Describe(auto& fields)
    {
        fields("buildingTemplate", &Building::buildingTemplate);
        fields("bounds", &Building::bounds);
    }

    Building() = default;
    Building(Engine::Ref<Engine::SceneObject> buildingTemplate, Engine::Bounds bounds)
        : buildingTemplate(buildingTemplate)
        , bounds(bounds)
    {
    }

    Engine::Ref<Engine::SceneObject> buildingTemplate;
    Engine::Bounds bounds;
};

/// A building that a designer meant to stand at a given place along the street.
class BuildingSpecification
{
public:
    static void Describe(auto& fields)
    {
        fields("buildingTemplate", &BuildingSpecification::buildingTemplate);
        fields("zPosition", &BuildingSpecification::zPosition);
        fields("leftSide", &BuildingSpecification::leftSide);
    }

    Engine::Ref<Engine::SceneObject> buildingTemplate;
    float zPosition = 0; ///< Metres along the street.
    bool leftSide = false;
};

/// A named set of building templates for designers to pick from.
class BuildingPreset : public Engine::DataAsset
{
public:
    static void Describe(auto& fields) { fields("buildingsTemplate", &BuildingPreset::buildingsTemplate); }

    std::vector<Engine::Ref<Engine::SceneObject>> buildingsTemplate;
};
