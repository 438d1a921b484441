/*
 * Switches the menu camera and its backdrop with the level flow: LevelLoaded turns both off, while
 * GoToNextLevel and LevelRestart share one handler that turns both on.
 */
#include "game/level/MainSceneCamera.h"

#include "framework/core/events/GlobalGameEvents.h"

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void MainSceneCamera::OnComponentCreated()
{
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLoaded, {this, &MainSceneCamera::Event_LevelLoaded});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::GoToNextLevel, {this, &MainSceneCamera::Event_LeaveLevel});
    GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelRestart, {this, &MainSceneCamera::Event_LeaveLevel});
}

void MainSceneCamera::OnComponentDestroyed()
{
    // Each registration made at creation has its match here, with the same handler.
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLoaded, {this, &MainSceneCamera::Event_LevelLoaded});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::GoToNextLevel, {this, &MainSceneCamera::Event_LeaveLevel});
    GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelRestart, {this, &MainSceneCamera::Event_LeaveLevel});
}

void MainSceneCamera::Event_LevelLoaded()
{
    // The camera and the sphere are checked separately, so a scene may leave either one unset.
    if (mainSceneCamera)
        mainSceneCamera->SetEnabled(false);
    if (colorSphere)
        colorSphere->SetActive(false);
}

void MainSceneCamera::Event_LeaveLevel()
{
    if (mainSceneCamera)
        mainSceneCamera->SetEnabled(true);
    if (colorSphere)
        colorSphere->SetActive(true);
}
