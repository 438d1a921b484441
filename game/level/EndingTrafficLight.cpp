#include "game/level/EndingTrafficLight.h"

void EndingTrafficLight::OnComponentStarted()
{
    // Once the traffic lights exist: the light (this one, or the traffic light on this object) is initialised
    // with a green and an orange duration of 0, no partner lights, and starting not green, so it stays red.
}
