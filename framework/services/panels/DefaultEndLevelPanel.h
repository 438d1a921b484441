#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/core/events/GlobalEvent.h"
#include "framework/services/panels/Panel.h"

#include <cstdint>
#include <optional>

namespace Maldrek
{

/// The panel at the end of a level: it opens on `LevelFinished` and, once closed, sends the game on to the next
/// level or back to the main menu. Its continue button does not close it by itself.
class DefaultEndLevelPanel : public Panel
{
public:
    /// Where closing the panel leads.
    enum class EContinueEvent : std::int32_t
    {
        eContinue = 0,     ///< `GoToNextLevel`.
        eGoToMainMenu = 1, ///< `GoBackToMainMenu`.
    };

    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("OnContinuePressed", &DefaultEndLevelPanel::OnContinuePressed);
        fields("continueLevelButton", &DefaultEndLevelPanel::continueLevelButton);
        fields("continueButtonEvent", &DefaultEndLevelPanel::continueButtonEvent);
        fields("triggerGlobalGameEventOnClose", &DefaultEndLevelPanel::triggerGlobalGameEventOnClose);
    }

    /// Raised by the continue button; the button takes the subscribers present at the panel's creation.
    Engine::Callback<> OnContinuePressed;
    Engine::Ref<Engine::Button> continueLevelButton;
    EContinueEvent continueButtonEvent = EContinueEvent::eContinue;
    bool triggerGlobalGameEventOnClose = true; ///< Closing dispatches the continue event.

    Engine::Button* ContinueLevelButton() const { return continueLevelButton.Get(); }

    /// The continue button's click, after `OnContinuePressed`.
    virtual void ContinuePressed() {}

protected:
    void OnPanelAwake() override;
    void OnClose() override;
    void OnComponentDestroyed() override;

private:
    std::optional<Game::GlobalEvent::GlobalEventStruct> continueEvent; ///< Chosen from `continueButtonEvent`.
};

} // namespace Maldrek
