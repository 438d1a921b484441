#pragma once

namespace Content
{

/// Writes "OutfitMenu": the older outfit menu on the catalogue's rider, seated on the bicycle on a violet stage. Five
/// pairs of buttons step through the clothes, one changes the body type and a drag turns the rider round. Beside it a
/// mannequin shows the body selector's five bodies and heads and the colour presets, and behind them a second rider
/// is kept changing by the two avatar drivers. The scene's saves go to a scratch of the preferences, so that none of
/// it reaches the player's saved game.
void MakeOutfitMenu();

/// Where the scene's pieces stand, for the tests.
namespace OutfitMenuStage
{
inline constexpr int PresetCount = 4;
} // namespace OutfitMenuStage

} // namespace Content
