/*
 * Lays out an object's children as a grid by writing their anchors, sizes and positions. One pass
 * gathers the children that take part, works out how many columns and rows to use, aligns the
 * resulting block in the padded rectangle, and then turns each child's index into a column and
 * row. Distances are measured rightwards and downwards from the top left until they are written to
 * a child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{
// Rounds up, for a count of zero or more and a divisor of at least 1: 7 cells in lines of 3 give
// (7 + 2) / 3 = 3 lines.
int CeilDivide(int a, int b)
{
    return (a + b - 1) / b;
}

/// Puts a child's cell `size` units wide at `position` units from its parent's left (x) or top (y) edge.
void PlaceAlong(RectTransform& child, int axis, float position, float size)
{
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta[axis] = size;
    // Anchored positions go to the pivot and y points up, hence the minus signs. A cell 110 down
    // and 100 high with its pivot at 0.5 gets y = -110 - 50 = -160.
    child.anchoredPosition[axis] = axis == 0 ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
}
} // namespace

void GridLayoutGroup::ControlLayout(RectTransform& rect)
{
    // Children that are inactive, being destroyed or without a rectangle take no cell, so later
    // ones close the gap.
    std::vector<RectTransform*> children;
    for (const SceneObject* child : Owner().Children())
        if (child->ActiveSelf() && !child->IsBeingDestroyed())
            if (RectTransform* childRect = child->GetComponent<RectTransform>())
                children.push_back(childRect);
    // Past this point the count is at least 1, which the clamps below need for their upper bounds.
    if (children.empty())
        return;

    const int count = static_cast<int>(children.size());
    const Vector2 size = rect.Size();
    const Vector2 step = cellSize + spacing;
    // n cells have only n - 1 gaps, so one gap is added to the room: 320 units with cells of 100
    // and gaps of 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that just
    // fits.
    const auto fitting = [](float room, float cell, float gap)
    { return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / std::max(cell + gap, Epsilon)))); };
    int columns = fitting(size.x - padding.left - padding.right, cellSize.x, spacing.x);
    int rows = fitting(size.y - padding.top - padding.bottom, cellSize.y, spacing.y);
    const int fixed = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount)
    {
        columns = fixed;
        rows = CeilDivide(count, columns);
    }
    else if (constraint == GridConstraint::FixedRowCount)
    {
        rows = fixed;
        columns = CeilDivide(count, rows);
    }

    // The cells actually used: the main axis takes as many as it holds, the other as many lines as the cells need.
    const bool byRows = startAxis == GridAxis::Horizontal;
    const int perLine = std::max(1, byRows ? columns : rows);
    const int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDivide(count, perLine));
    const int usedRows = byRows ? std::clamp(rows, 1, CeilDivide(count, perLine)) : std::clamp(rows, 1, count);
    const Vector2 block{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};

    // The anchor's value is read as three columns by three rows: 5 gives 5 % 3 = 2, so 1 across,
    // and 5 / 3 = 1, so 0.5 down.
    const float alignX = static_cast<float>(static_cast<int>(childAlignment) % 3) / 2;
    const float alignY = static_cast<float>(static_cast<int>(childAlignment) / 3) / 2;
    const Vector2 start{padding.left + (size.x - padding.left - padding.right - block.x) * alignX,
                        padding.top + (size.y - padding.top - padding.bottom - block.y) * alignY};
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i)
    {
        // With 3 cells a line, child 5 lands in column 2 of row 1 when filling rows, and in row 2
        // of column 1 when filling columns.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = usedRows - 1 - row;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        PlaceAlong(child, 0, start.x + step.x * static_cast<float>(column), cellSize.x);
        PlaceAlong(child, 1, start.y + step.y * static_cast<float>(row), cellSize.y);
    }
}

} // namespace Engine
