/*
 * Drives coroutines through a queue that runs a limited number at once and holds the rest in order
 * of arrival. The routines write to a shared journal, and the tests compare it pass by pass,
 * either calling the update by hand or letting the queue update itself each frame. A routine that
 * moves in during one pass takes its first step in the next.
 */
#include "framework/core/dispatch/RoutineQueue.h"

#include "engine/core/Failure.h"
#include "engine/scene/Schedule.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

using Maldrek::Utils::RoutineQueue;

namespace
{
using Steps = std::vector<std::string>;

Steps sJournal;

/// Writes its name once, then waits a long time, which the queue does not honour; its next step ends it.
Engine::Routine Once(std::string name)
{
    sJournal.push_back(name);
    co_yield Engine::Seconds(100);
}

// The name is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle by the first step.
Engine::Routine Twice(std::string name)
{
    for (int i = 0; i < 2; ++i)
    {
        sJournal.push_back(name + std::to_string(i));
        co_yield Engine::NextFrame();
    }
}

Engine::Routine Failing()
{
    Engine::Fail("the path is blocked");
    // This makes the function a coroutine, so the failure comes when the queue steps it and not
    // when the test calls it.
    co_return;
}

class RoutineQueueTest : public EngineTest
{
protected:
    RoutineQueueTest() { sJournal.clear(); }

    static Steps Take() { return std::exchange(sJournal, {}); }

    Engine::Behaviour& owner = MakeObject("Path Finder").AddComponent<Engine::Behaviour>();
};
} // namespace

TEST_F(RoutineQueueTest, RoutinesBeyondTheCapWaitOldestFirstAndStartInThePassAfterTheyMove)
{
    RoutineQueue queue(owner, 2, false);
    for (const char* name : {"A", "B", "C", "D", "E"})
        queue.ExecuteRoutine(Once(name));

    const std::vector<Steps> passes{
        {},         // A and B move in.
        {"A", "B"}, // Their first steps.
        {},         // They finish; C and D move in.
        {"C", "D"}, {}, {"E"}, {},
    };
    for (std::size_t pass = 0; pass < passes.size(); ++pass)
    {
        SCOPED_TRACE(pass);
        queue.UpdateRoutinesQueue();
        EXPECT_EQ(Take(), passes[pass]);
    }
}

TEST_F(RoutineQueueTest, UpdatingItselfItRunsAPassEachFrameUntilItGoes)
{
    auto queue = std::make_unique<RoutineQueue>(owner, 1, true);
    // Counted after the queue is built, so the number includes the routine with which it updates
    // itself; destroying the queue must bring it down by exactly one.
    const std::size_t withQueue = Engine::Schedule::RunningRoutineCount();
    queue->ExecuteRoutine(Twice("A"));
    queue->ExecuteRoutine(Twice("B"));

    RunFrame();
    EXPECT_TRUE(Take().empty());
    // With a cap of 1, A moves in on frame 1 and steps on frames 2 and 3; frame 4 ends A and moves
    // B in, and B steps on frames 5 and 6.
    RunFrames(2);
    EXPECT_EQ(Take(), (Steps{"A0", "A1"}));
    RunFrames(3);
    EXPECT_EQ(Take(), (Steps{"B0", "B1"}));

    queue.reset();
    RunFrame();
    EXPECT_EQ(Engine::Schedule::RunningRoutineCount(), withQueue - 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(RoutineQueueTest, AFailingRoutineIsDroppedAndReportedWhileTheOthersGoOn)
{
    RoutineQueue queue(owner, 2, true);
    queue.ExecuteRoutine(Failing());
    queue.ExecuteRoutine(Twice("A"));
    queue.ExecuteRoutine(Once("B"));

    RunFrames(4);
    EXPECT_EQ(Take(), (Steps{"A0", "A1", "B"})); // B takes the failed routine's place at once.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("the path is blocked"), std::string::npos);
}
