#pragma once

#include "engine/core/Callback.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Physics.h"

/// The ride's own events, beside the game-flow bus.
class GameplayEvents
{
public:
    /// Told of the first street contact after the intro, with the ray's hit.
    using IntroFinishedEvent = Engine::Callback<const Engine::RaycastHit&>;

    /// Raised once per level by the rider when its bicycle first meets the street after the intro.
    static inline Engine::PerRun<IntroFinishedEvent> OnIntroFinishedEvent;
};
