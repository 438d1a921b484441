/*
 * Lays a level's street from the designer's list of parts, and switches the obstacles on and off
 * in play. A build clears the old folders, checks the lengths, renews the ending part, lays the
 * parts one after another along z, scatters trash, places the ending template and builds the
 * navigation mesh. previousRoadPartZEndingPos carries the running position: a part starts there
 * and moves it on by its length. Road parts pass their sidewalk colliders on to the trash step,
 * while junctions add side roads and linked traffic lights.
 */
#include "game/street/WorldCreator.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/street/Junction.h"
#include "game/traffic/TrafficLight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using Engine::SceneObject;
using Engine::Vector3;
using Maldrek::Game::GlobalGameEvents;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr float FirstUnitZ = 0.5f; ///< The first unit's centre: the street starts at z = 0.
/// A street is laid a metre at a time, and its trash one piece at a time: a design beyond these is a mistake, and
/// laying it would take the bake's memory.
constexpr float MaxStreetLength = 5000;
constexpr int MaxTrashNumber = 10000;

void DesignError(std::string_view setting, std::string_view reason)
{
    Engine::Console::Error(fmt::format("WorldCreator: {} {}", setting, reason));
}
} // namespace

// Editor commands

void WorldCreator::Create_Roads()
{
    // Comes before the checks, so a design that is refused leaves no old street standing.
    ClearRoads();
    if (roadParts.empty())
    {
        DesignError("roadParts", "is empty: there is no street to lay");
        return;
    }
    if (!StreetCanBeLaid())
        return;
    // Removing comes first because it also resets endingAdded; with the flag still set,
    // AddEndingRoad would return without adding a part. The fresh part takes the current
    // endingLenght.
    RemoveEndingRoad();
    AddEndingRoad();
    CreateRoads();
    // Needs the end position that CreateRoads leaves behind, so it cannot move ahead of it.
    AddEndingTemplate();
    CreateNavMesh();
}

// Destroys the laid objects but leaves roadParts as it is, including an ending part from the last
// build.
void WorldCreator::Clear_Roads()
{
    ClearRoads();
}

void WorldCreator::ClearAll()
{
    // The loop relies on the immediate destruction: the child count must drop on each pass, or it
    // would not end.
    while (Owner().ChildCount() > 0)
        Engine::DestroyImmediately(*Owner().Children().back());
}

// Folders

SceneObject* WorldCreator::FindLastChild(const std::string& name) const
{
    const auto& children = Owner().Children();
    // Searches from the back, so among children with the same name the last one in the list is
    // found.
    const auto found = std::find_if(children.rbegin(), children.rend(),
                                    [&](const SceneObject* child) { return child->Name() == name; });
    return found == children.rend() ? nullptr : *found;
}

// Finds the folder by name and ignores what the reference held, so a street is also cleared when
// the reference was lost. The reference ends up null either way, and one call removes one folder
// of that name.
void WorldCreator::DestroyFolder(const std::string& name, Engine::Ref<SceneObject>& folder)
{
    folder = FindLastChild(name);
    if (folder)
        Engine::DestroyImmediately(*folder);
    folder = nullptr;
}

SceneObject& WorldCreator::MakeFolder(const std::string& name)
{
    // A folder stands at the world's origin whatever the builder's own transform, so that every position
    // written below it is a world position.
    SceneObject& folder = SceneObject::Create(name, &Owner());
    folder.SetPositionAndRotation({0, 0, 0}, Engine::QuaternionIdentity);
    return folder;
}

void WorldCreator::ClearRoads()
{
    DestroyFolder("Roads", roadsFolder);
    DestroyFolder("Ending", endingFolder);
}

// The ending part

void WorldCreator::RemoveEndingRoad()
{
    endingAdded = false;
    if (roadParts.empty())
    {
        DesignError("roadParts", "is empty: there is no ending part to remove");
        return;
    }
    // AddEndingRoad appends its part at the back, so a look at the last part is enough to find the
    // one from the previous build.
    if (roadParts.back().isEnding)
        roadParts.pop_back();
}

