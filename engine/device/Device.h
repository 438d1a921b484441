#pragma once

#include "engine/core/Maths.h"
#include "engine/device/Rumble.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace Engine
{

/// Which way up the device is held; `AutoRotation` is the setting that lets the device choose.
enum class ScreenOrientation : std::int32_t
{
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

/// The screen as the game sees it, in pixels; the safe area is the part not covered by notches or bars.
struct ScreenInfo
{
    int width = 540;
    int height = 960;
    float dotsPerInch = 160;
    Vector4 safeArea{0, 0, 540, 960}; ///< x, y, width, height, from the bottom left.
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

/// What the game needs of the machine it runs on: clocks, input, the screen. The desktop device opens a
/// window; the headless one is driven by its caller, for tests and tools. Everything above it is the same.
class Device
{
public:
    virtual ~Device() = default;

    /// Seconds on a steady clock, read at the start of each frame.
    virtual double Now() = 0;
    /// The wall-clock date and time.
    virtual std::chrono::system_clock::time_point WallClock() = 0;

    /// Feeds this frame's touches and keys to `Input`, and tells of pause and quit requests.
    virtual void PollEvents() = 0;
    virtual bool QuitRequested() = 0;
    virtual bool Paused() = 0;

    virtual ScreenInfo Screen() = 0;

    /// Shows the frame that was drawn; nothing without a window.
    virtual void Present() {}

    /// The rumble of a connected game controller, or none.
    virtual std::unique_ptr<Rumble> OpenRumble() { return OpenControllerRumble(); }
};

} // namespace Engine
