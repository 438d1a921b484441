#include "framework/core/dispatch/MainThreadDispatcher.h"

#include "engine/core/PerRun.h"

#include <deque>
#include <memory>
#include <mutex>

namespace Maldrek::Utils
{

namespace
{
/// Shared by the producers and the main thread. Recursive, so that an action may queue another.
std::recursive_mutex& QueueLock()
{
    static std::recursive_mutex lock;
    return lock;
}

Engine::PerRun<std::deque<MainThreadDispatcher::Action>> sExecutionQueue;
} // namespace

void MainThreadDispatcher::EnqueueAction(Action action)
{
    const std::scoped_lock lock(QueueLock());
    sExecutionQueue->push_back(std::move(action));
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(Action action)
{
    // Shared, because the queue holds copyable actions and a task can only be moved.
    auto task = std::make_shared<std::packaged_task<bool()>>(
        [action = std::move(action)]
        {
            action();
            return true;
        });
    std::future<bool> result = task->get_future();
    EnqueueAction([task] { (*task)(); });
    return result;
}

void MainThreadDispatcher::OnPhysicsStep()
{
    RunIn(EExecutionTime::eFixedUpdate);
}

void MainThreadDispatcher::OnFrame()
{
    RunIn(EExecutionTime::eUpdate);
}

void MainThreadDispatcher::OnLateFrame()
{
    RunIn(EExecutionTime::eLateUpdate);
}

void MainThreadDispatcher::RunIn(EExecutionTime step)
{
    if (executionTime == step)
        RunQueue();
}

void MainThreadDispatcher::RunQueue()
{
    const std::scoped_lock lock(QueueLock());
    while (!sExecutionQueue->empty())
    {
        // Out of the queue before it runs, so that a failing action is not run again.
        const Action action = std::move(sExecutionQueue->front());
        sExecutionQueue->pop_front();
        action();
    }
}

} // namespace Maldrek::Utils
