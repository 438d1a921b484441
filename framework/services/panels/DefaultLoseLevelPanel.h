#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/services/panels/Panel.h"

namespace Maldrek
{

/// The panel after a lost level: it opens on `LevelLose` and, however it is closed, restarts the level with
/// `LevelRestart`. Its restart button closes it, unless `triggerGlobalGameEventOnRestart` is off.
class DefaultLoseLevelPanel : public Panel
{
public:
    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("OnRestartPressed", &DefaultLoseLevelPanel::OnRestartPressed);
        fields("restartLevelButton", &DefaultLoseLevelPanel::restartLevelButton);
        fields("triggerGlobalGameEventOnRestart", &DefaultLoseLevelPanel::triggerGlobalGameEventOnRestart);
    }

    /// Raised by the restart button; the button takes the subscribers present at the panel's start.
    Engine::Callback<> OnRestartPressed;
    Engine::Ref<Engine::Button> restartLevelButton;
    bool triggerGlobalGameEventOnRestart = true; ///< The restart button closes the panel.

    /// The restart button's click, after `OnRestartPressed`.
    virtual void RestartPressed() {}

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnClose() override;
    void OnComponentDestroyed() override;
};

} // namespace Maldrek
