/*
 * Drives a SceneManager component through loads, unloads, groups and activation, and compares the
 * recorded events and callbacks with the expected order. A test calls Start first, because that
 * writes and loads the scene holding the manager. Load requests raise their start event at once,
 * while asynchronous completions arrive only when a frame is run. Take empties the record, so a
 * check sees what happened since the previous Take. Log output is compared separately, because
 * refused requests show there rather than in the record.
 */
#include "framework/core/scenes/SceneManager.h"

#include "tests/framework/core/FrameworkTest.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using Engine::LoadSceneMode;
using Engine::Scenes;
using Maldrek::SceneManager;

namespace
{
using Events = std::vector<std::string>;

/// The persistent scene "Main" holds the manager; "Level", "Extra" and "Bonus" are empty scenes to load.
/// Every notification and callback is written to one list, in the order it came.
class SceneManagerTest : public FrameworkTest
{
protected:
    // The build list and the loadable scenes are written before the framework starts. Main has to
    // wait for Start, because the settings of its manager differ from test to test.
    SceneManagerTest()
    {
        WriteData("scenes/build.json", R"(["Main", "Level", "Extra", "Bonus"])");
        for (const char* name : {"Level", "Extra", "Bonus"})
            WriteData("scenes/" + std::string(name) + ".json", R"({"objects": []})");
    }

    /// Starts the framework and loads "Main" with a manager of these settings.
    void Start(const std::string& fields = "{}")
    {
        // The fields text is pasted into the scene as it is, so it must be a complete JSON object;
        // "{}" leaves the manager at its defaults.
        WriteData("scenes/Main.json", R"({"objects": [{"id": 1, "name": "Managers", "components": [)"
                                      R"({"id": 2, "type": "SceneManager", "fields": )" +
                                          fields + "}]}]}");
        StartFrameworkWithLog();
        Scenes::LoadScene("Main");
        // Subscribing after Main has loaded keeps Main's own load out of the record. Each call
        // subscribes anew, so a test that starts twice relies on Relaunch in between for single
        // entries.
        SceneManager::OnSceneStartLoad += Recorder("start");
        SceneManager::OnSceneLoaded += Recorder("loaded");
        SceneManager::OnSceneStartUnload += Recorder("start unload");
        SceneManager::OnSceneUnloaded += Recorder("unloaded");
    }

    // Dereferences the instance without a check, so it is usable only once Start has loaded Main.
    static SceneManager& Manager() { return *SceneManager::Instance(); }

    // Builds a handler that appends the label and the scene name, such as "loaded Level". It
    // captures the fixture, which therefore has to be alive whenever the event is raised.
    SceneManager::SceneEvent::Handler Recorder(const std::string& event)
    {
        return [this, event](const std::string& sceneName) { events.push_back(event + " " + sceneName); };
    }

    // Only the pointer is captured, so the text must outlive the callback; the tests pass string
    // literals.
    Engine::Callback<> Record(const char* what)
    {
        return [this, what] { events.push_back(what); };
    }

    // The exchange returns the entries and leaves an empty list in one step. Calling it and
    // ignoring the result discards what a test's preparation recorded.
    Events Take() { return std::exchange(events, {}); }

    Events events;
};

const std::string NoLoadWarning = "<SceneManager>Unable to allow scene activation for scene Level there is no "
                                  "currently a scene operation linked to this scene";
} // namespace

TEST_F(SceneManagerTest, AHeldLoadCountsAsFullAtNinetyPercentAndArrivesOnlyOnceAllowed)
{
    Start();
    // The third argument false holds Level back from activation. Extra is requested second with
    // the defaults, so it is allowed to activate but has to wait its turn.
    Manager().LoadSceneAsync("Level", LoadSceneMode::Additive, false, Record("level callback"));
    Manager().LoadSceneAsync("Extra");
    EXPECT_EQ(Take(), (Events{"start Level", "start Extra"}));
    EXPECT_TRUE(Manager().IsCurrentlyLoading("Level"));
    EXPECT_EQ(Manager().GetCurrentLoadingPercentage("Level"), 0);

    RunFrames(3);
    // A held load stops at 0.9 and is reported as 1, while Extra is not held itself and shows the
    // plain 0.9. The overall figure is their average: (1 + 0.9) / 2 = 0.95.
    EXPECT_FLOAT_EQ(Manager().GetCurrentLoadingPercentage("Level"), 1);
    EXPECT_FLOAT_EQ(Manager().GetCurrentLoadingPercentage("Extra"), 0.9f) << "waiting behind the held load";
    EXPECT_FLOAT_EQ(Manager().CurrentLoadingPercentage(), 0.95f);
    EXPECT_TRUE(Manager().IsLoadingScene());
    EXPECT_TRUE(Take().empty());

    // One permission releases both loads within a single frame. Level's callback comes after its
    // own loaded event and before Extra's, so callbacks are not gathered up until the end.
    Manager().AllowSceneActivation("Level");
    RunFrame();
    EXPECT_EQ(Take(), (Events{"loaded Level", "level callback", "loaded Extra"}));
    EXPECT_FALSE(Manager().IsLoadingScene());
    EXPECT_TRUE(Manager().IsSceneLoaded("Level"));
}

