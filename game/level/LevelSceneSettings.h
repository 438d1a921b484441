#pragma once

#include "game/rider/PlayerInput.h"

namespace Maldrek
{
class DefaultStartMenuPanel;
}
class GameManager;
class TimeScaleController;

/// The values that the shipped level scenes and the persistent scene give these components where their
/// constructor defaults would be wrong. The bake applies them where it builds the scenes.
namespace LevelSceneSettings
{
/// The player's progress survives a restart of the game, and the game starts by itself.
void Apply(GameManager& manager);
/// The start panel shows on every level, not only on the first of a run.
void Apply(Maldrek::DefaultStartMenuPanel& startPanel);
/// The outro and lose curves, both ending above 0: panels and ad timers run on scaled time.
void Apply(TimeScaleController& timeScale);

/// The level scenes steer with the touch stick.
inline constexpr PlayerInput::e_inputMode inputMode = PlayerInput::e_inputMode::joystick;
/// Started with `--keyboard`, the rider steers with the arrow keys instead (outside the tutorial); for this run.
void SetKeyboardInput(bool keyboard);
bool KeyboardInput();
} // namespace LevelSceneSettings
