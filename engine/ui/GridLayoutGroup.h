#pragma once

#include "engine/core/Maths.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Engine
{

/// Room kept clear inside a rectangle's edges, in units.
struct RectOffset
{
    static void Describe(auto& fields)
    {
        fields("left", &RectOffset::left);
        fields("right", &RectOffset::right);
        fields("top", &RectOffset::top);
        fields("bottom", &RectOffset::bottom);
    }

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

enum class GridCorner : std::uint8_t
{
    UpperLeft,
    UpperRight,
    LowerLeft,
    LowerRight,
};

enum class GridAxis : std::uint8_t
{
    Horizontal, ///< Cells fill a row before the next row.
    Vertical,   ///< Cells fill a column before the next column.
};

enum class GridConstraint : std::uint8_t
{
    Flexible, ///< As many columns and rows as fit the rectangle.
    FixedColumnCount,
    FixedRowCount,
};

/// Places the active children of its object in a grid of equal cells: from `startCorner`, along `startAxis`, with
/// `spacing` between cells and `padding` inside the rectangle's edges; the block of cells is aligned in what room is
/// left by `childAlignment`. Cells may run past the rectangle (a row of buttons in a scroll view). Each child is
/// anchored at the top left and sized to the cell.
class GridLayoutGroup : public Component, public LayoutController
{
public:
    static void Describe(auto& fields)
    {
        fields("padding", &GridLayoutGroup::padding);
        fields("cellSize", &GridLayoutGroup::cellSize);
        fields("spacing", &GridLayoutGroup::spacing);
        fields("startCorner", &GridLayoutGroup::startCorner);
        fields("startAxis", &GridLayoutGroup::startAxis);
        fields("childAlignment", &GridLayoutGroup::childAlignment);
        fields("constraint", &GridLayoutGroup::constraint);
        fields("constraintCount", &GridLayoutGroup::constraintCount);
    }

    RectOffset padding;
    Vector2 cellSize{100, 100}; ///< Units.
    Vector2 spacing{0, 0};      ///< Units.
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2; ///< Columns or rows, for a fixed constraint.

    void ControlLayout(RectTransform& rect) override;
};

} // namespace Engine