TEST_F(SceneManagerTest, FinishedOperationsStayTrackedUntilTheNextRequest)
{
    Start();
    Manager().LoadSceneAsync("Level");
    RunFrames(2);
    // Level has already arrived by now, yet it is still tracked at 1, so IsCurrentlyLoading alone
    // does not tell that a load is unfinished.
    EXPECT_TRUE(Manager().IsCurrentlyLoading("Level"));
    EXPECT_EQ(Manager().GetCurrentLoadingPercentage("Level"), 1);

    // This new request is what clears the finished load: the overall percentage goes from 1 to -1,
    // the value for having nothing to measure.
    Manager().UnloadSceneAsync("Level", Record("unload callback"));
    EXPECT_FALSE(Manager().IsCurrentlyLoading("Level"));
    EXPECT_EQ(Manager().CurrentLoadingPercentage(), -1);
    EXPECT_TRUE(Manager().IsUnloadingScene());

    RunFrame();
    // The record was not emptied before, so the two load events are still in it; the unload itself
    // adds only its callback.
    EXPECT_EQ(Take(), (Events{"start Level", "loaded Level", "unload callback"}))
        << "a single unload raises no event of its own";
    EXPECT_FALSE(Manager().IsUnloadingScene());
    EXPECT_FALSE(Manager().IsSceneLoaded("Level"));
}

TEST_F(SceneManagerTest, AGroupCompletesOnceRightAfterTheLastLoadedEvent)
{
    // Turns on the per-frame test of groups. A group can also complete on its last loaded event,
    // so the extra frames below would reveal a callback that ran once for each way.
    Start(R"({"verifyGroupsInUpdate": true})");
    Manager().LoadScenesAsync({"Level", "Extra"}, true, Record("group callback"));
    EXPECT_EQ(Take(), (Events{"start Level", "start Extra"}));

    RunFrames(3);
    EXPECT_EQ(Take(), (Events{"loaded Level", "loaded Extra", "group callback"}));
}

TEST_F(SceneManagerTest, AGroupOfHeldLoadsCompletesEarlyOnlyThroughThePerFrameTest)
{
    // One setting with the entries expected before and after the held scenes are allowed to
    // activate.
    struct Case
    {
        bool verifyGroupsInUpdate;
        Events whileHeld;
        Events onceAllowed;
    };
    // With the per-frame test on, a held load counts as full, so the group completes before either
    // scene has arrived. With it off, the group waits for the last loaded event, and the callback
    // moves behind both.
    for (const auto& [verify, whileHeld, onceAllowed] :
         {Case{true, {"group callback"}, {"loaded Level", "loaded Extra"}},
          Case{false, {}, {"loaded Level", "loaded Extra", "group callback"}}})
    {
        SCOPED_TRACE(verify);
        // Starts each case afresh, so that neither the held scenes nor the subscriptions of the
        // previous one carry over.
        Relaunch();
        Start(verify ? R"({"verifyGroupsInUpdate": true})" : "{}");
        Manager().LoadScenesAsync({"Level", "Extra"}, false, Record("group callback"));
        // Drops the two start events, which are the same in both cases.
        Take();

        RunFrames(3);
        EXPECT_EQ(Take(), whileHeld);

        Manager().AllowSceneActivation("Level");
        Manager().AllowSceneActivation("Extra");
        RunFrames(3);
        EXPECT_EQ(Take(), onceAllowed);
    }
}

