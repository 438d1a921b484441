#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Maths.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Maldrek::Mobile
{

class TouchEventsHandler;

/// The touch layer's finger model, which every input component reads: which of three fingers is held, where it is
/// and has been, and which fingers went down or up during the current frame. One `TouchEventsHandler` feeds it
/// each frame; positions are screen pixels from the bottom left, as the device reports them.
///
/// A press or a release is published by the `Tick` of the frame in which it happened and seen for exactly one
/// frame. In the bit sets, finger n is bit n + 1. Main thread only.
class MobileInput
{
public:
    /// One finger's record, kept for the whole run.
    struct FingerData
    {
        static constexpr std::size_t reservedPositions = 1024;

        bool pressing = false;
        /// Every position of the current or last press, oldest first; cleared, not freed, at the next press.
        std::vector<Engine::Vector2> positions;
        float startPressTimestamp = 0; ///< Real seconds since the run began.
    };

    using FingerReleaseEvent = Engine::Callback<int, const FingerData&>;
    using FingerPressingEvent = Engine::Callback<int, const FingerData&>;
    using FingerPressEvent = Engine::Callback<int>;

    static constexpr int fingerMaxCount = 3; ///< Fingers 0, 1 and 2.

    static Engine::PerRun<FingerReleaseEvent> OnFingerReleased;
    static Engine::PerRun<FingerPressingEvent> OnFingerPressing; ///< Nothing raises it.
    static Engine::PerRun<FingerPressEvent> OnFingerPressed;

    /// The start-up step once the first scene exists: gives each finger its room for positions. Runs once a run.
    static void InitializeMobileInput();
    /// Makes `component` the one feeder; a second live handler is an error and removes itself.
    static void RegisterTouchHandler(TouchEventsHandler& component);

    // Feeding, one touch step at a time. Fingers outside 0 to 2 are ignored.
    static void StartTouchInteraction(Engine::Vector2 position, int fingerId);
    static void ContinueTouchInteraction(Engine::Vector2 position, int fingerId);
    static void FinishTouchInteraction(Engine::Vector2 position, int fingerId);
    /// Publishes the frame's presses, releases and held count; the time is not used.
    static void Tick(float deltaTime);
    /// Lets go of every finger without a callback, as on a pause.
    static void ForceStopPressingAllFingers();

    // Questions; fingers outside 0 to 2 answer false or the zero vector.
    static bool IsFingerPressing(int fingerId);
    static int GetFingerPressCount();
    static bool IsFingerFramePressed(int fingerIndex);
    static bool IsFingerFrameRelease(int fingerIndex);
    /// The last position; zero when it has none, or, with `checkIsPressing`, when the finger is not held.
    static Engine::Vector2 GetCurrentFingerPosition(int fingerId, bool checkIsPressing);
    /// The last move of a held finger; zero until it has two positions.
    static Engine::Vector2 GetFingerFrameOffset(int fingerId);
    /// The ray that the camera (`CachedCamera` when none is given) casts through the held finger's position. Without
    /// any camera, the default ray.
    static Engine::Ray GetFingerToWorldRay(int fingerId, const Engine::Camera* refCam = nullptr);
    /// The world point at the camera's near clip distance under the held finger; zero for an untracked finger or
    /// without any camera.
    static Engine::Vector3 GetFingerToWorldPos(int fingerId, const Engine::Camera* refCam = nullptr);
    /// The main camera, fetched again whenever the one kept is gone.
    static Engine::Camera* CachedCamera();

private:
    struct State
    {
        Engine::Ref<TouchEventsHandler> handler;
        bool initialized = false;
        int cachedFingerPressingCount = 0;
        std::uint32_t cachedFingerFrameReleasedCurrent = 0;
        std::uint32_t cachedFingerFrameReleasedFlags = 0;
        std::uint32_t cachedFingerFramePressedCurrent = 0;
        std::uint32_t cachedFingerFramePressedFlags = 0;
        std::array<FingerData, fingerMaxCount> fingerData;
        Engine::Ref<Engine::Camera> cachedCamera;
    };

    static bool IsTracked(int fingerId) { return fingerId >= 0 && fingerId < fingerMaxCount; }
    static std::uint32_t Bit(int fingerId) { return 1u << (fingerId + 1); }
    static void ReportNotStarted();

    static Engine::PerRun<State> state;
};

/// The touch layer's gesture recognition, which has nothing to recognise yet.
class MobileGestureRecognizer
{
};

} // namespace Maldrek::Mobile
