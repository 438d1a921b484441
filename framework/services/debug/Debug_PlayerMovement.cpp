/*
 * Moves its object by `speed` every physics step, unscaled by elapsed time.
 */
#include "framework/services/debug/Debug_PlayerMovement.h"

#include "engine/scene/SceneObject.h"

namespace Maldrek
{

void Debug_PlayerMovement::OnPhysicsStep()
{
    Owner().Translate(Owner().Forward() * speed, true);
}

} // namespace Maldrek
