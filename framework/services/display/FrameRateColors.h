#pragma once

#include "engine/core/Color.h"

#include <array>

namespace Maldrek
{

/// The four colours of the frame-rate tools: at the target or above, above half of it, above 10, and below.
using FrameRateColors = std::array<Engine::Color, 4>;

inline constexpr FrameRateColors DefaultFrameRateColors{Engine::Color::Green, Engine::Color::Yellow,
                                                        Engine::Color{1, 0.8f, 0, 1}, Engine::Color::Red};

/// The colour that shows a frame rate against its target.
Engine::Color FrameRateColor(const FrameRateColors& colors, float targetFPS, float fps);

/// Frames a second from a smoothed frame time; 0 before any time has passed.
float FramesPerSecond(float frameSeconds);

} // namespace Maldrek