void WorldCreator::AddEndingRoad()
{
    if (endingAdded)
        return;
    endingFolder = MakeFolder("Ending");
    endingAdded = true;
    RoadPart ending;
    ending.typeOfPart = RoadPart::TypeOfPart::Road;
    ending.isEnding = true;
    ending.roadLenght = static_cast<float>(endingLenght);
    roadParts.push_back(ending);
}

void WorldCreator::AddEndingTemplate()
{
    if (!templateEnd)
    {
        DesignError("templateEnd", "is not set: the level has no ending");
        return;
    }
    if (!endingFolder)
        endingFolder = MakeFolder("Ending");
    // The running position is the centre of the unit that would come next, half a metre past the
    // street's edge, and it already includes the ending part. With 100 m of designed parts and an
    // ending of 20 m it is 120.5, and 120.5 - 0.5 - 20 puts the template at 100, where the
    // designed street stops.
    const float endingStart = previousRoadPartZEndingPos - FirstUnitZ - static_cast<float>(endingLenght);
    PlaceTemplate(*templateEnd, *endingFolder, {0, 0, endingStart}, 0);
}

void WorldCreator::CreateNavMesh()
{
    auto* surface = GetComponent<Engine::NavMeshSurface>();
    if (!surface)
        return;
    // The old data goes first, so that the new mesh replaces it.
    surface->RemoveData();
    surface->BuildNavMesh();
}

// The road

std::shared_ptr<Engine::Material> WorldCreator::CreateRoadMaterial() const
{
    if (!defaultRoadMaterial)
        return nullptr;
    // Works on a copy, so that the width and textures of this street are not written into the
    // default material that other levels may use.
    auto material = std::make_shared<Engine::Material>(*defaultRoadMaterial);
    material->SetFloat("_planeScale", RoadWidth());
    material->SetTexture("_Lines", roadsTextures ? roadsTextures->GetRoadTexture(lanes) : nullptr);
    material->SetTexture("_Normal_Lines", roadsTextures ? roadsTextures->GetRoadNormal(lanes) : nullptr);
    return material;
}

void WorldCreator::CreateRoads()
{
    // Made once and shared by all road units, so the random choice of lane markings is the same
    // along the whole street.
    const auto roadMaterial = CreateRoadMaterial();
    const float width = RoadWidth();
    // The street is centred on x = 0: a width of 12 puts the edges at -6 and 6. The part builders
    // read these two members for their sidewalk colliders, so they must be set before the loop.
    xLeftEdge = -width / 2;
    xRightEdge = width / 2;
    roadsFolder = MakeFolder("Roads");
    // A road of 30 m followed by a junction of 20 m moves this from 0.5 to 30.5 and then to 50.5.
    previousRoadPartZEndingPos = FirstUnitZ;
    std::vector<SceneObject*> trashColliders;

    for (std::size_t index = 0; index < roadParts.size(); ++index)
    {
        const RoadPart& part = roadParts[index];
        const float z0 = previousRoadPartZEndingPos;
        const bool isRoad = part.typeOfPart == RoadPart::TypeOfPart::Road;
        // A value that is neither of the two types lays nothing and leaves the running position
        // where it was.
        if (!isRoad && part.typeOfPart != RoadPart::TypeOfPart::Junction)
            continue;

        SceneObject& partObject = SceneObject::Create(
            fmt::format("{} (Part {})", isRoad ? "Road" : "Junction", index + 1), roadsFolder.Get());
        // The part builders look these children up by name and path, so a name changed here must
        // be changed there as well.
        SceneObject::Create("Road units", &partObject);
        SceneObject& sidewalks = SceneObject::Create("Sidewalks", &partObject);
        SceneObject::Create("Left Sidewalk", &sidewalks);
        SceneObject::Create("Right Sidewalk", &sidewalks);

        if (isRoad)
        {
            BuildRoadPart(part, partObject, z0, roadMaterial, trashColliders);
            previousRoadPartZEndingPos += part.roadLenght;
        }
        else
        {
            // A junction that cannot be completed ends the whole build of the road: the pieces
            // laid so far stay, but no later part and no trash follow.
            if (!BuildJunctionPart(part, partObject, z0, roadMaterial))
                return;
            previousRoadPartZEndingPos += junctionWidth;
        }
    }
    // Waits for the end of the loop, so that the trash can fall on the sidewalks of every road
    // part.
    ScatterTrash(trashColliders);
}

