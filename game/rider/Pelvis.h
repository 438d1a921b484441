#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine
{
class SceneObject;
}

/// Marks the rider's pelvis and the two places it can take on the saddle.
class Pelvis : public Engine::Behaviour
{
public:
    enum class e_position : std::int32_t // NOLINT(readability-identifier-naming)
    {
        standing = 0,
        sitting = 1,
    };

    static void Describe(auto& fields)
    {
        fields("sitting", &Pelvis::sitting);
        fields("standing", &Pelvis::standing);
    }

    Engine::Ref<Engine::SceneObject> sitting;
    Engine::Ref<Engine::SceneObject> standing;
};
