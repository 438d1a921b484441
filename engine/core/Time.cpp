/*
 * Turns device clock readings into the frame and physics times of one run. BeginRun sets the
 * starting point; each BeginFrame then derives a capped real delta and a scaled game delta and
 * adds them to running totals. While the physics flag is set, DeltaTime and TimeSinceStart answer
 * from the fixed step and the physics clock instead. The state is one PerRun value, so a reset has
 * to come before BeginRun, or the starting point is lost.
 */
#include "engine/core/Time.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace Engine
{

namespace
{
struct Clocks
{
    // Negative means that no reading has been taken yet; BeginFrame then counts the elapsed time
    // as 0.
    double lastRealSeconds = -1;
    double realSeconds = 0;
    float unscaledDelta = 0;
    float delta = 0;
    float gameTime = 0;
    float unscaledTime = 0;
    float physicsTime = 0;
    float scale = 1;
    std::int64_t frames = 0;
    int targetFrameRate = -1;
    bool inPhysicsStep = false;
};

PerRun<Clocks> sClocks;
} // namespace

float Time::DeltaTime()
{
    return sClocks->inPhysicsStep ? FixedDeltaTime : sClocks->delta;
}

float Time::UnscaledDeltaTime()
{
    return sClocks->unscaledDelta;
}

float Time::TimeSinceStart()
{
    return sClocks->inPhysicsStep ? sClocks->physicsTime : sClocks->gameTime;
}

float Time::UnscaledTime()
{
    return sClocks->unscaledTime;
}

double Time::RealtimeSinceStartup()
{
    return sClocks->realSeconds;
}

std::int64_t Time::FrameCount()
{
    return sClocks->frames;
}

float Time::TimeScale()
{
    return sClocks->scale;
}

void Time::SetTimeScale(float scale)
{
    sClocks->scale = std::max(scale, 0.0f);
}

int Time::TargetFrameRate()
{
    return sClocks->targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    sClocks->targetFrameRate = framesPerSecond;
}

bool Time::InPhysicsStep()
{
    return sClocks->inPhysicsStep;
}

void Time::BeginRun(double realSeconds)
{
    sClocks->lastRealSeconds = realSeconds;
    sClocks->realSeconds = realSeconds;
}

void Time::BeginFrame(double realSeconds)
{
    auto& clocks = *sClocks;
    const double elapsed = clocks.lastRealSeconds < 0 ? 0 : realSeconds - clocks.lastRealSeconds;
    clocks.lastRealSeconds = realSeconds;
    clocks.realSeconds = realSeconds;
    // A gap of 0.2 s is cut to 0.05, and a reading earlier than the last one gives 0. At scale 0.5
    // the game delta is then 0.025.
    clocks.unscaledDelta = std::clamp(static_cast<float>(elapsed), 0.0f, MaximumDeltaTime);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.gameTime += clocks.delta;
    clocks.unscaledTime += clocks.unscaledDelta;
    ++clocks.frames;
}

void Time::SetInPhysicsStep(bool inStep)
{
    sClocks->inPhysicsStep = inStep;
}

void Time::AdvancePhysicsTime(float seconds)
{
    sClocks->physicsTime += seconds;
}

} // namespace Engine
