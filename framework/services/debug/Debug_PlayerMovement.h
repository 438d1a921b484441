#pragma once

#include "engine/scene/Component.h"

namespace Maldrek
{

/// Pushes its object forward at a fixed step each physics step, to try a scene without the rider's controls.
class Debug_PlayerMovement : public Engine::Behaviour // NOLINT(readability-identifier-naming)
{
public:
    static void Describe(auto& fields) { fields("speed", &Debug_PlayerMovement::speed); }

    float speed = 0.1f; ///< Metres a physics step, along the object's own forward axis.

protected:
    void OnPhysicsStep() override;
};

} // namespace Maldrek
