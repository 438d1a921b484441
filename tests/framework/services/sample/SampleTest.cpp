/*
 * Runs the sample level in simulated frames and checks its colours, its buildings, its win and
 * loss rules and the progress it saves between launches. Tests make a level in code through
 * MakeLevel, or load it from JSON scenes through SampleGameTest. They dispatch global events or
 * press keys, run some frames, and compare what Take() returns with the level events expected
 * since the last call. A Take() whose result is ignored throws away whatever was logged during
 * setup. Restart drops the engine systems, relaunches on the same folders and builds them again,
 * so only plain values are carried from one run to the next.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/core/Random.h"
#include "engine/device/EngineSystems.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "framework/services/sample/SampleCanvas.h"
#include "framework/services/sample/SampleLevel.h"
#include "framework/services/sample/SamplePlayerController.h"
#include "framework/services/sample/SampleSceneGameManager.h"
#include "tests/framework/services/panels/PanelTest.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using Maldrek::Sample::SampleCanvas;
using Maldrek::Sample::SampleLevel;
using Maldrek::Sample::SampleSceneGameManager;
using LevelState = SampleLevel::LevelState;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

namespace
{
/// The sample's level in a run with physics, and what the bus said of the level's road.
class SampleTest : public PanelTest
{
protected:
    SampleTest()
    {
        StartSystems();
        ListenToTheRoad();
    }

    // The systems were built on App(), which comes from outside this class, so they go here,
    // before any base class destructor runs.
    ~SampleTest() override { systems.reset(); }

    // make_unique finishes before the assignment destroys an older set, so a call with systems
    // still set would have two sets alive for a moment. Restart resets first to keep them apart.
    void StartSystems()
    {
        systems =
            std::make_unique<Engine::EngineSystems>(App(), nullptr, std::make_unique<Engine::MemoryAudioOutput>());
    }

    // Only these three events are heard here. StartLevel, GoToNextLevel and LevelRestart, which
    // the tests dispatch themselves, therefore do not turn up in the lists that Take() is compared
    // with.
    void ListenToTheRoad()
    {
        for (const auto* event :
             {&GlobalEvent::Game::LevelWin, &GlobalEvent::Game::LevelLose, &GlobalEvent::Game::LevelFinished})
            Listen(*event);
    }

    /// Quits and starts again on the same folders, as a player who closes the game and opens it again.
    void Restart()
    {
        // The old systems go before the relaunch and the new ones follow the framework's start.
        // Listening is repeated last, so that Take() also reports the level events of the new run.
        systems.reset();
        Relaunch();
        StartFrameworkWithLog();
        StartSystems();
        ListenToTheRoad();
    }

    /// A level of the given number on a new object, started in the next frame.
    static SampleLevel& MakeLevel(int levelNumber, int buildingCount = 125)
    {
        // The object is inactive while the component is added, so buildingCount is in place before
        // activation. SetupLevel follows before any frame runs, and the street stands only once
        // the caller has run one.
        Engine::SceneObject& object = MakeObject("Level");
        object.SetActive(false);
        SampleLevel& level = object.AddComponent<SampleLevel>();
        level.buildingCount = buildingCount;
        object.SetActive(true);
        level.SetupLevel(levelNumber);
        return level;
    }

    // Looks at scene roots only, so a child object is not found by its name. If several roots
    // share the name, the first in the order of the live scenes is returned; with no match it
    // throws, which fails the test.
    static Engine::SceneObject& Named(const std::string& name)
    {
        for (Engine::Scene* scene : Engine::Scenes::LiveScenes())
        {
            for (Engine::SceneObject* root : scene->Roots())
                if (root->Name() == name)
                    return *root;
        }
        throw std::runtime_error("no object " + name);
    }

    /// Each building as "name x y z height", in the order they stand under the environment.
    static std::vector<std::string> Buildings()
    {
        // to_string writes six decimals, so two lists are equal when the names, the order and
        // every number agree to that precision. The ground is a sibling of the buildings and is
        // skipped.
        std::vector<std::string> found;
        for (const Engine::SceneObject* building : Named("Environment").Children())
        {
            if (building->Name() == "Ground")
                continue;
            const Engine::Vector3 at = building->Position();
            found.push_back(building->Name() + " " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                            std::to_string(at.z) + " " + std::to_string(building->LocalScale().y));
        }
        return found;
    }

    /// A trigger one metre wide across the player's road, `z` metres ahead of the start.
    static void PlaceWall(float z)
    {
        // The level's own buildings are triggers too, as the buildings test checks, so this wall
        // acts as one building at a chosen distance.
        Engine::SceneObject& wall = MakeObject("Wall");
        wall.SetPosition({0, 0, z});
        wall.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    }

    static void Dispatch(const GlobalEvent::GlobalEventStruct& event)
    {
        Maldrek::Game::GlobalGameEvents::DispatchEvent(event);
    }

    // Takes two frames, one with the key down and one with it up. A test that must look at the
    // state between them presses and releases the key itself.
    void Press(Engine::Key key)
    {
        Device().PressKey(key);
        RunFrame();
        Device().ReleaseKey(key);
        RunFrame();
    }

    std::unique_ptr<Engine::EngineSystems> systems;
};

bool SameState(const Engine::Random::State& a, const Engine::Random::State& b)
{
    return a == b;
}
} // namespace

TEST_F(SampleTest, ALevelTakesItsOwnColourAndPastTheListTheSameDrawnOneLeavingTheGeneratorAsItWas)
{
    // The first loop indexes levelColors up to 5 and the second starts at 6, so a change in the
    // length of that list moves both bounds.
    SampleLevel& level = MakeLevel(0, 0);
    for (int number = 0; number < 6; ++number)
    {
        level.SetupLevel(number);
        EXPECT_EQ(level.currentLevelColor, level.levelColors[static_cast<std::size_t>(number)]) << number;
    }

    // Gathers the colours of the 34 levels from 6 to 39 as hex text, so a colour drawn twice
    // counts once.
    std::set<std::string> drawn;
    for (int number = 6; number < 40; ++number)
    {
        // Level 6, for instance, seeds with 1006 and draws once, which leaves the generator in the
        // middle of a sequence. A setup that merely reseeded, instead of restoring the state,
        // would be noticed.
        Engine::Random::Seed(1000 + static_cast<std::uint64_t>(number));
        Engine::Random::Range(0, 10);
        const Engine::Random::State before = Engine::Random::GetState();
        level.SetupLevel(number);
        const Engine::Color first = level.currentLevelColor;
        EXPECT_TRUE(SameState(Engine::Random::GetState(), before)) << "the generator is put back, level " << number;

        // Starts the second setup from an unrelated state, so an equal colour shows that the draw
        // depends on the level number alone.
        Engine::Random::Seed(7);
        level.SetupLevel(number);
        EXPECT_EQ(level.currentLevelColor, first) << "the same colour whatever the generator held, level " << number;
        EXPECT_NE(std::find(level.levelColors.begin(), level.levelColors.end(), first), level.levelColors.end());
        drawn.insert(first.ToHex());
    }
    EXPECT_GT(drawn.size(), 2u) << "the levels past the list do not all share one colour";
}

TEST_F(SampleTest, TheSameLevelNumberRaisesTheSameBuildingsInTheirRanges)
{
    MakeLevel(3);
    // Taken after SetupLevel, so the comparison covers only the frame that raises the buildings.
    const Engine::Random::State before = Engine::Random::GetState();
    RunFrame();
    EXPECT_TRUE(SameState(Engine::Random::GetState(), before)) << "building the level leaves the generator alone";
    const std::vector<std::string> first = Buildings();
    ASSERT_EQ(first.size(), 125u);
    // "Building_" has 9 characters, and three digits and the space make 13, so this also checks
    // the zero padding and that the children stand in number order.
    EXPECT_EQ(first.front().substr(0, 13), "Building_000 ");
    EXPECT_EQ(first.back().substr(0, 13), "Building_124 ");

    for (const Engine::SceneObject* building : Named("Environment").Children())
    {
        if (building->Name() == "Ground")
            continue;
        const Engine::Vector3 at = building->Position();
        const float height = building->LocalScale().y;
        // Skips the 9 characters of "Building_"; stoi reads "007" as 7. Even numbers stand left of
        // the road, with x from -50 to 0, and odd ones right of it, from 0 to 50.
        const bool even = std::stoi(building->Name().substr(9)) % 2 == 0;
        EXPECT_TRUE(even ? at.x <= 0 && at.x >= -50 : at.x >= 0 && at.x <= 50) << building->Name();
        EXPECT_TRUE(at.z >= 2 && at.z <= 75) << building->Name();
        EXPECT_TRUE(height >= 2.5f && height <= 8) << building->Name();
        // A building 4 high has its centre at 1.5 and its foot at -0.5, so the foot stays at -0.5
        // whatever the height.
        EXPECT_FLOAT_EQ(at.y, height / 2 - 0.5f) << "standing on the ground";
        ASSERT_NE(building->GetComponent<Engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(building->GetComponent<Engine::BoxCollider>()->IsTrigger());
    }

    // The first list holds text and no objects, so it can be compared with a later run. Each level
    // gets a run of its own because Named returns only the first "Environment" it meets.
    Restart();
    MakeLevel(3);
    RunFrame();
    EXPECT_EQ(Buildings(), first) << "another run, the same level";

    Restart();
    MakeLevel(4);
    RunFrame();
    EXPECT_NE(Buildings(), first) << "another level, another street";
}

TEST_F(SampleTest, TouchingABuildingLosesOnceAndStopsThePlayer)
{
    // With no buildings on the street, the wall is the only thing the player can touch.
    SampleLevel& level = MakeLevel(0, 0);
    PlaceWall(5);
    RunFrame();
    Take();

    Dispatch(GlobalEvent::Game::StartLevel);
    EXPECT_EQ(level.currentLevelState, LevelState::ePlaying);
    // The player rides 10 metres a second, so the wall at 5 is reached after about half a second,
    // well inside this run.
    RunSeconds(1);
    EXPECT_EQ(Take(), (Said{"LevelLose"}));
    EXPECT_EQ(level.currentLevelState, LevelState::eLosed);
    ASSERT_NE(level.PlayerController(), nullptr);
    EXPECT_FALSE(level.PlayerController()->IsActive());
    const float stoppedAt = Named("Player").Position().z;
    EXPECT_LT(stoppedAt, 5);

    // A player still riding would be some 10 metres further on after this second.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Named("Player").Position().z, stoppedAt);
    level.Win();
    EXPECT_TRUE(Take().empty()) << "a lost level cannot be won as well";
}

TEST_F(SampleTest, RidingTheWholeDistanceWinsAndTheSpinFinishesTheLevel)
{
    // The level wins by distance only when a level panel is there, as the next test shows, so the
    // panel is activated before the level starts.
    auto& panel = MakePanel<Maldrek::DefaultLevelPanel>("LevelPanel");
    Activate(panel);
    SampleLevel& level = MakeLevel(2, 0);
    // With a win distance of 50 the wall stands at 53, which a player who kept riding would reach
    // about 0.3 seconds after the win.
    PlaceWall(level.levelWinDistance + 3);
    RunFrame();
    Take();

    Dispatch(GlobalEvent::Game::StartLevel);
    RunSeconds(4.9);
    EXPECT_TRUE(Take().empty()) << "49 metres of 50";
    RunSeconds(0.2);
    EXPECT_EQ(Take(), (Said{"LevelWin"}));
    EXPECT_EQ(level.currentLevelState, LevelState::eWon);
    // The win comes in the frame that has crossed the line, so the progress is a little over 1,
    // not exactly 1.
    EXPECT_GT(level.GetCurrentProgression(), 1);

    // The ride began 5.8 seconds ago at the end of this run and the win came just after 5.0, so
    // the spin has only a moment left. A change of speed or frame length upsets this check first.
    RunSeconds(0.7);
    EXPECT_TRUE(Take().empty()) << "the spin lasts 0.8 seconds";
    RunSeconds(0.2);
    EXPECT_EQ(Take(), (Said{"LevelFinished"}));
    Engine::SceneObject& player = Named("Player");
    // A full turn may read as 359.995 or as 0.005. Adding 1 before the remainder turns these into
    // 0.995 and 1.005, both close to 1, where the bare angle could be almost 360 away from 0.
    EXPECT_NEAR(std::fmod(player.EulerAngles().y + 1, 360.0f), 1, 0.01f) << "one whole turn";

    // The player stopped at the line: the wall beyond it is never touched, and a late touch is no loss.
    RunSeconds(1);
    level.Lose();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(level.currentLevelState, LevelState::eWon);
}

TEST_F(SampleTest, WithoutALevelPanelNoDistanceWins)
{
    SampleLevel& level = MakeLevel(0, 0);
    RunFrame();
    Dispatch(GlobalEvent::Game::StartLevel);
    // Seven seconds carry the player about 70 metres, well past the 50 at which the level wins
    // when it has a panel.
    RunSeconds(7);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(level.currentLevelState, LevelState::ePlaying);
}

TEST_F(SampleTest, TheDevelopmentKeysWinLoseAndResetTheLevel)
{
    auto& start = MakePanel<Maldrek::DefaultStartMenuPanel>("StartPanel");
    // Cleared before Activate, so the panel already has this setting when it comes to life. The
    // level panel below is treated the same way.
    start.enableOnStart = false;
    Activate(start);
    auto& levelPanel = MakePanel<Maldrek::DefaultLevelPanel>("LevelPanel");
    levelPanel.enableOnStart = false;
    Activate(levelPanel);
    SampleLevel& level = MakeLevel(0, 0);
    SampleCanvas& canvas = MakeObject("Canvas").AddComponent<SampleCanvas>();
    RunFrame();
    Take();

    Press(Engine::Key::L);
    EXPECT_TRUE(Take().empty()) << "the keys act only in play";

    Dispatch(GlobalEvent::Game::StartLevel);
    EXPECT_EQ(canvas.currentState, SampleCanvas::ECurrentState::ePlaying);
    // Pressed by hand because the check has to fall after exactly one frame, and Press would run
    // two.
    Device().PressKey(Engine::Key::W);
    RunFrame();
    EXPECT_EQ(Take(), (Said{"LevelWin", "LevelFinished"})) << "win and finish in one frame";
    EXPECT_EQ(canvas.currentState, SampleCanvas::ECurrentState::eFinished);
    EXPECT_EQ(level.currentLevelState, LevelState::eWon) << "the level stops riding on any win";
    Device().ReleaseKey(Engine::Key::W);
    // One second covers the level's 0.8 second spin. A win by key therefore gives two
    // LevelFinished events, one at once with the key and one from the level.
    RunSeconds(1);
    EXPECT_EQ(Take(), (Said{"LevelFinished"})) << "then the level's own, after its spin";
    Press(Engine::Key::W);
    Press(Engine::Key::L);
    EXPECT_TRUE(Take().empty()) << "a finished level takes no keys";

    // The restart event takes the canvas from finished to final and opens the level panel. R then
    // takes it from final to waiting, which closes that panel and opens the start menu.
    Dispatch(GlobalEvent::Game::LevelRestart);
    EXPECT_EQ(canvas.currentState, SampleCanvas::ECurrentState::eFinal);
    EXPECT_EQ(levelPanel.CurrentState(), Maldrek::Panel::EPanelState::eOpenned);
    Press(Engine::Key::R);
    EXPECT_EQ(canvas.currentState, SampleCanvas::ECurrentState::eWaiting);
    EXPECT_EQ(levelPanel.CurrentState(), Maldrek::Panel::EPanelState::eClosed);
    EXPECT_EQ(start.CurrentState(), Maldrek::Panel::EPanelState::eOpenned);

    // After the reset the canvas accepts StartLevel and its keys again, although the level object
    // is still the one from the first round.
    Dispatch(GlobalEvent::Game::StartLevel);
    Press(Engine::Key::L);
    EXPECT_EQ(Take(), (Said{"LevelLose"}));
    EXPECT_EQ(canvas.currentState, SampleCanvas::ECurrentState::eLose);
}

namespace
{
/// The sample as a game: "MainScene" holds the scene manager and the sample's game manager, which loads
/// "LevelScene" with a level, its number panel and the development keys.
class SampleGameTest : public SampleTest
{
protected:
    SampleGameTest()
    {
        WriteData("scenes/build.json", R"(["MainScene", "LevelScene"])");
        // levelNumberText refers to object 3, which carries the Text, and not to the Text
        // component's own id 4. Objects and components draw their ids from one sequence within the
        // scene.
        WriteData("scenes/LevelScene.json", R"({"objects": [
            {"id": 1, "name": "Level", "components": [
                {"id": 2, "type": "SampleLevel", "fields": {"buildingCount": 4}}]},
            {"id": 3, "name": "Number", "components": [
                {"id": 4, "type": "Text"},
                {"id": 5, "type": "DefaultLevelNumberPanel", "fields": {"levelNumberText": {"ref": 3}}}]},
            {"id": 6, "name": "Canvas", "components": [{"id": 7, "type": "SampleCanvas"}]}]})");
    }

    void WriteMainScene(bool clearPrefsOnStart)
    {
        // The flag is spliced in as a bare JSON true or false. The last piece closes the fields,
        // the component, the component list, the object, the object list and the root. Each Open
        // rewrites the file, so a relaunch can use another flag.
        WriteData("scenes/MainScene.json", std::string(R"({"objects": [{"id": 1, "name": "Managers", "components": [
            {"id": 2, "type": "SceneManager"},
            {"id": 3, "type": "SampleSceneGameManager", "fields": {"callOnStartGameAutomatic": true,
                "clearPrefsOnStart": )") + (clearPrefsOnStart ? "true" : "false") +
                                               "}}]}]}");
    }

    /// Opens the game and waits until its level scene is active.
    SampleLevel& Open(bool clearPrefsOnStart)
    {
        WriteMainScene(clearPrefsOnStart);
        Engine::Scenes::LoadScene("MainScene");
        // The game starts without a call from the test; these frames let the manager load
        // "LevelScene" and take hold of its level.
        RunFrames(4);
        auto* manager = Maldrek::IGameManager::CastInstance<SampleSceneGameManager>();
        // EXPECT is used because gtest's ASSERT macros return without a value, which a function
        // returning a reference does not allow.
        EXPECT_NE(manager, nullptr);
        EXPECT_NE(manager->CurrentLevel(), nullptr);
        return *manager->CurrentLevel();
    }

    static std::string Shown() { return Named("Number").GetComponent<Engine::Text>()->text; }

    std::string SavedPrefs() const
    {
        // Reads the file itself and not the preferences in memory, so it shows what reached the
        // disk. A file that cannot be opened gives an empty string.
        std::ifstream file(SaveFolder() / "prefs.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};
} // namespace

TEST_F(SampleGameTest, TheLevelNumberIsSavedAtEachNextLevelAndKeptUnlessTheManagerClearsThePrefs)
{
    SampleLevel& first = Open(false);
    // Levels count from 0 inside and from 1 on screen, so number 0 reads "Level 1".
    EXPECT_EQ(first.currentLevelNumber, 0);
    EXPECT_EQ(Shown(), "Level 1");

    Dispatch(GlobalEvent::Game::GoToNextLevel);
    // No frame has run since the dispatch, so the number is stored while the event is being
    // handled. The default of -1 tells a missing key from a stored level.
    EXPECT_EQ(Engine::Preferences::GetInt("SampleCurrentLevel", -1), 1);
    EXPECT_FALSE(Engine::Preferences::IsDirty()) << "saved with a flush";
    EXPECT_NE(SavedPrefs().find("\"SampleCurrentLevel\": 1"), std::string::npos) << SavedPrefs();
    RunFrames(4);
    // The level is fetched again through the manager, because the earlier reference belongs to the
    // scene that was replaced.
    auto* manager = Maldrek::IGameManager::CastInstance<SampleSceneGameManager>();
    ASSERT_NE(manager->CurrentLevel(), nullptr);
    EXPECT_EQ(manager->CurrentLevel()->currentLevelNumber, 1) << "the next level is set up with the new number";
    EXPECT_EQ(Shown(), "Level 2");
    // Counts the level's three root objects over all live scenes. A street left behind by level 0
    // would bring the count to 6.
    int streets = 0;
    for (Engine::Scene* scene : Engine::Scenes::LiveScenes())
    {
        for (Engine::SceneObject* root : scene->Roots())
        {
            if (root->Name() == "Environment" || root->Name() == "Player" || root->Name() == "Final")
            {
                ++streets;
                EXPECT_EQ(root->OwningScene()->Name(), "LevelScene") << "made in the level's scene: " << root->Name();
            }
        }
    }
    EXPECT_EQ(streets, 3) << "the last level's street went with its scene";

    // A key the level does not use, saved by hand so that it is on disk. Its absence at the end
    // shows that clearing removes more than the level number.
    Engine::Preferences::SetInt("Other", 5);
    Engine::Preferences::Save();
    Restart();
    EXPECT_EQ(Open(false).currentLevelNumber, 1) << "kept across a relaunch";
    EXPECT_EQ(Shown(), "Level 2");

    Restart();
    EXPECT_EQ(Open(true).currentLevelNumber, 0) << "a manager that clears the prefs starts again";
    EXPECT_FALSE(Engine::Preferences::HasKey("Other"));
}
