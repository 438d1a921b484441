#include "content/street/StreetTemplates.h"

#include "content/export/ImageFile.h"
#include "content/export/JsonFile.h"
#include "content/export/ModelFile.h"
#include "content/export/TemplateFile.h"
#include "content/paint/Palette.h"
#include "content/shapes/Lod.h"
#include "content/shapes/MeshBuilder.h"
#include "content/street/Buildings.h"
#include "content/street/Props.h"
#include "content/street/StreetFurniture.h"
#include "content/textures/Canvas.h"
#include "content/textures/RoadMarkings.h"
#include "engine/assets/Assets.h"
#include "engine/core/Data.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/level/Ending.h"
#include "game/level/EndingTrafficLight.h"
#include "game/level/IntroGenerator.h"
#include "game/scoring/DodgeTag.h"
#include "game/street/Junction.h"
#include "game/street/PushableObstacle.h"
#include "game/street/RandomGraffitis.h"
#include "game/traffic/TrafficLight.h"
#include "game/traffic/VehicleSpawner.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace Content::StreetKit
{

using Engine::Vector3;

namespace
{
using MaterialList = std::vector<std::shared_ptr<Engine::Material>>;

constexpr float JunctionWidth = 24;   ///< The builder's `junctionWidth`.
constexpr float JunctionSidewalk = 5; ///< The builder's `junctionSideWalksWidth`.
constexpr float LaneWidth = 6;        ///< The builder's `sizeOfLanes`.
constexpr float StreetSidewalk = 6;   ///< The builder's default sidewalk widths.
constexpr float WallLength = 100;     ///< Metres of fronts along each side of a side road.
constexpr float EndingLength = 200;   ///< The builder's `endingLenght`.
constexpr int GraffitiCount = 4;
/// Metres from the camera where the buildings, the poles and their wires take their lighter models: the trim that
/// these leave out is thinner than a pixel there.
constexpr float FarBuilding = 45;
constexpr float FarPole = 45;
/// Metres from the camera where they take their distant models: a pixel is eight to ten centimetres there, and what
/// these leave out (balusters, the lips under an awning, a pole's braces and insulators) about half a pixel across.
constexpr float DistantBuilding = 70;
constexpr float DistantPole = 90;

std::shared_ptr<Engine::Material> Load(const char* path)
{
    return Engine::Assets::Load<Engine::Material>(path);
}

MaterialList Painted()
{
    return {Load(PaintedMaterial)};
}

std::shared_ptr<Engine::Mesh> Model(const std::string& path, const Engine::Mesh& mesh)
{
    WriteModel(path, mesh);
    return Engine::Assets::Load<Engine::Mesh>(path);
}

Engine::SceneObject& Node(Engine::SceneObject* parent, const std::string& name, Vector3 position = {}, float yaw = 0)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles({0, yaw, 0});
    return object;
}

Engine::MeshRenderer& Show(Engine::SceneObject& object, std::shared_ptr<Engine::Mesh> mesh, MaterialList materials)
{
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterials = std::move(materials);
    return renderer;
}

/// A solid box in the object's own space, on a layer by name.
Engine::BoxCollider& Solid(Engine::SceneObject& object, Vector3 center, Vector3 size, const char* layer = "Default")
{
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    object.SetLayer(Engine::LayerMask::NameToLayer(layer));
    return box;
}

// ---- Materials and textures

void WriteMaterials()
{
    Engine::Material painted("Standard");
    WriteJson(PaintedMaterial, painted.Save());
    Engine::Material glow("Unlit");
    WriteJson(GlowMaterial, glow.Save());
    Engine::Material backdrop("Unlit");
    WriteJson(BackdropMaterial, backdrop.Save());
    Engine::Material shadow("Transparent/Diffuse");
    WriteJson(ShadowMaterial, shadow.Save());

    Engine::Material road("Road");
    road.SetFloat("_planeScale", 3 * LaneWidth);
    road.SetTexture("_Lines", Engine::Assets::Load<Engine::Texture>(RoadLinesPath(LaneLayout::ThreeWayDownDownUp)));
    road.SetTexture("_Normal_Lines",
                    Engine::Assets::Load<Engine::Texture>(RoadNormalPath(LaneLayout::ThreeWayDownDownUp)));
    WriteJson(RoadMaterial, road.Save());

    Engine::Material sidewalk("Standard");
    sidewalk.SetMainTexture(Engine::Assets::Load<Engine::Texture>(SidewalkPavingPath));
    sidewalk.SetColor("_Color", Palette::PavingTint);
    WriteJson(SidewalkMaterial, sidewalk.Save());
}

/// The builder's `RoadsTextures`: twelve lists of texture paths, the six layouts' lines and then their normals.
void WriteRoadsTextures()
{
    constexpr std::array<const char*, 6> lines{"onWayRoadTextures",
                                               "twoWayRoadTextures",
                                               "twoWayOppositeRoadTextures",
                                               "threeWayDownDownUpRoadTextures",
                                               "threeWayDownUpUpRoadTextures",
                                               "fourWayRoadTextures"};
    constexpr std::array<const char*, 6> normals{"oneWayRoadNormals",           "twoWayRoadNormals",
                                                 "twoWayOppositeRoadNormals",   "threeWayDownDownUpRoadNormals",
                                                 "threeWayDownUpUpRoadNormals", "fourWayRoadNormals"};
    Engine::Data fields = Engine::Data::MakeObject();
    for (std::size_t index = 0; index < LaneLayouts.size(); ++index)
    {
        Engine::Data texture = Engine::Data::MakeArray();
        texture.Append(RoadLinesPath(LaneLayouts[index]));
        fields.Set(lines[index], texture);
    }
    for (std::size_t index = 0; index < LaneLayouts.size(); ++index)
    {
        Engine::Data texture = Engine::Data::MakeArray();
        texture.Append(RoadNormalPath(LaneLayouts[index]));
        fields.Set(normals[index], texture);
    }
    Engine::Data asset = Engine::Data::MakeObject();
    asset.Set("type", "RoadsTextures");
    asset.Set("fields", fields);
    WriteJson(RoadsTexturesAsset, asset);
}

/// Tags in the palette's colours, each a few strokes and a bubble outline, on clear.
Canvas Graffiti(int index)
{
    constexpr int size = 256;
    const std::array<Engine::Color, 4> fills{Palette::Violet, Palette::Teal, Palette::Coral, Palette::Sun};
    const Engine::Color fill = fills[static_cast<std::size_t>(index % 4)];
    const Engine::Color edge = Palette::Ink;
    Canvas tag(size, size);
    const float lean = static_cast<float>(index % 2 == 0 ? 1 : -1) * 14;
    if (index % 2 == 0)
    {
        tag.RoundedRect({28, 78, 200, 100}, 46, edge).RoundedRect({36, 86, 184, 84}, 40, fill);
        for (int letter = 0; letter < 3; ++letter)
        {
            const float x = 70 + 58.0f * static_cast<float>(letter);
            tag.Stroke({x - lean / 2, 104}, {x + lean / 2, 154}, 14, Palette::Cream);
        }
    }
    else
    {
        tag.Circle({128, 128}, 92, edge).Circle({128, 128}, 82, fill);
        tag.Stroke({78, 100}, {128, 170}, 16, Palette::Cream).Stroke({128, 170}, {178, 100}, 16, Palette::Cream);
        tag.Circle({128 + lean, 84}, 10, Palette::Cream);
    }
    tag.Stroke({40, 44}, {216, 56}, 6, Engine::Color{fill.r, fill.g, fill.b, 0.8f});
    return tag;
}

// ---- Buildings

/// A decal that shows one of the graffiti sprites, drawn when it starts.
void PaintRandomly(Engine::SceneObject& decal)
{
    auto& graffiti = decal.AddComponent<RandomGraffitis>();
    for (const std::string& path : GraffitiSprites())
        graffiti.graffitis.push_back(Engine::Assets::Load<Engine::Sprite>(path));
}

std::string BuildingPath(std::size_t index)
{
    return fmt::format("templates/street/Building{}", index);
}

void MakeBuildingTemplates()
{
    const auto& styles = BuildingStyles();
    for (std::size_t index = 0; index < styles.size(); ++index)
    {
        const BuildingStyle& style = styles[index];
        const auto mesh = Engine::Assets::Load<Engine::Mesh>(fmt::format("models/Building{}", index));
        Engine::SceneObject& root = Node(nullptr, fmt::format("Building {}", index));
        // The model's front faces -z with its width across x: turned so that the front faces +x, along z from 0.
        Engine::SceneObject& model = Node(&root, "Model", {0, 0, style.width / 2}, -90);
        // The detailed model casts no shadow: a block of the building's outline casts it, for a sixth of the triangles.
        auto& renderer = Show(model, mesh, Painted());
        renderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
        const auto far = Engine::Assets::Load<Engine::Mesh>(fmt::format("models/FarBuilding{}", index));
        const auto distant = Engine::Assets::Load<Engine::Mesh>(fmt::format("models/DistantBuilding{}", index));
        renderer.lods = {LodFrom(far, *mesh, FarBuilding)};
        // Only a building with balusters or round things on its roof has less to draw from further away.
        if (distant->TriangleCount() < far->TriangleCount())
            renderer.lods.push_back(LodFrom(distant, *mesh, DistantBuilding));
        Show(Node(&model, "Caster"), Engine::Assets::Load<Engine::Mesh>(fmt::format("models/BuildingCaster{}", index)),
             Painted())
            .shadowCastingMode = Engine::ShadowCastingMode::ShadowsOnly;
        const float height = BuildingHeight(style);
        Solid(model, {0, height / 2, style.depth / 2}, {style.width, height, style.depth}, "Obstacle");
        model.SetTag("Building");
        if (index % 3 == 1)
        {
            Engine::SceneObject& graffiti = Node(&model, "Graffiti", {style.width / 2 - 0.9f, 1.9f, -0.05f});
            graffiti.SetLocalScale({0.55f, 0.55f, 1});
            auto& sprite = graffiti.AddComponent<Engine::SpriteRenderer>();
            sprite.sprite = Engine::Assets::Load<Engine::Sprite>(GraffitiSprites()[index % GraffitiCount]);
            PaintRandomly(graffiti);
        }
        WriteTemplate(BuildingPath(index), root);
    }
}

// ---- Poles, props, trash, scenery

void MakePoleTemplate()
{
    Engine::SceneObject& root = Node(nullptr, "ElectricPole");
    const auto wires = Model("models/street/PoleWires", PoleWires());
    Show(Node(&root, "Wires"), wires, Painted()).lods = {
        LodFrom(Model("models/street/FarPoleWires", PoleWires(Detail::Far)), *wires, FarPole),
        LodFrom(Model("models/street/DistantPoleWires", PoleWires(Detail::Distant)), *wires, DistantPole)};
    Engine::SceneObject& pole = Node(&root, "Pole");
    const auto mast = Model("models/street/ElectricPole", ElectricPole());
    Show(pole, mast, Painted()).lods = {
        LodFrom(Model("models/street/FarElectricPole", ElectricPole(Detail::Far)), *mast, FarPole),
        LodFrom(Model("models/street/DistantElectricPole", ElectricPole(Detail::Distant)), *mast, DistantPole)};
    Solid(pole, {0, PoleWireHeight / 2, 0}, {0.35f, PoleWireHeight, 0.35f}, "Obstacle");
    pole.SetTag("Pole");
    WriteTemplate(PoleTemplate, root);
}

struct PropDesign
{
    const char* name;
    const char* model;
    Engine::Mesh mesh;
    Vector3 center;
    Vector3 size;
    const char* layer;
    bool pit = false;     ///< Stands in a square of soil.
    const char* tag = ""; ///< What the rider's crash sounds like: "Pole", or a fixed obstacle.
    float kilograms = 0;  ///< A pushable prop's weight; the others stand fast.
};

void MakeProp(PropDesign prop, const std::shared_ptr<Engine::Mesh>& pit, const MaterialList& materials)
{
    Engine::SceneObject& root = Node(nullptr, prop.name);
    Engine::SceneObject& model = Node(&root, "Model");
    Show(model, Model(prop.model, prop.mesh), materials);
    Solid(model, prop.center, prop.size, prop.layer);
    model.SetTag(prop.tag);
    if (std::string_view(prop.layer) == "PushableObstacle")
    {
        model.AddComponent<PushableObstacle>();
        model.AddComponent<Engine::RigidBody>().SetMass(prop.kilograms);
    }
    // Passing close by a prop is the fixed dodge; the tag sits with the collider that the dodge test meets.
    model.AddComponent<DodgeTag>().dodgeTag = DodgeTag::Tag::notMoving;
    if (prop.pit)
        Show(Node(&root, "Pit"), pit, Painted()).shadowCastingMode = Engine::ShadowCastingMode::Off;
    WriteTemplate(fmt::format("templates/street/{}", prop.name), root);
}

void MakePropTemplates()
{
    const auto pit = Model("models/street/TreePit", TreePit());
    MakeProp({"TreeBox", "models/street/BoxTree", BoxTree(), {0, 1.0f, 0}, {0.3f, 2.0f, 0.3f}, "Obstacle", true}, pit,
             Painted());
    MakeProp({"TreeRound", "models/street/RoundTree", RoundTree(), {0, 1.2f, 0}, {0.3f, 2.4f, 0.3f}, "Obstacle", true},
             pit, Painted());
    MakeProp({"TreeTall", "models/street/TallTree", TallTree(), {0, 1.2f, 0}, {0.3f, 2.4f, 0.3f}, "Obstacle", true},
             pit, Painted());
    MakeProp(
        {"LampPost", "models/street/LampPost", LampPost(), {0, 2.1f, 0}, {0.3f, 4.2f, 0.3f}, "Obstacle", false, "Pole"},
        pit, {Load(PaintedMaterial), Load(GlowMaterial)});
    MakeProp(
        {"Bench", "models/street/Bench", Bench(), {0, 0.45f, 0}, {1.6f, 0.9f, 0.5f}, "PushableObstacle", false, "", 25},
        pit, Painted());
    MakeProp({"Hydrant",
              "models/street/Hydrant",
              Hydrant(),
              {0, 0.4f, 0},
              {0.45f, 0.8f, 0.45f},
              "PushableObstacle",
              false,
              "",
              12},
             pit, Painted());
    MakeProp(
        {"Bin", "models/street/Bin", Bin(), {0, 0.48f, 0}, {0.62f, 0.96f, 0.62f}, "PushableObstacle", false, "", 6},
        pit, Painted());
    MakeProp({"Cone",
              "models/street/Cone",
              Cone(),
              {0, 0.36f, 0},
              {0.46f, 0.72f, 0.46f},
              "PushableObstacle",
              false,
              "",
              1.5f},
             pit, Painted());
}

void MakeTrashTemplates()
{
    const std::array<std::pair<const char*, Engine::Mesh>, 3> litter{
        std::pair{"TrashBags", TrashBags()}, {"CardboardBoxes", CardboardBoxes()}, {"CansAndPapers", CansAndPapers()}};
    for (std::size_t index = 0; index < litter.size(); ++index)
    {
        Engine::SceneObject& root = Node(nullptr, fmt::format("Trash {}", index));
        Show(Node(&root, "Model"), Model(fmt::format("models/street/{}", litter[index].first), litter[index].second),
             Painted());
        WriteTemplate(TrashTemplates()[index], root);
    }
}

void MakeGraffitiTemplate()
{
    for (int index = 0; index < GraffitiCount; ++index)
        WriteImage(GraffitiSprites()[static_cast<std::size_t>(index)], Graffiti(index));
    Engine::SceneObject& root = Node(nullptr, "Graffiti");
    Engine::SceneObject& decal = Node(&root, "Sprite", {0, 1.4f, 0});
    decal.AddComponent<Engine::SpriteRenderer>().sprite = Engine::Assets::Load<Engine::Sprite>(GraffitiSprites()[0]);
    PaintRandomly(decal);
    WriteTemplate(GraffitiTemplate, root);
}

struct FarBlockSize
{
    float width;
    float height;
    float depth;
    Engine::Color wall;
};

constexpr std::array<FarBlockSize, 4> FarBlocks{
    FarBlockSize{16, 22, 14, Palette::Walls[3]},
    {12, 14, 12, Palette::Walls[1]},
    {18, 30, 16, Palette::Walls[5]},
    {14, 18, 12, Palette::Walls[2]},
};

std::shared_ptr<Engine::Mesh> FarMesh(std::size_t index)
{
    return Engine::Assets::Load<Engine::Mesh>(fmt::format("models/street/FarBlock{}", index));
}

void MakeFarScenery()
{
    for (std::size_t index = 0; index < FarBlocks.size(); ++index)
    {
        const FarBlockSize& size = FarBlocks[index];
        WriteModel(fmt::format("models/street/FarBlock{}", index),
                   FarBlock(size.width, size.height, size.depth, size.wall));
        Engine::SceneObject& root = Node(nullptr, fmt::format("Far Block {}", index));
        Engine::SceneObject& model = Node(&root, "Model");
        Show(model, FarMesh(index), Painted());
        Solid(model, {0, size.height / 2, size.depth / 2}, {size.width, size.height, size.depth}, "Obstacle");
        model.SetTag("Building");
        WriteTemplate(FarSceneryTemplates()[index], root);
    }
}

/// Far blocks side by side along the object's +x from its origin, fronts to -z, each a child.
void RowOfBlocks(Engine::SceneObject& row, float length, std::size_t first)
{
    float x = 0;
    for (std::size_t index = first; x < length; ++index)
    {
        const FarBlockSize& size = FarBlocks[index % FarBlocks.size()];
        Engine::SceneObject& block = Node(&row, "Block", {x + size.width / 2, 0, 0});
        Show(block, FarMesh(index % FarBlocks.size()), Painted());
        Solid(block, {0, size.height / 2, size.depth / 2}, {size.width, size.height, size.depth}, "Obstacle");
        block.SetTag("Building");
        x += size.width;
    }
}

// ---- The side road

/// The side road runs 110 m away from the main street, across the view, which sees only the first stretches of it:
/// it is drawn in stretches of five 4 m pieces, each a renderer of its own, so that those outside the view are left
/// out. The pieces are short so that the world bends them.
constexpr float SideRoadPiece = 4;
constexpr int PiecesAStretch = 5;
constexpr float SideRoadStretch = SideRoadPiece * PiecesAStretch;
constexpr int SideRoadPieces = static_cast<int>(JunctionRoadLength / SideRoadPiece);
constexpr int SideRoadStretches = (SideRoadPieces + PiecesAStretch - 1) / PiecesAStretch;

/// The pieces of a stretch: all of them but in the last, which ends with the road.
int PiecesOfStretch(int stretch)
{
    return std::min(PiecesAStretch, SideRoadPieces - stretch * PiecesAStretch);
}

/// Leaves out a side road piece's ends where it meets the next piece, of this stretch or the one beside it, and its
/// underside, which lies on the ground or under it: only the mouth at the main road and the far end keep theirs.
void WithoutHiddenEnds(Part& piece, int index, int stretch)
{
    if (index > 0 || stretch > 0)
        piece.Without(Engine::Vector3Right);
    if (index < PiecesOfStretch(stretch) - 1 || stretch < SideRoadStretches - 1)
        piece.Without(Engine::Vector3Left);
    piece.Without(Engine::Vector3Down);
}

/// One stretch of the road's surface, from its own origin toward -x: the pieces, the dashes down the middle whose
/// middles fall in it, and for the first a stop line and a zebra crossing by the main road.
Engine::Mesh SideRoadSurface(int stretch)
{
    constexpr float laneWidth = JunctionWidth - 2 * JunctionSidewalk;
    constexpr float hair = 0.01f;
    constexpr float firstDash = 14;
    constexpr float dashes = 5; ///< Metres from one dash to the next.
    constexpr int dashCount = static_cast<int>((JunctionRoadLength - 16) / dashes);
    const float from = SideRoadStretch * static_cast<float>(stretch);
    MeshBuilder road;
    for (int piece = 0; piece < PiecesOfStretch(stretch); ++piece)
    {
        Part slab = road.Paint(Palette::Road)
                        .Slab({SideRoadPiece, 0.5f, laneWidth})
                        .At({-SideRoadPiece * (static_cast<float>(piece) + 0.5f), -0.5f, 0});
        WithoutHiddenEnds(slab, piece, stretch);
    }
    for (int dash = 0; dash < dashCount; ++dash)
    {
        const float x = firstDash + dashes * static_cast<float>(dash) - from;
        if (x >= 0 && x < SideRoadStretch)
            road.Paint(Palette::Cream).Slab({2.5f, hair, 0.15f}).At({-x, 0, 0});
    }
    if (stretch == 0)
    {
        road.Paint(Palette::Cream).Slab({0.4f, hair, laneWidth / 2 - 0.4f}).At({-8.5f, 0, laneWidth / 4});
        road.Paint(Palette::Cream)
            .Slab({3.2f, hair, 0.6f})
            .At({-4.5f, 0, -laneWidth / 2 + 0.9f})
            .Repeated(static_cast<int>(laneWidth / 1.2f) - 1, {0, 0, 1.2f});
    }
    return road.Build("SideRoad");
}

/// One stretch of the two sidewalks, from its own origin toward -x.
Engine::Mesh SideRoadSidewalks(int stretch)
{
    constexpr float kerb = 0.3f;
    constexpr float bevel = 0.02f;
    const int pieces = PiecesOfStretch(stretch);
    MeshBuilder walks;
    for (const float side : {-1.0f, 1.0f})
    {
        // The kerb's section across the side road, from its road side out, with its top edges cut back: an outline
        // drawn along the road needs none of the faces that a bevelled box hides in its corners.
        const std::array<Engine::Vector2, 6> section{Engine::Vector2{0, 0},
                                                     {0, SidewalkHeight - bevel},
                                                     {side * bevel, SidewalkHeight},
                                                     {side * (kerb - bevel), SidewalkHeight},
                                                     {side * kerb, SidewalkHeight - bevel},
                                                     {side * kerb, 0}};
        const float inner = side * (JunctionWidth / 2 - JunctionSidewalk);
        for (int piece = 0; piece < pieces; ++piece)
        {
            const float x = -SideRoadPiece * (static_cast<float>(piece) + 0.5f);
            Part kerbPiece = walks.Paint(Palette::Lit(Palette::Paving, 0.45f))
                                 .Extrusion(section, SideRoadPiece)
                                 .Rotated({0, -90, 0})
                                 .At({x, 0, inner});
            WithoutHiddenEnds(kerbPiece, piece, stretch);
            Part paving = walks.Paint(Palette::Paving)
                              .Slab({SideRoadPiece, SidewalkHeight - 0.01f, JunctionSidewalk - kerb})
                              .At({x, 0, inner + side * (kerb + (JunctionSidewalk - kerb) / 2)});
            WithoutHiddenEnds(paving, piece, stretch);
        }
        // The seam between two pieces, a line on the paving: its top alone shows.
        walks.Paint(Palette::Shaded(Palette::Paving, 0.2f))
            .Quad({0.04f, JunctionSidewalk - kerb})
            .Rotated({90, 0, 0})
            .At({-SideRoadPiece, SidewalkHeight, inner + side * (kerb + (JunctionSidewalk - kerb) / 2)})
            .Repeated(pieces, {-SideRoadPiece, 0, 0});
    }
    return walks.Build("SideRoadSidewalks");
}

/// Lays the stretches under `parent`, each from a model of its own kind: the first, the middle ones (all alike, so
/// that they draw together) and the last.
void LayStretches(Engine::SceneObject& parent, const std::string& model, Engine::Mesh (*make)(int))
{
    std::shared_ptr<Engine::Mesh> middle;
    for (int stretch = 0; stretch < SideRoadStretches; ++stretch)
    {
        const bool first = stretch == 0;
        const bool last = stretch == SideRoadStretches - 1;
        std::shared_ptr<Engine::Mesh> mesh;
        if (first || last)
            mesh = Model(fmt::format("{}{}", model, first ? "Near" : "End"), make(stretch));
        else
            mesh = middle ? middle : (middle = Model(model, make(stretch)));
        Engine::SceneObject& piece = Node(&parent, fmt::format("Stretch {}", stretch + 1),
                                          {-SideRoadStretch * static_cast<float>(stretch), 0, 0});
        piece.SetLayer(parent.Layer());
        Show(piece, mesh, Painted()).shadowCastingMode = Engine::ShadowCastingMode::Off;
    }
}

void MakeJunctionRoad()
{
    constexpr float laneWidth = JunctionWidth - 2 * JunctionSidewalk;
    Engine::SceneObject& root = Node(nullptr, "Junction Road");
    auto& junction = root.AddComponent<Junction>();

    Engine::SceneObject& road = Node(&root, "Road");
    Solid(road, {-JunctionRoadLength / 2, -0.5f, 0}, {JunctionRoadLength, 1, laneWidth}, "Road");
    LayStretches(road, "models/street/SideRoad", SideRoadSurface);

    Engine::SceneObject& walks = Node(&root, "Sidewalks");
    LayStretches(walks, "models/street/SideRoadSidewalks", SideRoadSidewalks);
    for (const auto& [name, side] : {std::pair{"Top Sidewalk", 1.0f}, {"Bottom Sidewalk", -1.0f}})
    {
        Solid(Node(&walks, name),
              {-JunctionRoadLength / 2, SidewalkHeight / 2, side * (JunctionWidth - JunctionSidewalk) / 2},
              {JunctionRoadLength, SidewalkHeight, JunctionSidewalk}, "Sidewalk");
    }

    // The walls: rows of fronts facing the side road, from the main road's sidewalk outward (toward -x).
    Engine::SceneObject& top = Node(&root, "Top Wall", {0, 0, JunctionWidth / 2});
    junction.topWall = &top;
    RowOfBlocks(Node(&top, "Fronts", {-WallLength, 0, 0}), WallLength, 0);
    Engine::SceneObject& bottom = Node(&root, "Bottom Wall", {0, 0, -JunctionWidth / 2});
    junction.bottomWall = &bottom;
    RowOfBlocks(Node(&bottom, "Fronts", {0, 0, 0}, 180), WallLength, 2);

    // The far end, closing the view down the road: fronts across it, facing the main road.
    Engine::SceneObject& far = Node(&root, "Far Scenery", {-JunctionRoadLength, 0, -JunctionWidth * 1.5f}, -90);
    RowOfBlocks(far, JunctionWidth * 3, 1);

    const float spawnerX = -JunctionRoadLength + 8;
    junction.topSpawner = Node(&root, "Top Spawner", {spawnerX, 0, laneWidth / 4}, 90).AddComponent<VehicleSpawner>();
    junction.bottomSpawner =
        Node(&root, "Bottom Spawner", {spawnerX, 0, -laneWidth / 4}, 90).AddComponent<VehicleSpawner>();
    WriteTemplate(JunctionRoadTemplate, root);
}

// ---- The finish

void MakeTrafficLight(Engine::SceneObject& parent, Vector3 at)
{
    Engine::SceneObject& light = Node(&parent, "Ending Traffic Light", at);
    auto& trafficLight = light.AddComponent<TrafficLight>();
    light.AddComponent<EndingTrafficLight>();
    Engine::SceneObject& meshes = Node(&light, "Meshes");
    trafficLight.meshes = meshes;
    Show(meshes, Model("models/street/TrafficLightHead", TrafficLightHead()), Painted());
    const MaterialList glow{Load(GlowMaterial)};
    const std::array<std::tuple<const char*, const char*, Engine::Color, float>, 3> lamps{
        std::tuple{"Red Lamp", "models/street/RedLamp", Engine::Color::FromRgb24(0xFF3B30), RedLampY},
        {"Orange Lamp", "models/street/OrangeLamp", Palette::Shaded(Palette::Sun, 0.6f), OrangeLampY},
        {"Green Lamp", "models/street/GreenLamp", Palette::Shaded(Palette::Leaf, 0.6f), GreenLampY}};
    std::array<TrafficLight::LampList*, 3> lists{&trafficLight.redLights, &trafficLight.orangeLights,
                                                 &trafficLight.greenLights};
    for (std::size_t i = 0; i < lamps.size(); ++i)
    {
        const auto& [name, model, color, y] = lamps[i];
        Engine::SceneObject& lamp = Node(&meshes, name, {0, y, -0.16f});
        Show(lamp, Model(model, TrafficLamp(color)), glow).shadowCastingMode = Engine::ShadowCastingMode::Off;
        lists[i]->push_back(lamp);
        // The light stays red: its red lamp lights at the level's start and the others never do.
        lamp.SetActive(false);
    }
}

void MakeEnding(int lanes)
{
    const float roadWidth = LaneWidth * static_cast<float>(lanes);
    Engine::SceneObject& root = Node(nullptr, "Ending");
    Engine::SceneObject& gate = Node(&root, "Finish Gate", {0, 0, FinishLineZ});
    Show(gate, Model(fmt::format("models/street/FinishGate{}", lanes), FinishGate(roadWidth)), Painted());
    for (const float side : {-1.0f, 1.0f})
        Solid(Node(&gate, side < 0 ? "Left Post" : "Right Post", {side * FinishPostX(roadWidth), 0, 0}),
              {0, FinishBannerTop / 2, 0}, {0.6f, FinishBannerTop, 0.6f});
    MakeTrafficLight(gate, {0, FinishBannerTop + 0.05f, 0});

    Engine::SceneObject& finish = Node(&root, "Finish", {0, 0, FinishLineZ});
    const float across = roadWidth + 2 * StreetSidewalk + 4;
    Solid(finish, {0, 2, 0.5f}, {across, 4, 1}).SetIsTrigger(true);
    finish.AddComponent<Ending>().endingPoint = &Node(&finish, "Ending Point");

    Engine::SceneObject& closing = Node(&root, "Far Scenery", {-across * 1.5f, 0, EndingLength + 2});
    RowOfBlocks(closing, across * 3, 2);
    WriteTemplate(EndingTemplate(lanes), root);
}

// ---- The runway, the backdrop and the cube

void MakeIntroChunk()
{
    const MaterialList road{Load(RoadMaterial)};
    const auto roadPiece = Model("models/street/RunwayRoad", RunwayRoad(4));
    Engine::SceneObject& root = Node(nullptr, "Intro Chunk");
    auto& chunk = root.AddComponent<IntroChunk>();
    Engine::SceneObject& roadObject = Node(&root, "Road");
    chunk.road = &roadObject;
    constexpr int units = static_cast<int>(IntroChunkLength / 4);
    for (int unit = 0; unit < units; ++unit)
    {
        Engine::SceneObject& piece =
            Node(&roadObject, fmt::format("Road Unit {}", unit + 1), {0, 0, 4.0f * static_cast<float>(unit)});
        Show(piece, roadPiece, road).shadowCastingMode = Engine::ShadowCastingMode::Off;
        chunk.roadUnits.push_back(&piece);
    }
    Solid(roadObject, {0, -0.5f, IntroChunkLength / 2}, {1, 1, IntroChunkLength});
    for (const auto& [name, side] : {std::pair{"Left Sidewalk", -1.0f}, {"Right Sidewalk", 1.0f}})
    {
        Engine::SceneObject& walk = Node(&root, name);
        (side < 0 ? chunk.leftSidewalk : chunk.rightSidewalk) = &walk;
        Show(walk,
             Model(fmt::format("models/street/Runway{}", side < 0 ? "LeftSidewalk" : "RightSidewalk"),
                   RunwaySidewalk(IntroChunkLength, SidewalkHeight, side)),
             Painted())
            .shadowCastingMode = Engine::ShadowCastingMode::Off;
        Solid(walk, {side * 0.5f, SidewalkHeight / 2, IntroChunkLength / 2}, {1, SidewalkHeight, IntroChunkLength});
    }
    WriteTemplate(IntroChunkTemplate, root);
}

void MakeBackdrop()
{
    constexpr float sphereRadius = 30;
    constexpr float shadowRadius = 2.6f;
    Engine::SceneObject& root = Node(nullptr, "Backdrop");
    Engine::SceneObject& sphere = Node(&root, "Background Sphere");
    sphere.SetLocalScale({sphereRadius, sphereRadius, sphereRadius});
    auto& sky = Show(sphere, Model("models/street/BackdropSphere", BackdropSphere()), {Load(BackdropMaterial)});
    sky.shadowCastingMode = Engine::ShadowCastingMode::Off;
    sky.receiveShadows = false;
    Engine::SceneObject& shadow = Node(&root, "Background Shadow");
    shadow.SetLocalScale({shadowRadius, 1, shadowRadius});
    Show(shadow, Model("models/street/GroundShadow", GroundShadow()), {Load(ShadowMaterial)}).shadowCastingMode =
        Engine::ShadowCastingMode::Off;

    Engine::SceneObject& light = Node(&root, "Additional Light");
    light.SetLocalEulerAngles({35, 150, 0});
    auto& fill = light.AddComponent<Engine::Light>();
    fill.color = Palette::Haze;
    fill.intensity = 0.45f;
    fill.shadows = Engine::LightShadows::None;
    WriteTemplate(BackdropTemplate, root);
}
} // namespace

