/*
 * Exercises a global table that maps event ids to handlers, which a dispatch runs in registration
 * order after logging one line. A recorder appends a letter per handler, so the resulting string
 * shows both which handlers ran and in what order. A listener component registers itself on
 * creation and stands for handlers whose owner can be destroyed or can fail. The fixture starts
 * the framework before each test, and since handlers belong to a run, a relaunch clears them.
 */
#include "framework/core/events/GlobalGameEvents.h"

#include "engine/core/Failure.h"
#include "engine/scene/Schedule.h"
#include "tests/framework/core/FrameworkTest.h"

#include <string>
#include <vector>

using Maldrek::Game::GlobalGameEvents;
using Maldrek::Game::GlobalEvent::GlobalEventStruct;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

namespace
{
/// Handlers that write down their names in the order they run.
class Recorder
{
public:
    void A() { calls += "A"; }
    void B() { calls += "B"; }
    void C() { calls += "C"; }

    // Builds a new callback on each call. Unregistering with a second one works because callbacks
    // match by object and method, not by instance. Any name other than A or B gives C.
    GlobalGameEvents::GlobalEventCallback Handler(char name)
    {
        switch (name)
        {
        case 'A':
            return {this, &Recorder::A};
        case 'B':
            return {this, &Recorder::B};
        default:
            return {this, &Recorder::C};
        }
    }

    /// "AB" is one callback holding A then B.
    GlobalGameEvents::GlobalEventCallback Handlers(std::string_view names)
    {
        GlobalGameEvents::GlobalEventCallback handlers;
        for (const char name : names)
            handlers += Handler(name);
        return handlers;
    }

    std::string calls;
};

/// A level-scene listener, as the game's components are: it registers at creation.
class WinListener : public Engine::Behaviour
{
public:
    int wins = 0;
    Engine::Ref<Engine::SceneObject> podium; ///< Raised on a win; a null one fails, as a missing reference does.

    void Event_LevelWin()
    {
        // Counted before the podium is used, so a test can tell that the handler was entered even
        // when it then fails.
        ++wins;
        podium->Translate({0, 1, 0});
    }

protected:
    void OnComponentCreated() override
    {
        // Points at the listener's own object, so the handler succeeds unless a test clears the
        // reference afterwards.
        podium = &Owner();
        GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, {this, &WinListener::Event_LevelWin});
    }
};

class GlobalGameEventsTest : public FrameworkTest
{
protected:
    GlobalGameEventsTest() { StartFramework(); }

    static void Dispatch(const GlobalEventStruct& id)
    {
        // Clears what setup and earlier dispatches logged, so the log checks see only this
        // dispatch.
        ClearLog();
        GlobalGameEvents::DispatchEvent(id);
    }

    Recorder recorder;
};
} // namespace

TEST_F(GlobalGameEventsTest, DispatchWritesItsLineAndRunsHandlersInRegistrationOrder)
{
    // An event without handlers still writes its line.
    Dispatch(GlobalEvent::Game::LevelSkipped);
    EXPECT_EQ(Infos(), std::vector<std::string>{"Dispatch event LevelSkipped"});

    for (const char name : std::string("BAC"))
        GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, recorder.Handler(name));
    Dispatch(GlobalEvent::Game::StartLevel);

    EXPECT_EQ(recorder.calls, "BAC");
    EXPECT_EQ(Infos(), std::vector<std::string>{"Dispatch event StartLevel"});
}

TEST_F(GlobalGameEventsTest, UnregisterRemovesTheLatestRegistrationOfTheSameRun)
{
    struct Case
    {
        std::vector<std::string> registered; ///< Each entry is one callback; "AB" holds A then B.
        std::string unregistered;
        std::string runs;
    };
    // The callback to remove is matched as a contiguous run of handlers, searched from the end.
    // Removing A from A, B, A leaves AB, and removing AB from AB, C, AB leaves ABC. BC matches
    // although B and C were registered separately, while BA is not found in A, B, so nothing
    // changes.
    for (const auto& [registered, unregistered, runs] : {
             Case{{"A", "A"}, "A", "A"},
             Case{{"A", "B", "A"}, "A", "AB"},
             Case{{"A", "B", "C"}, "C", "AB"},
             Case{{"A"}, "B", "A"},
             Case{{"A", "B"}, "BA", "AB"},
             Case{{"AB", "C", "AB"}, "AB", "ABC"},
             Case{{"A", "B", "C"}, "BC", "A"},
             Case{{"A"}, "A", ""},
         })
    {
        SCOPED_TRACE(unregistered);
        // Handlers from the previous case would otherwise still be registered and add their
        // letters.
        Relaunch();
        recorder.calls.clear();
        for (const std::string& names : registered)
            GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, recorder.Handlers(names));

        GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelWin, recorder.Handlers(unregistered));
        Dispatch(GlobalEvent::Game::LevelWin);

        EXPECT_EQ(recorder.calls, runs);
    }
}

