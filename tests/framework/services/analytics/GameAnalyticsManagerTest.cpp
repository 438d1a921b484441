/*
 * Checks which analytics calls reach the back-end when the game's flow is dispatched as global
 * events. A test writes a scene with the managers it needs, launches it, dispatches events and
 * quits, then compares the logged calls, in order, with the expected ones. The level numbers come
 * from a small game manager that starts at level 4. The last tests skip the scene file and add
 * managers directly, to check a replaced back-end, a second copy and the typed access to the
 * instance.
 */
#include "framework/services/analytics/GameAnalyticsManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/flow/IGameManager.h"
#include "tests/framework/services/DefaultBackEnds.h"
#include "tests/framework/services/ServicesTest.h"

#include <string>
#include <vector>

using Maldrek::GameAnalyticsManager;
using Maldrek::Game::GlobalGameEvents;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

namespace
{
using Texts = std::vector<std::string>;

/// A game manager that loads no scenes and plays level 4 until it is told to go on.
class LevelFourGameManager : public Maldrek::IGameManager
{
public:
    static void Describe(auto& fields) { IGameManager::Describe(fields); }

    int GetLevelNumber() override { return levelNumber; }

protected:
    // Moving on only raises the number, so after one GoToNextLevel a report shows 4 or 5 depending
    // on whether it was made before or after this call.
    void NextLevel() override { ++levelNumber; }

private:
    int levelNumber = 4;
};

// Serves as a wrong target type for Cast; no test creates one.
class OtherAnalyticsManager : public GameAnalyticsManager
{
};

/// "MainScene" holds the managers that a test names, in that order; the game manager loads no scenes.
class GameAnalyticsManagerTest : public ServicesTest
{
protected:
    GameAnalyticsManagerTest()
    {
        // The scene file names its components by these strings, so both types have to be
        // registered before the scene is loaded.
        Engine::TypeRegistry::AddComponent<LevelFourGameManager>("LevelFourGameManager");
        Engine::TypeRegistry::AddComponent<DefaultBackEndAnalyticsManager>("DefaultBackEndAnalyticsManager");
        WriteData("scenes/build.json", R"(["MainScene"])");
    }

    // Writes the scene, then starts the framework and loads it. The game manager, if wanted, comes
    // before the analytics manager in the component list; its text carries its own trailing comma,
    // so leaving it out still gives valid JSON. The analytics fields are inserted as they are and
    // must be a complete JSON object.
    void Launch(const std::string& analyticsFields = "{}", bool withGameManager = true)
    {
        const std::string gameManager =
            R"({"id": 2, "type": "LevelFourGameManager", "fields": {"sceneConfiguration": 2}}, )";
        WriteData("scenes/MainScene.json", R"({"objects": [{"id": 1, "name": "Managers", "components": [)" +
                                               (withGameManager ? gameManager : std::string()) +
                                               R"({"id": 3, "type": "DefaultBackEndAnalyticsManager", "fields": )" +
                                               analyticsFields + "}]}]}");
        StartFrameworkWithLog();
        Engine::Scenes::LoadScene("MainScene");
    }

    static void Dispatch(const GlobalEvent::GlobalEventStruct& event) { GlobalGameEvents::DispatchEvent(event); }

    /// What the default back-end logged, without its tag.
    static Texts Reports()
    {
        const std::string tag = "<AnalyticsHandler>";
        Texts reports;
        for (const std::string& line : Infos())
        {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix; lines that have the tag further in are left out.
            if (line.rfind(tag, 0) == 0)
                reports.push_back(line.substr(tag.size()));
        }
        return reports;
    }
};
} // namespace

TEST_F(GameAnalyticsManagerTest, TheGameFlowReachesTheDefaultBackEndWithTheGameManagersNumbers)
{
    Launch();
    Dispatch(GlobalEvent::Game::StartGame);
    Dispatch(GlobalEvent::Game::StartLevel);
    Dispatch(GlobalEvent::Game::LevelLose);
    Dispatch(GlobalEvent::Game::GoToNextLevel);
    // The closing Score line comes from quitting, so the reports are read after this.
    Quit();

    // A won level is told twice: by the game manager before the number moves on, then by this manager.
    EXPECT_EQ(Reports(), (Texts{"Initialize()", "OnGameStarted()", "OnLevelStart(4)", "OnLevelEnd(4, False)",
                                "OnLevelEnd(4, True)", "OnLevelEnd(5, True)", "Score(-1)"}));
}

