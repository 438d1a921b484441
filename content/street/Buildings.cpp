#include "content/street/Buildings.h"

#include "content/export/ModelFile.h"
#include "content/paint/Palette.h"
#include "content/shapes/MeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Content
{

namespace
{
constexpr float ShopHeight = 4.2f;  ///< Metres of the ground floor.
constexpr float FloorHeight = 3.2f; ///< Metres of each floor above it.
constexpr float Proud = 0.02f;      ///< Windows stand this far in front of the wall, so that they never flicker.
constexpr float CorniceHeight = 0.45f;
constexpr float CorniceReach = 0.3f; ///< How far the cornice stands out of the front.
constexpr float AwningReach = 1.6f;
constexpr float AwningDrop = 0.7f;
constexpr int AwningStripes = 6;
constexpr float ShopInset = 0.6f;
constexpr float ShopGlassTop = ShopHeight - 1.1f;
constexpr float ShopGlassBottom = 0.4f;
constexpr float PaneWidth = 2.4f;
constexpr float Mullion = 0.22f;
constexpr Engine::Vector2 Window{1.3f, 1.7f};
constexpr float FrameBorder = 0.14f; ///< The window's frame shows this far round its glass.

/// Faces that look into the front (+z) or into the roof or the ground (-y) from against them.
constexpr Engine::Vector3 IntoTheWall{0, 0, 1};
constexpr Engine::Vector3 IntoTheGround{0, -1, 0};

/// Whether a box of `depth` centred `z` before the front stands against it.
bool AgainstTheFront(float depth, float z)
{
    return std::abs(z + depth / 2) < 1e-4f;
}

/// A strip of trim standing out of the front. Seen from the street below and aside, its front, its ends and its
/// underside show at any distance, so it stays a box from afar too; against the front its back is hidden.
void Trim(MeshBuilder& building, Engine::Vector3 size, Engine::Vector3 at)
{
    Part trim = building.Box(size).At(at);
    if (AgainstTheFront(size.z, at.z))
        trim.Without(IntoTheWall);
}

void AddShop(MeshBuilder& building, const BuildingStyle& style, Detail detail)
{
    const float front = -Proud;
    const float shopWidth = style.width - 2 * ShopInset;
    const int panes = std::max(2, static_cast<int>(shopWidth / PaneWidth));
    const float pane = shopWidth / static_cast<float>(panes);
    const Engine::Color trim = Palette::Lit(style.wall, 0.5f);
    building.Paint(Palette::Glass)
        .Quad({shopWidth, ShopGlassTop - ShopGlassBottom})
        .At({0, (ShopGlassTop + ShopGlassBottom) / 2, front});
    // A lit shelf seen through the glass, so the shop is open.
    building.Paint(Palette::Lit(Palette::Glass, 0.35f))
        .Quad({shopWidth - pane, 0.18f})
        .At({pane / 2, ShopGlassBottom + 0.9f, front - Proud});
    for (int mullion = 0; mullion <= panes; ++mullion)
        Trim(building.Paint(trim), {Mullion, ShopGlassTop - ShopGlassBottom, 0.12f},
             {-shopWidth / 2 + pane * static_cast<float>(mullion), (ShopGlassTop + ShopGlassBottom) / 2, -0.06f});
    Trim(building.Paint(trim), {shopWidth + Mullion, Mullion, 0.14f}, {0, ShopGlassTop, -0.07f});
    Trim(building.Paint(Palette::Shaded(style.wall, 0.25f)), {shopWidth + Mullion, ShopGlassBottom, 0.1f},
         {0, ShopGlassBottom / 2, -0.05f});
    // The door: a pane of the front in the awning's colour, with a handle.
    building.Paint(Palette::Shaded(style.awning, 0.15f))
        .Quad({pane - 2 * Mullion, ShopGlassTop - Mullion / 2})
        .At({-shopWidth / 2 + pane / 2, (ShopGlassTop - Mullion / 2) / 2, front - Proud});
    if (detail == Detail::Near)
    {
        building.Paint(Palette::Cream)
            .Box({0.06f, 0.3f, 0.06f})
            .At({-shopWidth / 2 + pane - Mullion - 0.2f, 1.1f, front - 0.05f});
    }
}

void AddAwning(MeshBuilder& building, const BuildingStyle& style, Detail detail)
{
    if (style.shopSign)
    {
        // A board across the front, and a small canopy under it.
        building.Paint(style.awning)
            .Box({style.width - 2 * ShopInset, 0.7f, 0.18f}, detail == Detail::Near ? 0.04f : 0)
            .At({0, ShopHeight - 0.5f, -0.09f})
            .Without(IntoTheWall);
        building.Paint(Palette::Cream)
            .Quad({(style.width - 2 * ShopInset) * 0.55f, 0.3f})
            .At({0, ShopHeight - 0.5f, -0.19f});
        building.Paint(Palette::Shaded(style.awning, 0.2f))
            .Slab({style.width - 2 * ShopInset, 0.12f, 0.9f})
            .At({0, ShopGlassTop + 0.05f, -0.45f})
            .Without(IntoTheWall);
        return;
    }
    const float stripe = style.width / AwningStripes;
    for (int index = 0; index < AwningStripes; ++index)
    {
        const Engine::Color color = index % 2 == 0 ? style.awning : Palette::Cream;
        const float x = -style.width / 2 + stripe * (static_cast<float>(index) + 0.5f);
        // A wedge that slopes from the wall down and out over the sidewalk, with a scalloped lip.
        building.Paint(color)
            .Wedge({stripe, AwningDrop, AwningReach})
            .Rotated({0, 180, 0})
            .At({x, ShopHeight - 0.9f, -AwningReach / 2})
            .Without(IntoTheWall);
        // The lip, a shade darker than its stripe and a few centimetres thick, is lost in the haze far off.
        if (detail != Detail::Distant)
            Trim(building.Paint(Palette::Shaded(color, 0.12f)), {stripe, 0.22f, 0.04f},
                 {x, ShopHeight - 1.01f, -AwningReach + 0.02f});
    }
}

void AddFloors(MeshBuilder& building, const BuildingStyle& style, Detail detail)
{
    const float front = -Proud;
    const float spacing = style.width / static_cast<float>(style.windowsPerFloor);
    const float firstX = -style.width / 2 + spacing / 2;
    const Engine::Color frame = Palette::Lit(style.wall, 0.6f);
    for (int floor = 0; floor < style.floors; ++floor)
    {
        const float y = ShopHeight + FloorHeight * (static_cast<float>(floor) + 0.5f);
        building.Paint(frame)
            .Quad({Window.x + 2 * FrameBorder, Window.y + 2 * FrameBorder})
            .At({firstX, y, front})
            .Repeated(style.windowsPerFloor, {spacing, 0, 0});
        building.Paint(Palette::Glass)
            .Quad(Window)
            .At({firstX, y, front - Proud})
            .Repeated(style.windowsPerFloor, {spacing, 0, 0});
        // A pane of sky in the upper half of each window.
        building.Paint(Palette::Lit(Palette::Glass, 0.3f))
            .Quad({Window.x, Window.y * 0.3f})
            .At({firstX, y + Window.y * 0.35f, front - 2 * Proud})
            .Repeated(style.windowsPerFloor, {spacing, 0, 0});
        for (int window = 0; window < style.windowsPerFloor; ++window)
            Trim(building.Paint(Palette::Lit(style.wall, 0.45f)), {Window.x + 0.4f, 0.12f, 0.22f},
                 {firstX + spacing * static_cast<float>(window), y - Window.y / 2 - FrameBorder - 0.06f, -0.11f});
        if (style.balconies)
        {
            const int middleWindow = style.windowsPerFloor / 2;
            const float middle = firstX + spacing * static_cast<float>(middleWindow);
            building.Paint(Palette::Shaded(style.wall, 0.3f))
                .Slab({Window.x + 0.8f, 0.12f, 0.7f})
                .At({middle, y - Window.y / 2 - 0.3f, -0.35f})
                .Without(IntoTheWall);
            const float floorY = y - Window.y / 2 - 0.18f;
            Trim(building.Paint(Palette::Ink), {Window.x + 0.8f, 0.06f, 0.06f}, {middle, floorY + 0.75f, -0.68f});
            // From below and aside the balusters show as a row of dark bars even from afar, though not from where
            // they are half a pixel wide.
            if (detail != Detail::Distant)
            {
                building.Paint(Palette::Ink)
                    .Box({0.05f, 0.75f, 0.05f})
                    .At({middle, floorY + 0.375f, -0.68f})
                    .Repeated(5, {(Window.x + 0.7f) / 4, 0, 0})
                    .At({-(Window.x + 0.7f) / 2, 0, 0});
            }
        }
    }
    // A band between the shop and the first floor.
    Trim(building.Paint(Palette::Lit(style.wall, 0.3f)), {style.width, 0.25f, 0.16f}, {0, ShopHeight + 0.05f, -0.08f});
}

void AddRoof(MeshBuilder& building, const BuildingStyle& style, float height, Detail detail)
{
    const bool near = detail == Detail::Near;
    const int round = near ? 10 : 6; ///< Sides of what is round on the roof: four would change its outline.
    building.Paint(Palette::Lit(style.wall, 0.35f))
        .Slab({style.width, CorniceHeight, CorniceReach + 0.4f}, near ? 0.05f : 0)
        .At({0, height, -CorniceReach + 0.2f});
    building.Paint(Palette::Shaded(style.wall, 0.15f))
        .Slab({style.width, 0.5f, 0.25f})
        .At({0, height + CorniceHeight, style.depth - 0.125f});
    const float roof = height;
    switch (style.roof)
    {
    case Roof::WaterTank:
        building.Paint(Palette::Wood).Post(0.9f, 1.6f, round).At({style.width / 4, roof + 0.6f, style.depth / 2});
        building.Paint(Palette::Shaded(Palette::Wood, 0.3f))
            .Lathe(std::array<Engine::Vector2, 3>{Engine::Vector2{0.95f, 0}, {0.05f, 0.5f}, {0, 0.5f}}, round)
            .At({style.width / 4, roof + 2.2f, style.depth / 2});
        building.Paint(Palette::Shaded(Palette::Wood, 0.3f))
            .Post(0.08f, 0.6f, 4)
            .At({style.width / 4 - 0.6f, roof, style.depth / 2})
            .Without(IntoTheGround)
            .Repeated(2, {1.2f, 0, 0});
        break;
    case Roof::Machinery:
        building.Paint(Palette::Shaded(Palette::Sidewalk, 0.2f))
            .Slab({1.8f, 1.1f, 1.4f}, near ? 0.06f : 0)
            .At({-style.width / 5, roof, style.depth / 3})
            .Without(IntoTheGround);
        building.Paint(Palette::Shaded(Palette::Sidewalk, 0.4f))
            .Post(0.25f, 0.8f, near ? 8 : 5)
            .At({style.width / 4, roof, style.depth / 2})
            .Without(IntoTheGround);
        break;
    case Roof::Chimneys:
        building.Paint(Palette::Shaded(style.wall, 0.35f))
            .Slab({0.6f, 1.4f, 0.6f}, near ? 0.03f : 0)
            .At({-style.width / 3, roof, style.depth * 0.6f})
            .Without(IntoTheGround)
            .Repeated(2, {0.9f, 0, 0});
        building.Paint(Palette::Ink)
            .Rod({style.width / 4, roof, style.depth / 2}, {style.width / 4, roof + 2.2f, style.depth / 2}, 0.03f,
                 near ? 4 : 3);
        building.Paint(Palette::Ink)
            .Rod({style.width / 4 - 0.5f, roof + 1.8f, style.depth / 2},
                 {style.width / 4 + 0.5f, roof + 1.8f, style.depth / 2}, 0.025f, near ? 4 : 3);
        break;
    }
}
} // namespace

const std::vector<BuildingStyle>& BuildingStyles()
{
    using namespace Palette;
    // Neighbours differ in wall, width, height, shop and roof, whichever order the builder draws them in.
    static const std::vector<BuildingStyle> styles{
        {12, 3, 10, Walls[0], Cream, 4, Roof::WaterTank, false, false},
        {9, 5, 9, Walls[5], Teal, 3, Roof::Machinery, true, true},
        {11, 2, 10, Walls[2], Coral, 3, Roof::Chimneys, false, false},
        {8, 4, 9, Walls[1], Violet, 2, Roof::WaterTank, true, false},
        {13, 3, 11, Walls[3], Sun, 4, Roof::Machinery, false, true},
        {10, 4, 9, Walls[4], Teal, 3, Roof::Chimneys, false, false},
        {9, 2, 10, Walls[6], Cream, 2, Roof::Machinery, true, false},
        {10, 6, 10, Walls[5], Coral, 3, Roof::WaterTank, false, true},
        {12, 2, 10, Walls[3], Leaf, 4, Roof::Chimneys, true, false},
        {8, 3, 9, Walls[0], Sun, 2, Roof::Machinery, false, false},
    };
    return styles;
}

float BuildingHeight(const BuildingStyle& style)
{
    return ShopHeight + FloorHeight * static_cast<float>(style.floors) + CorniceHeight;
}

Engine::Mesh Building(const BuildingStyle& style, Detail detail)
{
    const float height = BuildingHeight(style) - CorniceHeight;
    MeshBuilder building;
    // The wall stands on the sidewalk, which hides its foot.
    building.Paint(style.wall)
        .Slab({style.width, height, style.depth})
        .At({0, 0, style.depth / 2})
        .Without(IntoTheGround);
    // Pilasters at the corners, a little lighter, so that two neighbours read as two houses.
    building.Paint(Palette::Lit(style.wall, 0.2f))
        .Box({0.35f, height, 0.12f})
        .At({style.width / 2 - 0.175f, height / 2, -0.06f})
        .Without(IntoTheWall)
        .Without(IntoTheGround)
        .MirroredInX();
    AddShop(building, style, detail);
    AddAwning(building, style, detail);
    AddFloors(building, style, detail);
    AddRoof(building, style, height, detail);
    return building.Build(detail == Detail::Near  ? "Building"
                          : detail == Detail::Far ? "FarBuilding"
                                                  : "DistantBuilding");
}

Engine::Mesh BuildingCaster(const BuildingStyle& style)
{
    const float height = BuildingHeight(style) - CorniceHeight;
    MeshBuilder caster;
    caster.Paint(style.wall).Slab({style.width, height, style.depth}).At({0, 0, style.depth / 2});
    caster.Paint(style.wall)
        .Slab({style.width, CorniceHeight, CorniceReach + 0.4f})
        .At({0, height, -CorniceReach + 0.2f});
    caster.Paint(style.wall).Slab({style.width, 0.5f, 0.25f}).At({0, height + CorniceHeight, style.depth - 0.125f});
    if (style.shopSign)
    {
        caster.Paint(style.awning).Box({style.width - 2 * ShopInset, 0.7f, 0.18f}).At({0, ShopHeight - 0.5f, -0.09f});
        caster.Paint(style.awning)
            .Slab({style.width - 2 * ShopInset, 0.12f, 0.9f})
            .At({0, ShopGlassTop + 0.05f, -0.45f});
    }
    else
    {
        caster.Paint(style.awning)
            .Wedge({style.width, AwningDrop, AwningReach})
            .Rotated({0, 180, 0})
            .At({0, ShopHeight - 0.9f, -AwningReach / 2});
        caster.Paint(style.awning).Box({style.width, 0.22f, 0.04f}).At({0, ShopHeight - 1.01f, -AwningReach + 0.02f});
    }
    if (style.balconies)
    {
        const float spacing = style.width / static_cast<float>(style.windowsPerFloor);
        const int middleWindow = style.windowsPerFloor / 2;
        const float middle = -style.width / 2 + spacing / 2 + spacing * static_cast<float>(middleWindow);
        for (int floor = 0; floor < style.floors; ++floor)
        {
            const float y = ShopHeight + FloorHeight * (static_cast<float>(floor) + 0.5f);
            caster.Paint(style.wall).Slab({Window.x + 0.8f, 0.12f, 0.7f}).At({middle, y - Window.y / 2 - 0.3f, -0.35f});
            caster.Paint(Palette::Ink)
                .Box({Window.x + 0.8f, 0.06f, 0.06f})
                .At({middle, y - Window.y / 2 - 0.18f + 0.75f, -0.68f});
        }
    }
    switch (style.roof)
    {
    case Roof::WaterTank:
        caster.Paint(Palette::Wood).Post(0.9f, 2.1f, 6).At({style.width / 4, height + 0.6f, style.depth / 2});
        break;
    case Roof::Machinery:
        caster.Paint(style.wall).Slab({1.8f, 1.1f, 1.4f}).At({-style.width / 5, height, style.depth / 3});
        break;
    case Roof::Chimneys:
        caster.Paint(style.wall)
            .Slab({0.6f, 1.4f, 0.6f})
            .At({-style.width / 3, height, style.depth * 0.6f})
            .Repeated(2, {0.9f, 0, 0});
        caster.Paint(Palette::Ink)
            .Rod({style.width / 4, height, style.depth / 2}, {style.width / 4, height + 2.2f, style.depth / 2}, 0.03f,
                 4);
        break;
    }
    return caster.Build("BuildingCaster");
}

void MakeBuildings()
{
    const auto& styles = BuildingStyles();
    for (std::size_t index = 0; index < styles.size(); ++index)
    {
        WriteModel(fmt::format("models/Building{}", index), Building(styles[index]));
        WriteModel(fmt::format("models/FarBuilding{}", index), Building(styles[index], Detail::Far));
        WriteModel(fmt::format("models/DistantBuilding{}", index), Building(styles[index], Detail::Distant));
        WriteModel(fmt::format("models/BuildingCaster{}", index), BuildingCaster(styles[index]));
    }
}

} // namespace Content
