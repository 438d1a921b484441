/*
 * Checks that the callback thread runs its tasks in posting order, away from the caller, and that
 * neither Drain nor destruction loses a queued task.
 */
#include "partners/threading/CallbackThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Partners;

TEST(CallbackThreadTest, RunsTasksInOrderOnItsOwnThreadAndDrainWaitsForTasksPostedByTasks)
{
    CallbackThread thread;
    std::vector<int> order; // Written on the callback thread only; read after Drain.
    std::atomic<bool> ranElsewhere = true;
    const auto caller = std::this_thread::get_id();

    for (int i = 0; i < 50; ++i)
    {
        thread.Post(
            [&, i]
            {
                ranElsewhere = ranElsewhere && std::this_thread::get_id() != caller;
                order.push_back(i);
                // Posted from the callback thread itself, this 51st task may not be queued yet
                // when Drain is called, so Drain has to wait for it as well.
                if (i == 49)
                    thread.Post([&] { order.push_back(50); });
            });
    }
    thread.Drain();

    ASSERT_EQ(order.size(), 51U);
    for (int i = 0; i <= 50; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(ranElsewhere);
    EXPECT_EQ(thread.CompletedCount(), 51U);
}

TEST(CallbackThreadTest, StoppingRunsWhatIsStillQueued)
{
    std::atomic<int> ran = 0;
    {
        // The inner scope destroys the thread before the count is read.
        CallbackThread thread;
        for (int i = 0; i < 10; ++i)
            thread.Post([&] { ++ran; });
    }
    EXPECT_EQ(ran, 10);
}