std::vector<std::string> BuildingTemplates()
{
    std::vector<std::string> paths;
    paths.reserve(BuildingStyles().size());
    for (std::size_t index = 0; index < BuildingStyles().size(); ++index)
        paths.push_back(BuildingPath(index));
    return paths;
}

std::vector<std::string> PropTemplates()
{
    return {"templates/street/TreeBox",  "templates/street/TreeRound", "templates/street/TreeTall",
            "templates/street/LampPost", "templates/street/Bench",     "templates/street/Hydrant",
            "templates/street/Bin",      "templates/street/Cone"};
}

std::vector<std::string> TrashTemplates()
{
    return {"templates/street/Trash0", "templates/street/Trash1", "templates/street/Trash2"};
}

std::vector<std::string> GraffitiSprites()
{
    std::vector<std::string> paths;
    paths.reserve(GraffitiCount);
    for (int index = 0; index < GraffitiCount; ++index)
        paths.push_back(fmt::format("textures/street/Graffiti{}", index));
    return paths;
}

std::vector<std::string> FarSceneryTemplates()
{
    std::vector<std::string> paths;
    paths.reserve(FarBlocks.size());
    for (std::size_t index = 0; index < FarBlocks.size(); ++index)
        paths.push_back(fmt::format("templates/street/FarBlock{}", index));
    return paths;
}

std::string EndingTemplate(int lanes)
{
    return fmt::format("templates/street/Ending{}", lanes);
}

void MakeStreetTemplates()
{
    WriteModel(UnitCubeModel, *Engine::Primitives::Cube());
    WriteMaterials();
    WriteRoadsTextures();
    MakeGraffitiTemplate();
    MakeBuildingTemplates();
    MakePoleTemplate();
    MakePropTemplates();
    MakeTrashTemplates();
    MakeFarScenery();
    MakeJunctionRoad();
    for (int lanes = 1; lanes <= 4; ++lanes)
        MakeEnding(lanes);
    MakeIntroChunk();
    MakeBackdrop();
}

} // namespace Content::StreetKit
