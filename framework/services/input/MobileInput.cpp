/*
 * Turns a stream of touch steps into per-finger records and per-frame answers, all kept in one
 * shared `state`. Start, continue and finish calls change a finger's record at once and collect
 * press and release bits on the side. `Tick` then moves those bits to the set that the frame
 * questions read, so it has to run after the frame's touch steps. The position, offset and camera
 * questions read the records directly and do not wait for `Tick`.
 */
#include "framework/services/input/MobileInput.h"

#include "engine/core/Time.h"
#include "engine/scene/Schedule.h"
#include "framework/core/log/Log.h"
#include "framework/services/input/TouchEventsHandler.h"

#include <algorithm>

namespace Maldrek::Mobile
{

namespace
{
constexpr const char* Tag = "MobileInput";
}

Engine::PerRun<MobileInput::FingerReleaseEvent> MobileInput::OnFingerReleased;
Engine::PerRun<MobileInput::FingerPressingEvent> MobileInput::OnFingerPressing;
Engine::PerRun<MobileInput::FingerPressEvent> MobileInput::OnFingerPressed;
Engine::PerRun<MobileInput::State> MobileInput::state;

void MobileInput::InitializeMobileInput()
{
    if (state->initialized)
        return;
    for (FingerData& finger : state->fingerData)
        finger.positions.reserve(FingerData::reservedPositions);
    state->initialized = true;
}

void MobileInput::RegisterTouchHandler(TouchEventsHandler& component)
{
    // A component that is already being destroyed must not take the place of a live handler.
    if (component.IsBeingDestroyed())
        return;
    const TouchEventsHandler* current = state->handler.Get();
    // A handler on its way out counts as gone, so that the next scene's handler can take over.
    if (current && current != &component && !current->IsBeingDestroyed())
    {
        Log::LogMsg(Log::EMsgType::eError, Tag,
                    "Unable to register a new handler, there is already one handler in the scene", &component.Owner());
        // The newcomer goes and the registered handler stays, so two handlers never feed the same
        // fingers.
        Engine::Destroy(component);
        return;
    }
    state->handler = component;
}

void MobileInput::ReportNotStarted()
{
    Log::LogMsg(Log::EMsgType::eError, Tag,
                "Unable to continue a touch interaction on an interaction that has not started");
}

void MobileInput::StartTouchInteraction(Engine::Vector2 position, int fingerId)
{
    if (!IsTracked(fingerId))
        return;
    FingerData& finger = state->fingerData[static_cast<std::size_t>(fingerId)];
    finger.pressing = true;
    finger.startPressTimestamp = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    finger.positions.clear();
    finger.positions.push_back(position);
    // The bit waits for `Tick`, so a subscriber called here already finds the finger held, while
    // `IsFingerFramePressed` still answers for the previous `Tick`.
    state->cachedFingerFramePressedFlags |= Bit(fingerId);
    (*OnFingerPressed)(fingerId);
}

void MobileInput::ContinueTouchInteraction(Engine::Vector2 position, int fingerId)
{
    if (!IsTracked(fingerId))
        return;
    FingerData& finger = state->fingerData[static_cast<std::size_t>(fingerId)];
    if (!finger.pressing)
    {
        ReportNotStarted();
        return;
    }
    // Appended even when the finger has not moved: the repeated position is what brings
    // `GetFingerFrameOffset` back to zero. A press longer than the reserved room makes the vector
    // grow.
    finger.positions.push_back(position);
}

void MobileInput::FinishTouchInteraction(Engine::Vector2 position, int fingerId)
{
    if (!IsTracked(fingerId))
        return;
    FingerData& finger = state->fingerData[static_cast<std::size_t>(fingerId)];
    if (!finger.pressing)
    {
        ReportNotStarted();
        return;
    }
    // The final position goes in before the callback, so subscribers receive the complete path.
    // They get the live record, which the finger's next press clears.
    finger.positions.push_back(position);
    finger.pressing = false;
    state->cachedFingerFrameReleasedFlags |= Bit(fingerId);
    (*OnFingerReleased)(fingerId, finger);
}

void MobileInput::Tick(float)
{
    State& current = *state;
    // Counts the fingers held at this moment; one that went down and up since the last `Tick` is
    // not counted, though both of its bits are published.
    current.cachedFingerPressingCount =
        static_cast<int>(std::count_if(current.fingerData.begin(), current.fingerData.end(),
                                       [](const FingerData& finger) { return finger.pressing; }));
    // Taking the pending bits and zeroing them in one step is what limits an event to one frame.
    // If fingers 0 and 2 went down, the pending set is 2 + 8 = 10; this call publishes 10, and the
    // next publishes 0 unless there is a new press.
    current.cachedFingerFrameReleasedCurrent = std::exchange(current.cachedFingerFrameReleasedFlags, 0);
    current.cachedFingerFramePressedCurrent = std::exchange(current.cachedFingerFramePressedFlags, 0);
}

void MobileInput::ForceStopPressingAllFingers()
{
    State& current = *state;
    // Both the published and the pending bits go, so no press or release from before the stop
    // shows up in a later frame. The recorded positions stay until the next press.
    current.cachedFingerFrameReleasedCurrent = 0;
    current.cachedFingerFrameReleasedFlags = 0;
    current.cachedFingerFramePressedCurrent = 0;
    current.cachedFingerFramePressedFlags = 0;
    for (FingerData& finger : current.fingerData)
        finger.pressing = false;
}

bool MobileInput::IsFingerPressing(int fingerId)
{
    // The range check comes first because the id is used as an array index.
    return IsTracked(fingerId) && state->fingerData[static_cast<std::size_t>(fingerId)].pressing;
}

int MobileInput::GetFingerPressCount()
{
    return state->cachedFingerPressingCount;
}

bool MobileInput::IsFingerFramePressed(int fingerIndex)
{
    return IsTracked(fingerIndex) && (state->cachedFingerFramePressedCurrent & Bit(fingerIndex)) != 0;
}

bool MobileInput::IsFingerFrameRelease(int fingerIndex)
{
    return IsTracked(fingerIndex) && (state->cachedFingerFrameReleasedCurrent & Bit(fingerIndex)) != 0;
}

Engine::Vector2 MobileInput::GetCurrentFingerPosition(int fingerId, bool checkIsPressing)
{
    if (!IsTracked(fingerId))
        return Engine::Vector2Zero;
    const FingerData& finger = state->fingerData[static_cast<std::size_t>(fingerId)];
    // A finger that has not been pressed in this run has no positions, and `back` on an empty
    // vector is undefined.
    if ((checkIsPressing && !finger.pressing) || finger.positions.empty())
        return Engine::Vector2Zero;
    return finger.positions.back();
}

Engine::Vector2 MobileInput::GetFingerFrameOffset(int fingerId)
{
    if (!IsTracked(fingerId))
        return Engine::Vector2Zero;
    const FingerData& finger = state->fingerData[static_cast<std::size_t>(fingerId)];
    const auto count = finger.positions.size();
    if (!finger.pressing || count < 2)
        return Engine::Vector2Zero;
    // Positions (100, 200) and then (110, 195) give (10, -5).
    return finger.positions[count - 1] - finger.positions[count - 2];
}

Engine::Ray MobileInput::GetFingerToWorldRay(int fingerId, const Engine::Camera* refCam)
{
    const Engine::Camera* camera = refCam ? refCam : CachedCamera();
    if (!camera)
        return {};
    // Ask while the finger is held: otherwise the position is zero and the ray goes through the
    // screen's bottom left corner.
    const Engine::Vector2 position = GetCurrentFingerPosition(fingerId, true);
    return camera->ScreenPointToRay({position.x, position.y, 1});
}

Engine::Vector3 MobileInput::GetFingerToWorldPos(int fingerId, const Engine::Camera* refCam)
{
    const Engine::Camera* camera = refCam ? refCam : CachedCamera();
    if (!IsTracked(fingerId) || !camera)
        return Engine::Vector3Zero;
    const Engine::Vector2 position = GetCurrentFingerPosition(fingerId, true);
    return camera->ScreenToWorldPoint({position.x, position.y, camera->nearClipPlane});
}

Engine::Camera* MobileInput::CachedCamera()
{
    Engine::Camera* camera = state->cachedCamera.Get();
    // A kept camera can be destroyed between calls, for example with its scene, so it is checked
    // on each call. When there is no main camera, null is stored and the next call looks again.
    if (!camera || camera->IsBeingDestroyed())
    {
        camera = Engine::Camera::Main();
        state->cachedCamera = camera;
    }
    return camera;
}

} // namespace Maldrek::Mobile
