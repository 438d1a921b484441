#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Maldrek
{

/// Puts its object back where it began once it has moved `distance` metres from there, so that something
/// pushed along keeps going round in view.
class ReturnToStart : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("distance", &ReturnToStart::distance); }

    float distance = 10; ///< Metres.
    int returns = 0;     ///< Times it was put back.

protected:
    void OnComponentStarted() override;
    void OnLateFrame() override;

private:
    Engine::Vector3 start{0, 0, 0};
};

} // namespace Maldrek
