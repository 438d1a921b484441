/*
 * Finds a way between two cells of a grid with blocked points and returns it as world positions.
 * BeginSearch sets up the working state, SearchStep closes one node per call and opens or improves
 * its neighbours, and Retrace follows the parent links back to the start. ConstructPath runs these
 * steps in one go, while ConstructPathSliced runs the same steps across frames. A search keeps its
 * costs in its own Search object and just reads the grid, so several can share one grid. Points
 * are stored row by row, and the same index addresses both the grid and the search's lists.
 */
#include "framework/services/pathfinding/AreaGrid2D.h"

#include "engine/core/Time.h"
#include "framework/core/debug/DebugDraw.h"
#include "framework/core/maths/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Maldrek
{

// A negative size becomes 0, which gives an empty grid instead of a huge allocation. The storage
// must be sized before the points are laid out, because InitializeGridPoints writes into it and
// never resizes it.
AreaGrid2D::AreaGrid2D(Engine::Vector2Int size, Engine::Vector2 gridCenter, float precision)
    : gridSize(glm::max(size, Engine::Vector2Int{0, 0}))
{
    grid.resize(static_cast<std::size_t>(gridSize.x) * static_cast<std::size_t>(gridSize.y));
    InitializeGridPoints(gridCenter, precision);
}

Engine::Vector2 AreaGrid2D::GetStartPoint(Engine::Vector2 center, float precision) const
{
    // Half a cell inside the edge, since points sit in the middle of their cells. Four cells of 1
    // metre round 0 have points from -1.5 to 1.5 and edges at -2 and 2.
    return center - precision * Engine::Vector2(gridSize) / 2.0f + precision / 2;
}

Engine::Vector2 AreaGrid2D::GetEndPoint(Engine::Vector2 center, float precision) const
{
    return center + precision * Engine::Vector2(gridSize) / 2.0f - precision / 2;
}

void AreaGrid2D::InitializeGridPoints(Engine::Vector2 center, float precision)
{
    const Engine::Vector2 start = GetStartPoint(center, precision);
    // The bounds reach half a cell beyond the outer points, so that they enclose whole cells.
    min = start - precision / 2;
    max = GetEndPoint(center, precision) + precision / 2;
    for (int j = 0; j < gridSize.y; ++j)
    {
        for (int i = 0; i < gridSize.x; ++i)
            grid[static_cast<std::size_t>(GetGridPointIndex({i, j}))] = {
                start + Engine::Vector2{static_cast<float>(i) * precision, static_cast<float>(j) * precision}, true};
    }
}

int AreaGrid2D::GetGridPointIndex(Engine::Vector2Int cell) const
{
    // A negative cell is outside too, not a point of the row before.
    if (!IsInBounds(cell))
        return -1;
    // In a grid 4 wide, cell (3, 2) is point 3 + 2 x 4 = 11.
    return cell.x + cell.y * gridSize.x;
}

bool AreaGrid2D::IsInBounds(Engine::Vector2Int cell) const
{
    return cell.x >= 0 && cell.x < gridSize.x && cell.y >= 0 && cell.y < gridSize.y;
}

bool AreaGrid2D::IsInBounds(Engine::Vector2 position) const
{
    return position.x >= min.x && position.x <= max.x && position.y >= min.y && position.y <= max.y;
}

void AreaGrid2D::SetPointReachable(Engine::Vector2Int cell, bool reachable)
{
    SetPointReachable(GetGridPointIndex(cell), reachable);
}

void AreaGrid2D::SetPointReachable(int index, bool reachable)
{
    // Takes in the -1 that GetGridPointIndex gives for an outside cell, so such a call does
    // nothing. A sliced search reads this flag as it goes, so a change between frames affects the
    // neighbours it examines afterwards.
    if (index >= 0 && index < ArraySize())
        grid[static_cast<std::size_t>(index)].reachable = reachable;
}

void AreaGrid2D::SetPointPos(Engine::Vector2Int cell, Engine::Vector2 position)
{
    SetPointPos(GetGridPointIndex(cell), position);
}

void AreaGrid2D::SetPointPos(int index, Engine::Vector2 position)
{
    // Moves the point alone: the bounds, the lookup by position and the step costs stay as they
    // were, but a path through this point will contain the new position.
    if (index >= 0 && index < ArraySize())
        grid[static_cast<std::size_t>(index)].position = position;
}

Engine::Vector2Int AreaGrid2D::GetIndexFromPosition(Engine::Vector2 position) const
{
    const Engine::Vector2 size = WorldSize();
    // In an empty grid both bounds meet at the centre, so a position there can pass the bounds
    // test; the size tests then prevent a division by zero.
    if (!IsInBounds(position) || size.x <= 0 || size.y <= 0)
        return {-1, -1};
    const Engine::Vector2 relative = GetRelativePosition(position);
    // Rounded to the nearest, a half to the even neighbour (the default rounding mode).
    return {static_cast<int>(std::nearbyint(relative.x / size.x * static_cast<float>(gridSize.x - 1))),
            static_cast<int>(std::nearbyint(relative.y / size.y * static_cast<float>(gridSize.y - 1)))};
}

Engine::Vector2 AreaGrid2D::GetNodePosition(Engine::Vector2 position) const
{
    const int index = GetGridPointIndex(GetIndexFromPosition(position));
    return index < 0 ? Math::NullVector2 : GetGridPoint(index).position;
}

int AreaGrid2D::GetDistance(Engine::Vector2Int a, Engine::Vector2Int b)
{
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    const int diagonal = std::min(dx, dy);
    // Takes as many diagonal steps as fit and goes straight for the rest: 3 across and 1 up cost
    // 14 + 2 x 10 = 34. Between neighbours this is the step cost, and from further away the
    // estimate, which ignores blocked cells.
    return DiagonalCost * diagonal + StraightCost * (std::max(dx, dy) - diagonal);
}

std::vector<int> AreaGrid2D::GetNeighbours(const PathNode& node, const std::vector<PathNode>& nodes) const
{
    (void)nodes;
    std::vector<int> neighbours;
    for (int x = node.index.x - 1; x <= node.index.x + 1; ++x)
    {
        for (int y = node.index.y - 1; y <= node.index.y + 1; ++y)
            if (const int index = GetGridPointIndex({x, y}); index >= 0)
                neighbours.push_back(index);
    }
    return neighbours;
}

// Both cells must be in the grid, as both callers check first: an outside start would be -1 and
// index far past the lists.
AreaGrid2D::Search AreaGrid2D::BeginSearch(Engine::Vector2Int start, Engine::Vector2Int end) const
{
    Search search;
    search.nodes.resize(grid.size());
    for (int j = 0; j < gridSize.y; ++j)
        for (int i = 0; i < gridSize.x; ++i)
            search.nodes[static_cast<std::size_t>(GetGridPointIndex({i, j}))].index = {i, j};
    search.isOpen.assign(grid.size(), false);
    search.closed.assign(grid.size(), false);
    search.endIndex = GetGridPointIndex(end);

    const int startIndex = GetGridPointIndex(start);
    // The start keeps parent -1, which is where Retrace stops. Its reachable flag is not tested,
    // so a search can leave a blocked cell.
    search.open.push_back(startIndex);
    search.isOpen[static_cast<std::size_t>(startIndex)] = true;
    return search;
}

AreaGrid2D::Step AreaGrid2D::SearchStep(Search& search, int& picked) const
{
    if (search.open.empty())
        return Step::Exhausted;

    // The first open node, replaced by a later one only when that one is no dearer and strictly nearer the end.
    std::size_t pickAt = 0;
    for (std::size_t i = 1; i < search.open.size(); ++i)
    {
        const PathNode& candidate = search.nodes[static_cast<std::size_t>(search.open[i])];
        const PathNode& pick = search.nodes[static_cast<std::size_t>(search.open[pickAt])];
        // Against a pick with total 48 and estimate 34, a later node with 48 and 20 takes over,
        // but one with 42 and 38 does not.
        if (candidate.fCost() <= pick.fCost() && candidate.hCost < pick.hCost)
            pickAt = i;
    }
    picked = search.open[pickAt];
    search.open.erase(search.open.begin() + static_cast<std::ptrdiff_t>(pickAt));
    search.isOpen[static_cast<std::size_t>(picked)] = false;
    // Must come before the neighbours are visited: GetNeighbours returns the node itself too, and
    // this mark is what skips it.
    search.closed[static_cast<std::size_t>(picked)] = true;

    // When start and end are the same cell, the first pick ends here and the path is that single
    // point.
    if (picked == search.endIndex)
        return Step::Found;

    // This reference stays valid through the loop because the node list is never resized during a
    // search; only the open list grows.
    const PathNode& current = search.nodes[static_cast<std::size_t>(picked)];
    const Engine::Vector2Int end = search.nodes[static_cast<std::size_t>(search.endIndex)].index;
    for (const int neighbourIndex : GetNeighbours(current, search.nodes))
    {
        const auto at = static_cast<std::size_t>(neighbourIndex);
        // A blocked end is therefore never opened, and unless it is also the start, the search
        // runs until the open list is empty.
        if (!grid[at].reachable || search.closed[at])
            continue;
        PathNode& neighbour = search.nodes[at];
        const int cost = current.gCost + GetDistance(current.index, neighbour.index);
        // An untouched node still has cost 0, so the comparison counts only for open ones; without
        // the second test no new node would ever be opened. Cell (2, 0) reached from (0, 0) over
        // (1, 1) costs 28, and a later way over (1, 0) replaces that with 20.
        if (cost >= neighbour.gCost && search.isOpen[at])
            continue;
        neighbour.gCost = cost;
        neighbour.hCost = GetDistance(neighbour.index, end);
        neighbour.parent = picked;
        if (!search.isOpen[at])
        {
            search.open.push_back(neighbourIndex);
            search.isOpen[at] = true;
        }
    }
    return Step::Going;
}

std::vector<Engine::Vector2> AreaGrid2D::Retrace(const Search& search, int from) const
{
    std::vector<Engine::Vector2> path;
    // Parents are closed nodes set before their children, so the chain cannot loop. It yields the
    // points from the far end, hence the reversal.
    for (int index = from; index >= 0; index = search.nodes[static_cast<std::size_t>(index)].parent)
        path.push_back(GetGridPoint(index).position);
    std::ranges::reverse(path);
    return path;
}

bool AreaGrid2D::ConstructPath(Engine::Vector2Int start, Engine::Vector2Int end,
                               std::vector<Engine::Vector2>& path) const
{
    if (!IsInBounds(start) || !IsInBounds(end))
        return false;

    path.clear();
    Search search = BeginSearch(start, end);
    int picked = -1;
    for (Step step = SearchStep(search, picked); step != Step::Exhausted; step = SearchStep(search, picked))
    {
        if (step == Step::Found)
        {
            path = Retrace(search, picked);
            return true;
        }
    }
    // The path was cleared before the search, so after a failed one the caller holds an empty
    // list, not an old way.
    return false;
}

// The arguments are taken by value because the coroutine outlives the call; references could
// dangle after the first wait.
Engine::Routine AreaGrid2D::ConstructPathSliced(std::shared_ptr<const AreaGrid2D> area, Engine::Vector2Int start,
                                                Engine::Vector2Int end, PathCallback callback, float timeSlice)
{
    std::vector<Engine::Vector2> path;
    if (!area->IsInBounds(start) || !area->IsInBounds(end))
    {
        callback(path);
        co_return;
    }

    Search search = area->BeginSearch(start, end);
    double sliceStart = Engine::Time::RealtimeSinceStartup();
    int picked = -1;
    while (true)
    {
        // A step is taken before the clock is read, so even a time slice of 0 makes one pick per
        // frame and the search still ends.
        const Step step = area->SearchStep(search, picked);
        if (step == Step::Exhausted)
            break;
        if (step == Step::Found)
        {
            path = area->Retrace(search, picked);
            break;
        }
        if (Engine::Time::RealtimeSinceStartup() - sliceStart >= timeSlice)
        {
            // The branch searched so far, for a developer who watches the search.
            const std::vector<Engine::Vector2> branch = area->Retrace(search, picked);
            SceneDebug::DrawPath(branch, Engine::Color::Red);
            co_yield Engine::NextFrame();
            // Restarted after the wait, so that the time between frames is not charged to the new
            // share.
            sliceStart = Engine::Time::RealtimeSinceStartup();
        }
    }
    // Found and exhausted searches both end here, so the callback runs once, after the last step;
    // a routine that is never resumed does not reach it.
    callback(path);
}

} // namespace Maldrek
