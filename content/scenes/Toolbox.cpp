#include "content/scenes/Toolbox.h"

#include "content/Bake.h"
#include "content/export/JsonFile.h"
#include "content/paint/Palette.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/debug/Debug_PlayerMovement.h"
#include "framework/services/display/CameraResolutionAdapter.h"
#include "framework/services/display/FPSCounter.h"
#include "framework/services/display/FramerateProfiler.h"
#include "framework/services/display/SafeArea.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "framework/services/pathfinding/AreaPath2D.h"
#include "framework/services/tilemap/BaseTile.h"
#include "framework/services/tilemap/BaseTilemap.h"
#include "framework/services/toolbox/GridPathWalker.h"
#include "framework/services/toolbox/ReturnToStart.h"
#include "game/debug/SceneFlowDebug.h"
#include "game/debug/TestIntersectRay.h"
#include "game/debug/TransformGizmo.h"

#include <memory>
#include <string>
#include <vector>

namespace Content
{

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
// The board: columns and rows of 1 m tiles. The top row is the stroller's lane; the walker keeps below it.
constexpr int Columns = 9;
constexpr int Rows = 7;
constexpr int LaneRow = Rows - 1;
constexpr float PathCell = 0.5f; ///< Metres: the walker's grid is twice as fine as the tiles.

// How tall each kind of tile stands toward the viewer, in metres.
constexpr float SlabHeight = 0.12f;
constexpr float WallHeight = 0.8f;
constexpr float TileGap = 0.06f; ///< Metres between neighbouring tiles, so that the grid reads.

/// The walls: two staggered runs, so that every corner-to-corner walk must turn round one of them.
bool IsWall(int x, int y)
{
    return (x == 3 && y <= 3) || (x == 6 && y >= 2 && y < LaneRow) || (x == 1 && y == 4);
}

std::shared_ptr<Engine::Material> Paint(const std::string& name, const Engine::Color& color)
{
    Engine::Material material("Standard");
    material.SetMainColor(color);
    const std::string path = "materials/toolbox/" + name;
    WriteJson(path, material.Save());
    return Engine::Assets::Load<Engine::Material>(path);
}

/// A cube of the given size whose foot stands on its parent's plane (the parent's local y is "up").
SceneObject& Block(SceneObject& parent, const std::string& name, Vector3 size,
                   std::shared_ptr<Engine::Material> material)
{
    SceneObject& block = SceneObject::Create(name, &parent);
    block.SetLocalPosition({0, size.y / 2, 0});
    block.SetLocalScale(size);
    auto& renderer = block.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Primitives::Cube();
    renderer.sharedMaterials = {std::move(material)};
    return block;
}

/// A tile kind whose objects copy a pattern held in `kit`.
std::shared_ptr<Maldrek::BaseTile> TileKind(Engine::Template& kit, const std::string& name, float height,
                                            const Engine::Color& color, bool blocks)
{
    SceneObject& pattern = kit.CreateRoot(name);
    Block(pattern, "Model", {1 - TileGap, height, 1 - TileGap}, Paint(name, color));
    if (blocks)
    {
        // Flat colliders lie in the world's x-y plane: the footprint turns back out of the board's turn.
        SceneObject& footprint = SceneObject::Create("Footprint", &pattern);
        footprint.SetLocalEulerAngles({90, 0, 0});
        footprint.AddComponent<Engine::BoxCollider2D>().SetSize({1, 1});
    }

    auto tile = std::make_shared<Maldrek::BaseTile>();
    tile->SetName(name);
    tile->constructorPattern = pattern;
    return tile;
}

/// The tile map stands up facing the camera: its x runs right and its z up the screen, in the flat physics
/// plane, so that the walls' 2D colliders lie where they are drawn.
void LayBoard()
{
    Engine::Template kit;
    const auto grass = TileKind(kit, "Grass", SlabHeight, Palette::Leaf, false);
    const auto wall = TileKind(kit, "Wall", WallHeight, Palette::Walls[0], true);
    const auto lane = TileKind(kit, "Lane", SlabHeight, Palette::Sidewalk, false);

    SceneObject& board = SceneObject::Create("Tile Map");
    board.SetEulerAngles({-90, 0, 0});
    auto& map = board.AddComponent<Maldrek::BaseTilemap>();
    map.tilePlacement = Maldrek::BaseTilemap::ETilePlacement::eCentered;
    map.ChangeMapSize(Columns, Rows);
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y)
            map.SetTile(y == LaneRow ? *lane : IsWall(x, y) ? *wall : *grass, x, y);
}