TEST_F(SceneManagerTest, RequestsAboutScenesThatAreNotThereGiveNeutralAnswers)
{
    Start(R"({"verifyGroupsInUpdate": true})");

    Manager().UnloadScenesAsync({"Nowhere", "Level"}, Record("unload group callback"));
    EXPECT_EQ(Take(), (Events{"unload group callback"})) << "at once, as nothing was started";

    // An empty load group is dropped without running its callback, unlike the unload group above.
    // The single unload of a scene that is not loaded stays silent too, and only the activation
    // request leaves a warning.
    Manager().LoadScenesAsync({}, true, Record("empty group callback"));
    Manager().UnloadSceneAsync("Level", Record("unload callback"));
    Manager().AllowSceneActivation("Level");
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Warnings(), (std::vector<std::string>{NoLoadWarning}));
    EXPECT_TRUE(Errors().empty());

    // -1 means that no load is tracked for the scene, as opposed to 0 for a load that has just
    // been requested.
    EXPECT_EQ(Manager().GetCurrentLoadingPercentage("Level"), -1);
    // The answer for an unknown scene is the text "null", not an empty string, so callers have to
    // compare with that.
    EXPECT_EQ(SceneManager::GetScenePath("Nowhere"), "null");
    EXPECT_EQ(SceneManager::GetScenePath("Extra"), "scenes/Extra.json");
    EXPECT_FALSE(Manager().SceneExist("Nowhere"));
    EXPECT_TRUE(Manager().SceneExist("Bonus"));
}

TEST_F(SceneManagerTest, ASceneBeingLoadedIsInTheListButNotYetLoaded)
{
    Start();
    Manager().LoadSceneAsync("Level");
    // The handle can be fetched as soon as the load is requested, before any frame has run.
    const Engine::SceneHandle level = Manager().RetrieveLoadedSceneByName("Level");

    // The look-ups disagree while a scene is loading. By name it is not loaded yet, but its handle
    // is accepted and it is counted, giving 2 for Main and Level, while the list of names holds
    // Main alone.
    EXPECT_FALSE(Manager().IsSceneLoaded("Level"));
    EXPECT_TRUE(Manager().IsSceneLoaded(level));
    EXPECT_EQ(Manager().GetSceneLoadedCount(), 2);
    EXPECT_EQ(Manager().GetLoadedScenes(), (std::vector<std::string>{"Main"}));

    RunFrame();
    // The second argument makes the text count as a path instead of a name.
    EXPECT_TRUE(Manager().IsSceneLoaded("scenes/Level.json", true));
    EXPECT_EQ(Manager().GetLoadedScenes(), (std::vector<std::string>{"Main", "Level"}));
}

TEST_F(SceneManagerTest, ASynchronousLoadRaisesBothEventsAroundTheLoadAndTracksNothing)
{
    Start();
    // Added after the recorders, so its entry follows "loaded Level". It asks the manager from
    // inside the event, which shows that the scene already counts as loaded when handlers run.
    SceneManager::OnSceneLoaded += [this](const std::string&)
    { events.push_back(Manager().IsSceneLoaded("Level") ? "already loaded" : "not loaded yet"); };

    Manager().LoadSceneSync("Level");
    EXPECT_EQ(Take(), (Events{"start Level", "loaded Level", "already loaded"}));
    EXPECT_FALSE(Manager().IsCurrentlyLoading("Level"));
}

TEST_F(SceneManagerTest, ASceneThatDoesNotExistIsReportedAndNeverTracked)
{
    Start(R"({"verifyGroupsInUpdate": true})");
    const std::string error = "<SceneManager>Unable to load scene : Nowhere loading operation cannot be created.";

    Manager().LoadSceneAsync("Nowhere", LoadSceneMode::Additive, true, Record("callback"));
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(Manager().IsCurrentlyLoading("Nowhere"));
    EXPECT_FALSE(Manager().IsLoadingScene());
    EXPECT_EQ(Manager().CurrentLoadingPercentage(), -1);

    // A group in which no load could be started never runs its callback, so "lost group callback"
    // must not turn up below.
    Manager().LoadScenesAsync({"Nowhere"}, true, Record("lost group callback"));
    Manager().LoadScenesAsync({"Nowhere", "Level"}, true, Record("group callback"));
    // The synchronous load raises its start event before it fails, whereas the asynchronous
    // requests raise none for a missing scene. That is where the single "start Nowhere" comes
    // from.
    Manager().LoadSceneSync("Nowhere");
    RunFrames(2);
    EXPECT_EQ(Take(), (Events{"start Level", "start Nowhere", "loaded Level", "group callback"}))
        << "the group completes with the scenes that exist; a failed synchronous load is not reported as loaded";
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, error));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "<SceneManager>Unable to load scene : Nowhere (not loaded)"));
}

