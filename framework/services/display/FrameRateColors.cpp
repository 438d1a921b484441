#include "framework/services/display/FrameRateColors.h"

namespace Maldrek
{

namespace
{
constexpr float SlowestFrameRate = 10; ///< At or below it a frame rate is shown in the last colour.
} // namespace

Engine::Color FrameRateColor(const FrameRateColors& colors, float targetFPS, float fps)
{
    if (fps >= targetFPS)
        return colors[0];
    if (fps > targetFPS * 0.5f)
        return colors[1];
    if (fps > SlowestFrameRate)
        return colors[2];
    return colors[3];
}

float FramesPerSecond(float frameSeconds)
{
    return frameSeconds > 0 ? 1 / frameSeconds : 0;
}

} // namespace Maldrek
