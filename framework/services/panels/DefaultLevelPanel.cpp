/*
 * Ties the panel's opening and closing to level events on the global bus and passes the level
 * number and progress on to the slider, if one is linked. The creation hook subscribes and the
 * destruction hook withdraws the same subscriptions.
 */
#include "framework/services/panels/DefaultLevelPanel.h"

#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/flow/IGameManager.h"
#include "framework/services/panels/DefaultLevelSlider.h"

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

void DefaultLevelPanel::OnPanelAwake()
{
    // With `eNone` neither branch applies, so `closeEvent` stays empty and only `LevelLose` is
    // subscribed for closing.
    if (closeWindowEvent == ECloseEvent::eOnWin)
        closeEvent = GlobalEvent::Game::LevelWin;
    else if (closeWindowEvent == ECloseEvent::eOnFinish)
        closeEvent = GlobalEvent::Game::LevelFinished;
    if (closeEvent)
        GlobalGameEvents::RegisterEvent(*closeEvent, {this, &Panel::ForceClosePanel});

    if (automaticLevelNumber && IGameManager::IsValid())
        SetLevelNumber(IGameManager::Instance()->GetLevelNumber());

    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, {this, &Panel::Open});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelLose, {this, &Panel::ForceClosePanel});
}

void DefaultLevelPanel::OnComponentDestroyed()
{
    // Goes by the id kept at registration, since `closeWindowEvent` is public and may have changed
    // in the meantime.
    if (closeEvent)
        GlobalGameEvents::UnregisterEvent(*closeEvent, {this, &Panel::ForceClosePanel});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartLevel, {this, &Panel::Open});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelLose, {this, &Panel::ForceClosePanel});
}

void DefaultLevelPanel::SetLevelNumber(int levelNumber)
{
    // Level 0 is passed as 1; with the slider's default difference of 1, its labels read 1 and 2.
    if (levelSlider)
        levelSlider->SetLevelNumber(levelNumber + 1);
}

void DefaultLevelPanel::UpdateSlider(float currentValue)
{
    if (levelSlider)
        levelSlider->UpdateSlider(currentValue);
}

} // namespace Maldrek
