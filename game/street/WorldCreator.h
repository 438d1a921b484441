#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/street/Building.h"
#include "game/street/Lane.h"
#include "game/street/Obstacle.h"
#include "game/street/RoadPart.h"
#include "game/street/RoadsTextures.h"

#include <memory>
#include <string>
#include <vector>

class Junction;
class TrafficLight;

/// Lays out a level's street while the level is authored: road and sidewalk units with their colliders, the
/// junctions with their side roads and traffic lights, the sidewalk trash, the ending, rows of buildings,
/// electric poles and the designer's obstacles. Its commands are called by name (`Create_Roads`,
/// `Create_Buildings`, `Create_Obstacles`); the result is saved with the scene. At play time it only keeps the
/// obstacles hidden until the level starts.
///
/// x runs across the street (negative to the left), y up, z along it; the rider rides toward +z. A design that
/// cannot be built (no road parts, a lane that does not exist, poles 0 apart, too few or flat buildings, an
/// empty template list that must be drawn from) stops the command with an error that names the setting.
class WorldCreator : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("roadsY", &WorldCreator::roadsY);
        fields("sizeOfLanes", &WorldCreator::sizeOfLanes);
        fields("templateJunctionRoad", &WorldCreator::templateJunctionRoad);
        fields("templateTrafficLight", &WorldCreator::templateTrafficLight);
        fields("trafficLightXOffset", &WorldCreator::trafficLightXOffset);
        fields("trafficLightZOffset", &WorldCreator::trafficLightZOffset);
        fields("junctionWidth", &WorldCreator::junctionWidth);
        fields("junctionDepth", &WorldCreator::junctionDepth);
        fields("defaultRoadMaterial", &WorldCreator::defaultRoadMaterial);
        fields("roadsTextures", &WorldCreator::roadsTextures);
        fields("templateEnd", &WorldCreator::templateEnd);
        fields("endingLenght", &WorldCreator::endingLenght);
        fields("minTrashNumber", &WorldCreator::minTrashNumber);
        fields("maxTrashNumber", &WorldCreator::maxTrashNumber);
        fields("trashOffset", &WorldCreator::trashOffset);
        fields("trashTemplates", &WorldCreator::trashTemplates);
        fields("sidewalksHeight", &WorldCreator::sidewalksHeight);
        fields("leftSidewalkSize", &WorldCreator::leftSidewalkSize);
        fields("rightSidewalkSize", &WorldCreator::rightSidewalkSize);
        fields("sidewalksMaterial", &WorldCreator::sidewalksMaterial);
        fields("lanes", &WorldCreator::lanes);
        fields("roadParts", &WorldCreator::roadParts);
        fields("templatePole", &WorldCreator::templatePole);
        fields("electricPolesOnLeftSidewalk", &WorldCreator::electricPolesOnLeftSidewalk);
        fields("lDistanceFromEdge", &WorldCreator::lDistanceFromEdge);
        fields("lDistanceBetweenPoles", &WorldCreator::lDistanceBetweenPoles);
        fields("electricPolesOnRightSidewalk", &WorldCreator::electricPolesOnRightSidewalk);
        fields("rDistanceFromEdge", &WorldCreator::rDistanceFromEdge);
        fields("rDistanceBetweenPoles", &WorldCreator::rDistanceBetweenPoles);
        fields("flipBuildingOnRightEdge", &WorldCreator::flipBuildingOnRightEdge);
        fields("buildingsTemplates", &WorldCreator::buildingsTemplates);
        fields("buildingSpecifications", &WorldCreator::buildingSpecifications);
        fields("vehicleSpawnY", &WorldCreator::vehicleSpawnY);
        fields("obstacleGroups", &WorldCreator::obstacleGroups);
        fields("obstacles", &WorldCreator::obstacles);
        fields("templatesMoto", &WorldCreator::templatesMoto);
        fields("templatesCar", &WorldCreator::templatesCar);
        fields("templatesBus", &WorldCreator::templatesBus);
        fields("templatesPasserBy", &WorldCreator::templatesPasserBy);
        fields("junctionSideWalksWidth", &WorldCreator::junctionSideWalksWidth);
        // What the commands leave behind, saved with the scene so that they can run again.
        fields("xLeftEdge", &WorldCreator::xLeftEdge);
        fields("xRightEdge", &WorldCreator::xRightEdge);
        fields("previousRoadPartZEndingPos", &WorldCreator::previousRoadPartZEndingPos);
        fields("roadsFolder", &WorldCreator::roadsFolder);
        fields("buildingsFolder", &WorldCreator::buildingsFolder);
        fields("obstaclesFolder", &WorldCreator::obstaclesFolder);
        fields("endingFolder", &WorldCreator::endingFolder);
        fields("spawnedBuildings", &WorldCreator::spawnedBuildings);
        fields("spawnedObstacles", &WorldCreator::spawnedObstacles);
        fields("rightSegments", &WorldCreator::rightSegments);
        fields("leftSegments", &WorldCreator::leftSegments);
        fields("roadBottomLeftCorner", &WorldCreator::roadBottomLeftCorner);
        fields("roadBottomRightCorner", &WorldCreator::roadBottomRightCorner);
        fields("endingAdded", &WorldCreator::endingAdded);

        fields.Method("Create_Roads", &WorldCreator::Create_Roads);
        fields.Method("Clear_Roads", &WorldCreator::Clear_Roads);
        fields.Method("ClearAll", &WorldCreator::ClearAll);
        fields.Method("Create_Buildings", &WorldCreator::Create_Buildings);
        fields.Method("Clear_Buildings", &WorldCreator::Clear_Buildings);
        fields.Method("Create_Obstacles", &WorldCreator::Create_Obstacles);
        fields.Method("Clear_Obstacles", &WorldCreator::Clear_Obstacles);
        fields.Method("EnableObstacle", &WorldCreator::EnableObstacle);
        fields.Method("DisableObstacles", &WorldCreator::DisableObstacles);
    }

    using TemplateList = std::vector<Engine::Ref<Engine::SceneObject>>;

    float roadsY = -0.5f;  ///< Metres; the height of the road units' and road colliders' centres.
    float sizeOfLanes = 6; ///< Metres across one lane.
    Engine::Ref<Engine::SceneObject> templateJunctionRoad; ///< A side road carrying a `Junction`.
    Engine::Ref<Engine::SceneObject> templateTrafficLight; ///< A traffic light.
    float trafficLightXOffset = 1;                         ///< Metres out from the road's edge.
    float trafficLightZOffset = 1; ///< Metres toward the junction's middle from its sidewalk band.
    float junctionWidth = 24;      ///< Metres along z of every junction.
    float junctionDepth = 40;
    std::shared_ptr<Engine::Material> defaultRoadMaterial;
    std::shared_ptr<RoadsTextures> roadsTextures;
    Engine::Ref<Engine::SceneObject> templateEnd; ///< The ending, placed at the start of the ending part.
    int endingLenght = 200;                       ///< Metres of the ending part.
    int minTrashNumber = 0;
    int maxTrashNumber = 0; ///< Excluded.
    float trashOffset = 0;  ///< Metres that trash keeps from the kerb.
    TemplateList trashTemplates;
    float sidewalksHeight = 0.5f; ///< Metres.
    float leftSidewalkSize = 6;   ///< Metres across.
    float rightSidewalkSize = 6;  ///< Metres across.
    std::shared_ptr<Engine::Material> sidewalksMaterial;
    std::vector<Lane> lanes;
    std::vector<RoadPart> roadParts;

    Engine::Ref<Engine::SceneObject> templatePole; ///< Its first child is the span to the next pole, 20 m long.
    bool electricPolesOnLeftSidewalk = false;
    float lDistanceFromEdge = 1;      ///< Metres onto the left sidewalk from the road's edge.
    float lDistanceBetweenPoles = 10; ///< Metres.
    bool electricPolesOnRightSidewalk = false;
    float rDistanceFromEdge = 1;      ///< Metres onto the right sidewalk from the road's edge.
    float rDistanceBetweenPoles = 10; ///< Metres.
    bool flipBuildingOnRightEdge = false;
    TemplateList buildingsTemplates;
    std::vector<BuildingSpecification> buildingSpecifications;
    float vehicleSpawnY = 0.5f; ///< Metres; the height of placed vehicles.
    std::vector<ObstacleGroup> obstacleGroups;
    std::vector<Obstacle> obstacles;
    TemplateList templatesMoto;
    TemplateList templatesCar;
    TemplateList templatesBus;
    TemplateList templatesPasserBy;
    float junctionSideWalksWidth = 5; ///< Metres of sidewalk band at each end of a junction.

    float xLeftEdge = 0;
    float xRightEdge = 0;
    float previousRoadPartZEndingPos = 0; ///< The cursor along z while roads are laid.
    Engine::Ref<Engine::SceneObject> roadsFolder;
    Engine::Ref<Engine::SceneObject> buildingsFolder;
    Engine::Ref<Engine::SceneObject> obstaclesFolder;
    Engine::Ref<Engine::SceneObject> endingFolder;
    std::vector<Building> spawnedBuildings;
    std::vector<Obstacle> spawnedObstacles;
    std::vector<Engine::Vector2> rightSegments; ///< (start z, end z) of each stretch of the right sidewalk.
    std::vector<Engine::Vector2> leftSegments;
    Engine::Vector2 roadBottomLeftCorner{0, 0}; ///< (x, z) of the left sidewalk's outer edge at the start.
    Engine::Vector2 roadBottomRightCorner{0, 0};
    bool endingAdded = false;

    // Editor commands
    void Create_Roads(); // NOLINT(readability-identifier-naming)
    void Clear_Roads();  // NOLINT(readability-identifier-naming)
    void ClearAll();
    void Create_Buildings(); // NOLINT(readability-identifier-naming)
    void Clear_Buildings();  // NOLINT(readability-identifier-naming)
    void Create_Obstacles(); // NOLINT(readability-identifier-naming)
    void Clear_Obstacles();  // NOLINT(readability-identifier-naming)

    // Steps of the commands
    void ClearRoads();
    void RemoveEndingRoad();
    void AddEndingRoad();
    void CreateRoads();
    void AddEndingTemplate();
    void CreateNavMesh();
    void ClearBuildings();
    void CreateBuildings();
    void ClearObstacles();
    void CreateObstacles();

    // Play
    void DisableObstacles();
    void EnableObstacle();

    /// The road's material: a copy of `defaultRoadMaterial` with the lane markings of `lanes`, one texture
    /// across the road's width. None without a default material.
    std::shared_ptr<Engine::Material> CreateRoadMaterial() const;
    float RoadWidth() const { return sizeOfLanes * static_cast<float>(lanes.size()); }
    /// The x of a lane's centre.
    float LaneCenter(int laneNumber) const { return xLeftEdge + sizeOfLanes * (static_cast<float>(laneNumber) + 0.5f); }

    // Measuring buildings
    static void CalculateBuildingSize(std::vector<Building>& buildings, const TemplateList& templates);
    static const Building& RetrieveSmallestBuilding(const std::vector<Building>& buildings);
    static const Building& RetrieveSmallestBuildingX(const std::vector<Building>& buildings);
    /// The smallest along z that is not `excludedBuilding`; none when there is no other.
    static const Building* RetrieveSmallestBuilding(const std::vector<Building>& buildings,
                                                    const Building& excludedBuilding);

    /// How one traffic light of a junction is to be set up: the arguments of its initialisation, or a hidden
    /// permanent stop.
    struct TrafficLightLink
    {
        Engine::Ref<Engine::SceneObject> light;
        bool invisibleStop = false;
        TrafficLightProperties properties;
        Engine::Ref<Engine::SceneObject> rightPerpendicular;
        Engine::Ref<Engine::SceneObject> leftPerpendicular;
        Engine::Ref<Engine::SceneObject> opposite;
        bool startsGreen = false;
    };

    /// The four lights of a junction part; the side lights only where the junction has them.
    struct JunctionLights
    {
        Engine::Ref<Engine::SceneObject> front;
        Engine::Ref<Engine::SceneObject> back;
        Engine::Ref<Engine::SceneObject> left;
        Engine::Ref<Engine::SceneObject> right;
    };

    /// The set-up of each light of a junction, in the order they are initialised.
    static std::vector<TrafficLightLink> LinkTrafficLights(const RoadPart& part, const JunctionLights& lights);

private:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

    Engine::SceneObject& MakeFolder(const std::string& name);
    Engine::SceneObject* FindLastChild(const std::string& name) const;
    void DestroyFolder(const std::string& name, Engine::Ref<Engine::SceneObject>& folder);

    void BuildRoadPart(const RoadPart& part, Engine::SceneObject& partObject, float z0,
                       const std::shared_ptr<Engine::Material>& roadMaterial,
                       std::vector<Engine::SceneObject*>& trashColliders);
    bool BuildJunctionPart(const RoadPart& part, Engine::SceneObject& partObject, float z0,
                           const std::shared_ptr<Engine::Material>& roadMaterial);
    bool OpenSideRoad(const RoadPart& part, Engine::SceneObject& partObject, float z0, bool left);
    void PlaceJunctionLights(const RoadPart& part, Engine::SceneObject& partObject, float z0);
    bool ScatterTrash(const std::vector<Engine::SceneObject*>& trashColliders);
    /// Whether the design's lengths and counts make a street that can be laid; says what is wrong if not.
    bool StreetCanBeLaid() const;

    // A unit inside its part's row draws only its top and sides (`Primitives::RowCube`); the first and the last
    // draw the whole cube, since their ends may show.
    Engine::SceneObject& MakeRoadUnit(const std::string& name, Engine::SceneObject& parent, Engine::Vector3 position,
                                      const std::shared_ptr<Engine::Material>& material, bool insideRow) const;
    Engine::SceneObject& MakeSidewalkUnit(const std::string& name, Engine::SceneObject& parent,
                                          Engine::Vector3 position, float width, bool insideRow) const;
    Engine::SceneObject& MakeCollider(const std::string& name, Engine::SceneObject& parent, Engine::Vector3 position,
                                      Engine::Vector3 scale, const char* layer) const;
    Engine::SceneObject& PlaceTemplate(const Engine::SceneObject& original, Engine::SceneObject& parent,
                                       Engine::Vector3 position, float yaw) const;

    /// The smallest building that may come next and the last one placed, carried from row to row.
    struct RowCursor
    {
        const Building* smallest = nullptr;
        const Building* previous = nullptr;
    };

    void SplitSidewalks();
    bool CheckBuildings(const std::vector<Building>& buildings) const;
    void LayBuildingRow(const std::vector<Building>& buildings, bool left, RowCursor& cursor);
    const Building& PlaceBuilding(const std::vector<Building>& buildings, Engine::SceneObject& segment, bool left,
                                  float end, float remaining, const RowCursor& cursor);
    bool PlacePoles(bool left);
    bool PlaceObstacle(Obstacle& obstacle, int index);
    const TemplateList& VehicleTemplates(Obstacle::KindOfVehicle kind) const;
    static const char* VehicleTemplatesName(Obstacle::KindOfVehicle kind);

    /// The traffic light's own set-up; see `LinkTrafficLights` for what each light is given.
    static void InitializeTrafficLight(const TrafficLightLink& link);
    static TrafficLight* FindTrafficLight(const Engine::Ref<Engine::SceneObject>& light);
    /// A placed main-street car takes its speed and its direction here.
    static void InitializeCar(Engine::SceneObject& car, const Obstacle& obstacle);
    /// A placed pedestrian takes its chance of crouching here.
    static void InitializePedestrian(Engine::SceneObject& pedestrian, const Obstacle& obstacle);

    /// Draws one of a list, or reports that the named setting is empty.
    static const Engine::SceneObject* Draw(const TemplateList& templates, const char* setting);
};
