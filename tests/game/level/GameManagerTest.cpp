/*
 * Checks how the level number is read, raised, saved and cleared, and how the current level is
 * found. The fixture fills the preference store first, then creates the manager, and events sent
 * through the global dispatcher drive it from there. No frames run, so each effect must be
 * complete when the dispatch returns.
 */
#include "game/level/GameManager.h"

#include "engine/storage/PreferenceStore.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/GameTypes.h"
#include "tests/framework/services/ServicesTest.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
/// The game's manager on a store that holds level 3 and another key, loading no scenes.
class GameManagerTest : public ServicesTest
{
protected:
    GameManagerTest()
    {
        RegisterGameTypes();
        StartFramework();
        Engine::Preferences::SetInt("CurrentLevel", 3);
        Engine::Preferences::SetInt("VorlaSDK_InstallDate", 7);
    }

    static GameManager& Start(bool clearPrefsOnStart)
    {
        Engine::SceneObject& object = MakeObject("Managers");
        // The object stays inactive while its fields are set, so the manager's start-up code runs
        // on activation and already sees whether to clear the store and that it should load no
        // scene.
        object.SetActive(false);
        auto& manager = object.AddComponent<GameManager>();
        manager.clearPrefsOnStart = clearPrefsOnStart;
        manager.sceneConfiguration = Maldrek::IGameManager::ESceneConfiguration::eNone;
        object.SetActive(true);
        return manager;
    }
};
} // namespace

TEST_F(GameManagerTest, TheLevelNumberIsTheSavedOneAndEachNextLevelAddsOneAndSavesIt)
{
    GameManager& manager = Start(false);
    EXPECT_EQ(manager.GetLevelNumber(), 3);
    GlobalGameEvents::DispatchEvent(GameEvent::Game::GoToNextLevel);
    EXPECT_EQ(manager.GetLevelNumber(), 4);
    EXPECT_EQ(Engine::Preferences::GetInt("CurrentLevel"), 4);

    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelRestart);
    EXPECT_EQ(manager.GetLevelNumber(), 4) << "a restart plays the same level";
}

TEST_F(GameManagerTest, ClearingThePreferencesAtStartBeginsAtTheFirstLevelWithNothingSaved)
{
    GameManager& manager = Start(true);
    // The stored 3 is gone, so the number falls back to 0, the first level.
    EXPECT_EQ(manager.GetLevelNumber(), 0);
    EXPECT_FALSE(Engine::Preferences::HasKey("VorlaSDK_InstallDate")) << "the SDK's keys go too";
}

TEST_F(GameManagerTest, TheLoadedLevelSceneGivesItsLevel)
{
    GameManager& manager = Start(false);
    EXPECT_EQ(manager.CurrentLevel(), nullptr);
    // The level is created only after the manager has started, so the manager must look for it
    // when the load event arrives.
    auto& level = MakeObject("Level").AddComponent<Level>();
    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLoaded);
    EXPECT_EQ(manager.CurrentLevel(), &level);
}
