#pragma once

#include <cstdint>

namespace Engine
{

/// The clocks of one run. Game time is scaled by the global time scale; real time is not. A frame's delta
/// time is capped, so that a hitch cannot throw the ride.
class Time
{
public:
    static constexpr float FixedDeltaTime = 0.02f;   ///< Seconds of game time per physics step.
    static constexpr float MaximumDeltaTime = 0.05f; ///< The cap on a frame's delta time, in seconds.

    static float DeltaTime();             ///< Game seconds of this frame (0 while the time scale is 0).
    static float UnscaledDeltaTime();     ///< Real seconds of this frame, capped.
    static float TimeSinceStart();        ///< Game seconds since the run began.
    static float UnscaledTime();          ///< Real seconds since the run began, as the frames saw them.
    static double RealtimeSinceStartup(); ///< Real seconds since the run began, read from the device now.
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale); ///< Negative scales are taken as 0.

    static int TargetFrameRate(); ///< -1 lets the device choose.
    static void SetTargetFrameRate(int framesPerSecond);

    /// True while the physics steps of a frame run, so that delta time reads as the fixed step.
    static bool InPhysicsStep();

    // Set by the application's frame loop.
    static void BeginRun(double realSeconds); ///< The first frame's delta counts from here.
    static void BeginFrame(double realSeconds);
    static void SetInPhysicsStep(bool inStep);
    static void AdvancePhysicsTime(float seconds);
};

} // namespace Engine
