#pragma once

#include "engine/core/Maths.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "framework/core/dispatch/RoutineQueue.h"
#include "framework/services/pathfinding/AreaGrid2D.h"

#include <memory>
#include <vector>

namespace Maldrek
{

/// Finds paths across a rectangle of the flat physics plane round its object: a grid of `pathSize` cells whose
/// points are blocked where a 2D collider of `layerMask` stands, searched at once or a little each frame.
class AreaPath2D : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("areaSize", &AreaPath2D::areaSize);
        fields("layerMask", &AreaPath2D::layerMask);
        fields("pathSize", &AreaPath2D::pathSize);
        fields("runtimeRefresh", &AreaPath2D::runtimeRefresh);
        fields("refreshTime", &AreaPath2D::refreshTime);
        fields("timeSlicedPathFindingMs", &AreaPath2D::timeSlicedPathFindingMs);
        fields("maxAsyncOperationCount", &AreaPath2D::maxAsyncOperationCount);
    }

    Engine::Vector2 areaSize{0, 0};    ///< Metres.
    Engine::LayerMask layerMask;       ///< What blocks.
    float pathSize = 0.5f;             ///< Metres a cell: the grid's precision.
    bool runtimeRefresh = false;       ///< Probes what blocks again every `refreshTime`.
    float refreshTime = 0;             ///< Seconds of game time.
    float refreshTimer = 0;            ///< Seconds to the next probe.
    float timeSlicedPathFindingMs = 1; ///< Real milliseconds a frame that a spread-out search may take.
    int maxAsyncOperationCount = 2;    ///< Spread-out searches that run at once; the others wait their turn.

    std::shared_ptr<AreaGrid2D> grid;
    std::unique_ptr<Utils::RoutineQueue> routineQueue;

    float TimeSlicedPathFinding() const { return timeSlicedPathFindingMs * 0.001f; }
    bool IsComputed() const { return true; }

    /// False without a grid, or when there is no way.
    bool FindPath(Engine::Vector2 start, Engine::Vector2 end, std::vector<Engine::Vector2>& path) const;
    /// Queues a spread-out search; nothing without a grid.
    void FindPathAsync(Engine::Vector2 start, Engine::Vector2 end, AreaGrid2D::PathCallback callback);
    /// A new grid over the area; a cell size of 0 or less is an error and leaves none.
    void ComputeArea();
    /// Probes every grid point.
    void ComputeReachablePoints();

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};

} // namespace Maldrek
