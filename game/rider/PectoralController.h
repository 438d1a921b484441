#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// Turns the rider's chest with the handlebar and rocks it gently with the crank's turn.
class PectoralController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("handleBar", &PectoralController::handleBar);
        fields("handleBarDefault", &PectoralController::handleBarDefault);
        fields("pedalCrank", &PectoralController::pedalCrank);
    }

    /// Degrees of the chest's sway and roll at the crank's turn.
    static constexpr float swayAngle = 5;
    /// The share of the way to the aimed pose that the chest moves each frame.
    static constexpr float followShare = 0.05f;

    Engine::Ref<Engine::SceneObject> handleBar;
    Engine::Ref<Engine::SceneObject> handleBarDefault; ///< The handlebar's neutral reference.
    Engine::Ref<Engine::SceneObject> pedalCrank;       ///< The rider's crank.

    /// The signed angle, in degrees, from the handlebar's right axis to its neutral reference's, about the
    /// reference's up axis.
    float GetHandleBarAngle() const;

private:
    void OnFrame() override;
};
