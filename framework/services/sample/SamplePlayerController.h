#pragma once

#include "engine/core/Callback.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

namespace Maldrek::Sample
{

/// The sample game's player: a cube that rides forward on its own and is steered sideways by the stick.
/// Touching any trigger (the buildings are triggers) raises `OnTouchBuilding`.
class SamplePlayerController : public Engine::Behaviour, public Engine::ContactListener
{
public:
    using CharacterControllerEvent = Engine::Callback<>;

    static void Describe(auto& fields)
    {
        fields("OnTouchBuilding", &SamplePlayerController::OnTouchBuilding);
        fields("rightSpeed", &SamplePlayerController::rightSpeed);
        fields("forwardSpeed", &SamplePlayerController::forwardSpeed);
    }

    CharacterControllerEvent OnTouchBuilding;
    float rightSpeed = 10;   ///< Metres per second at full stick.
    float forwardSpeed = 10; ///< Metres per second.

    bool IsActive() const { return isActive; }

    /// The stick's value for this frame, clamped to -1..1; forgotten after the frame's move.
    void AnalogInput(float analogValue);
    void SetPlayerActive(bool active);

protected:
    void OnComponentCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    bool isActive = false;
    float currentAnalogInput = 0;
};

} // namespace Maldrek::Sample
