/*
 * At start, sets up the assigned light, or else the one on this object, with zeroed properties.
 */
#include "game/level/EndingTrafficLight.h"

#include "engine/scene/SceneObject.h"
#include "game/traffic/TrafficLight.h"

void EndingTrafficLight::OnComponentStarted()
{
    TrafficLight* light = trafficLight ? trafficLight.Get() : GetComponent<TrafficLight>();
    if (!light)
        return;
    light->Initialize(TrafficLightProperties(0, 0), nullptr, nullptr, nullptr, false);
}
