/*
 * Runs a game manager through real scene loads, one frame at a time, and compares the order of
 * what happened with an expected list. Probes in the level scenes and a recording manager in the
 * persistent scene append to one shared log, and reading that log empties it. A test writes its
 * scene files, starts the framework, loads the main scene and then steps frames, dispatching
 * global events in between as a running game would. Relaunching inside a test shows what the
 * preferences carry over to the next run.
 */
#include "framework/services/flow/IGameManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/prefs/PrefsData.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "tests/framework/services/ServicesTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Engine::Scenes;
using Maldrek::IGameManager;
using Maldrek::Game::GlobalGameEvents;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

namespace
{
using Events = std::vector<std::string>;

/// Everything the game manager and the level scenes did, in the order it happened.
Engine::PerRun<Events> sEvents;

// Takes the text by value, so a string built from a label on the spot is moved into the log rather
// than copied.
void Record(std::string event)
{
    sEvents->push_back(std::move(event));
}

/// An object of a level scene: it tells when it is created, started and destroyed, and listens to
/// `LevelLoaded` from its creation on, as a level's components do.
class LevelProbe : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("label", &LevelProbe::label); }

    std::string label;

protected:
    void OnComponentCreated() override
    {
        Record(label + " created");
        // Listening begins at creation because an asynchronous load sends the event before the
        // scene's objects start; a probe that registered in its start hook would miss it.
        GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelLoaded, {this, &LevelProbe::Event_LevelLoaded});
    }
    void OnComponentStarted() override { Record(label + " started"); }
    void OnComponentDestroyed() override
    {
        // Names the same object and method as the registration. A listener left behind would point
        // at a destroyed probe when the next level is announced.
        GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelLoaded, {this, &LevelProbe::Event_LevelLoaded});
        Record(label + " destroyed");
    }

private:
    void Event_LevelLoaded() { Record(label + " hears LevelLoaded"); }
};

/// A game's manager as the game builds one: the level number saved under "CurrentLevel", one more on each
/// next level, and each hook written down.
class RecordingGameManager : public IGameManager
{
public:
    // Adds no field of its own. Passing the call on to the base class lets the scene file set the
    // base's settings on this type too.
    static void Describe(auto& fields) { IGameManager::Describe(fields); }

    // Reads through the pointer made in `SingletonAwake`, so it must not be called on a manager
    // that has not woken.
    int GetLevelNumber() override { return currentLevelNumber->value; }

protected:
    void SingletonAwake() override
    {
        // Made before the base class wakes, so the number can be read from there on. With nothing
        // saved it is 0, the first level.
        currentLevelNumber = std::make_unique<Maldrek::Data::PrefsInt>("CurrentLevel", 0);
        IGameManager::SingletonAwake();
    }

    void StartGame() override { Record("StartGame()"); }
    void StartLevel() override { Record("StartLevel()"); }
    void RestartLevel() override { Record("RestartLevel()"); }
    void OnPostStartGame() override { Record("OnPostStartGame()"); }
    void OnLevelLoaded() override { Record("OnLevelLoaded()"); }
    void NextLevel() override
    {
        Record("NextLevel()");
        // The number goes up inside the hook, and the next scene is chosen from the new value:
        // from 0 it becomes 1, which is LevelB in a list of LevelA and LevelB.
        ++currentLevelNumber->value;
        // Saved right here, so a relaunch straight after a level change comes back to the new
        // level.
        currentLevelNumber->Save();
    }

private:
    std::unique_ptr<Maldrek::Data::PrefsInt> currentLevelNumber;
};

// A manager type that no scene here contains. It is there to be asked for while a
// `RecordingGameManager` is the live instance.
class OtherGameManager : public IGameManager
{
public:
    static void Describe(auto& fields) { IGameManager::Describe(fields); }
};

/// The persistent "MainScene" holds the scene manager and the game manager; "LevelScene", "LevelA" to
/// "LevelD" and "Extra" are scenes of one probe each, labelled with the scene's name.
class IGameManagerTest : public ServicesTest
{
protected:
    // "LevelScene" is what loads when the settings name no list, "LevelA" to "LevelD" fill the
    // lists, and "Extra" serves as the additive scene.
    static constexpr const char* Levels[] = {"LevelScene", "LevelA", "LevelB", "LevelC", "LevelD", "Extra"};