void WorldCreator::BuildRoadPart(const RoadPart& part, SceneObject& partObject, float z0,
                                 const std::shared_ptr<Engine::Material>& roadMaterial,
                                 std::vector<SceneObject*>& trashColliders)
{
    const float width = RoadWidth();
    const float length = part.roadLenght;
    SceneObject& units = *partObject.Find("Road units");
    SceneObject& left = *partObject.Find("Sidewalks/Left Sidewalk");
    SceneObject& right = *partObject.Find("Sidewalks/Right Sidewalk");
    // Without lanes, or with lanes of no size, there is no road surface to draw; the sidewalks and
    // colliders are still made.
    const bool hasRoadUnits = sizeOfLanes != 0 && !lanes.empty();

    for (int k = 0; static_cast<float>(k) < length; ++k)
    {
        const float z = z0 + static_cast<float>(k);
        // True for a unit with a neighbour on both sides. A length of 4 gives k from 0 to 3, of
        // which 1 and 2 are inside; the two end units get the full cube.
        const bool insideRow = k > 0 && static_cast<float>(k + 1) < length;
        if (hasRoadUnits)
            MakeRoadUnit(fmt::format("Road Unit {}", k + 1), units, {0, roadsY, z}, roadMaterial, insideRow);
        MakeSidewalkUnit(fmt::format("Left Sidewalk Unit {}", k + 1), left,
                         {-width / 2 - leftSidewalkSize / 2, sidewalksHeight / 2, z}, leftSidewalkSize, insideRow);
        MakeSidewalkUnit(fmt::format("Right Sidewalk Unit {}", k + 1), right,
                         {width / 2 + rightSidewalkSize / 2, sidewalksHeight / 2, z}, rightSidewalkSize, insideRow);
    }

    // z0 is the centre of the first unit, not the edge of the part, hence the half metre taken
    // off. With z0 = 0.5 and a length of 10 the middle is 5, and the collider reaches from 0 to
    // 10.
    const float middle = z0 + length / 2 - FirstUnitZ;
    MakeCollider("Road_Collider", partObject, {0, roadsY, middle}, {width, 1, length}, "Road");
    // The units carry no colliders, so one box per sidewalk covers the whole part. These two are
    // kept for the trash and the road's box is not, which keeps trash off the road.
    trashColliders.push_back(&MakeCollider("Left_Sidewalk_Collider", partObject,
                                           {xLeftEdge - leftSidewalkSize / 2, sidewalksHeight / 2, middle},
                                           {leftSidewalkSize, sidewalksHeight, length}, "Sidewalk"));
    trashColliders.push_back(&MakeCollider("Right_Sidewalk_Collider", partObject,
                                           {xRightEdge + rightSidewalkSize / 2, sidewalksHeight / 2, middle},
                                           {rightSidewalkSize, sidewalksHeight, length}, "Sidewalk"));
}

