#pragma once

namespace Content
{

/// Writes the ads the SDK draws itself when it emulates the ad service (banner, interstitial, rewarded with its
/// quit question) and the overlay that holds them.
void MakeEmulatedAds();

} // namespace Content
