#pragma once

#include "engine/scene/Component.h"

/// A sidewalk prop that the bicycle pushes out of its way, on the physics layer "PushableObstacle".
class PushableObstacle : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("loseObstacle", &PushableObstacle::loseObstacle); }

    bool loseObstacle = false; ///< A hit on this prop counts as a crash.
};
