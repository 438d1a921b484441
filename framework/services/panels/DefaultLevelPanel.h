#pragma once

#include "engine/core/Ref.h"
#include "framework/core/events/GlobalEvent.h"
#include "framework/services/panels/DefaultLevelSlider.h"
#include "framework/services/panels/Panel.h"

#include <cstdint>
#include <optional>

namespace Maldrek
{

/// The panel shown while a level is played: it opens on `StartLevel`, closes on `LevelLose` and, as chosen,
/// on `LevelWin` or `LevelFinished`, and carries the level's progress bar.
class DefaultLevelPanel : public Panel
{
public:
    /// Which event, besides `LevelLose`, closes the panel.
    enum class ECloseEvent : std::int32_t
    {
        eOnWin = 0,    ///< `LevelWin`.
        eOnFinish = 1, ///< `LevelFinished`.
        eNone = 2,
    };

    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("closeWindowEvent", &DefaultLevelPanel::closeWindowEvent);
        fields("levelSlider", &DefaultLevelPanel::levelSlider);
        fields("automaticLevelNumber", &DefaultLevelPanel::automaticLevelNumber);
    }

    ECloseEvent closeWindowEvent = ECloseEvent::eNone;
    Engine::Ref<DefaultLevelSlider> levelSlider;
    bool automaticLevelNumber = true; ///< Show the game manager's level number at creation.

    /// Shows the level number plus 1 on the slider, so that the first level (0) reads 1.
    void SetLevelNumber(int levelNumber);
    /// The level's progress, 0 to 1.
    void UpdateSlider(float currentValue);

protected:
    void OnPanelAwake() override;
    void OnComponentDestroyed() override;

private:
    std::optional<Game::GlobalEvent::GlobalEventStruct> closeEvent; ///< Chosen from `closeWindowEvent`.
};

} // namespace Maldrek