bool WorldCreator::BuildJunctionPart(const RoadPart& part, SceneObject& partObject, float z0,
                                     const std::shared_ptr<Engine::Material>& roadMaterial)
{
    const float width = RoadWidth();
    const float length = junctionWidth;
    SceneObject& units = *partObject.Find("Road units");
    SceneObject& left = *partObject.Find("Sidewalks/Left Sidewalk");
    SceneObject& right = *partObject.Find("Sidewalks/Right Sidewalk");
    const bool hasRoadUnits = sizeOfLanes != 0 && !lanes.empty();

    for (int j = 0; static_cast<float>(j) < length; ++j)
    {
        const float z = z0 + static_cast<float>(j);
        const bool insideRow = j > 0 && static_cast<float>(j + 1) < length;
        if (hasRoadUnits)
            MakeRoadUnit(fmt::format("Junction Unit {}", j + 1), units, {0, roadsY, z}, roadMaterial, insideRow);
        // An open side gets neither sidewalk units nor, further down, a sidewalk collider, since
        // the side road joins the street there.
        if (!part.openOnTheLeft)
            MakeSidewalkUnit(fmt::format("Left Sidewalk Unit {}", j + 1), left,
                             {-width / 2 - leftSidewalkSize / 2, sidewalksHeight / 2, z}, leftSidewalkSize, insideRow);
        if (!part.openOnTheRight)
            MakeSidewalkUnit(fmt::format("Right Sidewalk Unit {}", j + 1), right,
                             {width / 2 + rightSidewalkSize / 2, sidewalksHeight / 2, z}, rightSidewalkSize, insideRow);
    }

    const float middle = z0 + length / 2 - FirstUnitZ;
    if (!part.openOnTheLeft)
    {
        // Unlike those of a road part, a junction's sidewalk colliders are not collected, so no
        // trash is scattered on them.
        MakeCollider("Left_Sidewalk_Collider", partObject,
                     {xLeftEdge - leftSidewalkSize / 2, sidewalksHeight / 2, middle},
                     {leftSidewalkSize, sidewalksHeight, length}, "Sidewalk");
    }
    if (!part.openOnTheRight)
    {
        MakeCollider("Right_Sidewalk_Collider", partObject,
                     {xRightEdge + rightSidewalkSize / 2, sidewalksHeight / 2, middle},
                     {rightSidewalkSize, sidewalksHeight, length}, "Sidewalk");
    }

    if (part.openOnTheLeft && !OpenSideRoad(part, partObject, z0, true))
        return false;
    if (part.openOnTheRight && !OpenSideRoad(part, partObject, z0, false))
        return false;

    MakeCollider("Junction_Collider", partObject, {0, roadsY, middle}, {width, 1, length}, "Road");
    // Checked even when the part's traffic lights are off, because the hidden stops are made from
    // the same template and PlaceJunctionLights dereferences it.
    if (!templateTrafficLight)
    {
        DesignError("templateTrafficLight", "is not set: a junction needs its traffic lights");
        return false;
    }
    PlaceJunctionLights(part, partObject, z0);
    return true;
}

bool WorldCreator::OpenSideRoad(const RoadPart& part, SceneObject& partObject, float z0, bool left)
{
    if (!templateJunctionRoad)
    {
        DesignError("templateJunctionRoad", "is not set: a junction open on a side needs its side road");
        return false;
    }
    std::vector<Building> buildings;
    CalculateBuildingSize(buildings, buildingsTemplates);
    if (buildings.empty())
    {
        DesignError("buildingsTemplates", "is empty: a side road's walls stand behind the narrowest building");
        return false;
    }
    const TemplateList& pool = VehicleTemplates(part.kindOfVehicle);
    // With rightSideTopSpawn alone set, the right side road gets top = false and bottom = true.
    const bool top = left ? part.leftSideTopSpawn : part.rightSideBottomSpawn;
    const bool bottom = left ? part.leftSideBottomSpawn : part.rightSideTopSpawn;
    // An empty list is accepted as long as both spawners stay off, since nothing will be drawn
    // from it.
    if (pool.empty() && (top || bottom))
    {
        DesignError(VehicleTemplatesName(part.kindOfVehicle), "is empty: a side road's spawners draw from it");
        return false;
    }

    const float width = RoadWidth();
    const float x = left ? -width / 2 : width / 2;
    // The template is laid out for the left side, so the right one gets a half turn. Along z it
    // sits in the junction's middle: z0 = 0.5 and a width of 20 give 10.
    SceneObject& road =
        PlaceTemplate(*templateJunctionRoad, partObject, {x, 0, z0 + junctionWidth / 2 - FirstUnitZ}, left ? 0 : 180);
    road.SetName(left ? "Junction Left Road" : "Junction Right Road");

    auto* junction = road.GetComponentInChildren<Junction>(true);
    if (!junction)
    {
        DesignError("templateJunctionRoad", "carries no Junction");
        return false;
    }
    const float wallDepth = RetrieveSmallestBuildingX(buildings).bounds.extents.x;
    // PlaceWalls moves along the world's x axis, so the half turn does not flip the sign and each
    // side needs its own. A sidewalk of 3 and a wall depth of 4 give -7 on the left and 7 on the
    // right.
    junction->PlaceWalls(left ? -(leftSidewalkSize + wallDepth) : rightSidewalkSize + wallDepth);
    // The right side road is turned round, so its top spawner is the main street's bottom one.
    junction->EnableVehicleSpawner(top, bottom);
    // Must follow EnableVehicleSpawner, because Initialize hands the pool, spacing and speeds to
    // the spawners that are enabled at that moment.
    junction->Initialize(pool, part.spaceBetweenVehicles, part.vehicleMinMaxSpeed.x, part.vehicleMinMaxSpeed.y);
    return true;
}