    IGameManagerTest()
    {
        // Scene files refer to components by these strings, so the types are registered before a
        // scene is loaded.
        Engine::TypeRegistry::AddComponent<LevelProbe>("LevelProbe");
        Engine::TypeRegistry::AddComponent<RecordingGameManager>("RecordingGameManager");
        Engine::TypeRegistry::AddComponent<OtherGameManager>("OtherGameManager");
        // Each scene named here gets its file from the loop below, except "MainScene", which
        // `WriteMainScene` writes with the settings of the test.
        WriteData("scenes/build.json",
                  R"(["MainScene", "LevelScene", "LevelA", "LevelB", "LevelC", "LevelD", "Extra"])");
        // The copy into a `std::string` is wanted: the elements are plain character pointers, and
        // the path below is joined with `+`.
        for (const std::string name : Levels)
        {
            // For "LevelA" the three pieces make one object named LevelA with one LevelProbe whose
            // label is LevelA, so the log tells which scene an event came from.
            std::string scene = R"({"objects": [{"id": 1, "name": ")";
            scene.append(name).append(R"(", "components": [{"id": 2, "type": "LevelProbe", )");
            scene.append(R"("fields": {"label": ")").append(name).append(R"("}}]}]})");
            WriteData("scenes/" + name + ".json", scene);
        }
    }

    /// Writes "MainScene" with the managers' components and loads it; the game starts at the next frame.
    void WriteMainScene(const std::string& gameManagerFields, const std::string& otherComponents = "") const
    {
        // `otherComponents` is pasted directly in front of the manager's entry, so it is either
        // empty or ends with a comma. Its components need ids other than 1 and 3.
        WriteData("scenes/MainScene.json",
                  R"({"objects": [{"id": 1, "name": "Managers", "components": [)" + otherComponents +
                      R"({"id": 3, "type": "RecordingGameManager", "fields": )" + gameManagerFields + "}]}]}");
    }

    // Keeps a fixed order: the file is written before the load reads it, and the framework and its
    // log run before the managers wake, so messages from their setup are caught. On return the
    // manager is awake, but its start hook waits for the next frame.
    void Launch(const std::string& gameManagerFields)
    {
        WriteMainScene(gameManagerFields, R"({"id": 2, "type": "SceneManager", "fields": {}}, )");
        StartFrameworkWithLog();
        Scenes::LoadScene("MainScene");
    }

    /// The road's settings with `StartGame` dispatched at the start hook.
    static std::string Settings(const std::string& more = "")
    {
        // The comma is added only when there is something to follow it. An extra `"activeScene":
        // 1` gives `{"callOnStartGameAutomatic": true, "activeScene": 1}`, and an empty text
        // leaves the single setting.
        return R"({"callOnStartGameAutomatic": true)" + (more.empty() ? "" : ", " + more) + "}";
    }

    static std::string LevelListSettings(const std::string& list, const std::string& more = "")
    {
        // `list` is a JSON object and is inserted without quotes. The value 1 takes level scenes
        // from that list; other tests use 2 for a game without scenes, or leave the setting out to
        // get "LevelScene".
        return Settings(R"("sceneConfiguration": 1, "levelSceneList": )" + list + (more.empty() ? "" : ", " + more));
    }

    /// What happened in the next frame.
    Events Frame()
    {
        // The result also holds what was recorded since the last read, for example by an event
        // dispatched before this frame.
        RunFrame();
        return Take();
    }

    /// What happened in the next few frames: enough for a level scene to go, come back and become active.
    Events Settle(int frames = 4)
    {
        // Joins the frames into one list, which keeps the order but loses the frame an event fell
        // in. Tests that care about the exact frame call `Frame` instead.
        Events all;
        for (int i = 0; i < frames; ++i)
        {
            Events frame = Frame();
            all.insert(all.end(), frame.begin(), frame.end());
        }
        return all;
    }

    // Swaps an empty list into the log, so each event is handed out once and the next expectation
    // starts from nothing.
    static Events Take() { return std::exchange(*sEvents, {}); }
    static std::string Active() { return Scenes::ActiveScene().Name(); }
    static RecordingGameManager& Manager() { return *IGameManager::CastInstance<RecordingGameManager>(); }
    static void Dispatch(const GlobalEvent::GlobalEventStruct& event) { GlobalGameEvents::DispatchEvent(event); }
};

// The order for an asynchronous load: the scene's objects exist, the manager's hook runs, the
// listeners hear the event, and then the objects start. A synchronous load starts the objects
// before the announcement.
Events Arrival(const std::string& scene)
{
    return {scene + " created", "OnLevelLoaded()", scene + " hears LevelLoaded", scene + " started"};
}
} // namespace

