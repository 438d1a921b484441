#include "game/rider/InputRotation.h"

#include "engine/core/Maths.h"
#include "engine/scene/SceneObject.h"
#include "game/rider/PlayerInput.h"

void InputRotation::OnFrame()
{
    if (!bikeInput)
        return;
    // Per frame, not per second: a development tool to see the steering.
    const float degrees = bikeInput->GetAxis() * degreesPerFrame;
    Owner().SetLocalRotation(Owner().LocalRotation() * Engine::AngleAxis(degrees, Engine::Vector3Up));
}
