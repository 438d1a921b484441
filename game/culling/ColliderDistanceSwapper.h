#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}

/// Swaps a cheap collider for a precise one, once and for good, when the rider comes near along the street.
class ColliderDistanceSwapper : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("abstractCollider", &ColliderDistanceSwapper::abstractCollider);
        fields("preciseCollider", &ColliderDistanceSwapper::preciseCollider);
        fields("distance", &ColliderDistanceSwapper::distance);
        fields("target", &ColliderDistanceSwapper::target);
    }

    Engine::Ref<Engine::Collider> abstractCollider; ///< The cheap one, used while the rider is far.
    Engine::Ref<Engine::Collider> preciseCollider;
    float distance = 50; ///< Metres along z.
    /// The rider: the current level's, found at the start hook; one set beforehand stays when there is none.
    Engine::Ref<Engine::SceneObject> target;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};
