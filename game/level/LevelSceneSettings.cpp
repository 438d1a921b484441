#include "game/level/LevelSceneSettings.h"

#include "engine/core/PerRun.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/time/TimeScaleController.h"

namespace
{
constexpr float outroSeconds = 1.2f;   ///< Real seconds of the win's slow motion.
constexpr float outroEndScale = 0.25f; ///< The time scale under the end panel.
constexpr float loseSeconds = 0.8f;    ///< Real seconds of the lose effect.
constexpr float loseEndScale = 0.3f;   ///< The time scale under the lose panel.

Engine::PerRun<bool> sKeyboardInput;
} // namespace

namespace LevelSceneSettings
{

void Apply(GameManager& manager)
{
    manager.clearPrefsOnStart = false;
    manager.callOnStartGameAutomatic = true;
}

void Apply(Maldrek::DefaultStartMenuPanel& startPanel)
{
    startPanel.showOnlyOnFirstLevelPlayed = false;
}

void Apply(TimeScaleController& timeScale)
{
    // The win slows at once to a crawl and settles there; the loss dips, then eases up to its end value.
    timeScale.outroTimeScaleDuration = outroSeconds;
    timeScale.outroTimeScalingCurve =
        Engine::AnimationCurve({{0, 1, 0, -2}, {0.5f, outroEndScale, 0, 0}, {1, outroEndScale, 0, 0}});
    timeScale.loseTimeScaleDuration = loseSeconds;
    timeScale.loseTimeScalingCurve =
        Engine::AnimationCurve({{0, 1, 0, -4}, {0.3f, 0.1f, 0, 0}, {1, loseEndScale, 0, 0}});
}

bool KeyboardInput()
{
    return *sKeyboardInput;
}

void SetKeyboardInput(bool keyboard)
{
    *sKeyboardInput = keyboard;
}

} // namespace LevelSceneSettings
