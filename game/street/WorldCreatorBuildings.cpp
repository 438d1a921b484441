// The second half of the level builder: rows of buildings, electric poles and the placed obstacles.

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/core/debug/DebugDraw.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/street/WorldCreator.h"
#include "game/traffic/CarBehavior.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
constexpr float PoleSpanModelLength = 20; ///< Metres that a pole's span to the next one is modelled as.
constexpr float CrossSize = 1;

void DesignError(std::string_view setting, std::string_view reason)
{
    Engine::Console::Error(fmt::format("WorldCreator: {} {}", setting, reason));
}

void CollectDescendants(const SceneObject& object, std::vector<const SceneObject*>& found)
{
    for (const SceneObject* child : object.Children())
    {
        found.push_back(child);
        CollectDescendants(*child, found);
    }
}
} // namespace

// Commands

void WorldCreator::Create_Buildings()
{
    ClearBuildings();
    CreateBuildings();
}

void WorldCreator::Clear_Buildings()
{
    ClearBuildings();
}

void WorldCreator::Create_Obstacles()
{
    Clear_Obstacles();
    spawnedObstacles.clear();
    CreateObstacles();
    CreateNavMesh();
}

void WorldCreator::Clear_Obstacles()
{
    ClearObstacles();
    spawnedObstacles.clear();
}

void WorldCreator::ClearBuildings()
{
    DestroyFolder("Buildings", buildingsFolder);
}

void WorldCreator::ClearObstacles()
{
    DestroyFolder("Obstacles", obstaclesFolder);
}

// Measuring

void WorldCreator::CalculateBuildingSize(std::vector<Building>& buildings, const TemplateList& templates)
{
    for (const auto& buildingTemplate : templates)
    {
        // The box starts as the origin, so it always holds it.
        Engine::Bounds box;
        if (buildingTemplate)
        {
            std::vector<const SceneObject*> descendants;
            CollectDescendants(*buildingTemplate, descendants);
            for (const SceneObject* descendant : descendants)
                if (const auto* renderer = descendant->GetComponent<Engine::Renderer>())
                    box.Encapsulate(renderer->WorldBounds());
        }
        buildings.emplace_back(buildingTemplate, box);
    }
}

const Building& WorldCreator::RetrieveSmallestBuilding(const std::vector<Building>& buildings)
{
    return *std::min_element(buildings.begin(), buildings.end(), [](const Building& a, const Building& b)
                             { return a.bounds.extents.z < b.bounds.extents.z; });
}

const Building& WorldCreator::RetrieveSmallestBuildingX(const std::vector<Building>& buildings)
{
    return *std::min_element(buildings.begin(), buildings.end(), [](const Building& a, const Building& b)
                             { return a.bounds.extents.x < b.bounds.extents.x; });
}

const Building* WorldCreator::RetrieveSmallestBuilding(const std::vector<Building>& buildings,
                                                       const Building& excludedBuilding)
{
    const Building* smallest = nullptr;
    for (const Building& building : buildings)
        if (&building != &excludedBuilding && (!smallest || building.bounds.extents.z < smallest->bounds.extents.z))
            smallest = &building;
    return smallest;
}

// Buildings

void WorldCreator::CreateBuildings()
{
    buildingsFolder = MakeFolder("Buildings");
    const float width = RoadWidth();
    roadBottomLeftCorner = {-(leftSidewalkSize + width / 2), 0};
    roadBottomRightCorner = {rightSidewalkSize + width / 2, 0};
    SplitSidewalks();

    std::vector<Building> buildings;
    CalculateBuildingSize(buildings, buildingsTemplates);
    if (!CheckBuildings(buildings))
        return;

    RowCursor cursor;
    cursor.smallest = &RetrieveSmallestBuilding(buildings);
    LayBuildingRow(buildings, true, cursor);
    LayBuildingRow(buildings, false, cursor);

    if (electricPolesOnLeftSidewalk && !PlacePoles(true))
        return;
    if (electricPolesOnRightSidewalk)
        PlacePoles(false);
}

void WorldCreator::SplitSidewalks()
{
    leftSegments.clear();
    rightSegments.clear();
    float leftLength = 0;
    float rightLength = 0;
    bool leftJustClosed = false;
    bool rightJustClosed = false;

    const auto junctionSide = [this](bool open, float& length, Vector2& corner, std::vector<Vector2>& segments)
    {
        if (!open)
        {
            length += junctionWidth;
            return false;
        }
        segments.emplace_back(corner.y, corner.y + length);
        Maldrek::SceneDebug::Draw3DCross({corner.x, sidewalksHeight, corner.y + length}, CrossSize, Engine::Color::Red);
        corner.y += length + junctionWidth;
        length = 0;
        Maldrek::SceneDebug::Draw3DCross({corner.x, sidewalksHeight, corner.y}, CrossSize, Engine::Color::Green);
        return true;
    };

    for (const RoadPart& part : roadParts)
    {
        if (part.typeOfPart == RoadPart::TypeOfPart::Road)
        {
            leftLength += part.roadLenght;
            rightLength += part.roadLenght;
            leftJustClosed = false;
            rightJustClosed = false;
        }
        else if (part.typeOfPart == RoadPart::TypeOfPart::Junction)
        {
            leftJustClosed = junctionSide(part.openOnTheLeft, leftLength, roadBottomLeftCorner, leftSegments);
            rightJustClosed = junctionSide(part.openOnTheRight, rightLength, roadBottomRightCorner, rightSegments);
        }
    }
    if (!leftJustClosed)
        leftSegments.emplace_back(roadBottomLeftCorner.y, roadBottomLeftCorner.y + leftLength);
    if (!rightJustClosed)
        rightSegments.emplace_back(roadBottomRightCorner.y, roadBottomRightCorner.y + rightLength);
}

