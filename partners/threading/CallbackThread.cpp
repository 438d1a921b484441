/*
 * Runs posted tasks one at a time on a single worker, with one mutex guarding the queue, the
 * counters and the flags. `Post` wakes the worker through `wake`, and the worker wakes `Drain`
 * through `idle`.
 */
#include "partners/threading/CallbackThread.h"

namespace Partners
{

CallbackThread::CallbackThread() : worker([this] { Run(); }) {}

CallbackThread::~CallbackThread()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void CallbackThread::Post(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex);
        tasks.push_back(std::move(task));
    }
    wake.notify_one();
}

void CallbackThread::Drain()
{
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return tasks.empty() && !running; });
}

std::size_t CallbackThread::CompletedCount() const
{
    const std::lock_guard lock(mutex);
    return completed;
}

void CallbackThread::Run()
{
    std::unique_lock lock(mutex);
    while (true)
    {
        wake.wait(lock, [this] { return stopping || !tasks.empty(); });
        // Awake with an empty queue means stopping, so tasks still queued at destruction run
        // first.
        if (tasks.empty())
            return;

        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        // Set before unlocking: the task has left the queue, and `Drain` would otherwise see an
        // empty queue and return too early.
        running = true;
        lock.unlock();
        task();
        lock.lock();
        running = false;
        ++completed;
        if (tasks.empty())
            idle.notify_all();
    }
}

} // namespace Partners