void WorldCreator::PlaceJunctionLights(const RoadPart& part, SceneObject& partObject, float z0)
{
    const float halfWidth = RoadWidth() / 2;
    const float x = trafficLightXOffset;
    const float z = trafficLightZOffset;
    const float band = junctionSideWalksWidth;
    const float length = junctionWidth;
    const float y = sidewalksHeight;
    const SceneObject& light = *templateTrafficLight;

    // A light that is not placed stays null in here, and the linking steps take null to mean that
    // there is no light on that side.
    JunctionLights lights;
    lights.front = PlaceTemplate(light, partObject, {halfWidth + x, y, z0 + band - z - FirstUnitZ}, 0);
    lights.front->SetName("Spawned Front Traffic Light");
    lights.back = PlaceTemplate(light, partObject, {-halfWidth - x, y, z0 + length - band + z}, 180);
    lights.back->SetName("Spawned Back Traffic Light");
    if (part.openOnTheLeft && part.trafficLights)
        lights.left = PlaceTemplate(light, partObject, {-halfWidth - x, y, z0 - FirstUnitZ + band - z}, 90);
    if (part.openOnTheRight && part.trafficLights)
        lights.right = PlaceTemplate(light, partObject, {halfWidth + x, y, z0 - FirstUnitZ + length - band + z}, 270);

    // The links name each other's lights, so all of them have to be placed before the first one is
    // initialized.
    for (const TrafficLightLink& link : LinkTrafficLights(part, lights))
        InitializeTrafficLight(link);
}

std::vector<WorldCreator::TrafficLightLink> WorldCreator::LinkTrafficLights(const RoadPart& part,
                                                                            const JunctionLights& lights)
{
    std::vector<TrafficLightLink> links;
    if (!part.trafficLights)
    {
        // With the lights off, the main street still gets its two stops, and no side light is
        // linked.
        for (const auto& light : {lights.front, lights.back})
        {
            TrafficLightLink stop;
            stop.light = light;
            stop.invisibleStop = true;
            links.push_back(stop);
        }
        return links;
    }

    const bool mainGreen = part.mainTrafficStartGreen;
    // Front and back face each other, so the left and right side lights change places between
    // these two links. A closed side passes a null neighbour.
    links.push_back({lights.back, false, part.mainTrafficLights, lights.left, lights.right, lights.front, mainGreen});
    links.push_back({lights.front, false, part.mainTrafficLights, lights.right, lights.left, lights.back, mainGreen});
    // Side lights start opposite to the main ones: with mainTrafficStartGreen set, they get
    // startsGreen = false.
    if (lights.left)
        links.push_back(
            {lights.left, false, part.sideTrafficLights, lights.front, lights.back, lights.right, !mainGreen});
    if (lights.right)
        links.push_back(
            {lights.right, false, part.sideTrafficLights, lights.back, lights.front, lights.left, !mainGreen});
    return links;
}

void WorldCreator::InitializeTrafficLight(const TrafficLightLink& link)
{
    // A null reference, or an object without a TrafficLight, ends here without a message. Missing
    // neighbours are instead passed on to Initialize as null.
    TrafficLight* light = FindTrafficLight(link.light);
    if (!light)
        return;
    if (link.invisibleStop)
    {
        light->InitializeAsInvisibleStop();
        return;
    }
    light->Initialize(link.properties, FindTrafficLight(link.rightPerpendicular),
                      FindTrafficLight(link.leftPerpendicular), FindTrafficLight(link.opposite), link.startsGreen);
}

TrafficLight* WorldCreator::FindTrafficLight(const Engine::Ref<SceneObject>& light)
{
    return light ? light->GetComponentInChildren<TrafficLight>(true) : nullptr;
}

