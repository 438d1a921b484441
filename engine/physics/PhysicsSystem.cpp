#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/World.h"

namespace Engine
{

void PhysicsSystem::BeforePhysicsStep()
{
    if (Detail::World* world = Detail::World::Find())
        world->ShowCurrentPoses();
}

void PhysicsSystem::PhysicsStep(float seconds)
{
    Detail::World::Get().Step(seconds);
}

void PhysicsSystem::Animate()
{
    Detail::World* world = Detail::World::Find();
    if (!world)
        return;
    // The game clock runs ahead of the last step by what is left for the next one.
    world->Interpolate((Time::TimeSinceStart() - world->LastStepEnd()) / Time::FixedDeltaTime);
}

} // namespace Engine
