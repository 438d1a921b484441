#pragma once

#include "content/textures/Canvas.h"

#include <cstdint>
#include <string>

namespace Content::Ui
{

/// The UI's pictograms. Each is a drawn shape, never a letter, in white on clear so that an image tints it.
enum class Icon : std::uint8_t
{
    Gear,
    Play,
    Retry,
    MusicNote,
    Speaker,
    Vibration,
    Close,
    Padlock,
    Back,    ///< A chevron pointing left.
    Bicycle, ///< A diamond frame on two wheels: the bicycle's tab and the customisation button.
    Rider,   ///< A head and shoulders: the body's tab.
    Shield,  ///< The privacy settings.
};

inline constexpr int IconCount = 12;
inline constexpr int IconPixels = 128; ///< Each side; a picture stays sharp up to this many pixels on the screen.

/// A picture of an icon, `IconPixels` a side.
Canvas DrawIcon(Icon icon);
/// Where its texture lies in the data folder, without an extension: "textures/ui/Gear".
std::string IconPath(Icon icon);

/// The two faces of an on/off switch: a teal track with its knob at the right, and a muted one with it at the left.
Canvas DrawSwitch(bool on);
std::string SwitchPath(bool on);

/// The selection ring of the customisation screen's buttons: a rounded square's outline, and the faint one of a
/// button that is not selected.
Canvas DrawSelectionRing(bool selected);
std::string SelectionRingPath(bool selected);

/// Writes every icon, both switch faces and both selection rings under "textures/ui/".
void MakeUiPictures();

} // namespace Content::Ui
