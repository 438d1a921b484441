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
};

inline constexpr int IconCount = 8;
inline constexpr int IconPixels = 128; ///< Each side; a picture stays sharp up to this many pixels on the screen.

/// A picture of an icon, `IconPixels` a side.
Canvas DrawIcon(Icon icon);
/// Where its texture lies in the data folder, without an extension: "textures/ui/Gear".
std::string IconPath(Icon icon);

/// The two faces of an on/off switch: a teal track with its knob at the right, and a muted one with it at the left.
Canvas DrawSwitch(bool on);
std::string SwitchPath(bool on);

/// Writes every icon and both switch faces under "textures/ui/".
void MakeUiPictures();

} // namespace Content::Ui
