/*
 * Drives a state machine by hand, one `Update` at a time, and checks the exact order in which
 * states, machine events and routines run. The states and the fixture's listeners write to one
 * shared journal. A test takes and empties it after a step, so an expected list holds just what
 * happened since the last take. `SetCurrentState` makes a state by its type, and its optional
 * argument reaches `OnCreate` as `std::any`, which the tests use to raise an event or start
 * routines at creation.
 */
#include "framework/core/states/StateMachine.h"

#include "engine/core/Failure.h"
#include "tests/framework/core/FrameworkTest.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

using Maldrek::State;
using Maldrek::StateMachine;

namespace
{
using Steps = std::vector<std::string>;

// The machine creates the states itself, so they reach the journal as a global. It outlives a
// single test, and the fixture's constructor clears it.
Steps sJournal;

/// Writes each of its hooks to the journal under its name, and raises the event it is given at creation.
class Recorded : public State
{
protected:
    // Virtual so that a derived state keeps the hooks below and still signs the journal with its
    // own name.
    virtual std::string Name() const { return "Recorded"; }

    void OnCreate(const std::any& data) override
    {
        sJournal.push_back(Name() + ".create");
        // The pointer form of `any_cast` gives null for empty data or another type, so a state set
        // without data raises nothing. The data must be a `std::string`: a bare literal would be
        // stored as `const char*` and ignored.
        if (const auto* event = std::any_cast<std::string>(&data))
            RaiseEvent(*event);
    }
    void OnStart() override { sJournal.push_back(Name() + ".start"); }
    void OnUpdate() override { sJournal.push_back(Name() + ".update"); }
    void OnClosed() override { sJournal.push_back(Name() + ".closed"); }
    void OnSuspend() override { sJournal.push_back(Name() + ".suspend"); }
    void OnResume() override { sJournal.push_back(Name() + ".resume"); }
};

class Next : public Recorded
{
protected:
    std::string Name() const override { return "Next"; }
};

/// Moves the machine on to `Next` from its own update, and so is closed while its code runs.
class Hands : public Recorded
{
protected:
    std::string Name() const override { return "Hands"; }

    void OnUpdate() override
    {
        Recorded::OnUpdate();
        OwnerStateMachine()->SetCurrentState<Next>();
        // By now the machine has closed this state and created `Next`, yet `Name()` still needs
        // this object. The state must therefore live until its own update returns.
        sJournal.push_back(Name() + " still here");
    }
};

/// Runs routines that wait for long stretches, which a state's update ignores.
class Runner : public Recorded
{
public:
    // The name is taken by value because the routine's frame outlives the call that made it.
    // `Count("a", 2)` writes a0 and a1, and ends when it is resumed a third time.
    Engine::Routine Count(std::string name, int steps)
    {
        for (int i = 0; i < steps; ++i)
        {
            sJournal.push_back(name + std::to_string(i));
            co_yield Engine::Seconds(100);
        }
    }

    Engine::Routine StartAnother()
    {
        sJournal.push_back("starter");
        // Adds a routine while the machine is advancing the others. The new one is expected to
        // take its first step within the same update.
        StartRoutine(Count("late", 1));
        co_yield Engine::NextFrame();
    }

    /// Moves the machine on from inside a routine, whose state then closes while the routine runs.
    Engine::Routine MoveOn()
    {
        OwnerStateMachine()->SetCurrentState<Next>();
        // Stops the routine that is making the call. The body still runs on to its `co_yield`, and
        // "never" would reach the journal if it were resumed after that.
        StopAllRoutines();
        co_yield Engine::NextFrame();
        sJournal.push_back("never");
    }

protected:
    std::string Name() const override { return "Runner"; }
    // This form of `any_cast` throws unless the data is exactly this `std::function` type, so a
    // `Runner` is set through `SetRunner`, whose parameter converts a lambda to it. No
    // "Runner.create" is written.
    void OnCreate(const std::any& data) override { std::any_cast<std::function<void(Runner&)>>(data)(*this); }
    // Left empty so that the journal shows the routines' steps without an update entry among them.
    void OnUpdate() override {}
};

class StateMachineTest : public FrameworkTest
{
protected:
    StateMachineTest()
    {
        sJournal.clear();
        StartFrameworkWithLog();
        machine.OnStateCreate += [] { sJournal.push_back("machine.create"); };
        machine.OnStateStart += [] { sJournal.push_back("machine.start"); };
        machine.OnStateClose += [] { sJournal.push_back("machine.close"); };
        machine.OnStateEvent += [](const std::string& name) { sJournal.push_back("event " + name); };
    }

