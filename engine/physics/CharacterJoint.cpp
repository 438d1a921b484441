/*
 * Hands the joint's enabling, disabling and resetting to the physics world, the last two only
 * while `state` is set.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/detail/World.h"

namespace Engine
{

void CharacterJoint::Reset()
{
    if (state)
        Detail::World::Get().ResetJoint(*this);
}

void CharacterJoint::OnEnabled()
{
    Detail::World::Get().AddJoint(*this);
}

void CharacterJoint::OnDisabled()
{
    if (state)
        Detail::World::Get().RemoveJoint(*this);
}

} // namespace Engine
