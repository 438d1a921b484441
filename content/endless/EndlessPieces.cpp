/*
 * Bakes what the endless road is made of: the road's material, the chunks with their buildings,
 * props and crossing, an older car, a passer-by and a drone model. Each chunk is described by a
 * `ChunkDesign` and built by `MakeChunk`, which lays the road and sidewalks, raises a row of
 * fronts on either side, sets out the props and may add a pair of traffic lights. Pieces refer to
 * one another by asset path, so whatever a piece loads has to be written before it. The street's
 * buildings, props, lights, cars and pedestrians are loaded as finished templates and must have
 * been baked beforehand. A chunk is centred on its origin and runs along z, with x across the
 * road.
 */
#include "content/endless/EndlessPieces.h"

#include "content/export/TemplateFile.h"
#include "content/paint/Palette.h"
#include "content/people/Pedestrians.h"
#include "content/shapes/MeshBuilder.h"
#include "content/shapes/Pieces.h"
#include "content/street/Buildings.h"
#include "content/street/StreetTemplates.h"
#include "content/textures/RoadMarkings.h"
#include "content/traffic/TrafficLights.h"
#include "content/traffic/Vehicles.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "game/endless/CarBehavior_legacy.h"
#include "game/endless/WorldChunk.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/TrafficLight.h"

#include <fmt/format.h>

#include <array>

