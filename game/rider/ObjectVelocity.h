#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

/// Measures its object's velocity from the change of position over each frame.
class ObjectVelocity : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

    Engine::Vector3 velocity{0, 0, 0}; ///< Metres per second.
    Engine::Vector3 cachePos{0, 0, 0};

protected:
    void OnComponentStarted() override;
    void OnLateFrame() override;
};
