/*
 * Tests routines, the coroutines that a component runs across frames. Host offers routines that
 * count, wait, stop themselves, destroy their host or fail, and each writes its progress to the
 * shared list sSteps, which Take empties. A routine started through StartRoutine runs at once up
 * to its first co_yield and goes on when that wait is over. An entry "never" marks a line that
 * must not be reached.
 */
#include "engine/core/Time.h"
#include "engine/scene/Schedule.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

using namespace Engine;

namespace
{
std::vector<std::string> sSteps;

class Host : public Behaviour
{
public:
    // The name is taken by value because the routine outlives the call; a reference to a temporary
    // would dangle after the first wait. Counting 2 frames takes three steps and leaves three
    // entries.
    Routine CountFrames(std::string name, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            sSteps.push_back(name + std::to_string(i));
            co_yield NextFrame();
        }
        sSteps.push_back(name + " done");
    }

    Routine WaitThen(Wait wait, std::string name)
    {
        co_yield wait;
        sSteps.push_back(name);
    }

    Routine StopItself()
    {
        sSteps.push_back("before");
        // The routine is itself running when it is stopped. It goes on to the next co_yield and is
        // not resumed from there.
        StopAllRoutines();
        co_yield NextFrame();
        sSteps.push_back("never");
    }

    Routine DestroyHost()
    {
        co_yield NextFrame();
        Destroy(Owner());
        // Still reached, as destruction waits for the end of the frame. The host is gone by the
        // next one, and its routine with it.
        sSteps.push_back("asked");
        co_yield NextFrame();
        sSteps.push_back("never");
    }

    Routine Fail()
    {
        co_yield NextFrame();
        Ref<Host> missing;
        missing->Owner();
        sSteps.push_back("never");
    }
};

class RoutineTest : public EngineTest
{
protected:
    RoutineTest() { sSteps.clear(); }

    Host& host = MakeObject("Host").AddComponent<Host>();

    static std::vector<std::string> Take() { return std::exchange(sSteps, {}); }
};

using Steps = std::vector<std::string>;
} // namespace

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndTheNextOnesAtTheirWaits)
{
    host.StartRoutine(host.CountFrames("a", 2));
    EXPECT_EQ(Take(), (Steps{"a0"}));
    RunFrame();
    EXPECT_EQ(Take(), (Steps{"a1"}));
    RunFrame();
    EXPECT_EQ(Take(), (Steps{"a done"}));
    EXPECT_EQ(Schedule::RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    // At scale 0 game time stands still, so a whole second passes and just the real wait ends.
    Time::SetTimeScale(0);
    host.StartRoutine(host.WaitThen(Seconds(0.5f), "game"));
    host.StartRoutine(host.WaitThen(RealSeconds(0.5f), "real"));
    RunSeconds(1);
    EXPECT_EQ(Take(), (Steps{"real"}));

    Time::SetTimeScale(1);
    // The game wait starts counting here: 0.45 s is short of the 0.5 it needs, and 0.55 is past
    // it.
    RunSeconds(0.45);
    EXPECT_TRUE(Take().empty());
    RunSeconds(0.1);
    EXPECT_EQ(Take(), (Steps{"game"}));
}

TEST_F(RoutineTest, ASecondIsSixtyFramesAtSixtyFramesASecondHoweverLongTheRunHasGone)
{
    // Summing frame times rounds a little each time, and more so on a clock that has run for long.
    // The wait must still end on frame 60, neither 59 nor 61, even after ten minutes.
    for (const double runBefore : {0.0, 600.0})
    {
        SCOPED_TRACE(runBefore);
        RunSeconds(runBefore, 0.05);
        host.StartRoutine(host.WaitThen(Seconds(1), "game"));
        host.StartRoutine(host.WaitThen(RealSeconds(1), "real"));
        RunFrames(59);
        EXPECT_TRUE(Take().empty());
        RunFrame();
        EXPECT_EQ(Take(), (Steps{"game", "real"}));
    }
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaitsComeAtTheirPointsOfTheFrame)
{
    // Started in the opposite order to the one expected, so the result comes from the points of
    // the frame and not from the order of starting.
    host.StartRoutine(host.WaitThen(EndOfFrame(), "end"));
    host.StartRoutine(host.WaitThen(NextPhysicsStep(), "physics"));
    RunFrame(0.03);
    EXPECT_EQ(Take(), (Steps{"physics", "end"}));
}

TEST_F(RoutineTest, StoppingEndsARoutineAndDisablingItsComponentDoesNot)
{
    const RoutineHandle first = host.StartRoutine(host.CountFrames("a", 5));
    host.StartRoutine(host.CountFrames("b", 5));
    host.StopRoutine(first);
    // Disabling the component leaves "b" running; deactivating its object, further down, is what
    // ends it.
    host.SetEnabled(false);
    Take();
    RunFrame();
    EXPECT_EQ(Take(), (Steps{"b1"}));

    host.Owner().SetActive(false);
    RunFrames(3);
    EXPECT_TRUE(Take().empty()) << "deactivating the object ends its routines";
    EXPECT_EQ(Schedule::RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsHost)
{
    host.StartRoutine(host.StopItself());
    RunFrames(2);
    EXPECT_EQ(Take(), (Steps{"before"}));

    host.StartRoutine(host.DestroyHost());
    RunFrames(3);
    EXPECT_EQ(Take(), (Steps{"asked"}));
    EXPECT_EQ(Schedule::RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, AFailingRoutineIsReportedAndEnds)
{
    host.StartRoutine(host.Fail());
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "A routine in Host failed: Followed a null reference to Host"));
    EXPECT_EQ(Schedule::RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineCanBeSteppedByHand)
{
    // Calling the routine function runs none of its body. Step then runs it from wait to wait and
    // returns false once it has finished.
    Routine routine = host.CountFrames("hand", 2);
    EXPECT_TRUE(Take().empty()) << "nothing runs before the first step";
    EXPECT_TRUE(routine.Step());
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_TRUE(routine.Done());
    EXPECT_EQ(Take(), (Steps{"hand0", "hand1", "hand done"}));
}