/// Cell (x, y) of the board in the flat plane.
Vector2 CellCentre(int x, int y)
{
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

void PlaceWalker()
{
    SceneObject& areaObject = SceneObject::Create("Path Area");
    areaObject.SetPosition({Columns / 2.0f, LaneRow / 2.0f, 0});
    areaObject.AddComponent<TransformGizmo>();
    auto& area = areaObject.AddComponent<Maldrek::AreaPath2D>();
    area.areaSize = {Columns, LaneRow};
    area.pathSize = PathCell;
    area.layerMask = Engine::LayerMask::Of(Engine::LayerMask::NameToLayer("Default"));

    constexpr float walkerSize = 0.5f;
    SceneObject& walker = SceneObject::Create("Walker");
    const Vector2 start = CellCentre(0, 0);
    walker.SetPosition({start.x, start.y, -SlabHeight - walkerSize / 2});
    Block(walker, "Body", Vector3{walkerSize}, Paint("Walker", Palette::Sun)).SetLocalPosition({0, 0, 0});
    auto& walk = walker.AddComponent<Maldrek::GridPathWalker>();
    walk.area = area;
    walk.stops = {CellCentre(Columns - 1, LaneRow - 1), CellCentre(Columns - 1, 0), CellCentre(0, LaneRow - 1),
                  CellCentre(0, 0)};
    walk.speed = 2;
    walk.pathColor = Palette::Ink;
}

/// Walks down the lane at a fixed step, and starts over at its end.
SceneObject& PlaceStroller()
{
    constexpr float strollerSize = 0.45f;
    constexpr float stepMetres = 0.02f; ///< A metre a second at 50 physics steps.
    SceneObject& stroller = SceneObject::Create("Stroller");
    const Vector2 start = CellCentre(0, LaneRow);
    stroller.SetPosition({start.x, start.y, -SlabHeight - strollerSize / 2});
    stroller.SetEulerAngles({0, 90, 0});
    Block(stroller, "Body", Vector3{strollerSize}, Paint("Stroller", Palette::Coral)).SetLocalPosition({0, 0, 0});
    stroller.AddComponent<Maldrek::Debug_PlayerMovement>().speed = stepMetres;
    stroller.AddComponent<Maldrek::ReturnToStart>().distance = Columns - 1;
    return stroller;
}

/// A ray down the stroller's lane from before its start, so that it meets the stroller wherever it walks: a test
/// that a button runs.
TestIntersectRay& AimRayAt(SceneObject& stroller)
{
    SceneObject& tester = SceneObject::Create("Ray Test");
    auto& ray = tester.AddComponent<TestIntersectRay>();
    ray.cube = *stroller.Find("Body");
    ray.startPos = stroller.Position() - Vector3{1, 0, 0};
    ray.direction = {1, 0, 0};
    return ray;
}

void LightTheBoard()
{
    SceneObject& world = SceneObject::Create("World");
    world.AddComponent<Engine::Atmosphere>();
    SceneObject& sunObject = SceneObject::Create("Sun");
    // From over the viewer's left shoulder, so that the walls throw short shadows down and to the right.
    sunObject.SetEulerAngles({35, 20, 0});
    auto& sun = sunObject.AddComponent<Engine::Light>();
    sun.shadows = Engine::LightShadows::Soft;
    sun.color = Palette::Haze;
}

/// Square on to the board, which sits in the upper half of the screen over the graph's card.
void PlaceCamera()
{
    constexpr Vector3 position{Columns / 2.0f, -0.8f, -16};
    SceneObject& view = SceneObject::Create("Camera");
    view.SetTag("MainCamera");
    view.SetPosition(position);
    view.AddComponent<Engine::Camera>().fieldOfView = 60;
    view.AddComponent<Maldrek::CameraResolutionAdapter>();
}

/// Walks a level's road by taps on the board: the level's events go out on the bus. The scene has no ads, so the
/// walk's interstitial is over as soon as it is asked for.
SceneFlowDebug& PlaceFlowWalk()
{
    SceneObject::Create("Touch Events").AddComponent<Maldrek::Mobile::TouchEventsHandler>();
    return SceneObject::Create("Flow Walk").AddComponent<SceneFlowDebug>();
}

void BuildInterface(SceneFlowDebug& flow, TestIntersectRay& ray)
{
    using namespace Ui;
    Engine::RectTransform& canvas = MakeCanvas("Interface");
    Engine::RectTransform& screen = Stretch(canvas, "Screen");
    screen.Owner().AddComponent<Maldrek::SafeArea>();

    Label(Place(screen, "Title", Anchor::Top, {600, 110}, {0, -70}), "TOOLBOX", LabelStyle::Title, 90);
    // The graph draws over the lower half of the screen, inside this card.
    constexpr float cardHeight = 1000;
    Engine::RectTransform& card =
        *Card(Place(screen, "Graph Card", Anchor::Bottom, {1060, cardHeight}, {0, 10}), Palette::Ink)
             .GetRectTransform();
    Label(Place(card, "Caption", Anchor::TopLeft, {600, 80}, {310, -20}), "FRAME RATE", LabelStyle::OverScene, 56);

    // The flow walk's state and the ray's button sit along the card's foot, under the graph.
    Label(Place(card, "Flow Caption", Anchor::BottomLeft, {160, 70}, {50, 40}), "FLOW", LabelStyle::OverScene, 50);
    flow.displayedText = Label(Place(card, "Flow State", Anchor::BottomLeft, {300, 70}, {180, 40}), "eWaiting",
                               LabelStyle::OverScene, 50);
    Engine::Button& rayButton =
        PushButton(Place(card, "Ray", Anchor::BottomRight, {200, 100}, {-50, 25}), "RAY", Palette::Teal);
    rayButton.onClick.AddPersistent(ray, "IntersectRay");

    SceneObject& tools = SceneObject::Create("Frame Rate");
    tools.AddComponent<Maldrek::FPSCounter>();
    tools.AddComponent<Maldrek::FramerateProfiler>();
}
} // namespace

void MakeToolbox()
{
    LayBoard();
    PlaceWalker();
    SceneObject& stroller = PlaceStroller();
    TestIntersectRay& ray = AimRayAt(stroller);
    LightTheBoard();
    PlaceCamera();
    BuildInterface(PlaceFlowWalk(), ray);
    SaveScene("Toolbox");
}

} // namespace Content
