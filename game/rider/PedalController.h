#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// Keeps one pedal level while the crank turns: its up is the world's and its forward the frame's.
class PedalController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("frame", &PedalController::frame); }

    Engine::Ref<Engine::SceneObject> frame; ///< The bicycle frame.

private:
    void OnFrame() override;
};
