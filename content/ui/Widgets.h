#pragma once

#include "content/paint/Palette.h"
#include "content/ui/Icons.h"

#include <optional>
#include <string>

namespace Engine
{
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
} // namespace Engine

/// The pieces that screens are made of, each filling a rectangle made with the layout helpers:
///
///     Ui::Label(Ui::Place(safe, "Title", Ui::Anchor::Top, {1000, 200}), "KERBSIDE", Ui::LabelStyle::Title, 150);
///     Engine::Button& ride = Ui::PushButton(Ui::Place(safe, "Ride", Ui::Anchor::Bottom, {440, 160}), "RIDE");
///     ride.onClick.AddPersistent(panel, "Ride");
///     Ui::Switch(Ui::Place(row, "Music", Ui::Anchor::Right, Ui::SwitchSize), true);
///
/// Cards and buttons are rounded, with a darker lip under their face; a button's face sinks onto its lip while it
/// is pressed. What a card or button holds goes under its face (`Face`), so that it sinks with it. Texts shrink to
/// fit their rectangle rather than run out of it. Buttons, badges and bars size what they hold from their rectangle's
/// size, so give them rectangles made with `Place`.
namespace Content::Ui
{

inline constexpr float LipDepth = 14;     ///< Units of lip under a raised face, and how far a button sinks.
inline constexpr float CardCorner = 44;   ///< Units of a card's rounded corners.
inline constexpr float ButtonCorner = 40; ///< Units of a button's rounded corners.
inline constexpr float LipShade = 0.28f;  ///< How far a lip is shaded from its face's colour toward ink.
inline constexpr Engine::Vector2 SwitchSize{160, 88};

enum class LabelStyle : std::uint8_t
{
    OverScene, ///< Cream with an ink outline, readable over any part of the street.
    OnCard,    ///< Ink, on a cream card.
    Title,     ///< Sun yellow with a heavy ink outline: a screen's name.
    OnButton,  ///< Cream with a thin ink outline, on a coloured button.
};

/// A text in League Spartan ExtraBold (and the Chinese fallback), centred in its rectangle, at `fontSize` units or
/// smaller if it would not fit. It takes no touches.
Engine::Text& Label(Engine::RectTransform& rect, std::string text, LabelStyle style, int fontSize);

/// A rounded card of `color` on a darker lip, filling the rectangle. Gives its face: put what it holds there.
Engine::Image& Card(Engine::RectTransform& rect, const Engine::Color& color = Palette::Cream);

/// Makes the panel on `rect` grow in from a little smaller as it opens, and shrink as it closes, in about a quarter
/// of a second.
void GrowsAsItOpens(Engine::RectTransform& rect);

/// A rounded button of `color` on a darker lip, whose face sinks while pressed, with a label on it and optionally an
/// icon before the label. Wire `onClick` to what it does.
Engine::Button& PushButton(Engine::RectTransform& rect, std::string text, const Engine::Color& color = Palette::Coral,
                           std::optional<Icon> icon = std::nullopt);

/// A round button that shows only an icon (settings, close, back), cream with an ink icon unless told otherwise.
Engine::Button& IconButton(Engine::RectTransform& rect, Icon icon, const Engine::Color& color = Palette::Cream,
                           const Engine::Color& iconColor = Palette::Ink);

/// The face of a button or card made here, which sinks and holds its contents.
Engine::RectTransform& Face(Engine::Button& button);

/// An icon filling the rectangle, keeping its shape, in `color`. It takes no touches.
Engine::Image& IconImage(Engine::RectTransform& rect, Icon icon, const Engine::Color& color = Palette::Ink);

/// A round badge with a number or a short word on it, as the level numbers at each end of the progress bar.
Engine::Image& Badge(Engine::RectTransform& rect, std::string text, const Engine::Color& color = Palette::Sun);

/// A rounded bar that fills from the left as its value goes from 0 to 1; fingers cannot move it. Set the value
/// with `SetValue`.
Engine::Slider& ProgressBar(Engine::RectTransform& rect, const Engine::Color& fill = Palette::Sun,
                            const Engine::Color& track = Palette::Shaded(Palette::Sidewalk, 0.12f));

/// A bar that a finger drags, with a round knob on its value: a volume, say. From 0 to 1.
Engine::Slider& ValueSlider(Engine::RectTransform& rect, float value, const Engine::Color& fill = Palette::Teal);

/// An on/off switch that turns over at a tap: teal with its knob right when on, muted with it left when off.
/// Best at `SwitchSize`; wire `onValueChanged` to what it sets.
Engine::Toggle& Switch(Engine::RectTransform& rect, bool on);

} // namespace Content::Ui
