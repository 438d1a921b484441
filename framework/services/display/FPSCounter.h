#pragma once

#include "engine/scene/Component.h"
#include "framework/services/display/FrameRateColors.h"

#include <vector>

namespace Maldrek
{

/// Prints the smoothed frame time and frame rate at the top left of the screen, in a colour against the
/// target, and can log frame times in batches.
class FPSCounter : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("targetFPS", &FPSCounter::targetFPS);
        fields("displayColors", &FPSCounter::displayColors);
        fields("logFrameTimes", &FPSCounter::logFrameTimes);
        fields("numberOfFramesToLog", &FPSCounter::numberOfFramesToLog);
    }

    static constexpr float Smoothing = 0.1f; ///< The share of each frame in the smoothed frame time.

    float targetFPS = 60;
    float deltaTime = 0; ///< Smoothed frame time, in seconds.
    FrameRateColors displayColors = DefaultFrameRateColors;
    bool logFrameTimes = false;
    int numberOfFramesToLog = 50;
    std::vector<int> frameTimes; ///< Milliseconds, truncated.

    Engine::Color GetColor(float fps) const { return FrameRateColor(displayColors, targetFPS, fps); }
    /// The label's text, "16.7 ms (60 fps)".
    std::string Text() const;

protected:
    void OnFrame() override;
    void OnOverlay() override;
};

} // namespace Maldrek
