#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Partners
{

/// The thread that the stand-ins answer on, as the real services answer on threads of their own. Tasks run
/// one after another in the order they were posted. `Drain` waits until every posted task has run, so that a
/// test can script a callback from another thread and still know when it has arrived.
class CallbackThread
{
public:
    CallbackThread();
    ~CallbackThread(); ///< Runs what is still queued, then joins.

    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Post(std::function<void()> task);
    /// Waits until the queue is empty and no task runs; tasks posted by tasks are waited for too.
    void Drain();
    /// Tasks run so far.
    std::size_t CompletedCount() const;

private:
    void Run();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    std::size_t completed = 0;
    bool running = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace Partners
