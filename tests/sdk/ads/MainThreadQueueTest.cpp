/*
 * Checks the queue that carries work from any thread to the engine's main thread. Callers hand in
 * actions or routines, and nothing runs until the test advances a frame, so RunFrame acts as the
 * consumer throughout. The frame, late and physics steps have separate lists. The fixture sets up
 * the queue and notes the test's own thread, which is the one that runs the frames.
 */
#include "sdk/ads/MainThreadQueue.h"

#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using VorlaInternal::MainThreadQueue;

namespace
{

class MainThreadQueueTest : public EngineTest
{
protected:
    MainThreadQueueTest()
    {
        MainThreadQueue::initMainThreadQueue(false);
        mainThread = std::this_thread::get_id();
    }

    std::thread::id mainThread;
};

TEST_F(MainThreadQueueTest, ActionsFromSeveralThreadsRunInTheNextFrameOnTheMainThreadInQueueOrder)
{
    // The two result lists need no lock: the actions that fill them run inside RunFrame, after the
    // worker threads have been joined.
    std::vector<int> ran;
    std::vector<std::thread::id> ranOn;
    std::mutex orderLock;
    std::vector<int> queuedOrder;

    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int thread = 0; thread < 4; ++thread)
    {
        threads.emplace_back(
            [&, thread]
            {
                for (int index = 0; index < 25; ++index)
                {
                    // Gives every action its own number, for example 207 for thread 2 and index 7.
                    const int value = thread * 100 + index;
                    // Queue order is the order in which the lock was taken.
                    const std::scoped_lock guard(orderLock);
                    // The note and the queueing happen under one lock. Without it another thread
                    // could slip in between, and the noted order would no longer match the
                    // queue's.
                    queuedOrder.push_back(value);
                    MainThreadQueue::executeInUpdate(
                        [&ran, &ranOn, value]
                        {
                            ran.push_back(value);
                            ranOn.push_back(std::this_thread::get_id());
                        });
                }
            });
    }
    for (auto& thread : threads)
        thread.join();

    // Queueing alone must not run an action on the calling thread.
    EXPECT_TRUE(ran.empty());
    RunFrame();

    EXPECT_EQ(ran, queuedOrder);
    for (const auto id : ranOn)
        EXPECT_EQ(id, mainThread);
}

TEST_F(MainThreadQueueTest, AnActionQueuedWhileTheQueueRunsWaitsForTheFollowingFrame)
{
    int inner = 0;
    // The inner action is added while the outer one runs. Were it taken in the same pass, an
    // action that queues itself again would keep the frame from ending.
    MainThreadQueue::executeInUpdate([&] { MainThreadQueue::executeInUpdate([&] { ++inner; }); });

    RunFrame();
    EXPECT_EQ(inner, 0);
    RunFrame();
    EXPECT_EQ(inner, 1);
}

TEST_F(MainThreadQueueTest, LateAndPhysicsStepsRunTheirOwnLists)
{
    std::vector<std::string> ran;
    // Queued in a different order from the one expected, so the result shows the order of the
    // steps and not that of the calls.
    MainThreadQueue::executeInLateStep([&] { ran.push_back("late"); });
    MainThreadQueue::executeInPhysicsStep([&] { ran.push_back("physics"); });
    MainThreadQueue::executeInUpdate([&] { ran.push_back("update"); });

    RunFrame();

    // The late step comes after the frame step of the same frame; the physics step runs when one is due.
    EXPECT_EQ(ran, (std::vector<std::string>{"update", "late"}));
    RunFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"update", "late", "physics"}));
}

TEST_F(MainThreadQueueTest, AnEmptyActionIsRefusedNamingIt)
{
    try
    {
        // The refusal comes at the call itself, on the caller's side, and not later when the frame
        // runs.
        MainThreadQueue::executeInUpdate({});
        FAIL() << "an empty action was queued";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "action");
    }
}

TEST_F(MainThreadQueueTest, OnlyOneQueueIsMadeAndItSurvivesSceneLoads)
{
    MainThreadQueue* first = MainThreadQueue::Instance();
    MainThreadQueue::initMainThreadQueue(false);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MainThreadQueue::Instance(), first);
    EXPECT_EQ(first->Owner().Name(), "MainThreadExecuter");
    EXPECT_TRUE(Engine::Scenes::IsKeptAcrossLoads(first->Owner()));
}

TEST_F(MainThreadQueueTest, AQueuedRoutineStartsOnTheQueue)
{
    int steps = 0;
    // The counter is a parameter and not a capture, because a coroutine keeps copies of its
    // parameters, while captures stay in the lambda object and can be gone when the routine
    // resumes.
    auto counting = [](int* counter) -> Engine::Routine
    {
        ++*counter;
        co_yield Engine::NextFrame();
        ++*counter;
    };
    MainThreadQueue::executeRoutine(counting(&steps));

    // The first frame runs the routine up to its yield, and the next one finishes it.
    RunFrame();
    EXPECT_EQ(steps, 1);
    RunFrame();
    EXPECT_EQ(steps, 2);
}

} // namespace
