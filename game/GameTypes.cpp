#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"

namespace
{
// The order in which the game's components run within each hook; the touch layer and the sticks run before
// all of them.
[[maybe_unused]] constexpr int InputRunOrder = -100;
[[maybe_unused]] constexpr int RiderRunOrder = -90;
[[maybe_unused]] constexpr int LevelRunOrder = -80;
[[maybe_unused]] constexpr int ScoringRunOrder = -70;
[[maybe_unused]] constexpr int CameraRunOrder = -60;
[[maybe_unused]] constexpr int MusicRunOrder = -50;
[[maybe_unused]] constexpr int TrafficRunOrder = -40;
[[maybe_unused]] constexpr int CullingRunOrder = -30;
} // namespace

void RegisterGameTypes()
{
}
