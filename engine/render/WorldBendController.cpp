/*
 * Keeps the enabled controllers of a run in the order they were switched on, with no duplicates,
 * and gives the front one as the active bend; switching it off hands the bend to the next in line.
 */
#include "engine/render/WorldBendController.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{
PerRun<std::vector<WorldBendController*>> sControllers;
} // namespace

WorldBendController* WorldBendController::Active()
{
    return sControllers->empty() ? nullptr : sControllers->front();
}

Vector3 WorldBendController::PivotPosition() const
{
    const SceneObject* object = pivot.Get();
    return object ? object->Position() : Owner().Position();
}

Vector3 WorldBendController::BentPosition(Vector3 world) const
{
    const Vector3 pivotPosition = PivotPosition();
    const float dx = world.x - pivotPosition.x;
    const float dz = world.z - pivotPosition.z;
    // At an amount of 0.0004 a point 100 m from the pivot sinks by 0.0004 x 10000 = 4 m.
    return {world.x, world.y - bendAmount * (dx * dx + dz * dz), world.z};
}

void WorldBendController::SetPivot(SceneObject* object)
{
    pivot = object;
}

void WorldBendController::OnEnabled()
{
    if (std::find(sControllers->begin(), sControllers->end(), this) == sControllers->end())
        sControllers->push_back(this);
}

void WorldBendController::OnDisabled()
{
    std::erase(*sControllers, this);
}

} // namespace Engine