TEST_F(IGameManagerTest, TheFirstLevelIsAnnouncedBeforeItStartsAndBecomesActiveOneFrameLater)
{
    Launch(Settings(R"("autoStartLevelWhenGameStarted": true)"));
    EXPECT_TRUE(Take().empty()) << "nothing before the start hook";

    EXPECT_EQ(Frame(), (Events{"StartGame()"}));
    EXPECT_EQ(Frame(), Arrival("LevelScene"));
    // The level is loaded but not yet active. Activation takes one more frame, and the post-start
    // and level start hooks come with it.
    EXPECT_EQ(Active(), "MainScene");

    EXPECT_EQ(Frame(), (Events{"OnPostStartGame()", "StartLevel()"}));
    EXPECT_EQ(Active(), "LevelScene");
    // Four more quiet frames show that no hook runs a second time.
    EXPECT_TRUE(Settle().empty());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(IGameManagerTest, WithoutTheAutomaticStartTheLevelWaitsForStartLevel)
{
    Launch(Settings());
    Settle();
    EXPECT_EQ(Active(), "LevelScene");
    EXPECT_TRUE(Take().empty());

    // The hook runs inside the dispatch, so the log can be read without stepping a frame.
    Dispatch(GlobalEvent::Game::StartLevel);
    EXPECT_EQ(Take(), (Events{"StartLevel()"}));
}

TEST_F(IGameManagerTest, NextLevelUnloadsTheLevelLoadsTheNextAndTheNumberSurvivesARelaunch)
{
    const std::string list = LevelListSettings(R"({"defaultLevelList": ["LevelA", "LevelB"]})");
    Launch(list);
    Settle();
    EXPECT_EQ(Active(), "LevelA");

    Dispatch(GlobalEvent::Game::GoToNextLevel);
    EXPECT_EQ(Take(), (Events{"NextLevel()"}));
    // The change is spread over three frames: the old scene goes, the new one arrives, and the new
    // one becomes active. LevelA is gone before LevelB is created.
    EXPECT_EQ(Frame(), (Events{"LevelA destroyed"}));
    EXPECT_EQ(Frame(), Arrival("LevelB"));
    EXPECT_EQ(Frame(), Events{}) << "activation, and no second post-start step";
    EXPECT_EQ(Active(), "LevelB");

    // The saved number is 1 by now, so the second run opens with LevelB and does not pass through
    // LevelA.
    Relaunch();
    Launch(list);
    EXPECT_EQ(Settle(), (Events{"StartGame()", "LevelB created", "OnLevelLoaded()", "LevelB hears LevelLoaded",
                                "LevelB started", "OnPostStartGame()"}));
    EXPECT_EQ(Active(), "LevelB");
}

TEST_F(IGameManagerTest, RestartReloadsTheSameSceneEvenWhenTheListDrawsAtRandom)
{
    Launch(LevelListSettings(
        R"({"defaultLevelList": ["LevelA"], "loopLevelList": ["LevelB", "LevelC", "LevelD"], "indexLimitManagement": 2})"));
    Settle();

    // Levels 1 to 3 are the loop list in order; the fourth past it is drawn.
    for (const char* expected : {"LevelB", "LevelC", "LevelD"})
    {
        Dispatch(GlobalEvent::Game::GoToNextLevel);
        Settle();
        EXPECT_EQ(Active(), expected);
    }
    // The level number becomes 4, while the two lists together hold four scenes, levels 0 to 3.
    // The scene therefore comes from a draw among the loop scenes.
    Dispatch(GlobalEvent::Game::GoToNextLevel);
    Settle();
    // The draw may give LevelB or LevelC, so the rest of the test compares with the scene that
    // became active, not with a fixed name.
    const std::string drawn = Active();
    EXPECT_NE(drawn, "LevelD") << "never the scene chosen last";

    // A new draw leaves out the scene chosen last and so could not return the same one. The reload
    // has to reuse the last selection.
    Dispatch(GlobalEvent::Game::LevelRestart);
    EXPECT_EQ(Settle(), (Events{"RestartLevel()", drawn + " destroyed", drawn + " created", "OnLevelLoaded()",
                                drawn + " hears LevelLoaded", drawn + " started"}));
    EXPECT_EQ(Active(), drawn);
}

TEST_F(IGameManagerTest, RestartWithoutReloadingOnlyRunsTheHook)
{
    // Has to be switched off explicitly: the restart test above leaves the setting out and gets a
    // reload.
    Launch(Settings(R"("reloadLevelSceneOnRestart": false)"));
    Settle();
    Take();

    Dispatch(GlobalEvent::Game::LevelRestart);
    // Several frames are stepped because an unload would show up only in a later frame, not in the
    // dispatch itself.
    EXPECT_EQ(Settle(), (Events{"RestartLevel()"}));
}

TEST_F(IGameManagerTest, TheAdditiveSceneLoadsBeforeOrAfterTheLevelAndLevelLoadedFollowsTheLevelScene)
{
    // `loadingTime` 0 loads the additive scene before the level and 1 after it. `activeScene` 0
    // activates the level, 1 the additive scene, and 2 leaves the main scene active.
    struct Case
    {
        int loadingTime;
        int activeScene;
        Events arrivals;
        std::string active;
    };
    // Extra is already there and started when the level is announced, so it hears the event as
    // well, ahead of the level's own probe.
    const Events before = {"Extra created",      "Extra started",           "LevelScene created",
                           "OnLevelLoaded()",    "Extra hears LevelLoaded", "LevelScene hears LevelLoaded",
                           "LevelScene started", "OnPostStartGame()"};
    // Extra arrives after the announcement and does not hear it. The post-start hook still waits
    // until both scenes are in.
    const Events after = {"LevelScene created", "OnLevelLoaded()", "LevelScene hears LevelLoaded",
                          "LevelScene started", "Extra created",   "Extra started",
                          "OnPostStartGame()"};
    for (const auto& [loadingTime, activeScene, arrivals, active] :
         {Case{0, 0, before, "LevelScene"}, Case{1, 1, after, "Extra"}, Case{1, 2, after, "MainScene"}})
    {
        SCOPED_TRACE(loadingTime);
        SCOPED_TRACE(activeScene);
        // The level number saved by the previous case is kept, but without a list the level is
        // "LevelScene" whatever the number.
        Relaunch();
        Launch(Settings(R"("additiveScene": "Extra", "additiveSceneLoadingTime": )" + std::to_string(loadingTime) +
                        R"(, "activeScene": )" + std::to_string(activeScene)));
        // Reads and drops the first frame, which holds `StartGame()`, so the expected lists begin
        // with the scenes.
        Frame();
        EXPECT_EQ(Settle(), arrivals);
        EXPECT_EQ(Active(), active);

        Dispatch(GlobalEvent::Game::GoToNextLevel);
        const Events next = Settle();
        // Counts instead of comparing the whole list, because where Extra falls in the order
        // depends on the loading time.
        EXPECT_EQ(std::count(next.begin(), next.end(), "Extra destroyed"), 1);
        EXPECT_EQ(std::count(next.begin(), next.end(), "Extra created"), 1) << "unloaded and loaded with the level";
    }
}

TEST_F(IGameManagerTest, SynchronousLoadsAnnounceTheLevelAtTheEndOfTheFrameAndActivateItTwoFramesLater)
{
    Launch(Settings(R"("loadSceneAsync": false, "autoStartLevelWhenGameStarted": true)"));

    // The load completes within the frame, so the probe has started before the level is announced,
    // the reverse of `Arrival`.
    EXPECT_EQ(Frame(), (Events{"StartGame()", "LevelScene created", "LevelScene started", "OnLevelLoaded()",
                               "LevelScene hears LevelLoaded"}));
    // An idle frame in which the main scene is still active; the hooks follow in the third frame
    // together with the activation.
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(Active(), "MainScene");
    EXPECT_EQ(Frame(), (Events{"OnPostStartGame()", "StartLevel()"}));
    EXPECT_EQ(Active(), "LevelScene");
}

TEST_F(IGameManagerTest, WithoutScenesTheGameStartsWithinTheCallAndNextLevelLoadsNothing)
{
    Launch(Settings(R"("sceneConfiguration": 2, "autoStartLevelWhenGameStarted": true)"));
    // With no scene to wait for, the post-start and level start hooks follow in the same frame as
    // `StartGame()`.
    EXPECT_EQ(Frame(), (Events{"StartGame()", "OnPostStartGame()", "StartLevel()"}));

    Dispatch(GlobalEvent::Game::GoToNextLevel);
    EXPECT_EQ(Settle(), (Events{"NextLevel()"}));
    // The level number still goes from 0 to 1, although no scene changes.
    EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevel"), 1);
    EXPECT_EQ(Active(), "MainScene");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(IGameManagerTest, WithoutASceneManagerItWarnsAndStartsTheGameAtOnce)
{
    // Does the steps of `Launch` by hand, because `Launch` would put a scene manager into the
    // file.
    WriteMainScene(Settings());
    StartFrameworkWithLog();
    Scenes::LoadScene("MainScene");

    EXPECT_EQ(Frame(), (Events{"StartGame()", "OnPostStartGame()"}));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"<IGameManager>Missing SceneManager, unable to work correctly"}));

    Dispatch(GlobalEvent::Game::GoToNextLevel);
    Dispatch(GlobalEvent::Game::LevelRestart);
    // Both hooks still run, so a game can react to them, but no probe reports a scene coming or
    // going.
    EXPECT_EQ(Settle(), (Events{"NextLevel()", "RestartLevel()"}));
}

