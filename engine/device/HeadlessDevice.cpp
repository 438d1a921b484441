/*
 * Implements a device whose time and input come from its caller. The touch, key and text methods
 * only queue closures, and `PollEvents` replays them into `Input` in the order they were queued.
 * The wall clock is derived from the same manual seconds as `Now`, so it stands still until
 * `Advance` is called.
 */
#include "engine/device/HeadlessDevice.h"

#include <utility>

namespace Engine
{

namespace
{
/// A fixed date, 2025-06-01 12:00 UTC, so that runs without a set clock agree.
constexpr std::chrono::seconds DefaultWallClock{1748779200};

/// A scripted controller's motors: they only write down what they are asked.
class RecordedRumble final : public Rumble
{
public:
    explicit RecordedRumble(std::shared_ptr<std::vector<RumbleRequest>> requests) : requests(std::move(requests)) {}

    void Play(float lowStrength, float highStrength, float seconds) override
    {
        requests->push_back({lowStrength, highStrength, seconds});
    }

private:
    // Shared ownership keeps the list valid for a rumble that outlives its device.
    std::shared_ptr<std::vector<RumbleRequest>> requests;
};
} // namespace

HeadlessDevice::HeadlessDevice() : wallClockStart(DefaultWallClock) {}

std::chrono::system_clock::time_point HeadlessDevice::WallClock()
{
    // Set to 12:00:00 when `seconds` is 5, the clock reads 12:00:02.5 once `seconds` reaches 7.5.
    const auto elapsed = std::chrono::duration<double>(seconds - wallClockSetAt);
    return wallClockStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void HeadlessDevice::SetWallClock(std::chrono::system_clock::time_point time)
{
    wallClockStart = time;
    wallClockSetAt = seconds;
}

std::unique_ptr<Rumble> HeadlessDevice::OpenRumble()
{
    if (!controllerConnected)
        return nullptr;
    return std::make_unique<RecordedRumble>(rumbleRequests);
}

void HeadlessDevice::PollEvents()
{
    // The queue is emptied before the events run, so input queued by one of them waits for the
    // next poll and cannot disturb this loop.
    for (const auto& event : std::exchange(pending, {}))
        event();
}

void HeadlessDevice::TouchDown(int fingerId, Vector2 position)
{
    pending.push_back([=] { Input::FingerDown(fingerId, position); });
}

void HeadlessDevice::TouchMove(int fingerId, Vector2 position)
{
    pending.push_back([=] { Input::FingerMoved(fingerId, position); });
}

void HeadlessDevice::TouchUp(int fingerId, Vector2 position)
{
    pending.push_back([=] { Input::FingerUp(fingerId, position); });
}

void HeadlessDevice::PressKey(Key key)
{
    pending.push_back([=] { Input::KeyDown(key); });
}

void HeadlessDevice::ReleaseKey(Key key)
{
    pending.push_back([=] { Input::KeyUp(key); });
}

void HeadlessDevice::Type(std::string text)
{
    pending.push_back([text = std::move(text)] { Input::AddTypedText(text); });
}

} // namespace Engine
