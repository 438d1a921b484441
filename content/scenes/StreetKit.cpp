/*
 * Lays a whole street out of the kit's templates and unit cubes and saves it as a scene. Distances
 * run along z: a runway lies before 0, the street goes from 0 to 364, and a side road opens on the
 * left between 80 and 104. The constants at the top fix these places, and the functions that lay,
 * raise and furnish share them. They hang their pieces under one "Street" object, and the world
 * and the camera follow before the scene is saved.
 */
#include "content/scenes/StreetKit.h"

#include "content/Bake.h"
#include "content/scenes/World.h"
#include "content/shapes/Pieces.h"
#include "content/street/Buildings.h"
#include "content/street/StreetTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Content
{

using Engine::Vector3;

namespace
{
// The builder's settings that this street is laid with.
constexpr int Lanes = 3;
constexpr float LaneWidth = 6;
// 3 * 6 = 18, so the kerbs stand at x = -9 and 9.
constexpr float RoadWidth = Lanes * LaneWidth;
constexpr float SidewalkWidth = 6;
constexpr float SidewalkHeight = StreetKit::SidewalkHeight;
constexpr float JunctionStart = 80; ///< Where the side road on the left begins, in z.
constexpr float JunctionWidth = 24;
// A number of its own, not derived from the junction's constants: 80 + 24 + 60 = 164. Moving or
// widening the junction means changing it too.
constexpr float EndingStart = 164; ///< Road 80, junction 24, road 60, then the ending part.
constexpr float EndingLength = 200;
constexpr float StreetEnd = EndingStart + EndingLength;
constexpr float PoleSpacing = 10;
constexpr float PoleFromKerb = 1;
// The outer edges of the sidewalks, at x = -15 and 15, where the building rows stand.
constexpr float OuterLeft = -(RoadWidth / 2 + SidewalkWidth);
constexpr float OuterRight = RoadWidth / 2 + SidewalkWidth;

std::shared_ptr<Engine::Template> Piece(const std::string& path)
{
    return Engine::Assets::Load<Engine::Template>(path);
}

Engine::SceneObject& Place(const std::string& path, Engine::SceneObject& parent, Vector3 at, float yaw = 0)
{
    // The local pointer keeps the template alive while its root is copied.
    const auto piece = Piece(path);
    return Engine::Instantiate(*piece->Root(), at, Engine::Euler({0, yaw, 0}), &parent);
}

Engine::SceneObject& Unit(Engine::SceneObject& parent, const std::string& name, Vector3 at, Vector3 scale,
                          const char* material)
{
    Engine::SceneObject& unit = Engine::SceneObject::Create(name, &parent);
    unit.SetLocalPosition(at);
    unit.SetLocalScale(scale);
    auto& renderer = unit.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Assets::Load<Engine::Mesh>(StreetKit::UnitCubeModel);
    renderer.sharedMaterials = {Engine::Assets::Load<Engine::Material>(material)};
    renderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
    return unit;
}

bool InJunction(float z)
{
    // The start counts as inside and the end does not: 80 is in the junction and 104 is not, so
    // the left side can go on at exactly 104.
    return z >= JunctionStart && z < JunctionStart + JunctionWidth;
}

/// Road and sidewalk units a metre long, as the builder lays them; none on the left where the side road opens.
void LayUnits(Engine::SceneObject& street)
{
    Engine::SceneObject& road = Engine::SceneObject::Create("Road units", &street);
    Engine::SceneObject& walks = Engine::SceneObject::Create("Sidewalks", &street);
    // `z` is the middle of each unit, so the units run from 0.5 to 363.5 and cover 0 to 364
    // without gaps. The junction test takes the unit's near edge, `z - 0.5`, which leaves out the
    // 24 left units that begin at 80 to 103.
    for (float z = 0.5f; z < StreetEnd; z += 1)
    {
        // A cube one high with its middle at -0.5 has its top at 0, the height that the rest of
        // the street counts from.
        Unit(road, "Road Unit", {0, -0.5f, z}, {RoadWidth, 1, 1}, StreetKit::RoadMaterial);
        if (!InJunction(z - 0.5f))
            Unit(walks, "Left Sidewalk Unit", {-RoadWidth / 2 - SidewalkWidth / 2, SidewalkHeight / 2, z},
                 {SidewalkWidth, SidewalkHeight, 1}, StreetKit::SidewalkMaterial);
        Unit(walks, "Right Sidewalk Unit", {RoadWidth / 2 + SidewalkWidth / 2, SidewalkHeight / 2, z},
             {SidewalkWidth, SidewalkHeight, 1}, StreetKit::SidewalkMaterial);
    }
}

/// A row of buildings from `from` to `to` on one side, each one unlike the last, as the builder fills a stretch.
void RaiseRow(Engine::SceneObject& street, float from, float to, bool left, std::size_t first)
{
    const auto& styles = BuildingStyles();
    const auto paths = StreetKit::BuildingTemplates();
    // Only a building's start is checked against `to`, so the last one may reach past it. Steps of
    // three keep neighbours different, but a number of styles divisible by three would bring only
    // a third of them into a row.
    for (std::size_t index = first; from < to; index += 3)
    {
        // The same index picks the template and its width, so both lists have to keep the same
        // order. A building on the right is turned by 180 degrees and therefore placed at its far
        // end, from where it reaches back to `from`.
        const std::size_t style = index % styles.size();
        if (left)
            Place(paths[style], street, {OuterLeft, SidewalkHeight, from});
        else
            Place(paths[style], street, {OuterRight, SidewalkHeight, from + styles[style].width}, 180);
        from += styles[style].width;
    }
}

void RaisePoles(Engine::SceneObject& street, float from, float to, float x)
{
    for (float z = from; z < to; z += PoleSpacing)
    {
        Engine::SceneObject& pole = Place(StreetKit::PoleTemplate, street, {x, SidewalkHeight, z});
        // The pole's first child is scaled to the gap to the next pole, 10 / 20 = 0.5. The last
        // pole of a run has no next one and gets 0: between 0 and 80 that is the pole at 70.
        const float span = z + PoleSpacing < to ? PoleSpacing : 0;
        pole.Child(0)->SetLocalScale({1, 1, span / 20});
    }
}

void Furnish(Engine::SceneObject& street)
{
    const auto props = StreetKit::PropTemplates();
    const float treeX = RoadWidth / 2 + 2.2f;
    for (float z = 6; z < StreetEnd; z += 15)
    {
        // The first three props take turns: z = 6, 21, 36 and 51 give 0, 1, 2 and 0. The left side
        // is 7 further on and one prop ahead, so the two sides do not mirror each other.
        Place(props[static_cast<std::size_t>(z / 15) % 3], street, {treeX, SidewalkHeight, z});
        if (!InJunction(z) && !InJunction(z + 7))
            Place(props[static_cast<std::size_t>(z / 15 + 1) % 3], street, {-treeX, SidewalkHeight, z + 7});
    }
    // Pairs of an index into `props` and a place; the list needs at least eight templates.
    const std::array<std::pair<std::size_t, Vector3>, 9> placed{
        std::pair{4, Vector3{OuterRight - 1.5f, SidewalkHeight, 26}},
        {5, {RoadWidth / 2 + 0.8f, SidewalkHeight, 34}},
        {6, {-RoadWidth / 2 - 0.9f, SidewalkHeight, 40}},
        {7, {-RoadWidth / 2 - 1.5f, SidewalkHeight, 18}},
        {7, {-RoadWidth / 2 - 2.1f, SidewalkHeight, 19}},
        {6, {RoadWidth / 2 + 1.0f, SidewalkHeight, 58}},
        {4, {OuterLeft + 1.5f, SidewalkHeight, 120}},
        {5, {-RoadWidth / 2 - 0.8f, SidewalkHeight, 112}},
        {7, {3.0f, 0, 48}},
    };
    // Only prop 4 is turned, by 90 degrees on the left and -90 on the right, so it is mirrored
    // across the road.
    for (const auto& [prop, at] : placed)
        Place(props[prop], street, at, prop == 4 ? (at.x < 0 ? 90.0f : -90.0f) : 0);
    const auto trash = StreetKit::TrashTemplates();
    for (std::size_t index = 0; index < 8; ++index)
    {
        // Gives z = 12, 31, 50 and so on to 145, on the right for even indices and on the left for
        // odd ones. The piece at 88 lies within the junction's stretch but stays, being on the
        // right.
        const float z = 12 + 19.0f * static_cast<float>(index);
        const float x = index % 2 == 0 ? OuterRight - 1.2f : OuterLeft + 1.2f;
        if (!InJunction(z) || x > 0)
            Place(trash[index % trash.size()], street, {x, SidewalkHeight, z}, 37.0f * static_cast<float>(index));
    }
    // Set 0.05 off the building line, so that it does not share a plane with the walls and
    // flicker.
    Place(StreetKit::GraffitiTemplate, street, {OuterLeft + 0.05f, SidewalkHeight, 30}, 90);
}

void OpenSideRoad(Engine::SceneObject& street)
{
    Engine::SceneObject& side =
        Place(StreetKit::JunctionRoadTemplate, street, {-RoadWidth / 2, 0, JunctionStart + JunctionWidth / 2 - 0.5f});
    // What the builder's `PlaceWalls` does: the sidewalk and half the narrowest building's depth.
    constexpr float wallShift = -(SidewalkWidth + 5);
    // Moves both walls by -(6 + 5) = -11 in x, away from the main road; a wall that the template
    // does not have is passed over.
    for (const char* wall : {"Top Wall", "Bottom Wall"})
        if (Engine::SceneObject* object = side.Find(wall))
            object->SetLocalPosition(object->LocalPosition() + Vector3{wallShift, 0, 0});
}

void LayRunway(Engine::SceneObject& street)
{
    // Two chunks, at minus two and minus one chunk lengths, so the second ends at 0 where the
    // street begins.
    for (float z = -2 * StreetKit::IntroChunkLength; z < 0; z += StreetKit::IntroChunkLength)
    {
        Engine::SceneObject& chunk = Place(StreetKit::IntroChunkTemplate, street, {0, 0, z});
        chunk.Find("Road")->SetLocalScale({RoadWidth, 1, 1});
        chunk.Find("Left Sidewalk")->SetLocalScale({SidewalkWidth, 1, 1});
        chunk.Find("Left Sidewalk")->SetLocalPosition({-RoadWidth / 2, 0, 0});
        chunk.Find("Right Sidewalk")->SetLocalScale({SidewalkWidth, 1, 1});
        chunk.Find("Right Sidewalk")->SetLocalPosition({RoadWidth / 2, 0, 0});
        // The rows get positions along the street, not distances within the chunk. The first style
        // comes from the position, so the two chunks can differ, and the right side is one ahead:
        // a chunk at -40 would start with 4 and 5.
        RaiseRow(chunk, z, z + StreetKit::IntroChunkLength, true, static_cast<std::size_t>(-z / 10));
        RaiseRow(chunk, z, z + StreetKit::IntroChunkLength, false, static_cast<std::size_t>(-z / 10) + 1);
    }
}

void PlaceCamera()
{
    // Where the ride camera follows a rider in the right-hand lane, 10 m into the street.
    constexpr Vector3 rider{LaneWidth, 0, 10};
    constexpr Vector3 behind{0, 5.5f, -9};
    constexpr float pitch = 14;
    // The sum is {6, 5.5, 1}; x = 6 is the middle of the right-hand lane, as the three lanes are
    // centred on -6, 0 and 6.
    Pieces::MainCamera(rider + behind, pitch);
}
} // namespace

void MakeStreetKit()
{
    Engine::SceneObject& street = Engine::SceneObject::Create("Street");
    LayUnits(street);
    // The left row is raised in two parts to leave the side road open, while the right one runs
    // through. The different first indices keep the rows from starting with the same run of
    // styles.
    RaiseRow(street, 0, JunctionStart, true, 0);
    RaiseRow(street, JunctionStart + JunctionWidth, StreetEnd, true, 4);
    RaiseRow(street, 0, StreetEnd, false, 2);
    // Two runs as well, so that nothing is stretched between poles across the side road.
    RaisePoles(street, 0, JunctionStart, -RoadWidth / 2 - PoleFromKerb);
    RaisePoles(street, JunctionStart + JunctionWidth, StreetEnd, -RoadWidth / 2 - PoleFromKerb);
    OpenSideRoad(street);
    Furnish(street);
    Place(StreetKit::EndingTemplate(Lanes), street, {0, 0, EndingStart});
    LayRunway(street);
    MakeWorld(Engine::DayTime::Noon);
    PlaceCamera();
    SaveScene("StreetKit");
}

} // namespace Content
