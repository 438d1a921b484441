/*
 * Bakes the "TrafficPreview" scene from templates, meshes and materials that must already be
 * loadable; it writes only the scene itself. The layout constants give the steps one frame: x = 0
 * is the middle of the road, z runs along it, and JunctionStart and JunctionWidth mark the side
 * road's opening on the left. Ground, building rows and furniture are laid with a break there, and
 * the side road, its lights and the waiting car are placed from the same constants. The street's
 * pieces hang under one "Street" object, while the world, the camera and the score canvas stand
 * apart from it.
 */
#include "content/scenes/TrafficPreview.h"

#include "content/Bake.h"
#include "content/people/Flock.h"
#include "content/people/Pedestrians.h"
#include "content/rider/Rider.h"
#include "content/scenes/World.h"
#include "content/shapes/Pieces.h"
#include "content/street/Buildings.h"
#include "content/street/StreetTemplates.h"
#include "content/traffic/TrafficLights.h"
#include "content/traffic/Vehicles.h"
#include "content/ui/ScoreTexts.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace Content
{

using Engine::Vector3;

namespace
{
// The builder's settings that this street is laid with.
constexpr int Lanes = 3;
constexpr float LaneWidth = Traffic::LaneWidth;
constexpr float RoadWidth = Lanes * LaneWidth;
constexpr float SidewalkWidth = 6;
constexpr float SidewalkHeight = StreetKit::SidewalkHeight;
constexpr float JunctionStart = 70;
constexpr float JunctionWidth = 24;
constexpr float JunctionSidewalk = 5;
constexpr float StreetEnd = 260;
// The outer edges of the sidewalks, where the building rows stand.
constexpr float OuterLeft = -(RoadWidth / 2 + SidewalkWidth);
constexpr float OuterRight = RoadWidth / 2 + SidewalkWidth;

/// The middle of a lane, counted from the left as the builder counts them.
constexpr float LaneX(int lane)
{
    // With three lanes the centres are one LaneWidth to the left for lane 0, x = 0 for lane 1 and
    // one LaneWidth to the right for lane 2.
    return -RoadWidth / 2 + LaneWidth * (static_cast<float>(lane) + 0.5f);
}

// Puts an instance of the template at path under parent, turned by yaw degrees about y. The path
// must load, since the result is used without a check.
Engine::SceneObject& Place(const std::string& path, Engine::SceneObject& parent, Vector3 at, float yaw = 0)
{
    const auto piece = Engine::Assets::Load<Engine::Template>(path);
    return Engine::Instantiate(*piece->Root(), at, Engine::Euler({0, yaw, 0}), &parent);
}

// The near end counts as inside and the far end does not: 70 is in the junction, 94 is out.
bool InJunction(float z)
{
    return z >= JunctionStart && z < JunctionStart + JunctionWidth;
}

void Unit(Engine::SceneObject& parent, Vector3 at, Vector3 scale, const char* material)
{
    Engine::SceneObject& unit = Engine::SceneObject::Create("Unit", &parent);
    unit.SetLocalPosition(at);
    unit.SetLocalScale(scale);
    auto& renderer = unit.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Assets::Load<Engine::Mesh>(StreetKit::UnitCubeModel);
    renderer.sharedMaterials = {Engine::Assets::Load<Engine::Material>(material)};
    renderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
}

/// The road and the sidewalks, four metres a unit, with the left sidewalk open where the side road leaves.
void LayGround(Engine::SceneObject& street)
{
    constexpr float step = 4;
    Engine::SceneObject& road = Engine::SceneObject::Create("Road units", &street);
    Engine::SceneObject& walks = Engine::SceneObject::Create("Sidewalks", &street);
    // Units are placed by their centres, from -18 to 258, so seventy of them cover -20 to 260
    // without a gap.
    for (float z = -20 + step / 2; z < StreetEnd; z += step)
    {
        // A height of 1 centred at -0.5 puts the road's top at y = 0, the height at which the
        // vehicles are placed.
        Unit(road, {0, -0.5f, z}, {RoadWidth, 1, step}, StreetKit::RoadMaterial);
        // The test looks at the unit's centre, so the sidewalk opens by whole units: the centres
        // 70 to 90 are left out, six in all.
        if (!InJunction(z))
            Unit(walks, {-RoadWidth / 2 - SidewalkWidth / 2, SidewalkHeight / 2, z},
                 {SidewalkWidth, SidewalkHeight, step}, StreetKit::SidewalkMaterial);
        Unit(walks, {RoadWidth / 2 + SidewalkWidth / 2, SidewalkHeight / 2, z}, {SidewalkWidth, SidewalkHeight, step},
             StreetKit::SidewalkMaterial);
    }
}

// Fills the stretch from `from` to `to` with buildings set edge to edge, beginning with style
// `first`. Stepping the index by 3 mixes the order and still reaches every style as long as their
// number is not a multiple of 3. The last building may pass `to` by less than its own width.
void RaiseRow(Engine::SceneObject& street, float from, float to, bool left, std::size_t first)
{
    const auto& styles = BuildingStyles();
    const auto paths = StreetKit::BuildingTemplates();
    for (std::size_t index = first; from < to; index += 3)
    {
        // One index serves both lists, so BuildingTemplates() must keep the order of
        // BuildingStyles().
        const std::size_t style = index % styles.size();
        if (left)
            Place(paths[style], street, {OuterLeft, SidewalkHeight, from});
        else
            Place(paths[style], street, {OuterRight, SidewalkHeight, from + styles[style].width}, 180);
        from += styles[style].width;
    }
}

void Furnish(Engine::SceneObject& street)
{
    const auto props = StreetKit::PropTemplates();
    const float treeX = RoadWidth / 2 + 2.2f;
    constexpr float treeSpacing = 22;
    constexpr float poleSpacing = 30;
    for (float z = 4; z < StreetEnd; z += treeSpacing)
    {
        // Counts the trees from 0: z = 4, 26 and 48 give 0, 1 and 2. The left side takes the next
        // prop and stands half a spacing further on, so the two sides do not mirror each other.
        const auto kind = static_cast<std::size_t>(z / treeSpacing);
        Place(props[kind % 3], street, {treeX, SidewalkHeight, z});
        // Both the right-hand z and the left-hand one are tested. The steps at 70 and 92 lie in
        // the junction, so the left props at 81 and 103 are left out.
        if (!InJunction(z) && !InJunction(z + treeSpacing / 2))
            Place(props[(kind + 1) % 3], street, {-treeX, SidewalkHeight, z + treeSpacing / 2});
    }
    for (float z = 0; z < StreetEnd; z += poleSpacing)
    {
        // A pole is placed only if the next position is clear too. That drops the poles at 60 and
        // 90, and the row goes from 30 straight to 120.
        if (!InJunction(z) && !InJunction(z + poleSpacing))
        {
            Engine::SceneObject& pole = Place(StreetKit::PoleTemplate, street, {-RoadWidth / 2 - 1, SidewalkHeight, z});
            // Stretches the template's first child along z to suit the spacing, here 30 / 20 = 1.5
            // times. This relies on the order of the template's children.
            pole.Child(0)->SetLocalScale({1, 1, poleSpacing / 20});
        }
    }
}

void OpenSideRoad(Engine::SceneObject& street)
{
    Engine::SceneObject& side =
        Place(StreetKit::JunctionRoadTemplate, street, {-RoadWidth / 2, 0, JunctionStart + JunctionWidth / 2});
    // Moves both walls 6 + 5 = 11 m further left, past the sidewalk's width; a wall that the
    // template lacks is skipped.
    constexpr float wallShift = -(SidewalkWidth + 5);
    for (const char* wall : {"Top Wall", "Bottom Wall"})
        if (Engine::SceneObject* object = side.Find(wall))
            object->SetLocalPosition(object->LocalPosition() + Vector3{wallShift, 0, 0});
}

/// Switches on one lamp of every head of the light's shown model.
void Light(Engine::SceneObject& light, const char* lamp)
{
    // All three versions are searched, hidden ones too, so Light may be called before or after
    // ShowModel. It only switches lamps on: a second call with another lamp leaves both lit.
    for (const char* version : {Traffic::LegacyVersion, Traffic::SmallVersion, Traffic::BigVersion})
    {
        Engine::SceneObject* model = Pieces::Named(light, version);
        if (!model)
            continue;
        for (Engine::SceneObject* head : model->Children())
            if (Engine::SceneObject* found = head->Find(lamp))
                found->SetActive(true);
    }
}

/// Shows one of the three models, as a light's set-up does.
void ShowModel(Engine::SceneObject& light, const char* shown)
{
    for (const char* version : {Traffic::LegacyVersion, Traffic::SmallVersion, Traffic::BigVersion})
        if (Engine::SceneObject* model = Pieces::Named(light, version))
            model->SetActive(std::string_view(version) == shown);
}

/// The junction's lights where the builder stands them: the main street's pair green, the side road's red.
void PlaceLights(Engine::SceneObject& street)
{
    // Lights stand 1 m in from the kerb. Along the street the near ones come to 70 + 5 - 1 = 74
    // and the far one to 94 - 5 + 1 = 90.
    const float x = RoadWidth / 2 + 1;
    const float nearZ = JunctionStart + JunctionSidewalk - 1;
    const float farZ = JunctionStart + JunctionWidth - JunctionSidewalk + 1;
    Engine::SceneObject& front = Place(Traffic::TrafficLightTemplate, street, {x, SidewalkHeight, nearZ}, 0);
    ShowModel(front, Traffic::BigVersion);
    Light(front, Traffic::GreenLamp);
    Engine::SceneObject& back = Place(Traffic::TrafficLightTemplate, street, {-x, SidewalkHeight, farZ}, 180);
    // There is no ShowModel call for this light, so it keeps the version that the template shows.
    Light(back, Traffic::GreenLamp);
    Engine::SceneObject& left = Place(Traffic::TrafficLightTemplate, street, {-x, SidewalkHeight, nearZ}, 90);
    ShowModel(left, Traffic::LegacyVersion);
    Light(left, Traffic::RedLamp);
    // Nearer the camera, a light at a crossing without a junction, at orange.
    Engine::SceneObject& crossing = Place(Traffic::TrafficLightTemplate, street, {x, SidewalkHeight, 40}, 0);
    Light(crossing, Traffic::OrangeLamp);
}

void Drive(Engine::SceneObject& street)
{
    using namespace Traffic;
    const auto cars = CarTemplates();
    const auto buses = BusTemplates();
    const auto motos = MotoTemplates();
    // Oncoming in the two left lanes, going our way in the right one, as "ThreeWayDownDownUp" has them.
    struct Placed
    {
        std::string path;
        int lane;
        float z;
    };
    // The indices need at least twelve cars, two buses and two motorbikes in the lists. The
    // array's size must match its entries, as a spare one would have an empty path.
    const std::array<Placed, 12> traffic{
        Placed{cars[0], 2, 24}, {buses[0], 1, 34},  {cars[4], 0, 20},  {motos[0], 2, 46},
        {cars[7], 0, 52},       {cars[9], 2, 62},   {cars[2], 1, 70},  {buses[1], 2, 104},
        {cars[11], 0, 112},     {motos[1], 1, 128}, {cars[5], 2, 150}, {cars[8], 0, 170},
    };
    for (const Placed& vehicle : traffic)
        Place(vehicle.path, street, {LaneX(vehicle.lane), 0, vehicle.z}, vehicle.lane == 2 ? 0.0f : 180.0f);
    // A car waiting at the side road's red light, facing the main street.
    Place(cars[10], street, {-RoadWidth / 2 - 9, 0, JunctionStart + JunctionWidth / 2 - 3}, 90);
}

void Populate(Engine::SceneObject& street)
{
    const auto people = People::PedestrianTemplates();
    // Walkers keep to this line or 1 m to either side, which is 2.6 to 4.6 m from the kerb: on the
    // 6 m sidewalk and outside the line of the trees at 2.2 m.
    const float walkX = RoadWidth / 2 + 3.6f;
    struct Walker
    {
        float x;
        float z;
        float yaw;
    };
    const std::array<Walker, 10> walkers{
        Walker{walkX, 16, 180}, {walkX - 1, 27, 0}, {-walkX, 14, 0},      {-walkX - 1, 30, 180}, {walkX + 1, 44, 0},
        {-walkX, 50, 180},      {walkX, 60, 180},   {-walkX + 1, 100, 0}, {walkX - 1, 118, 0},   {-walkX, 140, 180}};
    for (std::size_t index = 0; index < walkers.size(); ++index)
    {
        const Walker& walker = walkers[index];
        Engine::SceneObject& pedestrian =
            Place(people[index % people.size()], street, {walker.x, SidewalkHeight, walker.z}, walker.yaw);
        // They walk on the spot: this street has no navigation mesh for their agents.
        pedestrian.GetComponent<Engine::NavMeshAgent>()->SetEnabled(false);
    }
}

/// The rider in the right-hand lane, and the flock around and ahead of it.
void Ride(Engine::SceneObject& street)
{
    const auto bicycleTemplate = Engine::Assets::Load<Engine::Template>("templates/Bicycle");
    const auto riderTemplate = Engine::Assets::Load<Engine::Template>("templates/Rider");
    Engine::SceneObject& bicycle = Engine::Instantiate(*bicycleTemplate->Root(), &street);
    bicycle.SetPosition({TrafficPreviewView::RiderX, 0, TrafficPreviewView::RiderZ});
    // The bicycle is set in place before its mount is read, because the rider takes over the
    // mount's world position and rotation.
    Engine::SceneObject& mount = *bicycle.Find("Carrier/Bike/RiderMount");
    Engine::SceneObject& rider = Engine::Instantiate(*riderTemplate->Root(), &mount);
    rider.SetPositionAndRotation(mount.Position(), mount.Rotation());
    for (Engine::Renderer* renderer : rider.GetComponentsInChildren<Engine::Renderer>())
    {
        // The reference matters: it replaces the slot in this rider's renderer, where a copy would
        // change nothing. Empty slots are passed over.
        for (auto& material : renderer->sharedMaterials)
            if (material && material->AssetPath() == "materials/rider/Rider")
                material = Engine::Assets::Load<Engine::Material>("materials/rider/RiderPreview");
    }
    PoseOnBicycle(rider, bicycle);

    const auto flock = People::FlockTemplates();
    const std::array<Vector3, 3> riders{Vector3{3.4f, 0, 17}, {8.4f, 0, 22}, {4.6f, 0, 30}};
    for (std::size_t index = 0; index < riders.size(); ++index)
        Place(flock[index % flock.size()], street, riders[index]);
}

/// The score over the street as a ride shows it: the total under the progress bar, two streaks at the bottom left.
void ShowScore()
{
    const auto display = Engine::Assets::Load<Engine::Template>(Ui::ScoreDisplayTemplate);
    Engine::SceneObject& canvas = Engine::Instantiate(*display->Root());
    Pieces::Named(canvas, "Total Score")->GetComponent<Engine::Text>()->text = " 总分数:  1240";
    Engine::SceneObject& column = *Pieces::Named(canvas, "Streaks");
    const auto streak = Engine::Assets::Load<Engine::Template>(Ui::StreakTextTemplate);
    const std::array<const char*, 2> texts{"Dodge Small 20 x3", "High Speed 86"};
    for (std::size_t index = 0; index < texts.size(); ++index)
    {
        Engine::SceneObject& text = Engine::Instantiate(*streak->Root(), &column);
        text.GetComponent<Engine::Text>()->text = texts[index];
        text.GetComponent<Engine::RectTransform>()->anchoredPosition = {
            // The first text stands one step from the anchor and the last one on it: with two
            // texts the factors are 1 and 0.
            0, Ui::StreakTextStep * static_cast<float>(texts.size() - 1 - index)};
    }
}

void PlaceCamera()
{
    constexpr Vector3 rider{TrafficPreviewView::RiderX, 0, TrafficPreviewView::RiderZ};
    constexpr Vector3 behind{0, 5.5f, -9};
    constexpr float pitch = 14;
    Pieces::MainCamera(rider + behind, pitch);
}
} // namespace

// The left row is raised in two parts, up to 70 and again from 94, to leave room for the side
// road; the right row runs through. Each row begins with a different style.
void MakeTrafficPreview()
{
    Engine::SceneObject& street = Engine::SceneObject::Create("Street");
    LayGround(street);
    RaiseRow(street, -20, JunctionStart, true, 0);
    RaiseRow(street, JunctionStart + JunctionWidth, StreetEnd, true, 4);
    RaiseRow(street, -20, StreetEnd, false, 2);
    Furnish(street);
    OpenSideRoad(street);
    PlaceLights(street);
    Drive(street);
    Populate(street);
    Ride(street);
    MakeWorld(Engine::DayTime::Noon);
    PlaceCamera();
    ShowScore();
    SaveScene("TrafficPreview");
}

} // namespace Content
