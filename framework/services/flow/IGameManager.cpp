/*
 * Drives the level flow from game events: it starts the game, loads level scenes with an optional
 * additive scene, and swaps them on a restart or a next level. Handlers run the matching game hook
 * first, then do scene work if a SceneManager and a scene configuration exist. LoadLevelScenes
 * orders the scenes, LoadScenes loads them, and InternalSceneActivation makes one active before
 * the caller's callback runs. Asynchronous loads go one scene at a time: `pendingLoads` owns each
 * waiting load, and OnPendingSceneLoaded starts the next.
 */
#include "framework/services/flow/IGameManager.h"

#include "framework/core/delays/FunctionHelper.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/log/Log.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"

#include <algorithm>

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

namespace
{
constexpr std::string_view LogTag = "IGameManager";
constexpr std::string_view MainSceneName = "MainScene";
} // namespace

// Set-up and tear-down

void IGameManager::SingletonAwake()
{
    if (autoConnectToEvents)
        RegisterBusHandlers();
}

void IGameManager::SingletonDestroy()
{
    EndGame();
    // Registering and unregistering both read this flag, so it must not change in between, or
    // handlers would stay on the bus or be removed without having been added.
    if (autoConnectToEvents)
        UnregisterBusHandlers();
}

void IGameManager::OnComponentStarted()
{
    // A copy that lost to the instance is still asked to start in the frame it goes.
    if (IsBeingDestroyed())
        return;

    OnStartGameManager();
    // Goes through the bus rather than calling OnStartGame, so other listeners hear it too; this
    // manager hears it through RegisterBusHandlers.
    if (callOnStartGameAutomatic)
        GlobalGameEvents::DispatchEvent(GlobalEvent::Game::StartGame, this);
}

void IGameManager::OnComponentDestroyed()
{
    // Each listener holds this manager and a raw pointer to its load, so it leaves the static
    // event before the loads are freed.
    for (const auto& load : pendingLoads)
        SceneManager::OnSceneLoaded -= load->listener;
    pendingLoads.clear();
}

void IGameManager::RegisterBusHandlers()
{
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartGame, {this, &IGameManager::OnStartGame});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, {this, &IGameManager::OnStartLevel});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelRestart, {this, &IGameManager::OnRestartLevel});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::GoToNextLevel, {this, &IGameManager::OnNextLevel});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelLoaded, {this, &IGameManager::OnLevelLoaded});
}

// Must mirror RegisterBusHandlers pair for pair; an event added there needs its line here.
void IGameManager::UnregisterBusHandlers()
{
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartGame, {this, &IGameManager::OnStartGame});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartLevel, {this, &IGameManager::OnStartLevel});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelRestart, {this, &IGameManager::OnRestartLevel});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::GoToNextLevel, {this, &IGameManager::OnNextLevel});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelLoaded, {this, &IGameManager::OnLevelLoaded});
}

// Bus handlers

void IGameManager::OnStartLevel()
{
    StartLevel();
}

void IGameManager::OnStartGame()
{
    StartGame();

    if (!SceneManager::IsValid())
        Log::LogMsg(Log::EMsgType::eWarning, LogTag, "Missing SceneManager, unable to work correctly");

    // With no scenes to load, the game goes straight on; otherwise PostStartGame waits until the
    // level scene is loaded and the active scene is chosen.
    if (!SceneManager::IsValid() || sceneConfiguration == ESceneConfiguration::eNone)
    {
        PostStartGame();
        return;
    }

    // GetSceneName reads this index in level-list mode, so it is set first.
    levelSceneIndex = GetLevelNumber();
    LoadLevelScenes(GetSceneName(), {this, &IGameManager::PostStartGame});
}

void IGameManager::OnNextLevel()
{
    // Reported before NextLevel, which may move the level number and score on from the finished
    // level.
    if (GameAnalyticsManager::IsValid())
        GameAnalyticsManager::Instance()->LevelEndEvent(GetLevelNumber(), GetUserScore(), true);

    // Also read before NextLevel, so that the scene unloaded below is the one just played.
    const std::string finishedScene = GetLastLevelName();
    NextLevel();

    if (!SceneManager::IsValid() || sceneConfiguration == ESceneConfiguration::eNone)
        return;
    // The next level's load is the unload's callback, not a call after it, so the two are chained
    // rather than started side by side.
    UnloadScenes(ScenesWith(finishedScene, additiveSceneUnloadingTime), {[this] { LoadNextLevel(); }, this});
}

