/*
 * Turns the crank each frame by a negative angle about z that grows with the distance between the
 * bicycle's last two positions, beginning from the position cached at start.
 */
#include "game/rider/PedalCrankAI.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

void PedalCrankAI::OnComponentStarted()
{
    if (bikeTransform)
        cachePos = bikeTransform->Position();
}

void PedalCrankAI::OnFrame()
{
    if (!bikeTransform)
        return;

    const Engine::Vector3 position = bikeTransform->Position();
    const float travelled = Engine::Distance(cachePos, position);
    const float degrees = Engine::Time::DeltaTime() * baseRotationSpeed * travelled * -degreesPerMetre;
    Owner().Rotate({0, 0, degrees});
    cachePos = position;
}
