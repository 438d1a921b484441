/*
 * Lays a grid over the area when the component starts, box-casts at its points to mark which can
 * be reached, and passes path searches on to it, either at once or through a routine queue. The
 * probes and searches need the grid and return early without one. A runtime refresh only probes
 * the existing grid again, so a new object position or cell size takes ComputeArea and then
 * ComputeReachablePoints.
 */
#include "framework/services/pathfinding/AreaPath2D.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/log/Log.h"

#include <fmt/format.h>

namespace Maldrek
{

void AreaPath2D::OnComponentStarted()
{
    ComputeArea();
    ComputeReachablePoints();
    refreshTimer = refreshTime;
    // Until this queue exists FindPathAsync returns early and drops its callback uncalled.
    routineQueue = std::make_unique<Utils::RoutineQueue>(*this, maxAsyncOperationCount, true);
}

void AreaPath2D::OnFrame()
{
    if (!runtimeRefresh)
        return;
    refreshTimer -= Engine::Time::DeltaTime();
    if (refreshTimer > 0)
        return;
    ComputeReachablePoints();
    // The overshoot is discarded, and a refreshTime of 0 probes on every frame.
    refreshTimer = refreshTime;
}

void AreaPath2D::ComputeArea()
{
    if (pathSize <= 0)
    {
        Log::LogMsg(Log::EMsgType::eError, "AreaPath2D",
                    fmt::format("Unable to compute the area of {} [pathSize {}]", Owner().Name(), pathSize), &Owner());
        grid = nullptr;
        return;
    }

    // The casts drop any partial cell: 5.3 metres at a pathSize of 0.5 gives 10.6, so 10 cells.
    const Engine::Vector2Int size{static_cast<int>(areaSize.x / pathSize), static_cast<int>(areaSize.y / pathSize)};
    const Engine::Vector3 position = Owner().Position();
    grid = std::make_shared<AreaGrid2D>(size, Engine::Vector2{position.x, position.y}, pathSize);
}

void AreaPath2D::ComputeReachablePoints()
{
    if (!grid)
        return;
    const Engine::Vector2 probe{pathSize / 2, pathSize / 2};
    for (int index = 0; index < grid->ArraySize(); ++index)
    {
        const auto hit = Engine::Physics2D::BoxCast(grid->GetGridPoint(index).position, probe, 0, {0, 0}, 0, layerMask);
        // A trigger does not block, so a point whose hit is a trigger stays reachable.
        grid->SetPointReachable(index, !hit || (hit->collider && hit->collider->IsTrigger()));
    }
}

bool AreaPath2D::FindPath(Engine::Vector2 start, Engine::Vector2 end, std::vector<Engine::Vector2>& path) const
{
    if (!grid)
        return false;
    return grid->ConstructPath(grid->GetIndexFromPosition(start), grid->GetIndexFromPosition(end), path);
}

void AreaPath2D::FindPathAsync(Engine::Vector2 start, Engine::Vector2 end, AreaGrid2D::PathCallback callback)
{
    if (!grid || !routineQueue)
        return;
    routineQueue->ExecuteRoutine(AreaGrid2D::ConstructPathSliced(grid, grid->GetIndexFromPosition(start),
                                                                 grid->GetIndexFromPosition(end), std::move(callback),
                                                                 TimeSlicedPathFinding()));
}

} // namespace Maldrek
