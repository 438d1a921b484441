#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class RigidBody;
}
class BikeController;

/// Turns the visible bicycle toward its direction of travel, less the lean that already turns it.
class BikeDirection : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("bikeController", &BikeDirection::bikeController);
        fields("scaleEffect", &BikeDirection::scaleEffect);
    }

    Engine::Ref<BikeController> bikeController;
    Engine::Ref<Engine::RigidBody> rb; ///< The bicycle's rigid body, taken at the start hook.
    float scaleEffect = 1;             ///< Fraction of the missing heading turned per frame.

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};
