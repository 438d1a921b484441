/*
 * Connects a panel to the global game events: `LevelFinished` opens it, and closing it dispatches
 * the follow-up event chosen when it awoke.
 */
#include "framework/services/panels/DefaultEndLevelPanel.h"

#include "engine/ui/Button.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/ui/UIHelper.h"

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

void DefaultEndLevelPanel::OnPanelAwake()
{
    // Read once, so a later change of `continueButtonEvent` has no effect on this panel.
    continueEvent = continueButtonEvent == EContinueEvent::eGoToMainMenu ? GlobalEvent::Game::GoBackToMainMenu
                                                                         : GlobalEvent::Game::GoToNextLevel;
    if (Engine::Button* button = continueLevelButton.Get())
    {
        Helper::UIHelper::RegisterButtonEvent(button, OnContinuePressed);
        button->onClick += {this, &DefaultEndLevelPanel::ContinuePressed};
    }
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelFinished, {this, &Panel::Open});
}

void DefaultEndLevelPanel::OnClose()
{
    // `continueEvent` is empty until `OnPanelAwake` has run, and a close before that dispatches
    // nothing.
    if (triggerGlobalGameEventOnClose && continueEvent)
        GlobalGameEvents::DispatchEvent(*continueEvent, this);
}

void DefaultEndLevelPanel::OnComponentDestroyed()
{
    // Names the same event and method as the registration, so that `LevelFinished` does not call a
    // destroyed panel.
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelFinished, {this, &Panel::Open});
}

} // namespace Maldrek
