#pragma once

#include "engine/device/Device.h"
#include "engine/device/GraphicsContext.h"

#include <memory>
#include <string>

namespace Engine
{

struct DesktopSettings
{
    /// The window's size in points; 0 for 540 x 960, or the largest window of that shape that fits the screen.
    int width = 0;
    int height = 0;
    /// Draws without a window, on SDL's offscreen driver, as SDL_VIDEODRIVER=offscreen also asks.
    bool offscreen = false;
    std::string title = "Kerbside";
};

/// The device of a desktop: a resizable window with an OpenGL ES 3 context, the mouse as a finger, real
/// touches, the keys the game reads and typed text. Losing focus or being minimised is a pause; closing
/// the window is a quit.
class DesktopDevice : public Device
{
public:
    /// None, with `failure` set to one line that says why, when there is no display or no usable OpenGL ES 3.
    static std::unique_ptr<DesktopDevice> Open(const DesktopSettings& settings, std::string& failure);
    ~DesktopDevice() override;

    double Now() override;
    std::chrono::system_clock::time_point WallClock() override;
    void PollEvents() override;
    bool QuitRequested() override { return quit; }
    bool Paused() override { return paused; }
    ScreenInfo Screen() override;
    /// Shows the frame, keeping to the target frame rate when one is set, else to the display's.
    void Present() override;

    GraphicsContext& Graphics();

private:
    struct Window;

    explicit DesktopDevice(std::unique_ptr<Window> window);

    std::unique_ptr<Window> window;
    bool quit = false;
    bool paused = false;
};

} // namespace Engine
