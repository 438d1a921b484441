/*
 * Keeps a settings button out of the way while its menu is open or a level is running. The start
 * hook links the button to the menu, the menu's own events back to this panel, and the level
 * events to `StartPlay` and `EndPlay`. The playing flag decides whether a closing menu may bring
 * the panel back.
 */
#include "framework/services/panels/DefaultSettingsButtonPanel.h"

#include "engine/ui/Button.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/ui/UIHelper.h"

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

void DefaultSettingsButtonPanel::OnPanelStart()
{
    if (Engine::Button* button = settingsButton.Get())
    {
        Helper::UIHelper::RegisterButtonEvent(button, OnSettingsPressed);
        button->onClick += {this, &DefaultSettingsButtonPanel::SettingsPressed};
        if (Panel* menu = settingsPanel.Get())
            button->onClick += {menu, &Panel::Open};
    }

    if (Panel* menu = settingsPanel.Get(); menu && hideWhenSettingsMenuOpen)
    {
        // Hiding follows the start of the menu's opening, while the return waits until the menu
        // has finished closing.
        menu->OnPanelStartOpen += {this, &Panel::ForceClosePanel};
        menu->OnPanelClose += {this, &DefaultSettingsButtonPanel::OpenSettingsPanel};
    }

    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, {this, &DefaultSettingsButtonPanel::StartPlay});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelLose, {this, &DefaultSettingsButtonPanel::EndPlay});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, {this, &DefaultSettingsButtonPanel::EndPlay});
}

void DefaultSettingsButtonPanel::OnComponentDestroyed()
{
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartLevel, {this, &DefaultSettingsButtonPanel::StartPlay});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelLose, {this, &DefaultSettingsButtonPanel::EndPlay});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelWin, {this, &DefaultSettingsButtonPanel::EndPlay});
}

void DefaultSettingsButtonPanel::StartPlay()
{
    if (hideWhenPlaying)
    {
        // The menu is asked first: if its close completes at once, it runs `OpenSettingsPanel`
        // while `levelIsPlaying` is still false, so this panel's own close has to come after it.
        if (settingsPanel)
            settingsPanel->ForceClosePanel();
        ForceClosePanel();
    }
    levelIsPlaying = true;
}

void DefaultSettingsButtonPanel::EndPlay()
{
    if (showWhenLevelEnd)
        Open();
    levelIsPlaying = false;
}

void DefaultSettingsButtonPanel::OpenSettingsPanel()
{
    // Covers a menu whose closing transition ends after the level has started; its `OnPanelClose`
    // must not bring the button back during play.
    if (hideWhenPlaying && levelIsPlaying)
        return;
    Open();
}

} // namespace Maldrek