bool WorldCreator::StreetCanBeLaid() const
{
    double length = endingLenght;
    bool lengthsValid = endingLenght >= 0 && std::isfinite(junctionWidth) && junctionWidth >= 0;
    for (const RoadPart& part : roadParts)
    {
        // The ending part of an earlier build is about to be replaced, and endingLenght is already
        // in the sum. With 100 m of road and an ending of 20 m the result is 120, not 140.
        if (part.isEnding)
            continue;
        const float partLength = part.typeOfPart == RoadPart::TypeOfPart::Road ? part.roadLenght : junctionWidth;
        // An infinite length would keep the unit loops running for ever. The flag is carried
        // along, so one bad part is not covered up by a good one after it.
        lengthsValid = lengthsValid && std::isfinite(partLength) && partLength >= 0;
        length += partLength;
    }
    // Has to come before the comparison with the maximum: a sum that is not a number compares as
    // false there and would pass.
    if (!lengthsValid)
    {
        DesignError("roadParts", "hold a length that is negative or not a number");
        return false;
    }
    if (length > MaxStreetLength)
    {
        DesignError("roadParts", fmt::format("make a street of {} m, longer than the {} m a level may have", length,
                                             MaxStreetLength));
        return false;
    }
    if (maxTrashNumber > MaxTrashNumber)
    {
        DesignError("maxTrashNumber",
                    fmt::format("is {}, more than the {} pieces a street may have", maxTrashNumber, MaxTrashNumber));
        return false;
    }
    return true;
}

bool WorldCreator::ScatterTrash(const std::vector<SceneObject*>& trashColliders)
{
    const int count = Engine::Random::Range(minTrashNumber, maxTrashNumber);
    // No trash wanted, or no road part to put it on, counts as success; an empty template list
    // matters after this point.
    if (count <= 0 || trashColliders.empty())
        return true;
    if (trashTemplates.empty())
    {
        DesignError("trashTemplates", "is empty, but the sidewalks are to get trash");
        return false;
    }

    for (int i = 0; i < count; ++i)
    {
        // Each collider has the same chance whatever its length, so a short part gets as much
        // trash on average as a long one.
        const SceneObject& collider = *trashColliders[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(trashColliders.size())))];
        // The sidewalk's footprint, from the collider's unit box as its transform places it.
        const Vector3 position = collider.Position();
        const Vector3 halfSize = collider.LocalScale() * 0.5f;
        float minX = position.x - halfSize.x;
        float maxX = position.x + halfSize.x;
        // Trims the side next to the road. With the kerb at 6, a sidewalk 4 wide and an offset of
        // 1, the right range 6 to 10 becomes 7 to 10, and the left one -10 to -6 becomes -10 to
        // -7.
        if (position.x > 0)
            minX += trashOffset;
        else
            maxX -= trashOffset;
        const float x = Engine::Random::Range(minX, maxX);
        const float z = Engine::Random::Range(position.z - halfSize.z, position.z + halfSize.z);

        const SceneObject* trash = Draw(trashTemplates, "trashTemplates");
        if (!trash)
            return false;
        // Goes into the roads folder, so the next clearing takes the trash away with the street.
        SceneObject& placed = PlaceTemplate(*trash, *roadsFolder, {x, sidewalksHeight, z}, 0);
        Vector3 scale = placed.LocalScale();
        // Flipping x and z separately gives four mirrored forms of one template, so repeated
        // pieces look less alike.
        if (Engine::Random::Double() > 0.5)
            scale.x = -scale.x;
        if (Engine::Random::Double() > 0.5)
            scale.z = -scale.z;
        placed.SetLocalScale(scale);
    }
    return true;
}

// Pieces

SceneObject& WorldCreator::MakeRoadUnit(const std::string& name, SceneObject& parent, Vector3 position,
                                        const std::shared_ptr<Engine::Material>& material, bool insideRow) const
{
    SceneObject& unit = SceneObject::Create(name, &parent);
    unit.SetPosition(position);
    unit.SetLocalScale({RoadWidth(), 1, 1});
    auto& renderer = unit.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = insideRow ? Engine::Primitives::RowCube() : Engine::Primitives::Cube();
    renderer.sharedMaterials = {material};
    renderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
    return unit;
}