TEST_F(GameAnalyticsManagerTest, OnlyTheChosenKindsOfCallReachTheBackEnd)
{
    struct Case
    {
        // Value for the manager's analyticsEvents field, which selects the groups of calls that
        // pass.
        int kinds;
        Texts reports;
    };
    // The same events are sent in each case, so the reports differ only by the mask: 2 passes the
    // level calls, 1 the game start and the score, 4 the custom event. With 0 only Initialize() is
    // left, which no mask holds back.
    for (const auto& [kinds, reports] : {Case{2, {"Initialize()", "OnLevelStart(4)", "OnLevelEnd(4, False)"}},
                                         Case{1, {"Initialize()", "OnGameStarted()", "Score(-1)"}},
                                         Case{4, {"Initialize()", "CustomEvent(cheat)"}}, Case{0, {"Initialize()"}}})
    {
        SCOPED_TRACE(kinds);
        // Every case expects an Initialize() of its own and no reports from the case before, hence
        // the restart ahead of each launch.
        Relaunch();
        Launch(R"({"analyticsEvents": )" + std::to_string(kinds) + "}");
        Dispatch(GlobalEvent::Game::StartGame);
        Dispatch(GlobalEvent::Game::StartLevel);
        Dispatch(GlobalEvent::Game::LevelLose);
        GameAnalyticsManager::Instance()->CustomEvent("cheat");
        Quit();

        EXPECT_EQ(Reports(), reports);
    }
}

TEST_F(GameAnalyticsManagerTest, OffTheBusOnlyTheGameManagersOwnLevelEndIsReported)
{
    Launch(R"({"registerToGameEvents": false})");
    Dispatch(GlobalEvent::Game::StartGame);
    Dispatch(GlobalEvent::Game::StartLevel);
    Dispatch(GlobalEvent::Game::GoToNextLevel);
    Quit();

    // The analytics manager hears none of the three events. The single level end comes from the
    // game manager, which reports the win itself while the number is still 4; the score at
    // quitting is missing too.
    EXPECT_EQ(Reports(), (Texts{"Initialize()", "OnLevelEnd(4, True)"}));
}

TEST_F(GameAnalyticsManagerTest, WithoutAGameManagerTheNumbersAreNeutral)
{
    Launch("{}", false);
    Dispatch(GlobalEvent::Game::StartLevel);
    Dispatch(GlobalEvent::Game::LevelLose);
    Dispatch(GlobalEvent::Game::GoToNextLevel);
    Quit();

    // With no game manager to ask, the level number falls back to -1. The win is reported once
    // instead of twice, because the game manager's own report is absent.
    EXPECT_EQ(Reports(), (Texts{"Initialize()", "OnLevelStart(-1)", "OnLevelEnd(-1, False)", "OnLevelEnd(-1, True)",
                                "Score(-1)"}));
    // The streamed text is evaluated only if the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(GameAnalyticsManagerTest, ACopyInALaterSceneReportsNothingWhenItGoes)
{
    Launch();
    Engine::SceneObject& stray = MakeObject("Stray");
    stray.AddComponent<GameAnalyticsManager>();
    Engine::Destroy(stray);
    // Gives the destroyed copy a frame to go. The first manager remains the one in charge, so
    // neither a second Initialize() nor a closing report may appear.
    RunFrame();

    EXPECT_EQ(Reports(), (Texts{"Initialize()"}));
}

TEST_F(GameAnalyticsManagerTest, WithoutABackEndTheDefaultOneTakesItsPlaceWithAWarning)
{
    StartFrameworkWithLog();
    MakeObject("Managers").AddComponent<NoBackEndAnalyticsManager>();
    EXPECT_EQ(Warnings(), (Texts{"<GameAnalyticsManager>Unable to initialize a valid handler, use a default Analytics "
                                 "Handler instead\n(There will be no handler events triggered)"}));
    Dispatch(GlobalEvent::Game::StartGame);
    // The replacement logs under the same tag as the default back-end, which is why Reports() can
    // see that the event arrived.
    EXPECT_EQ(Reports(), (Texts{"Initialize()", "OnGameStarted()"}));
}

TEST_F(GameAnalyticsManagerTest, CastGivesTheManagerAsItsOwnTypeOnly)
{
    StartFrameworkWithLog();
    // Before a manager exists the cast gives null and does not throw; the exception below is kept
    // for an instance of the wrong type.
    EXPECT_EQ(GameAnalyticsManager::Cast<GameAnalyticsManager>(), nullptr);

    MakeObject("Managers").AddComponent<GameAnalyticsManager>();
    EXPECT_NE(GameAnalyticsManager::Cast<GameAnalyticsManager>(), nullptr);
    EXPECT_THROW(GameAnalyticsManager::Cast<OtherAnalyticsManager>(), Engine::CheckedFailure);
}
