#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// Turns the crank of a computer-controlled rider's bicycle with the distance that the bicycle travels.
class PedalCrankAI : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("baseRotationSpeed", &PedalCrankAI::baseRotationSpeed);
        fields("bikeTransform", &PedalCrankAI::bikeTransform);
        fields("cachePos", &PedalCrankAI::cachePos);
    }

    /// Degrees the crank turns for each metre travelled.
    static constexpr float degreesPerMetre = 20;

    float baseRotationSpeed = 1; ///< Times the turn per metre; the turn also scales with the frame time.
    Engine::Ref<Engine::SceneObject> bikeTransform;
    Engine::Vector3 cachePos{0, 0, 0}; ///< Where the bicycle was in the last frame.

private:
    void OnComponentStarted() override;
    void OnFrame() override;
};
