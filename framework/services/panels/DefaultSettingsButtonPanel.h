#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/services/panels/Panel.h"

namespace Maldrek
{

/// The small panel with the settings button. The button opens the settings menu; this panel hides while the
/// menu is open and while a level is played, and comes back when the menu closes and when a level is won or lost.
class DefaultSettingsButtonPanel : public Panel
{
public:
    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("OnSettingsPressed", &DefaultSettingsButtonPanel::OnSettingsPressed);
        fields("settingsButton", &DefaultSettingsButtonPanel::settingsButton);
        fields("settingsPanel", &DefaultSettingsButtonPanel::settingsPanel);
        fields("hideWhenSettingsMenuOpen", &DefaultSettingsButtonPanel::hideWhenSettingsMenuOpen);
        fields("hideWhenPlaying", &DefaultSettingsButtonPanel::hideWhenPlaying);
        fields("showWhenLevelEnd", &DefaultSettingsButtonPanel::showWhenLevelEnd);
    }

    /// Raised by the settings button; the button takes the subscribers present at the panel's start.
    Engine::Callback<> OnSettingsPressed;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Panel> settingsPanel;     ///< The menu that the button opens.
    bool hideWhenSettingsMenuOpen = true; ///< Close this panel while the menu is open.
    bool hideWhenPlaying = true;          ///< Close this panel and the menu when a level starts.
    bool showWhenLevelEnd = true;         ///< Reopen this panel when a level is won or lost.

    /// A level starts: hides the menu and this panel.
    void StartPlay();
    /// A level is won or lost: shows this panel again.
    void EndPlay();
    /// Reopens this panel, unless a level is being played and the panel hides during play.
    void OpenSettingsPanel();
    /// The settings button's click, after `OnSettingsPressed`.
    virtual void SettingsPressed() {}

protected:
    void OnPanelStart() override;
    void OnComponentDestroyed() override;

private:
    bool levelIsPlaying = false; ///< Between `StartLevel` and `LevelWin` or `LevelLose`.
};

} // namespace Maldrek
