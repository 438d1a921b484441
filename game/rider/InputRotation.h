#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PlayerInput;

/// A development tool: turns its object about its own up axis by the steering value, 70 degrees a frame.
class InputRotation : public Engine::Behaviour
{
public:
    static constexpr float degreesPerFrame = 70;

    static void Describe(auto& fields) { fields("bikeInput", &InputRotation::bikeInput); }

    Engine::Ref<PlayerInput> bikeInput;

protected:
    void OnFrame() override;
};
