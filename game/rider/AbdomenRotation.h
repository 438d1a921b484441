#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// Rolls the rider's abdomen with the handlebar's turn.
class AbdomenRotation : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("handleBar", &AbdomenRotation::handleBar);
        fields("handleBarDefault", &AbdomenRotation::handleBarDefault);
        fields("rotationAmplitude", &AbdomenRotation::rotationAmplitude);
        fields("lerpSpeed", &AbdomenRotation::lerpSpeed);
    }

    Engine::Ref<Engine::SceneObject> handleBar;
    Engine::Ref<Engine::SceneObject> handleBarDefault; ///< The handlebar's neutral reference.
    float rotationAmplitude = 0.5f;                    ///< Degrees of roll for each degree of handlebar turn.
    float lerpSpeed = 5;                               ///< The share of the way to the aimed roll, per second.

    /// The signed angle, in degrees, from the handlebar's right axis to its neutral reference's, about the
    /// reference's up axis.
    float GetHandleBarAngle() const;
    /// The object's local Euler y angle, in (-180, 180].
    static float GetCurrentAngle(const Engine::SceneObject& object);

private:
    void OnFrame() override;
};
