#pragma once

#include "engine/device/Application.h"

namespace Engine
{

/// Steps the physics world in the application's frame. Before each step it takes the transforms that moved;
/// after it, it moves the dynamic bodies' objects and tells the contact listeners what began and ended touching.
/// Each frame it shows every dynamic body between its last two steps, and during the physics steps where it is.
class PhysicsSystem final : public System
{
public:
    void BeforePhysicsStep() override;
    void PhysicsStep(float seconds) override;
    void Animate() override;
};

} // namespace Engine
