/*
 * Opens the panel on a lost level and asks for a restart once the panel has closed. The button
 * itself dispatches nothing on the bus: it requests a close, and `LevelRestart` follows from the
 * close hook, after any closing transition.
 */
#include "framework/services/panels/DefaultLoseLevelPanel.h"

#include "engine/ui/Button.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/ui/UIHelper.h"

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

void DefaultLoseLevelPanel::OnPanelAwake()
{
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelLose, {this, &Panel::Open});
}

void DefaultLoseLevelPanel::OnPanelStart()
{
    Engine::Button* button = restartLevelButton.Get();
    if (!button)
        return;
    Helper::UIHelper::RegisterButtonEvent(button, OnRestartPressed);
    // Added before the close listener: without a transition the close completes inside the click
    // and dispatches `LevelRestart` right there.
    button->onClick += {this, &DefaultLoseLevelPanel::RestartPressed};
    if (triggerGlobalGameEventOnRestart)
        button->onClick += {this, &Panel::ForceClosePanel};
}

void DefaultLoseLevelPanel::OnClose()
{
    GlobalGameEvents::DispatchEvent(GlobalEvent::Game::LevelRestart, this);
}

void DefaultLoseLevelPanel::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelLose, {this, &Panel::Open});
}

} // namespace Maldrek
