#include "game/culling/FramerateLimiter.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void FramerateLimiter::OnComponentStarted()
{
    // A target frame rate takes the display's vertical sync out of the pacing.
    Engine::Time::SetTargetFrameRate(limit);
}

void FramerateLimiter::OnFrame()
{
    if (randomFramerate)
        Engine::Time::SetTargetFrameRate(Engine::Random::Range(minRandom, maxRandom));
}
