#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class TrafficLight;

/// The red light over the finish: a traffic light that never turns green.
class EndingTrafficLight : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("trafficLight", &EndingTrafficLight::trafficLight); }

    /// The light to hold at red; when unset, the one on this object.
    Engine::Ref<TrafficLight> trafficLight;

protected:
    void OnComponentStarted() override;
};