TEST_F(SceneManagerTest, ARefusedUnloadInAGroupIsReportedAndTheGroupCompletesWithoutIt)
{
    Start();
    const auto refused = [](const std::string& name)
    { return "<SceneManager>Unable to unload scene : " + name + " unloading operation cannot be created."; };

    // The last loaded scene cannot go: nothing is started, so the callback runs at once.
    Manager().UnloadScenesAsync({"Main"}, Record("main group callback"));
    // A refused single unload drops its callback, while the refused group still runs its own.
    // Hence one entry in the record but two errors in the log.
    Manager().UnloadSceneAsync("Main", Record("main callback"));
    EXPECT_EQ(Take(), (Events{"main group callback"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{refused("Main"), refused("Main")}));
    ClearLog();

    // A scene named twice is already being unloaded the second time.
    Manager().LoadSceneSync("Level");
    Take();
    Manager().UnloadScenesAsync({"Level", "Level"}, Record("level group callback"));
    // The scene is named twice but starts unloading once: the second mention is refused with an
    // error, and the group then waits for the first alone.
    EXPECT_EQ(Take(), (Events{"start unload Level"}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{refused("Level")}));

    RunFrames(2);
    EXPECT_EQ(Take(), (Events{"level group callback"}));
    EXPECT_FALSE(Manager().IsSceneLoaded("Level"));
    EXPECT_FALSE(Manager().IsUnloadingScene());
}

TEST_F(SceneManagerTest, AGroupCallbackCanStartANewRequest)
{
    Start(R"({"verifyGroupsInUpdate": true})");
    // Both groups complete in one per-frame test; the first one's request forgets it while the test walks on.
    Manager().LoadScenesAsync({"Level"}, false,
                              [this]
                              {
                                  events.push_back("first group callback");
                                  // Requests a load from inside the group's completion. Its start
                                  // event therefore falls between the two group callbacks.
                                  Manager().LoadSceneAsync("Bonus");
                              });
    Manager().LoadScenesAsync({"Extra"}, false, Record("second group callback"));
    Take();

    // Both loads are held, so only the per-frame test can complete the groups, and one frame is
    // enough for both.
    RunFrame();
    EXPECT_EQ(Take(), (Events{"first group callback", "start Bonus", "second group callback"}));

    Manager().AllowSceneActivation("Level");
    Manager().AllowSceneActivation("Extra");
    RunFrames(2);
    // Bonus was requested without being held but queues behind the two held loads, so it arrives
    // last.
    EXPECT_EQ(Take(), (Events{"loaded Level", "loaded Extra", "loaded Bonus"}));
}

TEST_F(SceneManagerTest, AnUnloadGroupCallbackCanLoadTheSameSceneAgain)
{
    Start();
    Manager().LoadSceneSync("Level");
    Take();

    // The callback runs once the unload is over, so the new load of the same name is accepted. No
    // second unload event appears, only the start and the arrival of the load.
    Manager().UnloadScenesAsync({"Level"}, [] { Manager().LoadSceneAsync("Level"); });
    RunFrames(3);
    EXPECT_EQ(Take(), (Events{"start unload Level", "start Level", "loaded Level"}));
    EXPECT_TRUE(Manager().IsSceneLoaded("Level"));
}

TEST_F(SceneManagerTest, AHandlerCanRemoveItselfWhileItRuns)
{
    // Counts its calls and unsubscribes on the first one. The object and member function together
    // identify the handler, so the same pair that was added also removes it.
    struct OneShot
    {
        int calls = 0;
        void Event_OnSceneLoaded(const std::string&)
        {
            ++calls;
            SceneManager::OnSceneLoaded -= {this, &OneShot::Event_OnSceneLoaded};
        }
    };
    Start();
    OneShot listener;
    SceneManager::OnSceneLoaded += {&listener, &OneShot::Event_OnSceneLoaded};
    SceneManager::OnSceneLoaded += Recorder("after");

    Manager().LoadSceneAsync("Level");
    RunFrame();
    Manager().LoadSceneAsync("Extra");
    RunFrame();

    // Two loads but one call show that the removal took effect. "after Level" shows that the
    // handler next in line was not skipped when the list changed during the first event.
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(Take(),
              (Events{"start Level", "loaded Level", "after Level", "start Extra", "loaded Extra", "after Extra"}));
}

TEST_F(SceneManagerTest, HandlersAddedAndRemovedFromManyThreadsAreNeitherLostNorKept)
{
    constexpr int threadCount = 4;
    constexpr int handlersPerThread = 200;
    Start();
    std::atomic<int> calls = 0;
    // The handlers are built beforehand and kept, so that the removal passes the very objects that
    // were added.
    std::vector<std::vector<SceneManager::SceneEvent::Handler>> handlers(threadCount);
    for (auto& list : handlers)
    {
        list.reserve(handlersPerThread);
        for (int i = 0; i < handlersPerThread; ++i)
            list.emplace_back([&calls](const std::string&) { ++calls; });
    }

    // Gives each list its own thread and applies the change to every handler in it. Joining before
    // the return means that all changes are complete when the next load raises the event, and
    // keeps the captured list references valid.
    const auto onEveryThread = [&handlers](auto change)
    {
        std::vector<std::thread> threads;
        threads.reserve(handlers.size());
        for (auto& list : handlers)
        {
            threads.emplace_back(
                [&list, change]
                {
                    for (const auto& handler : list)
                        change(handler);
                });
        }
        for (std::thread& thread : threads)
            thread.join();
    };

    onEveryThread([](const SceneManager::SceneEvent::Handler& handler) { SceneManager::OnSceneStartLoad += handler; });
    Manager().LoadSceneSync("Level");
    // 4 threads with 200 handlers each make 800 calls; an addition lost between threads would
    // lower the number.
    EXPECT_EQ(calls, threadCount * handlersPerThread);

    onEveryThread([](const SceneManager::SceneEvent::Handler& handler) { SceneManager::OnSceneStartLoad -= handler; });
    Manager().LoadSceneSync("Extra");
    // Still 800 after a second load, so no handler was left behind. The fixture's own recorder has
    // to survive the removals, which "start Extra" confirms.
    EXPECT_EQ(calls, threadCount * handlersPerThread);
    EXPECT_EQ(Take(), (Events{"start Level", "loaded Level", "start Extra", "loaded Extra"}));
}

TEST_F(SceneManagerTest, SetSceneActiveReportsASceneThatIsNotLoadedAndIgnoresAnUnknownOne)
{
    Start();
    Manager().LoadSceneSync("Level");
    Manager().LoadSceneSync("Extra");
    // No frame is run after this request, so Bonus stays in the loading state for the rest of the
    // test: it has a handle but cannot be made active.
    Manager().LoadSceneAsync("Bonus");
    const Engine::SceneHandle bonus = Manager().RetrieveLoadedSceneByName("Bonus");
    ClearLog();

    Manager().SetSceneActive("Level");
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Level");
    Manager().SetSceneActive("scenes/Extra.json", true);
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Extra");

    Manager().SetSceneActive("Nowhere");
    Manager().SetSceneActive("Bonus");
    Manager().SetSceneActive(bonus);
    EXPECT_EQ(Scenes::ActiveScene().Name(), "Extra");
    // Three refused calls leave two errors: the unknown name is passed over silently, while Bonus
    // is reported once by name and once by handle, each with its own wording.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<SceneManager>Unable to set active Bonus (not loaded)",
                                                  "<SceneManager>Unable to set active Bonus "}));
}

TEST_F(SceneManagerTest, TheUploadSettingsReachTheEngineOnlyWhenAsked)
{
    // Applying comes first on purpose for the check: the second pass then also shows that the
    // engine is back at its defaults after Relaunch. Both passes write the same three values, so
    // only applySettings makes the difference.
    for (const bool apply : {true, false})
    {
        SCOPED_TRACE(apply);
        Relaunch();
        Start(std::string(R"({"applySettings": )") + (apply ? "true" : "false") +
              R"(, "asyncLoadSliceTime": 5, "asyncUploadBufferSize": 64, "asyncUploadBufferPersistent": true})");

        const Engine::AsyncUploadSettings& applied = Scenes::UploadSettings();
        const Engine::AsyncUploadSettings expected =
            apply ? Engine::AsyncUploadSettings{5, 64, true} : Engine::AsyncUploadSettings{};
        EXPECT_EQ(applied.timeSliceMilliseconds, expected.timeSliceMilliseconds);
        EXPECT_EQ(applied.bufferSizeMegabytes, expected.bufferSizeMegabytes);
        EXPECT_EQ(applied.persistentBuffer, expected.persistentBuffer);
    }
}
