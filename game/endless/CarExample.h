#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

/// A test mover: slides its object along world -z at `speed` metres per second (a negative speed goes +z).
class CarExample : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("speed", &CarExample::speed);
        fields("movementDirection", &CarExample::movementDirection);
    }

    float speed = 0; ///< Metres per second of scaled time.
    Engine::Vector3 movementDirection{0, 0, 0};

protected:
    void OnFrame() override;
};
