/*
 * Leads from a press of the start button to `StartLevel`, either at the click or when the menu
 * closes. A flag shared by all start menus of a run tells the first one from later ones, which may
 * drop the logo or shut themselves at once.
 */
#include "framework/services/panels/DefaultStartMenuPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/ui/UIHelper.h"

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

void DefaultStartMenuPanel::OnPanelAwake()
{
    if (Engine::Button* button = startLevelButton.Get())
    {
        Helper::UIHelper::RegisterButtonEvent(button, OnStartPressed);
        // Comes before `DispatchStartOnClick`, which dispatches only if this listener has set
        // `buttonClicked`.
        button->onClick += {this, &DefaultStartMenuPanel::StartPressed};
        if (dispatchGlobalGameEvent && !dispatchEventOnClose)
            button->onClick += {this, &DefaultStartMenuPanel::DispatchStartOnClick};
    }

    // Reads the flag before the start hook clears it, so the first menu keeps its logo.
    if (!*isFirstTime && showLogoOnlyFirstTime && logoObject)
        logoObject->SetActive(false);
}

void DefaultStartMenuPanel::OnPanelStart()
{
    // Closes without transitions or propagation but with events; `OnClose` still dispatches
    // nothing, because no button was pressed.
    if (showOnlyOnFirstLevelPlayed && !*isFirstTime)
        DisablePanel(false, true, false);
    *isFirstTime = false;
}

void DefaultStartMenuPanel::OnClose()
{
    if (buttonClicked && dispatchGlobalGameEvent && dispatchEventOnClose)
        GlobalGameEvents::DispatchEvent(GlobalEvent::Game::StartLevel, this);
}

void DefaultStartMenuPanel::DispatchStartOnClick()
{
    // An override of `StartPressed` that does not call the base leaves the flag false, and no
    // `StartLevel` is sent.
    if (buttonClicked)
        GlobalGameEvents::DispatchEvent(GlobalEvent::Game::StartLevel, this);
}

} // namespace Maldrek