namespace Content::Endless
{

using Engine::Vector3;
using Pieces::Node;
using Pieces::Show;

namespace
{
constexpr const char* RoadMaterial = "materials/endless/Road";
constexpr const char* CrossingAnimator = "animators/endless/CrossingStart";
constexpr const char* CrossingClip = "animations/endless/CrossingStart";
constexpr float FrontLine = RoadWidth / 2 + SidewalkWidth; ///< Metres from the middle to the building fronts.
constexpr float KerbSide = RoadWidth / 2 + 2.2f;           ///< Where trees and lamps stand.
constexpr float CrossingZ = 6;                             ///< Metres either side of the chunk's middle.

/// One chunk's look: which fronts stand on each side and what stands on the sidewalks.
struct ChunkDesign
{
    // Names both the root object and the template's file, so it has to agree with the paths in
    // `ChunkTemplates`.
    const char* name;
    // Indices into the building styles and templates alike, in order of rising z; they wrap round
    // if there are fewer buildings.
    std::array<std::size_t, 4> leftFronts;
    std::array<std::size_t, 4> rightFronts;
    std::vector<std::pair<std::size_t, Vector3>> props; ///< Index into the street's props, and where.
    bool crossing = false;
};

std::shared_ptr<Engine::Material> Load(const char* path)
{
    return Engine::Assets::Load<Engine::Material>(path);
}

void WriteRoadMaterial()
{
    Engine::Material road("Road");
    road.SetFloat("_planeScale", RoadWidth);
    road.SetTexture("_Lines", Engine::Assets::Load<Engine::Texture>(RoadLinesPath(LaneLayout::FourWay)));
    road.SetTexture("_Normal_Lines", Engine::Assets::Load<Engine::Texture>(RoadNormalPath(LaneLayout::FourWay)));
    Pieces::Written(RoadMaterial, road);
}

/// The light that starts the crossing's turns plays this once, as it appears: it calls `StartCycle`.
void WriteCrossingStart()
{
    Engine::AnimationClip start;
    start.name = "Crossing Start";
    start.length = 0.1f;
    // Halfway through the clip, so the event lies clear of both ends. The state plays once, as
    // looping would start the cycle again every 0.1 seconds.
    start.AddEvent(0.05f, "StartCycle");
    Engine::Assets::SaveData(start, CrossingClip);

    Engine::AnimatorController controller;
    Engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Start";
    Engine::AnimatorState state;
    state.name = "Start";
    // The clip is saved above before it is loaded here, so that the controller refers to the asset
    // and not to a local copy.
    state.clip = Engine::Assets::Load<Engine::AnimationClip>(CrossingClip);
    state.loop = Engine::AnimatorState::Looping::Once;
    layer.states = {state};
    controller.layers.push_back(layer);
    Engine::Assets::SaveData(controller, CrossingAnimator);
}

// A box made by scaling the unit cube. The collider is given as 1 x 1 x 1 in the cube's own space,
// so the same scale stretches it to match what is seen; passing it the real size would apply the
// scale twice.
Engine::SceneObject& Unit(Engine::SceneObject& parent, const char* name, Vector3 at, Vector3 scale,
                          const char* material, const char* layer)
{
    Engine::SceneObject& unit = Node(&parent, name, at);
    unit.SetLocalScale(scale);
    auto& renderer = Show(unit, Engine::Assets::Load<Engine::Mesh>(StreetKit::UnitCubeModel), {Load(material)});
    renderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
    Pieces::Solid(unit, {0, 0, 0}, {1, 1, 1}, layer);
    return unit;
}

// `yaw` is in degrees about the vertical. The template is used at once, without a test for null,
// so it has to exist by now.
Engine::SceneObject& Place(const std::string& path, Engine::SceneObject& parent, Vector3 at, float yaw = 0)
{
    const auto piece = Engine::Assets::Load<Engine::Template>(path);
    return Engine::Instantiate(*piece->Root(), at, Engine::Euler({0, yaw, 0}), &parent);
}

/// A row of four fronts along the chunk, stretched along the street to fill its length exactly.
void RaiseRow(Engine::SceneObject& scenery, const std::array<std::size_t, 4>& fronts, bool left)
{
    const auto& styles = BuildingStyles();
    const auto paths = StreetKit::BuildingTemplates();
    float total = 0;
    for (const std::size_t front : fronts)
        total += styles[front % styles.size()].width;
    // One factor for the whole row keeps the fronts' proportions to each other. Were the widths 8,
    // 10, 12 and 10 in a chunk of 48, the stretch would be 48 / 40 = 1.2 and the fronts 9.6, 12,
    // 14.4 and 12 long, which leaves no gap where the next chunk begins.
    const float stretch = ChunkLength / total;

    float z = -ChunkLength / 2;
    for (const std::size_t front : fronts)
    {
        const float width = styles[front % styles.size()].width * stretch;
        // A front extends from its origin along its own +z. On the left that is the street's +z,
        // so it starts at `z`; on the right it is turned by 180 degrees to face the road and
        // extends towards -z, so it starts at the far end, `z + width`.
        Engine::SceneObject& building =
            left ? Place(paths[front % paths.size()], scenery, {-FrontLine, SidewalkHeight, z})
                 : Place(paths[front % paths.size()], scenery, {FrontLine, SidewalkHeight, z + width}, 180);
        // Scales the front's own z, which lies along the street on both sides despite the turn;
        // depth and height stay as they are.
        building.SetLocalScale({1, 1, stretch});
        z += width;
    }
}

/// Two lights that take turns: the one for the traffic going +z starts green as it appears, and hands over to the
/// one for the oncoming traffic, which waits at red.
void PlaceCrossing(Engine::SceneObject& root)
{
    constexpr float lightX = RoadWidth / 2 + 1;
    Engine::SceneObject& up = Place(Traffic::TrafficLightTemplate, root, {lightX, SidewalkHeight, -CrossingZ});
    up.SetName("Crossing Up");
    Engine::SceneObject& down = Place(Traffic::TrafficLightTemplate, root, {-lightX, SidewalkHeight, CrossingZ}, 180);
    down.SetName("Crossing Down");

    auto& upLight = *up.GetComponent<TrafficLight>();
    auto& downLight = *down.GetComponent<TrafficLight>();
    // Each light is given a pointer to the other, so both must be placed before either is
    // initialised. The last argument differs: true for the one that begins, false for the one that
    // waits.
    upLight.Initialize(TrafficLightProperties(5, 2), &downLight, nullptr, &downLight, true);
    downLight.Initialize(TrafficLightProperties(5, 2), &upLight, nullptr, &upLight, false);
    // The waiting light's cycle has not begun, so its red lamps are switched on by hand and saved
    // that way in the template. Entries may be empty, hence the test.
    for (const auto& lamp : downLight.redLights)
        if (lamp)
            lamp->SetActive(true);

    // Only `up` gets the animator. If `down` had one as well, both would start their cycles
    // together and no longer take turns.
    auto& animator = up.AddComponent<Engine::Animator>();
    animator.controller = Engine::Assets::Load<Engine::AnimatorController>(CrossingAnimator);
}

void MakeChunk(const ChunkDesign& design)
{
    Engine::SceneObject& root = Node(nullptr, design.name);
    auto& chunk = root.AddComponent<WorldChunk>();
    chunk.chunkLenght = ChunkLength;
    chunk.sideWalkSize = SidewalkWidth;
    // One metre thick and centred at -0.5, so that its top lies at height 0.
    chunk.road = Unit(root, "Road", {0, -0.5f, 0}, {RoadWidth, 1, ChunkLength}, RoadMaterial, "Road");
    const float sidewalkX = RoadWidth / 2 + SidewalkWidth / 2;
    // Centred at half its height, so that it rises from the road's surface to `SidewalkHeight`,
    // the level at which the fronts and most props are set.
    chunk.leftSidewalk = Unit(root, "Left Sidewalk", {-sidewalkX, SidewalkHeight / 2, 0},
                              {1, SidewalkHeight, ChunkLength}, StreetKit::SidewalkMaterial, "Sidewalk");
    chunk.rightSidewalk = Unit(root, "Right Sidewalk", {sidewalkX, SidewalkHeight / 2, 0},
                               {1, SidewalkHeight, ChunkLength}, StreetKit::SidewalkMaterial, "Sidewalk");

    Engine::SceneObject& scenery = Node(&root, "Scenery");
    RaiseRow(scenery, design.leftFronts, true);
    RaiseRow(scenery, design.rightFronts, false);
    const auto props = StreetKit::PropTemplates();
    for (const auto& [prop, at] : design.props)
        Place(props[prop % props.size()], scenery, at);
    // The lights hang on the root, beside the scenery rather than in it.
    if (design.crossing)
        PlaceCrossing(root);
    WriteTemplate(fmt::format("templates/endless/{}", design.name), root);
}

std::vector<ChunkDesign> ChunkDesigns()
{
    // The street's props: trees (box, round, tall), the lamp post, bench, hydrant, bin and cone.
    constexpr std::size_t boxTree = 0, roundTree = 1, tallTree = 2, lamp = 3, bench = 4, hydrant = 5, bin = 6, cone = 7;
    // The cones use 0 instead: at `KerbSide` - 3.2 they stand at `RoadWidth` / 2 - 1, a metre out
    // from the kerb on the road itself.
    constexpr float y = SidewalkHeight;
    return {
        {"Chunk Shops",
         {0, 1, 2, 3},
         {4, 5, 6, 7},
         {{boxTree, {-KerbSide, y, -14}},
          {lamp, {-KerbSide, y, 0}},
          {roundTree, {-KerbSide, y, 14}},
          {tallTree, {KerbSide, y, -8}},
          {hydrant, {KerbSide, y, 4}},
          {tallTree, {KerbSide, y, 16}},
          {bench, {FrontLine - 1.6f, y, -2}}}},
        {"Chunk Crossing",
         {5, 8, 9, 1},
         {2, 0, 3, 6},
         {{roundTree, {-KerbSide, y, -16}},
          {bin, {-KerbSide, y, -10}},
          {lamp, {KerbSide, y, 14}},
          {roundTree, {KerbSide, y, -16}},
          {cone, {KerbSide - 3.2f, 0, 12}}},
         true},
        {"Chunk Park",
         {7, 4, 9, 2},
         {1, 8, 5, 0},
         {{tallTree, {-KerbSide, y, -15}},
          {tallTree, {-KerbSide, y, -3}},
          {tallTree, {-KerbSide, y, 9}},
          {lamp, {KerbSide, y, -12}},
          {boxTree, {KerbSide, y, 2}},
          {bin, {KerbSide, y, 10}},
          {bench, {-FrontLine + 1.6f, y, 6}},
          {cone, {-KerbSide + 3.2f, 0, -6}}}},
    };
}

// Takes an ordinary street car and swaps its behaviour for the older one, so that the body and its
// colliders are shared. The second car is used, or the first if it is the only one; the list must
// not be empty, as its size is the divisor.
void MakeOlderCar()
{
    const auto cars = Traffic::CarTemplates();
    const auto street = Engine::Assets::Load<Engine::Template>(cars[1 % cars.size()]);
    Engine::SceneObject& car = Engine::Instantiate(*street->Root());
    car.SetName("Older Car");
    // Removed at once rather than later, so that it is gone before the template is written and the
    // car is not saved with two behaviours driving it.
    if (auto* modern = car.GetComponent<CarBehavior>())
        Engine::DestroyImmediately(*modern);

    const auto* body = car.GetComponent<Engine::BoxCollider>();
    // The nose of the car, in its own space: a box centred at z = 0.1 and 4.2 long ends at 0.1 +
    // 2.1 = 2.2. Without a box collider 2 metres is taken.
    const float front = body ? body->Center().z + body->Size().z / 2 : 2;
    Engine::SceneObject& probe = Node(&car, "Probe", {0, 0.8f, front});
    auto& older = car.AddComponent<CarBehavior_legacy>();
    older.probe = probe;
    older.obstaclesLayerMask = Engine::LayerMask::GetMask({"Obstacles", "TrafficLights"});
    WriteTemplate(OlderCarTemplate, car);
}

// Uses the third pedestrian, wrapping round if there are fewer; as with the cars, the list must
// not be empty.
void MakePasserBy()
{
    const auto people = People::PedestrianTemplates();
    const auto look = Engine::Assets::Load<Engine::Template>(people[2 % people.size()]);
    Engine::SceneObject& walker = Engine::Instantiate(*look->Root());
    walker.SetName("Passer-by");
    // The endless road has no navigation mesh: the passer-by walks on the spot.
    if (auto* agent = walker.GetComponent<Engine::NavMeshAgent>())
        agent->SetEnabled(false);
    WriteTemplate(PasserByTemplate, walker);
}

/// A toy drone: a teal body under a coral dome, four arms out to rotors, and two skids.
Engine::Mesh FriendDrone()
{
    constexpr float armReach = 0.55f;
    constexpr float rotorHeight = 0.12f;
    MeshBuilder drone;
    drone.Paint(Palette::Teal).Box({0.62f, 0.22f, 0.62f}, 0.06f);
    drone.Paint(Palette::Coral).Sphere(0.22f, 2).At({0, 0.14f, 0.04f});
    drone.Paint(Palette::Ink).Box({0.3f, 0.1f, 0.05f}).At({0, 0.02f, 0.32f});
    // The two loops give the four corners, 0.55 out along each axis. Every arm starts at the
    // drone's middle, inside the body, so no joint shows.
    for (const float x : {-armReach, armReach})
    {
        for (const float z : {-armReach, armReach})
        {
            drone.Paint(Palette::Ink).Rod({0, 0, 0}, {x, rotorHeight, z}, 0.035f);
            drone.Paint(Palette::Ink).Cylinder(0.05f, 0.08f).At({x, rotorHeight - 0.04f, z});
            drone.Paint(Palette::Cream).Cylinder(0.22f, 0.02f, 12).At({x, rotorHeight + 0.04f, z});
        }
    }
    for (const float x : {-0.2f, 0.2f})
        drone.Paint(Palette::Ink).Rod({x, -0.28f, -0.25f}, {x, -0.28f, 0.25f}, 0.025f);
    return drone.Build();
}
} // namespace

// Has to list the same names as `ChunkDesigns`: a design added there is baked, but is not offered
// until its path stands here too.
std::vector<std::string> ChunkTemplates()
{
    return {"templates/endless/Chunk Shops", "templates/endless/Chunk Crossing", "templates/endless/Chunk Park"};
}

// The middles of the four lanes, from -x to +x, two on either side of the centre line. Lanes 3
// metres wide would give -4.5, -1.5, 1.5 and 4.5.
std::vector<float> LanePositions()
{
    constexpr float lane = Traffic::LaneWidth;
    return {-1.5f * lane, -0.5f * lane, 0.5f * lane, 1.5f * lane};
}

std::vector<float> SidewalkLanePositions()
{
    // Metres outward from the kerb. Trees and lamps stand at 2.2, so walkers pass 2.8 metres
    // behind them.
    constexpr float fromKerb = 5;
    return {-(RoadWidth / 2 + fromKerb), RoadWidth / 2 + fromKerb};
}

void MakeEndlessPieces()
{
    // The road's material and the crossing's animator come before the chunks, which load both by
    // path while they are being built.
    WriteRoadMaterial();
    WriteCrossingStart();
    for (const ChunkDesign& design : ChunkDesigns())
        MakeChunk(design);
    MakeOlderCar();
    MakePasserBy();
    Pieces::Model(FriendModel, FriendDrone());
}

} // namespace Content::Endless
