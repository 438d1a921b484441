#pragma once

#include "engine/scene/Component.h"

/// Sets the target frame rate: a fixed one, or a new random one every frame to try the game at uneven rates.
class FramerateLimiter : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("limit", &FramerateLimiter::limit);
        fields("randomFramerate", &FramerateLimiter::randomFramerate);
        fields("minRandom", &FramerateLimiter::minRandom);
        fields("maxRandom", &FramerateLimiter::maxRandom);
    }

    int limit = 60; ///< Frames per second.
    bool randomFramerate = false;
    int minRandom = 15;
    int maxRandom = 31; ///< Never drawn itself.

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};
