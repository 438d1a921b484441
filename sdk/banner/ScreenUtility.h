#pragma once

#include "engine/core/Maths.h"

#include <cstdint>

namespace VorlaInternal
{

enum class ScreenOrientation : std::uint8_t
{
    Portrait,
    Landscape,
};

/// The banner's size and place on this screen, from its density and its class (phone or tablet). Sizes in
/// density-independent pixels (dp) follow the 160-dots-per-inch convention: pixels = dp x dpi / 160.
class ScreenUtility
{
public:
    static constexpr float DEFAULT_DPI = 300;     ///< Used when the screen reports no density.
    static constexpr float DiagonalOfATablet = 8; ///< Inches; a larger screen is a tablet's.

    /// The part of the screen clear of notches and bars, in pixels: x, y, width, height from the bottom left.
    static Engine::Vector4 GetSafeArea();
    static float GetScreenDpi();
    static float PixelToDp(float pixel);
    static float DpToPixel(float dp);
    static bool IsTablet();
    /// 728 x 90 dp on a tablet, 320 x 50 dp otherwise, in pixels.
    static Engine::Vector2 GetBannerSize();
    /// The centre of a banner of that size resting on the safe area's bottom edge.
    static Engine::Vector2 GetBannerPosition(Engine::Vector2 bannerSize);
    static ScreenOrientation GetOrientation();
};

} // namespace VorlaInternal
