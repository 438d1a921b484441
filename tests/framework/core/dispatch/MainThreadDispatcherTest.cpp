/*
 * Checks that work queued from any thread runs on the main thread, in the hook chosen by the
 * dispatcher's execution time. Queued actions and a probe component both append to one shared
 * journal, so a single list shows the order of actions against the physics, frame and late hooks.
 * A test queues work, runs one or more frames by hand, then takes the journal and compares it.
 * Nothing queued runs before a frame does, which lets a test look at the waiting state first. The
 * later tests cover failures, futures and what is left of the queue when a run ends.
 */
#include "framework/core/dispatch/MainThreadDispatcher.h"

#include "engine/core/Failure.h"
#include "tests/framework/core/FrameworkTest.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

using Maldrek::Utils::MainThreadDispatcher;
using ExecutionTime = MainThreadDispatcher::EExecutionTime;

namespace
{
using Steps = std::vector<std::string>;

// Shared by the probe and the queued actions, and written without a lock, so only code that runs
// on the main thread may append to it.
Steps sJournal;

/// Writes the steps of the frame to the journal, after the dispatcher's own hooks.
class StepProbe : public Engine::Behaviour
{
protected:
    void OnPhysicsStep() override { sJournal.push_back("physics"); }
    void OnFrame() override { sJournal.push_back("frame"); }
    void OnLateFrame() override { sJournal.push_back("late"); }
};

void Record(const std::string& step)
{
    // The step is captured by value because the action runs in a later frame, when the caller's
    // string may be gone.
    MainThreadDispatcher::EnqueueAction([step] { sJournal.push_back(step); });
}

bool IsReady(const std::future<bool>& task)
{
    // A zero wait only polls the future, so asking never blocks the main thread.
    return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

class MainThreadDispatcherTest : public FrameworkTest
{
protected:
    // The journal outlives each fixture, so it is emptied here to keep one test's steps out of the
    // next.
    MainThreadDispatcherTest() { sJournal.clear(); }

    MainThreadDispatcher& AddDispatcher(ExecutionTime executionTime = ExecutionTime::eUpdate)
    {
        auto& dispatcher = MakeObject("Dispatcher").AddComponent<MainThreadDispatcher>();
        dispatcher.executionTime = executionTime;
        return dispatcher;
    }

    // Emptying the journal while returning it means each check sees only the steps since the
    // previous one.
    static Steps Take() { return std::exchange(sJournal, {}); }

    /// Long enough for one physics step.
    static constexpr double PhysicsFrame = 0.03;
};
} // namespace

TEST_F(MainThreadDispatcherTest, TheQueueRunsInTheSelectedStep)
{
    struct Case
    {
        ExecutionTime executionTime;
        Steps frame;
    };
    for (const auto& [executionTime, frame] : {
             Case{ExecutionTime::eFixedUpdate, {"action", "physics", "frame", "late"}},
             Case{ExecutionTime::eUpdate, {"physics", "action", "frame", "late"}},
             Case{ExecutionTime::eLateUpdate, {"physics", "frame", "action", "late"}},
         })
    {
        SCOPED_TRACE(static_cast<int>(executionTime));
        // Each case begins a new run, so the dispatcher and probe of the case before do not add
        // steps to this one.
        Relaunch();
        sJournal.clear();
        // The dispatcher is added before the probe because the expected lists put the action ahead
        // of the probe's entry for the same hook: with eUpdate, "action" comes just before
        // "frame".
        AddDispatcher(executionTime);
        MakeObject("Probe").AddComponent<StepProbe>();

        Record("action");
        RunFrame(PhysicsFrame);
        EXPECT_EQ(Take(), frame);
    }
}

TEST_F(MainThreadDispatcherTest, ActionsQueuedByAnActionRunInTheSamePass)
{
    AddDispatcher();
    MainThreadDispatcher::EnqueueAction(
        [&]
        {
            sJournal.push_back("first");
            // This is queued while the pass is running, after "second1" was already waiting, so
            // the order is first, second1, 2, all within one frame.
            MainThreadDispatcher::EnqueueAction<int>([](int value) { sJournal.push_back(std::to_string(value)); }, 2);
        });
    MainThreadDispatcher::EnqueueAction<std::string, int>(
        [](const std::string& text, int value) { sJournal.push_back(text + std::to_string(value)); }, "second", 1);

    RunFrame();
    EXPECT_EQ(Take(), (Steps{"first", "second1", "2"}));
    // A second frame shows that actions leave the queue once run.
    RunFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(MainThreadDispatcherTest, ActionsQueuedFromOtherThreadsRunOnTheMainThreadInTheirOrder)
{
    AddDispatcher();
    constexpr int ActionsPerThread = 200;
    constexpr int ProducerCount = 2;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::array<std::vector<int>, ProducerCount> order;

    const auto produce = [&](int producer)
    {
        for (int i = 0; i < ActionsPerThread; ++i)
        {
            // The producer and index are copied because both change or end before the action runs;
            // the two result containers are captured by reference and live until the frame below.
            MainThreadDispatcher::EnqueueAction(
                [&, producer, i]
                {
                    ranOn.push_back(std::this_thread::get_id());
                    order[producer].push_back(i);
                });
        }
    };
    std::vector<std::thread> producers;
    producers.reserve(ProducerCount);
    for (int producer = 0; producer < ProducerCount; ++producer)
        producers.emplace_back(produce, producer);
    for (std::thread& producer : producers)
        producer.join();
    // Both producers have finished but no frame has run, so an entry here would mean an action ran
    // on the thread that queued it.
    EXPECT_TRUE(ranOn.empty());

    RunFrame();
    ASSERT_EQ(ranOn.size(), static_cast<std::size_t>(ProducerCount * ActionsPerThread));
    EXPECT_EQ(std::count(ranOn.begin(), ranOn.end(), mainThread), ProducerCount * ActionsPerThread);
    // Only the order within each producer is checked; how the two producers interleave is left
    // open.
    for (const std::vector<int>& ofOneThread : order)
    {
        ASSERT_EQ(ofOneThread.size(), static_cast<std::size_t>(ActionsPerThread));
        EXPECT_TRUE(std::is_sorted(ofOneThread.begin(), ofOneThread.end()));
    }
}

TEST_F(MainThreadDispatcherTest, AnAsyncTaskCompletesOnlyOnceItsActionRanInTheSelectedStep)
{
    AddDispatcher(ExecutionTime::eLateUpdate);
    MakeObject("Probe").AddComponent<StepProbe>();

    // The task is made on another thread and answered on the main one.
    std::promise<std::future<bool>> queued;
    std::thread worker(
        [&]
        {
            auto task = MainThreadDispatcher::EnqueueAsync<int>(
                [](int value) { sJournal.push_back("action " + std::to_string(value)); }, 3);
            queued.set_value(std::move(task));
        });
    // The outer get waits for the worker to hand over the inner future, not for the action, which
    // cannot run until the frame below.
    std::future<bool> task = queued.get_future().get();
    worker.join();
    EXPECT_FALSE(IsReady(task));

    RunFrame();
    EXPECT_EQ(Take(), (Steps{"frame", "action 3", "late"}));
    // Asserted before get, because get on an unready future would block the very thread that has
    // to run the action.
    ASSERT_TRUE(IsReady(task));
    EXPECT_TRUE(task.get());
}

TEST_F(MainThreadDispatcherTest, AnAsyncTaskHoldsItsActionsFailureAndTheQueueGoesOn)
{
    AddDispatcher();
    // The failure is kept in the future and thrown again by get, so the pass goes on to "after"
    // and no error is logged.
    auto failing = MainThreadDispatcher::EnqueueAsync([] { Engine::Fail("no path"); });
    Record("after");

    RunFrame();
    EXPECT_THROW(failing.get(), Engine::CheckedFailure);
    EXPECT_EQ(Take(), (Steps{"after"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MainThreadDispatcherTest, AFailingActionEndsThePassAndTheRestWaitForTheNext)
{
    AddDispatcher();
    // A plain action has no future to hold its failure, so it ends the pass and is logged; "after"
    // stays queued and runs one frame later.
    MainThreadDispatcher::EnqueueAction([] { Engine::Fail("a broken action"); });
    Record("after");

    RunFrame();
    EXPECT_TRUE(Take().empty());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("a broken action"), std::string::npos);

    RunFrame();
    EXPECT_EQ(Take(), (Steps{"after"}));
}

TEST_F(MainThreadDispatcherTest, ActionsWaitForADispatcherAndDoNotOutliveTheirRun)
{
    Record("early");
    RunFrame();
    EXPECT_TRUE(Take().empty());
    AddDispatcher();
    RunFrame();
    EXPECT_EQ(Take(), (Steps{"early"}));

    Quit();
    Record("previous run");
    // Its action is dropped with the old run, which destroys the promise unfulfilled, so get
    // throws std::future_error instead of waiting forever.
    auto unfinished = MainThreadDispatcher::EnqueueAsync([] {});
    Relaunch();
    AddDispatcher();
    RunFrame();
    EXPECT_TRUE(Take().empty());
    EXPECT_THROW(unfinished.get(), std::future_error);
}
