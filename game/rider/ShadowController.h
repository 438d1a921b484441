#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// Keeps the rider's blob shadow under the thrown body once the level is lost.
class ShadowController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("loseFollowTarget", &ShadowController::loseFollowTarget); }

    /// What the shadow follows after a loss: the camera's lose target (the rider's pelvis).
    Engine::Ref<Engine::SceneObject> loseFollowTarget;
    bool lost = false;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Event_LevelLose();
    void FollowTarget();

    bool listening = false;
};