void IGameManager::OnRestartLevel()
{
    RestartLevel();

    if (!SceneManager::IsValid() || sceneConfiguration == ESceneConfiguration::eNone || !reloadLevelSceneOnRestart)
        return;

    // The same scene comes back, whatever the level list would choose now.
    const std::string levelScene = GetLastLevelName();
    // The name is captured by value because the callback can run after this method has returned.
    UnloadScenes(ScenesWith(levelScene, additiveSceneUnloadingTime),
                 {[this, levelScene] { LoadLevelScenes(levelScene, {}); }, this});
}

void IGameManager::LoadNextLevel()
{
    levelSceneIndex = GetLevelNumber();
    LoadLevelScenes(GetSceneName(), {});
}

void IGameManager::PostStartGame()
{
    OnPostStartGame();
    if (!autoStartLevelWhenGameStarted)
        return;

    // The level starts by itself, so the menu that would have started it goes.
    if (auto* startMenu = Engine::Scenes::FindObjectOfType<DefaultStartMenuPanel>())
        startMenu->Owner().SetActive(false);
    // Comes back to this manager as OnStartLevel when its handlers are registered.
    GlobalGameEvents::DispatchEvent(GlobalEvent::Game::StartLevel, this);
}

void IGameManager::OnEndGame()
{
    EndGame();
}

// Scene names

std::string IGameManager::GetSceneName()
{
    switch (sceneConfiguration)
    {
    case ESceneConfiguration::eSingleLevelLoop:
        return levelSceneName;
    case ESceneConfiguration::eLevelList:
        return levelSceneList.GetSceneName(levelSceneIndex);
    case ESceneConfiguration::eNone:
        break;
    }
    return {};
}

std::string IGameManager::GetLastLevelName()
{
    switch (sceneConfiguration)
    {
    case ESceneConfiguration::eSingleLevelLoop:
        return levelSceneName;
    case ESceneConfiguration::eLevelList:
        return levelSceneList.GetLastSceneName();
    case ESceneConfiguration::eNone:
        break;
    }
    return {};
}

// For level scene L and additive scene A, "before" gives A, L and "after" gives L, A. Any other
// time leaves the list alone, so the additive scene is then neither loaded nor unloaded with the
// level.
void IGameManager::AddAdditionnalScene(std::vector<std::string>& list, EAdditiveSceneTime time) const
{
    if (additiveScene.empty())
        return;
    if (time == EAdditiveSceneTime::eBeforeLevelScene)
    {
        list.insert(list.begin(), additiveScene);
    }
    else if (time == EAdditiveSceneTime::eAfterLevelScene)
    {
        list.push_back(additiveScene);
    }
}

std::vector<std::string> IGameManager::ScenesWith(const std::string& levelScene, EAdditiveSceneTime time) const
{
    std::vector<std::string> scenes{levelScene};
    AddAdditionnalScene(scenes, time);
    return scenes;
}

// Loading and unloading

void IGameManager::LoadLevelScenes(const std::string& levelScene, const Engine::Callback<>& afterActivation)
{
    // Loading no name would leave the load waiting, and take the next scene that arrives for its own.
    if (levelScene.empty())
    {
        // The callback is dropped as well, so at game start PostStartGame does not follow.
        Log::LogMsg(Log::EMsgType::eError, LogTag, "Unable to load the level scene [NoSceneName]", this);
        return;
    }

    // Copies the callback into the lambda, as the reference may be gone once an asynchronous load
    // completes.
    const auto activate = [this, afterActivation] { StartRoutine(InternalSceneActivation(afterActivation)); };
    LoadScenes(ScenesWith(levelScene, additiveSceneLoadingTime), levelScene, {activate, this});
}

