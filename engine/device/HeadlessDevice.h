#pragma once

#include "engine/device/Device.h"
#include "engine/input/Input.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

/// One request made of a controller's rumble motors.
struct RumbleRequest
{
    float lowStrength = 0;
    float highStrength = 0;
    float seconds = 0;

    bool operator==(const RumbleRequest&) const = default;
};

/// A device without a window. Its clock moves only when the caller says, touches and keys are scripted, and
/// its wall clock can be set, so that a run is the same every time.
class HeadlessDevice : public Device
{
public:
    HeadlessDevice();

    double Now() override { return seconds; }
    std::chrono::system_clock::time_point WallClock() override;
    void PollEvents() override;
    bool QuitRequested() override { return quit; }
    bool Paused() override { return paused; }
    ScreenInfo Screen() override { return screen; }
    /// None, unless a controller was connected; its requests are kept in `RumbleRequests`.
    std::unique_ptr<Rumble> OpenRumble() override;

    // The caller's controls
    void Advance(double elapsedSeconds) { seconds += elapsedSeconds; }
    void SetWallClock(std::chrono::system_clock::time_point time);
    void SetScreen(const ScreenInfo& info) { screen = info; }
    void SetPaused(bool pause) { paused = pause; }
    void RequestQuit() { quit = true; }

    /// Queues input for the next frame's poll.
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string text);

    /// A controller with rumble, for the rumbles opened from now on.
    void ConnectController(bool connected) { controllerConnected = connected; }
    /// What every rumble opened on this device was asked to do, oldest first.
    const std::vector<RumbleRequest>& RumbleRequests() const { return *rumbleRequests; }

private:
    double seconds = 0;
    std::chrono::system_clock::time_point wallClockStart;
    double wallClockSetAt = 0;
    ScreenInfo screen;
    bool paused = false;
    bool quit = false;
    std::vector<std::function<void()>> pending;
    bool controllerConnected = false;
    /// Shared with the rumbles, which may outlive the device.
    std::shared_ptr<std::vector<RumbleRequest>> rumbleRequests = std::make_shared<std::vector<RumbleRequest>>();
};

} // namespace Engine
