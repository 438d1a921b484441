#pragma once

namespace Content
{

/// Writes the game's own house ads, which the desktop's ad stand-in shows (banner, interstitial, rewarded),
/// and the drawn two-button dialog of the device.
void MakeHouseAds();

} // namespace Content