TEST_F(IGameManagerTest, ABadLevelNumberOrListIsReportedAndNeverReadOutOfRange)
{
    struct Case
    {
        const char* name;
        int savedLevel;
        std::string list;
        std::string active;
        std::string error;
    };
    // Holds one JSON member without the braces, so that a case can add a second member before
    // closing the object.
    const std::string two = R"("defaultLevelList": ["LevelA", "LevelB"])";
    // The number is an index from 0. In a list of two, -3 falls back to index 0, LevelA, and 5
    // falls back to index 1, LevelB. With no list at all the main scene stays active.
    for (const auto& [name, savedLevel, list, active, error] :
         {Case{"edited to a negative number", -3, "{" + two + "}", "LevelA",
               "<LevelList>Unable to select the level -3, the first one is used instead [Negative]"},
          Case{"negative with only a loop list", -1, R"({"loopLevelList": ["LevelC"]})", "LevelC",
               "<LevelList>Unable to select the level -1, the first one is used instead [Negative]"},
          Case{"past the end, not corrected", 5, "{" + two + R"(, "indexLimitManagement": 3})", "LevelB",
               "<LevelList>Unable to select the level 5 in a list of 2, the last one is used instead [OutOfRange]"},
          Case{"no level at all", 0, "{}", "MainScene",
               "<LevelList>Unable to select a level in an empty list [NoLevel]"}})
    {
        SCOPED_TRACE(name);
        Relaunch();
        // Has to be in place before the launch, since the manager picks its first scene in the
        // frames that follow.
        Engine::Preferences::SetInt("CurrentLevel", savedLevel);
        Launch(LevelListSettings(list));
        Settle();

        EXPECT_EQ(Active(), active);
        // Stops the test here if nothing was reported, because `front()` on an empty list is
        // undefined.
        ASSERT_FALSE(Errors().empty());
        EXPECT_EQ(Errors().front(), error);
    }
}

