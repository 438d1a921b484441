#pragma once

#include "engine/core/Color.h"

/// The content's colours: the game's palette, and a few names for what models are made of, each taken from
/// it. Shades stay warm in the light and cool in the dark, never grey.
namespace Content::Palette
{

using namespace Engine::Palette;

inline constexpr Engine::Color Wood = Walls[6];                            ///< Benches, crates, tree trunks.
inline constexpr Engine::Color Glass = Engine::Color::FromRgb24(0x39456E); ///< Windows: a deep, cool blue.
inline constexpr Engine::Color Glow = Engine::Color::FromRgb24(0xFFF1C4);  ///< A lamp that is lit.
/// Paving as it is painted: the sidewalk's sand a little warmer, since the sky's cool light in the shade and the sun
/// on top would otherwise turn it a pale grey. Lit, it reads as the palette's sidewalk. `PavingTint` takes a
/// texture in the sidewalk's colour to it.
inline constexpr Engine::Color PavingTint{1.0f, 0.94f, 0.84f, 1.0f};
inline constexpr Engine::Color Paving = Engine::Color::FromRgb24(0xE9CFAA);
inline constexpr Engine::Color Navy = Engine::Color::FromRgb24(0x3A4478); ///< The rider's own shorts.

/// Moves a colour toward the cool shade of the palette (`amount` 0 to 1), as a darker lip or an underside.
Engine::Color Shaded(const Engine::Color& color, float amount);

/// Moves a colour toward the warm light of the palette (`amount` 0 to 1), as a sunlit top or a highlight.
Engine::Color Lit(const Engine::Color& color, float amount);

} // namespace Content::Palette