    // Leaves the journal empty, so a second call with nothing in between returns an empty list.
    static Steps Take() { return std::exchange(sJournal, {}); }

    /// Sets a `Runner` that starts its routines at creation, as `plan` says.
    void SetRunner(std::function<void(Runner&)> plan) { machine.SetCurrentState<Runner>(std::move(plan)); }

    StateMachine machine;
};
} // namespace

TEST_F(StateMachineTest, AStateIsCreatedAtOnceStartedAtTheNextUpdateAndClosedWhenTheMachineMovesOn)
{
    machine.SetCurrentState<Recorded>();
    EXPECT_EQ(Take(), (Steps{"Recorded.create", "machine.create"}));
    EXPECT_TRUE(machine.HaveStateBinded());
    EXPECT_EQ(*machine.GetCurrentStateType(), typeid(Recorded));

    machine.Update();
    EXPECT_EQ(Take(), (Steps{"Recorded.start", "machine.start", "Recorded.update"}));
    machine.Update();
    EXPECT_EQ(Take(), (Steps{"Recorded.update"}));

    // The old state is closed, and the machine has told of it, before the new one is created.
    machine.SetCurrentState<Next>();
    EXPECT_EQ(Take(), (Steps{"Recorded.closed", "machine.close", "Next.create", "machine.create"}));

    machine.CloseCurrentState();
    EXPECT_EQ(Take(), (Steps{"Next.closed", "machine.close"}));
    EXPECT_FALSE(machine.HaveStateBinded());
    EXPECT_EQ(machine.GetCurrentStateType(), nullptr);
    // Without a state, both calls must do nothing.
    machine.Update();
    machine.CloseCurrentState();
    EXPECT_TRUE(Take().empty());
}

TEST_F(StateMachineTest, EventsAreDeliveredInOrderToTheGeneralListenerAndToTheirNamesListeners)
{
    int goals = 0;
    const StateMachine::FilteredEvent countGoal([&] { ++goals; });
    machine.RegisterFilteredEvent("goal", countGoal);
    // Removing a listener from a name that has none must do no harm: the same listener still hears
    // "goal" below.
    machine.UnregisterFilteredEvent("never registered", countGoal);

    // An event raised while the state is created is heard before the machine tells of the new state.
    machine.SetCurrentState<Recorded>(std::string("goal"));
    EXPECT_EQ(Take(), (Steps{"Recorded.create", "event goal", "machine.create"}));
    EXPECT_EQ(goals, 1);

    // A null sender is not the current state, so each call logs an error, but the event is queued
    // all the same.
    machine.NotifyEvent(nullptr, "goal");
    machine.NotifyEvent(nullptr, "miss");
    machine.NotifyEvent(nullptr, "goal");
    EXPECT_TRUE(Take().empty()); // Delivered at the end of the next pass.
    machine.Update();
    EXPECT_EQ(Take(),
              (Steps{"Recorded.start", "machine.start", "Recorded.update", "event goal", "event miss", "event goal"}));
    // One goal from the creation and two from this pass; "miss" does not reach the filtered
    // listener.
    EXPECT_EQ(goals, 3);
    EXPECT_EQ(Errors(), Steps(3, "<StateMachine>Notify event is called by another object than"));

    machine.UnregisterFilteredEvent("goal", countGoal);
    machine.NotifyEvent(nullptr, "goal");
    machine.Update();
    EXPECT_EQ(goals, 3);
}

