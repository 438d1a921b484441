#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace Maldrek
{
class DefaultLevelPanel;
class DefaultLevelNumberPanel;
} // namespace Maldrek

namespace Maldrek::Sample
{

/// The sample's development keys: win, lose and reset drive the level road by hand, and the level panel's bar
/// fills on its own when a level starts.
class SampleCanvas : public Engine::Behaviour
{
public:
    enum class ECurrentState : std::int32_t
    {
        eWaiting = 0,
        ePlaying = 1,
        eLose = 2,
        eWin = 3,
        eFinished = 4,
        eFinal = 5,
    };

    static void Describe(auto& fields)
    {
        fields("winKey", &SampleCanvas::winKey);
        fields("loseKey", &SampleCanvas::loseKey);
        fields("resetKey", &SampleCanvas::resetKey);
        fields("triggerFinishLevelOnWin", &SampleCanvas::triggerFinishLevelOnWin);
        fields("currentLevelNumber", &SampleCanvas::currentLevelNumber);
        fields("updateSlider", &SampleCanvas::updateSlider);
        fields("updateDuration", &SampleCanvas::updateDuration);
        fields("levelPanel", &SampleCanvas::levelPanel);
        fields("levelNumberPanel", &SampleCanvas::levelNumberPanel);
    }

    Engine::Key winKey = Engine::Key::W;
    Engine::Key loseKey = Engine::Key::L;
    Engine::Key resetKey = Engine::Key::R;
    bool triggerFinishLevelOnWin = true; ///< The win key also finishes the level.
    /// The number shown on the panels, 1 for the first level; it follows the game manager's level when there is one.
    int currentLevelNumber = 1;
    bool updateSlider = true; ///< Fill the level panel's bar when a level starts.
    float updateDuration = 1; ///< Seconds to fill it.
    Engine::Ref<DefaultLevelPanel> levelPanel;
    Engine::Ref<DefaultLevelNumberPanel> levelNumberPanel;

    ECurrentState currentState = ECurrentState::eWaiting;

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void LevelStart();
    void Final();
    void ShowLevelNumber();
    Engine::Routine FillSlider();
};

} // namespace Maldrek::Sample
