#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/core/containers/Queue.h"

#include <vector>

namespace Maldrek::Utils
{

/// Runs routines on behalf of an owner component, at most `maxActiveRoutines` at a time; the others wait,
/// oldest first. Each pass advances every running routine by exactly one step, whatever it waits for, and
/// moves waiting routines into the free places, where they take their first step in the next pass. Main
/// thread only.
class RoutineQueue
{
public:
    /// With `autoUpdate`, a routine on the owner runs a pass every frame for as long as the owner runs it;
    /// otherwise the owner calls `UpdateRoutinesQueue` itself.
    RoutineQueue(Engine::Component& owner, int maxExecRoutine, bool autoUpdate);
    ~RoutineQueue();

    RoutineQueue(const RoutineQueue&) = delete;
    RoutineQueue& operator=(const RoutineQueue&) = delete;

    /// Queues a routine; it runs from the next pass on.
    void ExecuteRoutine(Engine::Routine routine);

    /// One pass. A routine whose step fails is dropped and reported against the owner; the others go on.
    void UpdateRoutinesQueue();

private:
    Engine::Routine InternalUpdate();
    void StepRunningRoutines();
    /// False once the routine has finished, or failed.
    bool StepOnce(Engine::Routine& routine) const;

    int maxActiveRoutines;
    Stack<Engine::Routine> waitingQueue;                  ///< Added at the front, taken from the back.
    std::vector<Engine::Routine> currentExecutedRoutines; ///< In the order they were started.
    Engine::Ref<Engine::Component> scriptOwner;
    Engine::RoutineHandle internalUpdate;
    bool updating = false;
};

} // namespace Maldrek::Utils