SceneObject& WorldCreator::MakeSidewalkUnit(const std::string& name, SceneObject& parent, Vector3 position, float width,
                                            bool insideRow) const
{
    SceneObject& unit = SceneObject::Create(name, &parent);
    unit.SetPosition(position);
    unit.SetLocalScale({width, sidewalksHeight, 1});
    unit.SetLayer(Engine::LayerMask::NameToLayer("Sidewalk"));
    auto& renderer = unit.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = insideRow ? Engine::Primitives::RowCube() : Engine::Primitives::Cube();
    renderer.sharedMaterials = {sidewalksMaterial};
    renderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
    return unit;
}

// The box gets its size from the object's scale. ScatterTrash reads position and scale back as the
// sidewalk's footprint, so the size has to stay in the transform.
SceneObject& WorldCreator::MakeCollider(const std::string& name, SceneObject& parent, Vector3 position, Vector3 scale,
                                        const char* layer) const
{
    SceneObject& collider = SceneObject::Create(name, &parent);
    collider.SetPosition(position);
    collider.SetLocalScale(scale);
    collider.SetLayer(Engine::LayerMask::NameToLayer(layer));
    collider.AddComponent<Engine::BoxCollider>();
    return collider;
}

SceneObject& WorldCreator::PlaceTemplate(const SceneObject& original, SceneObject& parent, Vector3 position,
                                         float yaw) const
{
    return Engine::Instantiate(original, position, Engine::Euler(0, yaw, 0), &parent);
}

// Returns null both for an empty list and for an empty entry, and has reported the cause by then,
// so a caller just has to stop.
const SceneObject* WorldCreator::Draw(const TemplateList& templates, const char* setting)
{
    if (templates.empty())
    {
        DesignError(setting, "is empty, but one of it is to be placed");
        return nullptr;
    }
    const SceneObject* drawn =
        templates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(templates.size())))].Get();
    if (!drawn)
        DesignError(setting, "holds an entry that is not a template");
    return drawn;
}

// Car leaves the switch for the last return, which also makes the car list the answer for a value
// outside the enum.
const WorldCreator::TemplateList& WorldCreator::VehicleTemplates(Obstacle::KindOfVehicle kind) const
{
    switch (kind)
    {
    case Obstacle::KindOfVehicle::Moto:
        return templatesMoto;
    case Obstacle::KindOfVehicle::Bus:
        return templatesBus;
    case Obstacle::KindOfVehicle::Car:
        break;
    }
    return templatesCar;
}

// Must choose in the same way as VehicleTemplates, or the error message would name a list other
// than the empty one.
const char* WorldCreator::VehicleTemplatesName(Obstacle::KindOfVehicle kind)
{
    switch (kind)
    {
    case Obstacle::KindOfVehicle::Moto:
        return "templatesMoto";
    case Obstacle::KindOfVehicle::Bus:
        return "templatesBus";
    case Obstacle::KindOfVehicle::Car:
        break;
    }
    return "templatesCar";
}

// Play

void WorldCreator::OnComponentCreated()
{
    // Hides the obstacles from the moment the component exists until StartLevel shows them;
    // LevelRestart hides them again until the next start.
    DisableObstacles();
}

void WorldCreator::OnComponentStarted()
{
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, {this, &WorldCreator::EnableObstacle});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelRestart, {this, &WorldCreator::DisableObstacles});
}

void WorldCreator::OnComponentDestroyed()
{
    // Takes back the same pairs of object and method that were registered at start, so that no
    // event calls a builder that is gone.
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartLevel, {this, &WorldCreator::EnableObstacle});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelRestart, {this, &WorldCreator::DisableObstacles});
}

void WorldCreator::DisableObstacles()
{
    // A level without an obstacles folder is accepted, and the event then does nothing.
    if (obstaclesFolder)
        obstaclesFolder->SetActive(false);
}

void WorldCreator::EnableObstacle()
{
    if (obstaclesFolder)
        obstaclesFolder->SetActive(true);
}
