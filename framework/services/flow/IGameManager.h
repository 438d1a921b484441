#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Failure.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "framework/core/scenes/SceneManager.h"
#include "framework/core/singletons/SingletonBehavior.h"
#include "framework/services/flow/LevelList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Maldrek
{

/// The base of a game's persistent flow manager. On the game-flow events it loads the scene of the current
/// level (and an optional additive scene) through the scene manager, tells `LevelLoaded` once the level scene
/// has arrived, makes a scene active one frame later, and on the next-level and restart events unloads the
/// level scene and loads the next or the same one. What a level is, its number and its score come from the
/// virtual hooks that the game's subclass overrides; whichever subclass the first scene holds is the instance.
class IGameManager : public Utils::SingletonBehavior<IGameManager>
{
public:
    /// How level scenes are named.
    enum class ESceneConfiguration : std::int32_t
    {
        eSingleLevelLoop = 0, ///< Every level is the scene `levelSceneName`.
        eLevelList = 1,       ///< The scene comes from `levelSceneList` by level number.
        eNone = 2,            ///< No scene is loaded.
    };

    /// Which scene is made active after a load.
    enum class EActiveScene : std::int32_t
    {
        eLevelScene = 0,
        eAdditiveScene = 1,
        eMainScene = 2, ///< The persistent scene, "MainScene".
    };

    /// Whether the additive scene goes before or after the level scene.
    enum class EAdditiveSceneTime : std::int32_t
    {
        eBeforeLevelScene = 0,
        eAfterLevelScene = 1,
    };

    static void Describe(auto& fields)
    {
        SingletonBehavior::Describe(fields);
        fields("autoConnectToEvents", &IGameManager::autoConnectToEvents);
        fields("autoStartLevelWhenGameStarted", &IGameManager::autoStartLevelWhenGameStarted);
        fields("callOnStartGameAutomatic", &IGameManager::callOnStartGameAutomatic);
        fields("sceneConfiguration", &IGameManager::sceneConfiguration);
        fields("activeScene", &IGameManager::activeScene);
        fields("reloadLevelSceneOnRestart", &IGameManager::reloadLevelSceneOnRestart);
        fields("levelSceneName", &IGameManager::levelSceneName);
        fields("levelSceneList", &IGameManager::levelSceneList);
        fields("loadSceneAsync", &IGameManager::loadSceneAsync);
        fields("additiveScene", &IGameManager::additiveScene);
        fields("additiveSceneLoadingTime", &IGameManager::additiveSceneLoadingTime);
        fields("additiveSceneUnloadingTime", &IGameManager::additiveSceneUnloadingTime);
    }

    bool autoConnectToEvents = true; ///< Register the five bus handlers at set-up.
    /// Once the first level scene of a run is active, dispatch `StartLevel` at once.
    bool autoStartLevelWhenGameStarted = false;
    /// Dispatch `StartGame` at the start hook; nothing else in the game does.
    bool callOnStartGameAutomatic = false;
    ESceneConfiguration sceneConfiguration = ESceneConfiguration::eSingleLevelLoop;
    EActiveScene activeScene = EActiveScene::eLevelScene;
    bool reloadLevelSceneOnRestart = true; ///< `LevelRestart` unloads and loads the level scene again.
    std::string levelSceneName = "LevelScene";
    LevelList levelSceneList;
    bool loadSceneAsync = true; ///< Else the scenes load within the call.
    std::string additiveScene;  ///< Loaded and unloaded with every level scene; empty for none.
    EAdditiveSceneTime additiveSceneLoadingTime = EAdditiveSceneTime::eBeforeLevelScene;
    EAdditiveSceneTime additiveSceneUnloadingTime = EAdditiveSceneTime::eBeforeLevelScene;

    int levelSceneIndex = 0; ///< Run-time: the level number last used to name a scene.

    /// The game manager as the game's subclass; none, silently, when there is none. An instance of another
    /// type is a broken rule of the game's set-up.
    template <typename T>
    static T* CastInstance()
    {
        if (!IsValid())
            return nullptr;
        IGameManager* instance = Instance();
        T* cast = dynamic_cast<T*>(instance);
        if (!cast)
        {
            Engine::Fail("The game manager is a " + Engine::ShortTypeName(typeid(*instance)) + ", not a " +
                         Engine::ShortTypeName<T>());
        }
        return cast;
    }

    /// The number of the current level; none (-1) in the base.
    virtual int GetLevelNumber() { return -1; }
    /// The player's score; none (-1) in the base.
    virtual int GetUserScore() { return -1; }

    /// The scene of level `levelSceneIndex`; empty under `eNone`.
    std::string GetSceneName();
    /// The level scene that was chosen last: the one to unload, reload or activate. Empty under `eNone`.
    std::string GetLastLevelName();
    /// Puts the additive scene, when there is one, before or after the scenes of the list.
    void AddAdditionnalScene(std::vector<std::string>& list, EAdditiveSceneTime time) const;

    /// Loads the scenes additively, one after another, and runs the callback once the last has arrived.
    /// `LevelLoaded` is dispatched as soon as the scene named `levelScene` arrives, before its start hooks.
    void LoadScenes(std::vector<std::string> scenes, std::string levelScene, Engine::Callback<> callback);
    /// Unloads the scenes that are loaded, as one group; the callback runs once they are gone, or at once.
    void UnloadScenes(const std::vector<std::string>& scenes, Engine::Callback<> callback);
    /// One scene, asynchronously (the callback runs on completion) or within the call (then the callback).
    void LoadScene(std::string_view sceneName, Engine::LoadSceneMode mode, bool allowSceneActivation,
                   const Engine::Callback<>& callback);

    /// The first level scene of the run is active: `OnPostStartGame`, then the level starts when asked to.
    void PostStartGame();
    void OnEndGame();

protected:
    // The game's hooks, in the order the road of a level reaches them.
    virtual void StartLevel() {}
    virtual void RestartLevel() {}
    virtual void StartGame() {}
    virtual void OnPostStartGame() {}
    /// Must advance the level number.
    virtual void NextLevel() {}
    virtual void OnStartGameManager() {}
    virtual void EndGame() {}

    /// The `LevelLoaded` handler: the level scene's objects exist and have not started yet.
    virtual void OnLevelLoaded() {}

    // Bus handlers
    void OnStartGame();
    void OnStartLevel();
    void OnRestartLevel();
    void OnNextLevel();

    void SingletonAwake() override;
    void SingletonDestroy() override;
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

    /// Waits one frame, makes the scene of `activeScene` active, then runs the callback.
    Engine::Routine InternalSceneActivation(Engine::Callback<> callback);

private:
    /// A load of a list of scenes that waits for the scene manager's next loaded scene.
    struct PendingLoad
    {
        std::vector<std::string> scenes;
        std::string levelScene;
        Engine::Callback<> callback;
        SceneManager::SceneEvent::Handler listener;
    };

    void RegisterBusHandlers();
    void UnregisterBusHandlers();

    std::vector<std::string> ScenesWith(const std::string& levelScene, EAdditiveSceneTime time) const;
    /// Loads the level scene and its additive scene, then activates; nothing, after an error, without a name.
    void LoadLevelScenes(const std::string& levelScene, const Engine::Callback<>& afterActivation);
    void OnPendingSceneLoaded(const PendingLoad* load, const std::string& sceneName);
    void LoadNextLevel();

    Engine::Routine DispatchLevelLoadedAtEndOfFrame();

    std::vector<std::unique_ptr<PendingLoad>> pendingLoads;
};

} // namespace Maldrek
