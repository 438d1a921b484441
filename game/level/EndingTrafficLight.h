#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// The red light over the finish: a traffic light that never turns green.
class EndingTrafficLight : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("trafficLight", &EndingTrafficLight::trafficLight); }

    /// The light to hold at red (the traffic lights' component, once they exist); when unset, the one on
    /// this object.
    Engine::Ref<Engine::Behaviour> trafficLight;

protected:
    void OnComponentStarted() override;
};