// Loads the scenes in list order and then calls back. Synchronous mode requests them all in this
// call; asynchronous mode requests the first and leaves the rest to OnPendingSceneLoaded. Without
// a SceneManager the callback is not run.
void IGameManager::LoadScenes(std::vector<std::string> scenes, std::string levelScene, Engine::Callback<> callback)
{
    if (scenes.empty())
    {
        callback();
        return;
    }
    if (!SceneManager::IsValid())
    {
        Log::LogMsg(Log::EMsgType::eWarning, LogTag, "Missing SceneManager, unable to work correctly");
        return;
    }
    SceneManager& manager = *SceneManager::Instance();

    if (!loadSceneAsync)
    {
        for (const std::string& scene : scenes)
        {
            manager.LoadSceneSync(scene, Engine::LoadSceneMode::Additive);
            // LevelLoaded waits for the end of the frame, so its handlers do not run inside this
            // loop while later scenes are still to load.
            if (scene == levelScene)
                StartRoutine(DispatchLevelLoadedAtEndOfFrame());
        }
        StartRoutine(Helper::FunctionHelper::WaitForFramesAndExecute(1, [callback] { callback(); }));
        return;
    }

    // The next scene to arrive, whichever it is, is taken as the first of the list.
    auto load = std::make_unique<PendingLoad>();
    load->scenes = std::move(scenes);
    load->levelScene = std::move(levelScene);
    load->callback = std::move(callback);
    // Serves as the load's identity. Moving the unique_ptr into the vector does not move the
    // object, so the address stays valid as a key.
    const PendingLoad* waiting = load.get();
    load->listener = {[this, waiting](const std::string& sceneName) { OnPendingSceneLoaded(waiting, sceneName); },
                      this};
    // Subscribed before the load is requested, so that an arrival during the request is not
    // missed.
    SceneManager::OnSceneLoaded += load->listener;

    // Copied because the load is moved away on the next line, and its list may be changed or freed
    // once the scene arrives.
    const std::string first = load->scenes.front();
    pendingLoads.push_back(std::move(load));
    manager.LoadSceneAsync(first, Engine::LoadSceneMode::Additive, true);
}

void IGameManager::OnPendingSceneLoaded(const PendingLoad* load, const std::string& sceneName)
{
    // Only compares addresses and never follows `load`, so a call for an entry already removed
    // ends here.
    const auto found = std::find_if(pendingLoads.begin(), pendingLoads.end(),
                                    [load](const auto& pending) { return pending.get() == load; });
    if (found == pendingLoads.end())
        return;
    // Ownership is taken before the entry is erased, which keeps the load alive for the rest of
    // the method. The listener then goes before any event or callback runs, so a load started by
    // one of them cannot trigger it again.
    const std::unique_ptr<PendingLoad> arrived = std::move(*found);
    pendingLoads.erase(found);
    SceneManager::OnSceneLoaded -= arrived->listener;

    if (sceneName == arrived->levelScene)
        GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelLoaded, this);

    if (arrived->scenes.size() > 1)
    {
        // With A, L the arrival of A leaves L, and LoadScenes registers a fresh load for it. When
        // L arrives, LevelLoaded goes out first and the callback follows.
        arrived->scenes.erase(arrived->scenes.begin());
        LoadScenes(std::move(arrived->scenes), arrived->levelScene, arrived->callback);
        return;
    }
    arrived->callback();
}

void IGameManager::UnloadScenes(const std::vector<std::string>& scenes, Engine::Callback<> callback)
{
    if (!SceneManager::IsValid())
    {
        Log::LogMsg(Log::EMsgType::eWarning, LogTag, "Missing SceneManager, unable to work correctly");
        // The callback is not run here, so a level load chained to this unload does not start
        // either.
        return;
    }
    SceneManager::Instance()->UnloadScenesAsync(scenes, std::move(callback));
}

// Loads one scene outside the level flow, with no LevelLoaded event. In synchronous mode
// `allowSceneActivation` has no effect and the callback runs before this returns.
void IGameManager::LoadScene(std::string_view sceneName, Engine::LoadSceneMode mode, bool allowSceneActivation,
                             const Engine::Callback<>& callback)
{
    if (!SceneManager::IsValid())
    {
        Log::LogMsg(Log::EMsgType::eWarning, LogTag, "Missing SceneManager, unable to work correctly");
        return;
    }
    SceneManager& manager = *SceneManager::Instance();
    if (loadSceneAsync)
    {
        manager.LoadSceneAsync(sceneName, mode, allowSceneActivation, callback);
        return;
    }
    manager.LoadSceneSync(sceneName, mode);
    callback();
}

// Routines

Engine::Routine IGameManager::InternalSceneActivation(Engine::Callback<> callback)
{
    // From here on the coroutine outlives its caller, which is why the callback is taken by value.
    co_yield Engine::NextFrame();

    std::string sceneName;
    switch (activeScene)
    {
    case EActiveScene::eLevelScene:
        sceneName = GetLastLevelName();
        break;
    case EActiveScene::eAdditiveScene:
        sceneName = additiveScene;
        break;
    case EActiveScene::eMainScene:
        sceneName = MainSceneName;
        break;
    }
    if (SceneManager::IsValid())
        SceneManager::Instance()->SetSceneActive(sceneName, false);

    // Runs after the switch of active scene, and also when no SceneManager is left to make it.
    callback();
}

Engine::Routine IGameManager::DispatchLevelLoadedAtEndOfFrame()
{
    co_yield Engine::EndOfFrame();
    GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelLoaded, this);
}

} // namespace Maldrek
