#include "game/rider/ObjectVelocity.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

void ObjectVelocity::OnComponentStarted()
{
    velocity = Engine::Vector3Zero;
    cachePos = Owner().Position();
}

void ObjectVelocity::OnLateFrame()
{
    // A frame without game time (a frozen time scale) measures nothing, so the last velocity stands.
    const float dt = Engine::Time::DeltaTime();
    if (dt > 0)
        velocity = (Owner().Position() - cachePos) / dt;
    cachePos = Owner().Position();
}
