#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// A plain follower: keeps the offset from its target that it had when it started.
class CameraBehavior : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("moveSpeed", &CameraBehavior::moveSpeed);
        fields("target", &CameraBehavior::target);
        fields("freezeX", &CameraBehavior::freezeX);
        fields("initialOffSet", &CameraBehavior::initialOffSet);
    }

    float moveSpeed = 2; ///< Units per second; kept for the scenes, the follower moves with its target at once.
    Engine::Ref<Engine::SceneObject> target;
    bool freezeX = false; ///< Kept for the scenes; the follower does not read it.
    Engine::Vector3 initialOffSet{0, 0, 0};

private:
    void OnComponentStarted() override;
    void OnLateFrame() override;
};
