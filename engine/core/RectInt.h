#pragma once

#include "engine/core/Maths.h"

namespace Engine
{

/// A rectangle of whole cells or pixels from its minimum corner: `x` and `y`, then its width and height.
struct RectInt
{
    static void Describe(auto& fields)
    {
        fields("x", &RectInt::x);
        fields("y", &RectInt::y);
        fields("width", &RectInt::width);
        fields("height", &RectInt::height);
    }

    int XMin() const { return x; }
    int YMin() const { return y; }
    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    Vector2Int Position() const { return {x, y}; }
    Vector2Int Size() const { return {width, height}; }

    // Each edge moves alone: the opposite edge stays where it was.
    void SetXMin(int value)
    {
        width = XMax() - value;
        x = value;
    }
    void SetYMin(int value)
    {
        height = YMax() - value;
        y = value;
    }
    void SetXMax(int value) { width = value - x; }
    void SetYMax(int value) { height = value - y; }

    bool operator==(const RectInt&) const = default;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace Engine