TEST_F(GlobalGameEventsTest, UnregisteringFromAnEventNobodyRegisteredChangesNothing)
{
    // Unregistering first must neither warn nor disturb the registration that follows.
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelLose, recorder.Handler('A'));
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelLose, recorder.Handler('A'));
    Dispatch(GlobalEvent::Game::LevelLose);

    EXPECT_EQ(recorder.calls, "A");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GlobalGameEventsTest, AnIdWithTheSameNumberAndAnotherNameIsAnotherEvent)
{
    const GlobalEventStruct intro(256, "Intro");
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartGame, recorder.Handler('A'));
    GlobalGameEvents::RegisterEvent(intro, recorder.Handler('B'));

    Dispatch(intro);
    EXPECT_EQ(recorder.calls, "B");

    Dispatch(GlobalEvent::Game::StartGame);
    EXPECT_EQ(recorder.calls, "BA");
}

TEST_F(GlobalGameEventsTest, ChangesMadeDuringADispatchApplyFromTheNextOne)
{
    GlobalGameEvents::GlobalEventCallback unregisterB(
        [this] { GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelWin, recorder.Handler('B')); });
    GlobalGameEvents::GlobalEventCallback registerC(
        [this] { GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, recorder.Handler('C')); });
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, recorder.Handler('A'));
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, unregisterB);
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, registerC);
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, recorder.Handler('B'));

    // The handlers are fixed when the dispatch starts: B still runs although it was just
    // unregistered, and the new C does not, giving "AB". The next dispatch finds B gone and C
    // present, giving "AC"; the second C added during that dispatch waits in turn.
    Dispatch(GlobalEvent::Game::LevelWin);
    EXPECT_EQ(recorder.calls, "AB");

    recorder.calls.clear();
    Dispatch(GlobalEvent::Game::LevelWin);
    EXPECT_EQ(recorder.calls, "AC");
}

TEST_F(GlobalGameEventsTest, ANestedDispatchRunsWholeBeforeTheOuterGoesOn)
{
    GlobalGameEvents::GlobalEventCallback finish(
        [] { GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelFinished); });
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, recorder.Handler('A'));
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, finish);
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, recorder.Handler('C'));
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelFinished, recorder.Handler('B'));

    // The outer dispatch runs A, then the nested one runs B to its end, then C follows. The outer
    // line is logged first because it is written before the handlers run.
    Dispatch(GlobalEvent::Game::LevelWin);

    EXPECT_EQ(recorder.calls, "ABC");
    EXPECT_EQ(Infos(), (std::vector<std::string>{"Dispatch event LevelWin", "Dispatch event LevelFinished"}));
}

TEST_F(GlobalGameEventsTest, AFailingHandlerStopsTheDispatchAndReachesTheCaller)
{
    auto& failing = MakeObject("Failing").AddComponent<WinListener>();
    // Cleared after creation, because creation sets it. The listener registered while being added,
    // so it stands ahead of C, and its failure must keep C from running.
    failing.podium = nullptr;
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, recorder.Handler('C'));

    EXPECT_THROW(Dispatch(GlobalEvent::Game::LevelWin), Engine::CheckedFailure);

    EXPECT_EQ(failing.wins, 1);
    EXPECT_EQ(recorder.calls, "");
}

TEST_F(GlobalGameEventsTest, HandlersOfDestroyedComponentsAreSkipped)
{
    auto& staying = MakeObject("Staying").AddComponent<WinListener>();
    auto& leaving = MakeObject("Leaving").AddComponent<WinListener>();
    const Engine::Ref<WinListener> leavingRef(leaving);

    Engine::Destroy(leaving.Owner());
    // The frame lets the destruction take effect, which the assertion on the reference confirms.
    RunFrame();
    ASSERT_FALSE(leavingRef);
    // A new object may take the destroyed one's slot; it must not receive the old handler either.
    auto& successor = MakeObject("Successor").AddComponent<WinListener>();

    Dispatch(GlobalEvent::Game::LevelWin);

    EXPECT_EQ(staying.wins, 1);
    // A count of 2 would mean that the destroyed listener's handler had reached this object as
    // well as its own.
    EXPECT_EQ(successor.wins, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GlobalGameEventsTest, ANewRunStartsWithNoHandlers)
{
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartGame, recorder.Handler('A'));

    Relaunch();
    StartFramework();
    Dispatch(GlobalEvent::Game::StartGame);

    EXPECT_EQ(recorder.calls, "");
}
