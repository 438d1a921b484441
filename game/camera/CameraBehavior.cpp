/*
 * Keeps an object at the world offset from its target that was measured at the start hook.
 */
#include "game/camera/CameraBehavior.h"

#include "engine/scene/SceneObject.h"

void CameraBehavior::OnComponentStarted()
{
    if (target)
        initialOffSet = Owner().Position() - target->Position();
}

void CameraBehavior::OnLateFrame()
{
    if (target)
        Owner().SetPosition(target->Position() + initialOffSet);
}
