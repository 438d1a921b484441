/*
 * Draws a sprite or a plain colour into the UI's geometry, whole, in nine slices or partly filled.
 * `Draw` settles the corner radius, texture, texture coordinates, colour and rectangle, then hands
 * them to the branch for the image's type. Each branch cuts the rectangle and the texture
 * coordinates in step, so that the picture stays in register with the shape. The animated
 * properties extend those of the base class by the fill amount.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{
// Follows the base class's indices 0 to 3; a clash with them would hide a colour channel.
constexpr int FillAmountProperty = 4;
constexpr float FullTurn = 360;

/// The rectangle of `picture`'s shape that fits inside `rect`, centred in it.
Rect FitAspect(const Rect& rect, Vector2 picture)
{
    // An empty picture or rectangle has no shape to keep, and the early return also avoids
    // dividing by zero.
    if (picture.x <= 0 || picture.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    // The tighter side decides: a 200 by 100 picture in a 100 by 100 rectangle gets min(0.5, 1) =
    // 0.5, so it becomes 100 by 50 with 25 units free above and below.
    const float scale = std::min(rect.width / picture.x, rect.height / picture.y);
    const Vector2 size = picture * scale;
    const Vector2 centre = rect.Center();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

/// The texture coordinate of a point of the rectangle, the picture spread over it.
Vector2 UVAt(Vector2 point, const Rect& rect, const Rect& uv)
{
    // A rectangle without width or height maps to the start of the texture range instead of
    // dividing by zero.
    const float across = rect.width > 0 ? (point.x - rect.x) / rect.width : 0;
    const float up = rect.height > 0 ? (point.y - rect.y) / rect.height : 0;
    return {uv.x + across * uv.width, uv.y + up * uv.height};
}

/// Where a ray from the rectangle's centre at an angle (degrees, counter-clockwise from +x) leaves it.
Vector2 EdgeAt(const Rect& rect, float degrees)
{
    const Vector2 direction{std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)};
    const Vector2 half = rect.Size() / 2.0f;
    // The ray leaves through whichever side it reaches first. In a 200 by 100 rectangle at 45
    // degrees, the side is about 141 away and the top about 71, so it leaves through the top, 50
    // right of the centre. A ray parallel to a pair of sides never meets them, hence infinity.
    const float alongX = std::abs(direction.x) > Epsilon ? half.x / std::abs(direction.x) : Infinity;
    const float alongY = std::abs(direction.y) > Epsilon ? half.y / std::abs(direction.y) : Infinity;
    return rect.Center() + direction * std::min(alongX, alongY);
}
} // namespace

void Image::Draw(UIGeometry& geometry, const GraphicFrame& frame)
{
    const Sprite* shown = ActiveSprite();
    GraphicFrame rounded = frame;
    // Half the shorter side is the most a corner can take: a radius of 30 on a 100 by 40 rectangle
    // becomes 20. A negative radius becomes 0. The limit comes from the frame's rectangle, before
    // any fitting to the picture's shape.
    rounded.cornerRadius = std::max(0.0f, std::min({cornerRadius, frame.rect.width / 2, frame.rect.height / 2}));
    geometry.Begin(rounded, shown ? shown->GetTexture().get() : nullptr);
    const Engine::Rect uv = shown ? shown->UVRect() : Engine::Rect{0, 0, 1, 1};
    const Color drawn = DrawnColor();
    Engine::Rect rect = frame.rect;
    // Sliced images ignore `preserveAspect`, since they are meant to stretch.
    if (preserveAspect && shown && type != ImageType::Sliced)
        rect = FitAspect(rect, shown->GetRect().Size());

    switch (type)
    {
    case ImageType::Simple:
        geometry.AddRect(rect, uv, drawn);
        break;
    case ImageType::Sliced:
        DrawSliced(geometry, rect, uv, drawn);
        break;
    case ImageType::Filled:
        DrawFilled(geometry, rect, uv, drawn);
        break;
    }
}

void Image::DrawSliced(UIGeometry& geometry, const Engine::Rect& rect, const Engine::Rect& uv, const Color& drawn) const
{
    const Sprite* shown = ActiveSprite();
    // Without a sprite there are no borders to keep, so the rectangle is drawn whole.
    if (!shown)
    {
        geometry.AddRect(rect, uv, drawn);
        return;
    }
    const Vector2 texture{static_cast<float>(shown->GetTexture()->Width()),
                          static_cast<float>(shown->GetTexture()->Height())};
    // Borders that do not fit the rectangle shrink together.
    Vector4 edges = border * borderScale;
    const float across = edges.x + edges.z;
    const float up = edges.y + edges.w;
    // Borders of 30 and 10 in a width of 20 are both halved, to 15 and 5, so they meet without
    // overlapping and the middle column has no width. Each axis shrinks on its own.
    if (across > rect.width && across > 0)
    {
        edges.x *= rect.width / across;
        edges.z *= rect.width / across;
    }
    if (up > rect.height && up > 0)
    {
        edges.y *= rect.height / up;
        edges.w *= rect.height / up;
    }
    const std::array<float, 4> xs{rect.XMin(), rect.XMin() + edges.x, rect.XMax() - edges.z, rect.XMax()};
    const std::array<float, 4> ys{rect.YMin(), rect.YMin() + edges.y, rect.YMax() - edges.w, rect.YMax()};
    // Texture cuts use the border in pixels, without `borderScale` or the shrinking above: those
    // change how large a border is drawn, not which part of the picture it shows.
    const std::array<float, 4> us{uv.XMin(), uv.XMin() + border.x / texture.x, uv.XMax() - border.z / texture.x,
                                  uv.XMax()};
    const std::array<float, 4> vs{uv.YMin(), uv.YMin() + border.y / texture.y, uv.YMax() - border.w / texture.y,
                                  uv.YMax()};
    for (std::size_t row = 0; row < 3; ++row)
    {
        for (std::size_t column = 0; column < 3; ++column)
        {
            const float width = xs[column + 1] - xs[column];
            const float height = ys[row + 1] - ys[row];
            // Drops slices that a zero border or a squeezed middle leaves empty.
            if (width <= 0 || height <= 0)
                continue;
            geometry.AddRect({xs[column], ys[row], width, height},
                             {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, drawn);
        }
    }
}

void Image::DrawFilled(UIGeometry& geometry, const Engine::Rect& rect, const Engine::Rect& uv, const Color& drawn) const
{
    const float amount = Clamp01(fillAmount);
    // An empty fill must stop here, because `DrawRadial` divides by its sweep.
    if (amount <= 0)
        return;
    if (fillMethod == FillMethod::Radial360)
    {
        DrawRadial(geometry, rect, uv, drawn);
        return;
    }
    Engine::Rect part = rect;
    Engine::Rect partUV = uv;
    // For straight fills, any origin other than 1 starts at the left or bottom.
    const bool fromFarEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal)
    {
        // The texture range shrinks by the same share, so the picture is uncovered rather than
        // squeezed. At 0.25 from the right, a 200 wide rectangle shows its last 50 units with the
        // last quarter of the texture.
        part.width = rect.width * amount;
        partUV.width = uv.width * amount;
        if (fromFarEnd)
        {
            part.x = rect.XMax() - part.width;
            partUV.x = uv.XMax() - partUV.width;
        }
    }
    else
    {
        part.height = rect.height * amount;
        partUV.height = uv.height * amount;
        if (fromFarEnd)
        {
            part.y = rect.YMax() - part.height;
            partUV.y = uv.YMax() - partUV.height;
        }
    }
    geometry.AddRect(part, partUV, drawn);
}

void Image::DrawRadial(UIGeometry& geometry, const Engine::Rect& rect, const Engine::Rect& uv, const Color& drawn) const
{
    const float amount = Clamp01(fillAmount);
    if (amount >= 1)
    {
        geometry.AddRect(rect, uv, drawn);
        return;
    }
    // Angles counter-clockwise from +x: the fill starts at the bottom, right, top or left and sweeps its share of a
    // turn.
    constexpr std::array<float, 4> originAngles{-90, 0, 90, 180};
    // Origins outside 0 to 3 take the nearest valid one, which keeps the index inside the table.
    const float start = originAngles[static_cast<std::size_t>(std::clamp(fillOrigin, 0, 3))];
    // Clockwise sweeps are negative because angles grow counter-clockwise.
    const float sweep = amount * FullTurn * (fillClockwise ? -1.0f : 1.0f);
    const float halfWidth = rect.width / 2;
    const float halfHeight = rect.height / 2;
    // The angle of the top right corner, from which the other three follow by symmetry: a 200 by
    // 100 rectangle has about 26.6, 153.4, 206.6 and 333.4 degrees.
    const float cornerAngle = std::atan2(halfHeight, halfWidth) * Rad2Deg;

    std::vector<Vector2> corners{rect.Center(), EdgeAt(rect, start)};
    // The rectangle's corners that the sweep passes, in the order it passes them.
    std::vector<float> passed;
    for (const float corner : {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle})
    {
        for (float turn = -FullTurn; turn <= FullTurn; turn += FullTurn)
        {
            const float angle = corner + turn;
            // The share of the sweep at which this angle comes up; dividing by the signed sweep
            // makes one test serve both directions. From -90 with a sweep of -180, the angle -135
            // gives -45 / -180 = 0.25. Exactly 0 and 1 are left out because the start and end
            // points are added separately.
            const float along = (angle - start) / sweep;
            if (along > 0 && along < 1)
                passed.push_back(angle);
        }
    }
    // Ordering by distance from the start, not by angle, suits clockwise sweeps too, whose angles
    // fall.
    std::sort(passed.begin(), passed.end(),
              [&](float a, float b) { return std::abs(a - start) < std::abs(b - start); });
    for (const float angle : passed)
        corners.push_back(EdgeAt(rect, angle));
    corners.push_back(EdgeAt(rect, start + sweep));

    std::vector<Vector2> uvs;
    uvs.reserve(corners.size());
    // Every point gets its texture coordinate from its place in the whole rectangle, so the
    // picture stays still while the sweep moves over it.
    for (const Vector2 corner : corners)
        uvs.push_back(UVAt(corner, rect, uv));
    geometry.AddPolygon(corners, uvs, drawn);
}

int Image::FindAnimatedProperty(std::string_view name) const
{
    return name == "fillAmount" ? FillAmountProperty : Graphic::FindAnimatedProperty(name);
}

float Image::GetAnimatedProperty(int index) const
{
    return index == FillAmountProperty ? fillAmount : Graphic::GetAnimatedProperty(index);
}

void Image::SetAnimatedProperty(int index, float value)
{
    // The value is stored as given; drawing clamps it to the range 0 to 1.
    if (index == FillAmountProperty)
        fillAmount = value;
    else
        Graphic::SetAnimatedProperty(index, value);
}

} // namespace Engine
