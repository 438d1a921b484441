#include "game/level/StartMenuPanel.h"

#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/scenes/SceneManager.h"
#include "framework/services/flow/IGameManager.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
/// The persistent scene and the level scene. With an extra scene loaded beside them, the panel belongs to that
/// extra scene's load and does not wait.
constexpr int levelSceneLoadedCount = 2;
} // namespace

void StartMenuPanel::OnPanelAwake()
{
    DefaultStartMenuPanel::OnPanelAwake();

    if (!Maldrek::SceneManager::IsValid() ||
        Maldrek::SceneManager::Instance()->GetSceneLoadedCount() > levelSceneLoadedCount)
        return;

    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLoaded, {this, &Panel::Open});
    registeredToLoadEvent = true;
    enableOnStart = false;
}

void StartMenuPanel::OnPanelStart()
{
    DefaultStartMenuPanel::OnPanelStart();

    if (custimzationMenuButton)
    {
        const int levelNumber =
            Maldrek::IGameManager::IsValid() ? Maldrek::IGameManager::Instance()->GetLevelNumber() : 0;
        custimzationMenuButton->SetActive(levelNumber != 0);
    }
    StopWaitingForLoad();
}

void StartMenuPanel::OnComponentDestroyed()
{
    StopWaitingForLoad();
}

void StartMenuPanel::StopWaitingForLoad()
{
    if (!registeredToLoadEvent)
        return;
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLoaded, {this, &Panel::Open});
    registeredToLoadEvent = false;
}
