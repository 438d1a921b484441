#include "content/street/Buildings.h"

#include "content/export/ModelFile.h"
#include "content/paint/Palette.h"
#include "content/shapes/MeshBuilder.h"

#include <fmt/format.h>

#include <algorithm>

namespace Content
{

namespace
{
constexpr float ShopHeight = 4.2f;  ///< Metres of the ground floor.
constexpr float FloorHeight = 3.2f; ///< Metres of each floor above it.
constexpr float Proud = 0.02f;      ///< Windows stand this far in front of the wall, so that they never flicker.
constexpr float CorniceHeight = 0.45f;
constexpr float CorniceReach = 0.3f; ///< How far the cornice stands out of the wall.
constexpr float AwningReach = 1.6f;
constexpr float AwningDrop = 0.7f;
constexpr int AwningStripes = 6;
} // namespace

const std::vector<BuildingStyle>& BuildingStyles()
{
    using namespace Palette;
    static const std::vector<BuildingStyle> styles{
        {12, 3, 10, Walls[0], Cream, 4, true},  {9, 5, 9, Walls[5], Teal, 3, false},
        {11, 2, 10, Walls[2], Coral, 3, false}, {8, 4, 9, Walls[1], Violet, 2, true},
        {13, 3, 11, Walls[3], Sun, 4, false},   {10, 4, 9, Walls[4], Teal, 3, true},
        {9, 2, 10, Walls[6], Cream, 2, false},
    };
    return styles;
}

Engine::Mesh Building(const BuildingStyle& style)
{
    const float height = ShopHeight + FloorHeight * static_cast<float>(style.floors);
    const float front = -Proud;

    MeshBuilder building;
    building.Paint(style.wall).Slab({style.width, height, style.depth}).At({0, 0, style.depth / 2});

    // The shop: a band of glass with a door, and an awning of two colours over it.
    constexpr float shopInset = 0.6f;
    constexpr float shopGlassTop = ShopHeight - 1.1f;
    constexpr float shopGlassBottom = 0.4f;
    constexpr float paneWidth = 2.4f;
    constexpr float mullion = 0.22f;
    const float shopWidth = style.width - 2 * shopInset;
    const int panes = std::max(2, static_cast<int>(shopWidth / paneWidth));
    const float pane = shopWidth / static_cast<float>(panes);
    building.Paint(Palette::Glass)
        .Quad({shopWidth, shopGlassTop - shopGlassBottom})
        .At({0, (shopGlassTop + shopGlassBottom) / 2, front});
    building.Paint(Palette::Lit(style.wall, 0.5f))
        .Box({mullion, shopGlassTop - shopGlassBottom, 0.12f})
        .At({-shopWidth / 2, (shopGlassTop + shopGlassBottom) / 2, -0.06f})
        .Repeated(panes + 1, {pane, 0, 0});
    building.Paint(Palette::Lit(style.wall, 0.5f))
        .Box({shopWidth + mullion, mullion, 0.14f})
        .At({0, shopGlassTop, -0.07f});
    // The door: a pane of the front in the awning's colour.
    building.Paint(Palette::Shaded(style.awning, 0.15f))
        .Quad({pane - 2 * mullion, shopGlassTop - mullion / 2})
        .At({-shopWidth / 2 + pane / 2, (shopGlassTop - mullion / 2) / 2, front - Proud});
    const float stripe = style.width / AwningStripes;
    for (int index = 0; index < AwningStripes; ++index)
    {
        const Engine::Color color = index % 2 == 0 ? style.awning : Palette::Cream;
        const float x = -style.width / 2 + stripe * (static_cast<float>(index) + 0.5f);
        // A wedge that slopes from the wall down and out over the sidewalk.
        building.Paint(color)
            .Wedge({stripe, AwningDrop, AwningReach})
            .Rotated({0, 180, 0})
            .At({x, ShopHeight - 0.9f, -AwningReach / 2});
    }

    // Floors of windows, each a quad, with a sill under it.
    constexpr Engine::Vector2 window{1.3f, 1.7f};
    const float spacing = style.width / static_cast<float>(style.windowsPerFloor);
    for (int floor = 0; floor < style.floors; ++floor)
    {
        const float y = ShopHeight + FloorHeight * (static_cast<float>(floor) + 0.5f);
        building.Paint(Palette::Glass)
            .Quad(window)
            .At({-style.width / 2 + spacing / 2, y, front})
            .Repeated(style.windowsPerFloor, {spacing, 0, 0});
        building.Paint(Palette::Lit(style.wall, 0.45f))
            .Box({window.x + 0.3f, 0.12f, 0.2f})
            .At({-style.width / 2 + spacing / 2, y - window.y / 2 - 0.06f, -0.1f})
            .Repeated(style.windowsPerFloor, {spacing, 0, 0});
    }

    // The cornice, lighter than the wall, and the roof's machinery.
    building.Paint(Palette::Lit(style.wall, 0.35f))
        .Slab({style.width + 2 * CorniceReach, CorniceHeight, style.depth + CorniceReach}, 0.05f)
        .At({0, height, style.depth / 2 - CorniceReach / 2});
    const float roof = height + CorniceHeight;
    if (style.waterTank)
    {
        building.Paint(Palette::Wood).Post(0.9f, 1.6f, 10).At({style.width / 4, roof + 0.6f, style.depth / 2});
        building.Paint(Palette::Shaded(Palette::Wood, 0.3f))
            .Post(0.08f, 0.6f, 4)
            .At({style.width / 4 - 0.6f, roof, style.depth / 2})
            .Repeated(2, {1.2f, 0, 0});
    }
    else
    {
        building.Paint(Palette::Shaded(Palette::Sidewalk, 0.2f))
            .Slab({1.8f, 1.1f, 1.4f}, 0.06f)
            .At({-style.width / 5, roof, style.depth / 3});
    }
    return building.Build("Building");
}

void MakeBuildings()
{
    const auto& styles = BuildingStyles();
    for (std::size_t index = 0; index < styles.size(); ++index)
        WriteModel(fmt::format("models/Building{}", index), Building(styles[index]));
}

} // namespace Content
