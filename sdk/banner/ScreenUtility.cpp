/*
 * Derives banner sizes and the screen's class from what the device reports. Every answer is
 * computed afresh from the current screen, so nothing is cached across a rotation.
 */
#include "sdk/banner/ScreenUtility.h"

#include "engine/device/Application.h"

#include <cmath>

namespace VorlaInternal
{

namespace
{
constexpr float DotsPerInchOfOneDp = 160;
constexpr Engine::Vector2 PhoneBannerDp{320, 50};
constexpr Engine::Vector2 TabletBannerDp{728, 90};

Engine::ScreenInfo Screen()
{
    Engine::Application* application = Engine::Application::Current();
    // Without a running application a default ScreenInfo stands in, so callers need no null test.
    return application ? application->GetDevice().Screen() : Engine::ScreenInfo{};
}

/// The reported density, or none.
float ReportedDpi()
{
    return Screen().dotsPerInch;
}
} // namespace

Engine::Vector4 ScreenUtility::GetSafeArea()
{
    return Screen().safeArea;
}

float ScreenUtility::GetScreenDpi()
{
    const float dpi = ReportedDpi();
    // The fallback also keeps the divisions by density below away from zero.
    return dpi > 0 ? dpi : DEFAULT_DPI;
}

float ScreenUtility::PixelToDp(float pixel)
{
    return pixel / (GetScreenDpi() / DotsPerInchOfOneDp);
}

float ScreenUtility::DpToPixel(float dp)
{
    return GetScreenDpi() / DotsPerInchOfOneDp * dp;
}

bool ScreenUtility::IsTablet()
{
    // A 1080 x 2400 screen at 400 dpi measures 2.7 x 6 inches, a diagonal of about 6.6, so it is
    // no tablet.
    const Engine::ScreenInfo screen = Screen();
    const float dpi = GetScreenDpi();
    const float width = static_cast<float>(screen.width) / dpi;
    const float height = static_cast<float>(screen.height) / dpi;
    return std::sqrt(width * width + height * height) > DiagonalOfATablet;
}

Engine::Vector2 ScreenUtility::GetBannerSize()
{
    const Engine::Vector2 dp = IsTablet() ? TabletBannerDp : PhoneBannerDp;
    // At 300 dpi a dp is 1.875 pixels, so the phone banner becomes 600 x 93.75.
    return {DpToPixel(dp.x), DpToPixel(dp.y)};
}

Engine::Vector2 ScreenUtility::GetBannerPosition(Engine::Vector2 bannerSize)
{
    return {0, bannerSize.y * 0.5f + GetSafeArea().y};
}

ScreenOrientation ScreenUtility::GetOrientation()
{
    const Engine::ScreenInfo screen = Screen();
    // A square screen counts as portrait.
    return screen.width > screen.height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

} // namespace VorlaInternal