TEST_F(IGameManagerTest, AnEmptyListLoadsNothingOnEveryRoad)
{
    Launch(LevelListSettings("{}"));
    Settle();
    Dispatch(GlobalEvent::Game::GoToNextLevel);
    Dispatch(GlobalEvent::Game::LevelRestart);
    // Covers the three ways to a level scene: the launch above, the next level and the restart.
    // Both events are dispatched before a frame runs.
    const Events road = Settle();

    EXPECT_EQ(road, (Events{"NextLevel()", "RestartLevel()"}));
    EXPECT_EQ(Scenes::SceneCount(), 1);
    // An empty list selects nothing, so asking it for the last scene, as a restart does, ends in
    // this message.
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "<LevelList>Unable to retieve the last level : None Selected"));
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "<IGameManager>Unable to load the level scene [NoSceneName]"));
}

TEST_F(IGameManagerTest, CastInstanceGivesTheGamesManagerNoneWithoutOneAndFailsForAnotherType)
{
    WriteMainScene(Settings());
    StartFrameworkWithLog();
    EXPECT_EQ(IGameManager::CastInstance<RecordingGameManager>(), nullptr);
    EXPECT_TRUE(Warnings().empty()) << "silent without a manager";

    Scenes::LoadScene("MainScene");
    // The instance exists as soon as the scene is loaded, with no frame stepped.
    EXPECT_NE(IGameManager::CastInstance<RecordingGameManager>(), nullptr);
    EXPECT_NE(IGameManager::CastInstance<IGameManager>(), nullptr);
    // A live manager of another type fails a check instead of returning null, so null keeps the
    // single meaning that there is no manager.
    EXPECT_THROW(IGameManager::CastInstance<OtherGameManager>(), Engine::CheckedFailure);
}