TEST_F(StateMachineTest, ASuspendedMachineNeitherStartsNorUpdatesItsState)
{
    // Suspension belongs to the machine, so it can be set before there is a state and holds for
    // the one set next.
    machine.SetCurrentStateSuspended(true);
    machine.SetCurrentState<Recorded>();
    Take();

    machine.Update();
    EXPECT_TRUE(Take().empty());

    // The state hears of it even when nothing changes.
    machine.SetCurrentStateSuspended(true);
    EXPECT_EQ(Take(), (Steps{"Recorded.suspend"}));
    machine.SetCurrentStateSuspended(false);
    machine.Update();
    // The start held back by the suspension is not lost: it comes with the first update after the
    // resume.
    EXPECT_EQ(Take(), (Steps{"Recorded.resume", "Recorded.start", "machine.start", "Recorded.update"}));
}

TEST_F(StateMachineTest, AStateMayMoveTheMachineOnFromItsOwnUpdate)
{
    machine.SetCurrentState<Hands>();
    machine.Update();
    EXPECT_EQ(Take(), (Steps{"Hands.create", "machine.create", "Hands.start", "machine.start", "Hands.update",
                             "Hands.closed", "machine.close", "Next.create", "machine.create", "Hands still here"}));

    machine.Update();
    EXPECT_EQ(Take(), (Steps{"Next.start", "machine.start", "Next.update"}));
}

TEST_F(StateMachineTest, RoutinesAdvanceOneStepPerUpdateWhateverTheyWaitFor)
{
    // Both locals are filled by the time `SetRunner` returns, since a state is created at once.
    Runner* running = nullptr;
    Engine::RoutineHandle longest;
    SetRunner(
        [&](Runner& runner)
        {
            running = &runner;
            runner.StartRoutine(runner.Count("a", 2));
            longest = runner.StartRoutine(runner.Count("b", 5));
            runner.StartRoutine(runner.StartAnother());
        });
    Take();

    machine.Update();
    // Every routine runs to its first yield, including "late", which was started during this pass.
    EXPECT_EQ(Take(), (Steps{"Runner.start", "machine.start", "a0", "b0", "starter", "late0"}));
    machine.Update();
    // The starter and "late" are resumed too, but end without writing.
    EXPECT_EQ(Take(), (Steps{"a1", "b1"}));

    // "b" still has b2 to b4 to write, so an empty journal shows that it was stopped. "a" only
    // runs out of its loop.
    running->StopRoutine(longest);
    machine.Update();
    EXPECT_TRUE(Take().empty());
}

TEST_F(StateMachineTest, ARoutineMayMoveTheMachineOnAndStopItself)
{
    SetRunner([](Runner& runner) { runner.StartRoutine(runner.MoveOn()); });
    // The first update runs the routine up to its yield. The next two give it the chance to be
    // resumed, while `Next` starts and updates.
    machine.Update();
    machine.Update();
    machine.Update();

    const Steps journal = Take();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "never"), 0);
    EXPECT_EQ(journal.back(), "Next.update");
    EXPECT_EQ(*machine.GetCurrentStateType(), typeid(Next));
}

TEST_F(StateMachineTest, AListenerThatFailsDoesNotSilenceTheMachine)
{
    int heard = 0;
    machine.RegisterFilteredEvent("once", StateMachine::FilteredEvent([&] { Engine::Fail("a broken listener"); }));
    machine.RegisterFilteredEvent("later", StateMachine::FilteredEvent([&] { ++heard; }));
    machine.SetCurrentState<Recorded>();

    machine.NotifyEvent(nullptr, "once");
    // The failure passes out of `Update` to the caller. The later event shows that the machine is
    // not left stuck in the middle of a delivery.
    EXPECT_THROW(machine.Update(), Engine::CheckedFailure);

    machine.NotifyEvent(nullptr, "later");
    machine.Update();
    EXPECT_EQ(heard, 1);
}