bool WorldCreator::CheckBuildings(const std::vector<Building>& buildings) const
{
    if (buildings.size() < 2)
    {
        DesignError(
            "buildingsTemplates",
            fmt::format("needs at least two buildings, so that neighbours differ; it has {}", buildings.size()));
        return false;
    }
    for (std::size_t i = 0; i < buildings.size(); ++i)
    {
        if (!buildings[i].buildingTemplate)
        {
            DesignError(fmt::format("buildingsTemplates[{}]", i), "is not a template");
            return false;
        }
        if (buildings[i].bounds.extents.z <= 0)
        {
            DesignError(fmt::format("buildingsTemplates[{}]", i),
                        fmt::format("({}) has no length along the street: nothing under its root draws",
                                    buildings[i].buildingTemplate->Name()));
            return false;
        }
    }
    return true;
}

void WorldCreator::LayBuildingRow(const std::vector<Building>& buildings, bool left, RowCursor& cursor)
{
    const std::vector<Vector2>& segments = left ? leftSegments : rightSegments;
    const float cornerX = left ? roadBottomLeftCorner.x : roadBottomRightCorner.x;

    for (std::size_t index = 0; index < segments.size(); ++index)
    {
        const float start = segments[index].x;
        const float end = segments[index].y;
        SceneObject& segment =
            SceneObject::Create(fmt::format("{} segment ({})", left ? "Left" : "Right", index), buildingsFolder.Get());
        segment.SetPosition({cornerX, sidewalksHeight, start});

        const float length = end - start;
        float remaining = length;
        for (int k = 0; remaining > 2 * cursor.smallest->bounds.extents.z; ++k)
        {
            const Building& placed = PlaceBuilding(buildings, segment, left, end, remaining, cursor);
            cursor.smallest = RetrieveSmallestBuilding(buildings, placed);

            if (k == 0)
            {
                // The first building of a stretch turns the corner onto the side road before it.
                const Building& corner =
                    buildings[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(buildings.size())))];
                const float x = left ? cornerX - 2 * placed.bounds.extents.x - 2 * corner.bounds.extents.z
                                     : cornerX + 2 * placed.bounds.extents.x;
                PlaceTemplate(*corner.buildingTemplate, segment, {x, sidewalksHeight, start}, 90);
            }
            cursor.previous = &placed;
            remaining -= 2 * placed.bounds.extents.z;
        }

        // Stretched so that the row, which starts at the stretch's start, ends at its end. A stretch too short
        // for any building stays empty and unscaled.
        const float used = length - remaining;
        if (used > 0)
        {
            Vector3 scale = segment.LocalScale();
            scale.z *= length / used;
            segment.SetLocalScale(scale);
        }
    }
}

const Building& WorldCreator::PlaceBuilding(const std::vector<Building>& buildings, SceneObject& segment, bool left,
                                            float end, float remaining, const RowCursor& cursor)
{
    // Ends: the smallest building that is not the previous one always fits while the row goes on.
    const Building* drawn = nullptr;
    do
        drawn = &buildings[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(buildings.size())))];
    while (!(2 * drawn->bounds.extents.z < remaining && drawn != cursor.previous));

    const float cornerX = left ? roadBottomLeftCorner.x : roadBottomRightCorner.x;
    if (left)
    {
        PlaceTemplate(*drawn->buildingTemplate, segment, {cornerX, sidewalksHeight, end - remaining}, 0);
    }
    else
    {
        PlaceTemplate(*drawn->buildingTemplate, segment,
                      {cornerX, sidewalksHeight, end - remaining + 2 * drawn->bounds.extents.z},
                      flipBuildingOnRightEdge ? 180 : 0);
    }
    return *drawn;
}

// Poles

