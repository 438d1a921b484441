/*
 * Advances queued coroutines in passes: a pass steps the running list once, then refills it from
 * the waiting queue up to the limit. Passes come either from a routine started on the owner or
 * from direct calls, and both end in the same method. New routines enter only the waiting queue,
 * so a step may add more work while the running list is being walked.
 */
#include "framework/core/dispatch/RoutineQueue.h"

#include "engine/core/Console.h"

#include <exception>
#include <string>
#include <utility>

namespace Maldrek::Utils
{

RoutineQueue::RoutineQueue(Engine::Component& owner, int maxExecRoutine, bool autoUpdate)
    : maxActiveRoutines(maxExecRoutine)
    , waitingQueue(Stack<Engine::Routine>::Unbounded)
    , scriptOwner(owner)
{
    if (autoUpdate)
        internalUpdate = owner.StartRoutine(InternalUpdate());
}

RoutineQueue::~RoutineQueue()
{
    // The owner's routine runs this queue's passes, so it must not outlive it.
    if (Engine::Component* owner = scriptOwner.Get(); owner && internalUpdate)
        owner->StopRoutine(internalUpdate);
}

void RoutineQueue::ExecuteRoutine(Engine::Routine routine)
{
    waitingQueue.Enqueue(std::move(routine));
}

void RoutineQueue::UpdateRoutinesQueue()
{
    // A routine that runs a pass from inside its own step would change the list being stepped.
    if (updating)
        return;
    updating = true;
    StepRunningRoutines();
    updating = false;

    // The cast keeps the comparison signed, so a negative limit admits nothing instead of turning
    // into a huge unsigned number. With a limit of 3, two still running and four waiting, one
    // moves over and three wait.
    while (waitingQueue.CurrentSize() > 0 && static_cast<int>(currentExecutedRoutines.size()) < maxActiveRoutines)
        currentExecutedRoutines.push_back(waitingQueue.Dequeue());
}

Engine::Routine RoutineQueue::InternalUpdate()
{
    while (true)
    {
        UpdateRoutinesQueue();
        co_yield Engine::NextFrame();
    }
}

void RoutineQueue::StepRunningRoutines()
{
    std::vector<Engine::Routine> stillRunning;
    stillRunning.reserve(currentExecutedRoutines.size());
    for (Engine::Routine& routine : currentExecutedRoutines)
    {
        if (StepOnce(routine))
            stillRunning.push_back(std::move(routine));
    }
    currentExecutedRoutines = std::move(stillRunning);
}

bool RoutineQueue::StepOnce(Engine::Routine& routine) const
{
    try
    {
        return routine.Step();
    }
    catch (const std::exception& failure)
    {
        Engine::Console::Error(std::string("A queued routine failed: ") + failure.what(), scriptOwner.Get());
    }
    catch (...)
    {
        Engine::Console::Error("A queued routine failed: an unknown failure", scriptOwner.Get());
    }
    // Reached only after a failure; false makes StepRunningRoutines drop the routine.
    return false;
}

} // namespace Maldrek::Utils
