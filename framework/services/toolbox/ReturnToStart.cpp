/*
 * Records the position at the start hook, then puts the object back there late in any frame that
 * finds it far enough away.
 */
#include "framework/services/toolbox/ReturnToStart.h"

#include "engine/scene/SceneObject.h"

namespace Maldrek
{

void ReturnToStart::OnComponentStarted()
{
    start = Owner().Position();
}

void ReturnToStart::OnLateFrame()
{
    if (glm::length(Owner().Position() - start) < distance)
        return;
    Owner().SetPosition(start);
    ++returns;
}

} // namespace Maldrek
