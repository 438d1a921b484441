#pragma once

#include "engine/core/Callback.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/services/panels/Panel.h"

namespace Maldrek
{

/// The menu before a level: its start button leads to `StartLevel`, by default once the menu has finished
/// closing after a press (the press itself does not close it). After the first level of a run it can hide its
/// logo, or close itself at once without dispatching anything.
class DefaultStartMenuPanel : public Panel
{
public:
    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("OnStartPressed", &DefaultStartMenuPanel::OnStartPressed);
        fields("startLevelButton", &DefaultStartMenuPanel::startLevelButton);
        fields("logoObject", &DefaultStartMenuPanel::logoObject);
        fields("dispatchGlobalGameEvent", &DefaultStartMenuPanel::dispatchGlobalGameEvent);
        fields("dispatchEventOnClose", &DefaultStartMenuPanel::dispatchEventOnClose);
        fields("showLogoOnlyFirstTime", &DefaultStartMenuPanel::showLogoOnlyFirstTime);
        fields("showOnlyOnFirstLevelPlayed", &DefaultStartMenuPanel::showOnlyOnFirstLevelPlayed);
        fields("customizationButton", &DefaultStartMenuPanel::customizationButton);
    }

    /// Raised by the start button; the button takes the subscribers present at the menu's creation.
    Engine::Callback<> OnStartPressed;
    Engine::Ref<Engine::Button> startLevelButton;
    Engine::Ref<Engine::SceneObject> logoObject; ///< Shown with the menu.
    bool dispatchGlobalGameEvent = true;         ///< The start button leads to `StartLevel`.
    bool dispatchEventOnClose = true;            ///< `StartLevel` comes when the menu closes, else at the click.
    bool showLogoOnlyFirstTime = true;           ///< Hide the logo after the first level of a run.
    bool showOnlyOnFirstLevelPlayed = true;      ///< Close at once on every level after the first of a run.
    /// The game's customisation button, linked by the scene for the game's own menu; this menu does not use it.
    Engine::Ref<Engine::Component> customizationButton;

    /// True until the first start menu of the run has started.
    static inline Engine::PerRun<bool> isFirstTime{[] { return true; }};

    /// The start button's click, after `OnStartPressed`.
    virtual void StartPressed() { buttonClicked = true; }

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnClose() override;

private:
    void DispatchStartOnClick();

    bool buttonClicked = false;
};

} // namespace Maldrek