bool WorldCreator::PlacePoles(bool left)
{
    const float spacing = left ? lDistanceBetweenPoles : rDistanceBetweenPoles;
    const char* spacingName = left ? "lDistanceBetweenPoles" : "rDistanceBetweenPoles";
    if (!(spacing > 0))
    {
        DesignError(spacingName, fmt::format("is {}: poles must stand some metres apart", spacing));
        return false;
    }
    if (!templatePole)
    {
        DesignError("templatePole", "is not set, but poles are to stand on the sidewalk");
        return false;
    }
    if (!templatePole->Child(0))
    {
        DesignError("templatePole", "has no first child to span to the next pole");
        return false;
    }

    const std::vector<Vector2>& segments = left ? leftSegments : rightSegments;
    const float x = left ? roadBottomLeftCorner.x + leftSidewalkSize - lDistanceFromEdge
                         : roadBottomRightCorner.x - rightSidewalkSize + rDistanceFromEdge;
    const Engine::Quaternion rotation = templatePole->LocalRotation();
    SceneObject* lastPole = nullptr;

    for (std::size_t index = 0; index < segments.size(); ++index)
    {
        const float end = segments[index].y;
        float remaining = end - segments[index].x;
        while (remaining > 0)
        {
            lastPole = &Engine::Instantiate(*templatePole, {x, sidewalksHeight, end - remaining}, rotation,
                                            buildingsFolder.Get());
            lastPole->Child(0)->SetLocalScale({1, 1, spacing / PoleSpanModelLength});
            remaining -= spacing;
        }
        // A stretch of no length has no pole of its own; the span reaches over it from the pole before.
        if (!lastPole)
            continue;

        float span = 0;
        if (index + 1 < segments.size())
        {
            span = remaining + spacing + junctionWidth;
            if (left)
                Engine::Console::Log(fmt::format("distanceToNextPole space : {}", span));
        }
        lastPole->Child(0)->SetLocalScale({1, 1, span / PoleSpanModelLength});
    }
    return true;
}

// Obstacles

void WorldCreator::CreateObstacles()
{
    obstacles.clear();
    for (const ObstacleGroup& group : obstacleGroups)
        obstacles.insert(obstacles.end(), group.obstacles.begin(), group.obstacles.end());

    obstaclesFolder = MakeFolder("Obstacles");
    for (std::size_t index = 0; index < obstacles.size(); ++index)
        if (!PlaceObstacle(obstacles[index], static_cast<int>(index)))
            return;
}

bool WorldCreator::PlaceObstacle(Obstacle& obstacle, int index)
{
    const std::string name = fmt::format("obstacles[{}]", index);
    const float sidewalkX =
        obstacle.leftSidewalk ? xLeftEdge - obstacle.distanceFromEdge : xRightEdge + obstacle.distanceFromEdge;
    SceneObject* placed = nullptr;

    switch (obstacle.kindOfObstacle)
    {
    case Obstacle::KindOfObstacle::Vehicle:
    {
        if (obstacle.laneNumber < 0 || obstacle.laneNumber >= static_cast<int>(lanes.size()))
        {
            DesignError(name + ".laneNumber", fmt::format("is {}, but the street's lanes are 0 to {}",
                                                          obstacle.laneNumber, static_cast<int>(lanes.size()) - 1));
            return false;
        }
        const SceneObject* vehicle =
            Draw(VehicleTemplates(obstacle.kindOfVehicle), VehicleTemplatesName(obstacle.kindOfVehicle));
        if (!vehicle)
            return false;
        const Lane& lane = lanes[static_cast<std::size_t>(obstacle.laneNumber)];
        placed = &Engine::Instantiate(*vehicle, {LaneCenter(obstacle.laneNumber), vehicleSpawnY, obstacle.zPosition},
                                      Engine::LookRotation(lane.direction), obstaclesFolder.Get());
        InitializeCar(*placed, obstacle);
        break;
    }
    case Obstacle::KindOfObstacle::PathObstacle:
        if (!obstacle.obstacleTemplate)
        {
            DesignError(name + ".template", "is not set: a path obstacle places its own template");
            return false;
        }
        placed = &PlaceTemplate(*obstacle.obstacleTemplate, *obstaclesFolder,
                                {sidewalkX, sidewalksHeight, obstacle.zPosition}, obstacle.yRotation);
        break;
    case Obstacle::KindOfObstacle::Pedestrian:
    {
        const SceneObject* pedestrian = Draw(templatesPasserBy, "templatesPasserBy");
        if (!pedestrian)
            return false;
        placed = &PlaceTemplate(*pedestrian, *obstaclesFolder, {sidewalkX, sidewalksHeight, obstacle.zPosition},
                                obstacle.yRotation);
        InitializePedestrian(*placed, obstacle);
        break;
    }
    }
    if (!placed)
    {
        DesignError(name + ".kindOfObstacle", "is not a kind of obstacle");
        return false;
    }
    obstacle.SetSceneRef(*placed);
    spawnedObstacles.push_back(obstacle);
    return true;
}

void WorldCreator::InitializeCar(SceneObject& car, const Obstacle& obstacle)
{
    if (auto* behaviour = car.GetComponentInChildren<CarBehavior>(true))
        behaviour->Initialize(obstacle.minMaxSpeed.x, obstacle.minMaxSpeed.y, TrafficLight::Orientation::vertical);
}

void WorldCreator::InitializePedestrian(SceneObject& pedestrian, const Obstacle& obstacle)
{
    if (auto* behaviour = pedestrian.GetComponentInChildren<PasserbyBehavior>(true))
        behaviour->chancesOfcrouch = obstacle.crouchProbability;
}
