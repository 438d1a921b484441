#include "content/textures/RoadMarkings.h"

#include "content/export/ImageFile.h"
#include "content/paint/Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Content
{

namespace
{
// The street's road textures, in metres of road and pixels of texture.
constexpr float PixelsPerMetre = 24;
constexpr float LaneWidth = 6; ///< The level builder's lanes, which the road's width is counted in.
constexpr float EdgeInset = 0.35f;
constexpr float LineWidth = 0.15f;
constexpr float DashLength = 3;
constexpr float DashPeriod = 6; ///< Divides every road width (a whole number of lanes), so dashes run on.
constexpr float DoubleLineWidth = 0.12f;
constexpr float DoubleLineGap = 0.16f;
constexpr float PaintAlpha = 0.92f;
constexpr float WearAlpha = 0.16f;
constexpr int WearPatchesPerLane = 3;
constexpr float PaintRaise = 2.5f; ///< How steep the paint's edge reads in the normal map.
constexpr float GrainRaise = 0.45f;
constexpr float GrainSize = 6; ///< Pixels across a grain of tarmac.

enum class Divide
{
    Dashed,     ///< Between lanes that run the same way.
    DoubleLine, ///< Between lanes that run opposite ways.
};

/// The directions of a layout's lanes from the left: true for a lane that runs away from the player.
std::vector<bool> Directions(LaneLayout layout)
{
    switch (layout)
    {
    case LaneLayout::OneWay:
        return {true};
    case LaneLayout::TwoWay:
        return {true, true};
    case LaneLayout::TwoWayOpposite:
        return {false, true};
    case LaneLayout::ThreeWayDownDownUp:
        return {false, false, true};
    case LaneLayout::ThreeWayDownUpUp:
        return {false, true, true};
    case LaneLayout::FourWay:
        return {false, false, true, true};
    }
    return {true};
}

Engine::Color Tinted(const Engine::Color& color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

float Pixels(float metres)
{
    return metres * PixelsPerMetre;
}

int Size(LaneLayout layout)
{
    return static_cast<int>(Pixels(LaneWidth * static_cast<float>(LaneCount(layout))));
}

/// A small generator of its own, so that the same layout always wears the same way.
struct Scatter
{
    std::uint32_t state;
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

void PaintWear(Canvas& road, int lanes)
{
    const Engine::Color patch = Tinted(Palette::Shaded(Palette::Road, 0.35f), WearAlpha);
    const Engine::Color bleached = Tinted(Palette::Lit(Palette::Road, 0.25f), WearAlpha * 0.6f);
    Scatter scatter{static_cast<std::uint32_t>(lanes) * 7919u};
    for (int index = 0; index < WearPatchesPerLane * lanes; ++index)
    {
        const float w = Pixels(0.8f + 2.2f * scatter.Next());
        const float h = Pixels(1.0f + 3.0f * scatter.Next());
        const float x = scatter.Next() * (static_cast<float>(road.Width()) - w);
        const float y = scatter.Next() * (static_cast<float>(road.Height()) - h);
        road.RoundedRect({x, y, w, h}, Pixels(0.3f), index % 3 == 0 ? bleached : patch);
    }
}

void PaintLines(Canvas& road, LaneLayout layout)
{
    const Engine::Color cream = Tinted(Palette::Cream, PaintAlpha);
    const Engine::Color yellow = Tinted(Palette::Sun, PaintAlpha);
    const float width = static_cast<float>(road.Width());
    road.Line(cream, Pixels(EdgeInset), Pixels(LineWidth)).Line(cream, width - Pixels(EdgeInset), Pixels(LineWidth));

    const std::vector<bool> directions = Directions(layout);
    for (std::size_t lane = 1; lane < directions.size(); ++lane)
    {
        const float x = Pixels(LaneWidth * static_cast<float>(lane));
        const Divide divide = directions[lane] == directions[lane - 1] ? Divide::Dashed : Divide::DoubleLine;
        if (divide == Divide::Dashed)
        {
            road.Dashes(cream, x, Pixels(LineWidth), Pixels(DashLength), Pixels(DashPeriod),
                        Pixels((DashPeriod - DashLength) / 2));
            continue;
        }
        const float half = Pixels((DoubleLineGap + DoubleLineWidth) / 2);
        road.Line(yellow, x - half, Pixels(DoubleLineWidth)).Line(yellow, x + half, Pixels(DoubleLineWidth));
    }
}

float Luma(const Engine::Color& color)
{
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

/// A normal map of a height field, seamless along y (the road runs on) and clamped across x (its edges).
Canvas NormalsOf(const std::vector<float>& height, int width, int rows)
{
    const auto at = [&](int x, int y)
    {
        x = std::clamp(x, 0, width - 1);
        y = ((y % rows) + rows) % rows;
        return height[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    };
    Canvas normals(width, rows);
    for (int y = 0; y < rows; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const float dx = (at(x + 1, y) - at(x - 1, y)) / 2;
            const float dy = (at(x, y + 1) - at(x, y - 1)) / 2;
            const Engine::Vector3 normal = Engine::Normalized(Engine::Vector3{-dx, -dy, 1});
            normals.Set(x, y, {normal.x * 0.5f + 0.5f, normal.y * 0.5f + 0.5f, normal.z * 0.5f + 0.5f, 1});
        }
    }
    return normals;
}
} // namespace

int LaneCount(LaneLayout layout)
{
    return static_cast<int>(Directions(layout).size());
}

std::string LayoutName(LaneLayout layout)
{
    switch (layout)
    {
    case LaneLayout::OneWay:
        return "OneWay";
    case LaneLayout::TwoWay:
        return "TwoWay";
    case LaneLayout::TwoWayOpposite:
        return "TwoWayOpposite";
    case LaneLayout::ThreeWayDownDownUp:
        return "ThreeWayDownDownUp";
    case LaneLayout::ThreeWayDownUpUp:
        return "ThreeWayDownUpUp";
    case LaneLayout::FourWay:
        return "FourWay";
    }
    return "OneWay";
}

std::string RoadLinesPath(LaneLayout layout)
{
    return "textures/street/Road" + LayoutName(layout);
}

std::string RoadNormalPath(LaneLayout layout)
{
    return RoadLinesPath(layout) + "Normal";
}

Canvas RoadMarkings()
{
    // Pixels; the texture spans one lane across and twice its width along the road.
    constexpr int width = 128;
    constexpr int length = 256;
    constexpr float lineWidth = 5;
    constexpr float edgeInset = 8;
    constexpr float dashLength = 72;
    constexpr float dashPeriod = length / 2.0f; ///< Two dashes to a tile, so the pattern runs on seamlessly.
    constexpr float wear = 0.08f;
    constexpr float blotchSize = 32;
    constexpr std::uint32_t seed = 3;

    Canvas road(width, length, Palette::Road);
    road.SoftNoise(wear, blotchSize, seed);
    road.Line(Palette::Cream, edgeInset, lineWidth).Line(Palette::Cream, width - edgeInset, lineWidth);
    road.Dashes(Palette::Cream, width / 2.0f, lineWidth, dashLength, dashPeriod, (dashPeriod - dashLength) / 2);
    return road;
}

Canvas RoadLines(LaneLayout layout)
{
    const int size = Size(layout);
    Canvas road(size, size);
    PaintWear(road, LaneCount(layout));
    PaintLines(road, layout);
    return road;
}

Canvas RoadLinesNormal(LaneLayout layout)
{
    const int size = Size(layout);
    Canvas paint(size, size);
    PaintLines(paint, layout);
    Canvas grain(size, size, Engine::Color::Grey);
    grain.SoftNoise(1, GrainSize, static_cast<std::uint32_t>(LaneCount(layout)));

    std::vector<float> height(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
            height[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                paint.Pixel(x, y).a * PaintRaise + (Luma(grain.Pixel(x, y)) - 0.5f) * GrainRaise;
    }
    return NormalsOf(height, size, size);
}

Canvas SidewalkPaving()
{
    // A unit of sidewalk is a metre long and, as the builder lays it, about six across.
    constexpr int across = 384;
    constexpr int along = 64;
    constexpr float kerb = 18;     ///< Pixels of kerb stone at each edge: about 0.3 m of a 6 m sidewalk.
    constexpr float joint = 2;     ///< Pixels of a joint between slabs.
    constexpr int slabsAcross = 6; ///< Slabs of about a metre square.
    const Engine::Color paving = Palette::Sidewalk;
    const Engine::Color kerbStone = Palette::Lit(Palette::Sidewalk, 0.45f);
    const Engine::Color jointColor = Palette::Shaded(Palette::Sidewalk, 0.22f);

    Canvas walk(across, along, paving);
    walk.SoftNoise(0.06f, 16, 11);
    const float inner = static_cast<float>(across) - 2 * kerb;
    for (int slab = 1; slab < slabsAcross; ++slab)
        walk.Line(jointColor, kerb + inner * static_cast<float>(slab) / slabsAcross, joint);
    walk.RoundedRect({0, 0, static_cast<float>(across), joint}, 0, jointColor);
    for (const float edge : {kerb / 2, static_cast<float>(across) - kerb / 2})
        walk.Line(kerbStone, edge, kerb);
    walk.Line(jointColor, kerb, joint).Line(jointColor, static_cast<float>(across) - kerb, joint);
    return walk;
}

void MakeRoadMarkings()
{
    WriteImage("textures/RoadMarkings", RoadMarkings());
    for (const LaneLayout layout : LaneLayouts)
    {
        WriteImage(RoadLinesPath(layout), RoadLines(layout));
        WriteImage(RoadNormalPath(layout), RoadLinesNormal(layout));
    }
    WriteImage(SidewalkPavingPath, SidewalkPaving());
}

} // namespace Content