TEST_F(IGameManagerTest, ASecondGameManagerInALevelSceneNeitherStartsTheGameAgainNorLoadsAnything)
{
    // Replaces the probe scene written by the constructor, so it must come before the launch. The
    // stray manager has the automatic start switched on and would record a second `StartGame()` if
    // it were set up as the first one is.
    WriteData("scenes/LevelScene.json", R"({"objects": [{"id": 1, "name": "Stray", "components": [)"
                                        R"({"id": 2, "type": "RecordingGameManager", "fields": )" +
                                            Settings() + "}]}]}");
    Launch(Settings());

    // No probe lines appear because this version of the level scene holds no probe.
    EXPECT_EQ(Settle(), (Events{"StartGame()", "OnLevelLoaded()", "OnPostStartGame()"}));
    EXPECT_EQ(Scenes::SceneCount(), 2);
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "Trying to create multiple instance of <IGameManager>"));
}

TEST_F(IGameManagerTest, TheAutomaticStartPutsTheLevelsStartMenuAway)
{
    for (const bool automatic : {true, false})
    {
        WriteData("scenes/LevelScene.json",
                  R"({"objects": [{"id": 1, "name": "LevelScene", "components": [{"id": 2, "type": "LevelProbe", )"
                  R"("fields": {"label": "LevelScene"}}]}, {"id": 3, "name": "StartMenu", "components": )"
                  R"([{"id": 4, "type": "DefaultStartMenuPanel", "fields": {}}]}]})");
        // In the second pass the extra text is empty, which leaves the automatic start off.
        Launch(Settings(automatic ? R"("autoStartLevelWhenGameStarted": true)" : ""));
        Settle();

        // The argument `true` includes inactive objects. In the automatic pass the menu's object
        // has been switched off and still has to be found.
        auto* menu = Scenes::FindObjectOfType<Maldrek::DefaultStartMenuPanel>(true);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Owner().ActiveSelf(), !automatic);
        // Ends the run before the next pass launches again, so the second pass does not meet the
        // managers of the first.
        Relaunch();
    }
}
