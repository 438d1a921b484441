/*
 * Lets a developer walk a level through its states with three keys, and shows the level number and
 * a filling bar on the panels. Global events drive one part of the state machine: a level start
 * opens play, and the next level or a restart leads to the final state, where the reset key works.
 * OnFrame drives the rest, reading the keys that the current state accepts and raising the win,
 * lose and finish events itself.
 */
#include "framework/services/sample/SampleCanvas.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/flow/IGameManager.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"

#include <algorithm>

namespace Maldrek::Sample
{

namespace GlobalEvent = Game::GlobalEvent;
using Game::GlobalGameEvents;

void SampleCanvas::OnComponentCreated()
{
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, {this, &SampleCanvas::LevelStart});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::GoToNextLevel, {this, &SampleCanvas::Final});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelRestart, {this, &SampleCanvas::Final});
}

void SampleCanvas::OnComponentDestroyed()
{
    // These pairs must mirror the ones in OnComponentCreated, or a handler bound to `this` would
    // stay registered after the component is gone.
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartLevel, {this, &SampleCanvas::LevelStart});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::GoToNextLevel, {this, &SampleCanvas::Final});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelRestart, {this, &SampleCanvas::Final});
}

void SampleCanvas::OnComponentStarted()
{
    if (!levelNumberPanel)
        levelNumberPanel = Engine::Scenes::FindObjectOfType<DefaultLevelNumberPanel>(true);
    ShowLevelNumber();
}

// Saved level 0 becomes 1 here, and LevelStart later hands the level panel 1 - 1 = 0. Without a
// game manager the number set on the component stays.
void SampleCanvas::ShowLevelNumber()
{
    // The number follows the saved level when a game runs the levels; the setting stands for a scene of its own.
    if (IGameManager::IsValid())
        currentLevelNumber = IGameManager::Instance()->GetLevelNumber() + 1;
    if (levelNumberPanel)
        levelNumberPanel->SetLevelNumber(currentLevelNumber);
}

void SampleCanvas::LevelStart()
{
    currentState = ECurrentState::ePlaying;
    if (!levelPanel)
        levelPanel = Engine::Scenes::FindObjectOfType<DefaultLevelPanel>(true);
    // The level panel counts from level 0 and shows the number one up, as the player reads it.
    if (levelPanel)
        levelPanel->SetLevelNumber(currentLevelNumber - 1);
    if (updateSlider && levelPanel)
        StartRoutine(FillSlider());
}

void SampleCanvas::Final()
{
    currentState = ECurrentState::eFinal;
}

Engine::Routine SampleCanvas::FillSlider()
{
    // The bar is drawn before the end test, so the full value is shown before the routine returns.
    // With a duration of 2 and frames of 0.5 seconds it shows 0, 0.25, 0.5, 0.75 and 1; a long
    // frame that overshoots is cut to 1.
    float value = 0;
    while (true)
    {
        if (levelPanel)
            levelPanel->UpdateSlider(std::min(value, 1.0f));
        if (value >= 1)
            co_return;
        co_yield Engine::NextFrame();
        // A duration of nothing fills the bar at once.
        value = updateDuration > 0 ? value + Engine::Time::DeltaTime() / updateDuration : 1;
    }
}

void SampleCanvas::OnFrame()
{
    switch (currentState)
    {
    case ECurrentState::ePlaying:
        // The win key is tested first, so when both keys go down in one frame the level is won.
        if (Engine::Input::GetKeyDown(winKey))
        {
            GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelWin, this);
            currentState = ECurrentState::eWin;
            if (triggerFinishLevelOnWin)
            {
                GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelFinished, this);
                currentState = ECurrentState::eFinished;
            }
        }
        else if (Engine::Input::GetKeyDown(loseKey))
        {
            GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelLose, this);
            currentState = ECurrentState::eLose;
        }
        break;
    // The state rests here when `triggerFinishLevelOnWin` is off; a second press of the win key
    // then finishes the level.
    case ECurrentState::eWin:
        if (Engine::Input::GetKeyDown(winKey))
        {
            GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelFinished, this);
            currentState = ECurrentState::eFinished;
        }
        break;
    case ECurrentState::eFinal:
        if (Engine::Input::GetKeyDown(resetKey))
        {
            if (DefaultLevelPanel* panel =
                    levelPanel ? levelPanel.Get() : Engine::Scenes::FindObjectOfType<DefaultLevelPanel>(true))
                panel->ForceClosePanel();
            if (DefaultStartMenuPanel* start = Engine::Scenes::FindObjectOfType<DefaultStartMenuPanel>(true))
                start->Open();
            // The number is read again because the saved level may have moved on since it was last
            // shown.
            ShowLevelNumber();
            currentState = ECurrentState::eWaiting;
        }
        break;
    // Waiting, lost and finished react to no key; a global event has to move them on.
    default:
        break;
    }
}

} // namespace Maldrek::Sample
