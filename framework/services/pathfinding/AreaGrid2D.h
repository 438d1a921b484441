#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Maldrek
{

/// A grid of square cells over a rectangle of the flat plane, each point reachable or blocked, and the A* search
/// between two cells over eight neighbours: 10 for a straight step, 14 for a diagonal one.
class AreaGrid2D
{
public:
    static constexpr int StraightCost = 10;
    static constexpr int DiagonalCost = 14;

    struct GridPoint2D
    {
        Engine::Vector2 position{0, 0}; ///< In the world.
        bool reachable = true;
    };

    /// One cell's state in a search.
    struct PathNode
    {
        Engine::Vector2Int index{0, 0};
        int gCost = 0;   ///< From the start.
        int hCost = 0;   ///< Estimated to the end.
        int parent = -1; ///< The node it was reached from, by point index; -1 for none.

        int fCost() const { return gCost + hCost; } // NOLINT(readability-identifier-naming)
    };

    using PathCallback = std::function<void(const std::vector<Engine::Vector2>& path)>;

    /// `size` cells of `precision` metres, centred on `gridCenter`.
    AreaGrid2D(Engine::Vector2Int size, Engine::Vector2 gridCenter, float precision);

    Engine::Vector2 Min() const { return min; }
    Engine::Vector2 Max() const { return max; }
    Engine::Vector2 WorldSize() const { return max - min; }
    Engine::Vector2Int GridSize() const { return gridSize; }
    int ArraySize() const { return static_cast<int>(grid.size()); }

    /// The first and the last grid point of a grid of this size round `center`.
    Engine::Vector2 GetStartPoint(Engine::Vector2 center, float precision) const;
    Engine::Vector2 GetEndPoint(Engine::Vector2 center, float precision) const;
    /// Lays the points out again, every one reachable.
    void InitializeGridPoints(Engine::Vector2 center, float precision);
    void Refresh(Engine::Vector2 center, float precision) { InitializeGridPoints(center, precision); }

    /// x + y x width; -1 for a cell outside the grid.
    int GetGridPointIndex(Engine::Vector2Int cell) const;
    bool IsInBounds(Engine::Vector2Int cell) const;
    /// Inside the covered area, edges included.
    bool IsInBounds(Engine::Vector2 position) const;

    void SetPointReachable(Engine::Vector2Int cell, bool reachable);
    void SetPointReachable(int index, bool reachable);
    void SetPointPos(Engine::Vector2Int cell, Engine::Vector2 position);
    void SetPointPos(int index, Engine::Vector2 position);
    const GridPoint2D& GetGridPoint(int index) const { return grid[static_cast<std::size_t>(index)]; }
    const GridPoint2D& GetGridPoint(Engine::Vector2Int cell) const { return GetGridPoint(GetGridPointIndex(cell)); }

    Engine::Vector2 GetRelativePosition(Engine::Vector2 position) const { return position - min; }
    /// The cell under a world position; (-1, -1) outside the area.
    Engine::Vector2Int GetIndexFromPosition(Engine::Vector2 position) const;
    /// The position of the grid point under a world position; the null vector outside.
    Engine::Vector2 GetNodePosition(Engine::Vector2 position) const;

    static int GetDistance(Engine::Vector2Int a, Engine::Vector2Int b);
    /// The nodes of the 3 x 3 block around the node that lie in the grid, its own included: x outer, y inner.
    std::vector<int> GetNeighbours(const PathNode& node, const std::vector<PathNode>& nodes) const;

    /// Fills `path` from the start point to the end point, both included. False when there is no way, or when a
    /// cell lies outside (the list is then left as it was).
    bool ConstructPath(Engine::Vector2Int start, Engine::Vector2Int end, std::vector<Engine::Vector2>& path) const;

    /// The same search spread over frames: after each pick, once `timeSlice` real seconds have passed since the
    /// frame's share began, it waits for the next frame. The callback receives the path, empty when there is
    /// none. The grid is shared so that it outlives the search.
    static Engine::Routine ConstructPathSliced(std::shared_ptr<const AreaGrid2D> area, Engine::Vector2Int start,
                                               Engine::Vector2Int end, PathCallback callback, float timeSlice);

private:
    /// The search's state between picks.
    struct Search
    {
        std::vector<PathNode> nodes;
        std::vector<int> open;
        std::vector<bool> isOpen;
        std::vector<bool> closed;
        int endIndex = -1;
    };

    enum class Step
    {
        Going,
        Found,
        Exhausted,
    };

    Search BeginSearch(Engine::Vector2Int start, Engine::Vector2Int end) const;
    /// One pick and its neighbours; `picked` is the node taken.
    Step SearchStep(Search& search, int& picked) const;
    std::vector<Engine::Vector2> Retrace(const Search& search, int from) const;

    std::vector<GridPoint2D> grid;
    Engine::Vector2 min{0, 0};
    Engine::Vector2 max{0, 0};
    Engine::Vector2Int gridSize{0, 0};
};

} // namespace Maldrek
