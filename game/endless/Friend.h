#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine
{
class Collider;
class MeshRenderer;
class RigidBody;
class SceneObject;
} // namespace Engine

/// A follower that rides along with the player: its body goes forward at `speed` and wanders in a new direction
/// across the road every five seconds, holds its line while it touches something, and when it falls more than
/// `maxDistanceToPlayer` away it heads back toward the player. Its visible `mesh` eases after the body.
class Friend : public Engine::Behaviour, public Engine::ContactListener
{
public:
    static void Describe(auto& fields)
    {
        fields("mesh", &Friend::mesh);
        fields("debugMode", &Friend::debugMode);
        fields("collisionLayers", &Friend::collisionLayers);
        fields("player", &Friend::player);
        fields("maxDistanceToPlayer", &Friend::maxDistanceToPlayer);
        fields("speed", &Friend::speed);
    }

    /// Seconds between two picks of the wandering direction.
    static constexpr float wanderSeconds = 5;
    /// How much of the distance to the player, per second, the way back covers.
    static constexpr float returnRate = 0.5f;
    /// How quickly the mesh eases after the body, per second.
    static constexpr float meshFollowRate = 10;

    Engine::Ref<Engine::SceneObject> mesh;
    bool debugMode = false;
    Engine::LayerMask collisionLayers; ///< Touching a collider of these holds the wandering back.
    Engine::Ref<Engine::SceneObject> player;
    float maxDistanceToPlayer = 40; ///< Metres.
    float speed = 20;               ///< Metres per second along the follower's forward axis.

    /// What it wanders toward now, in metres per second.
    Engine::Vector3 CurrentMovement() const { return currentMovement; }
    /// How many colliders of `collisionLayers` it touches now.
    std::size_t Touching() const { return otherColliders.size(); }

protected:
    void OnComponentStarted() override;
    void OnLateFrame() override;
    void OnContactBegin(const Engine::Contact& contact) override;
    void OnContactEnd(const Engine::Contact& contact) override;

private:
    void ShowContacts();

    Engine::Ref<Engine::SceneObject> debugSphere;
    Engine::Ref<Engine::RigidBody> rb;
    float timePassed = 999; ///< Seconds since the last pick: the first frame picks at once.
    Engine::Vector3 currentMovement{0, 0, 0};
    std::vector<Engine::Ref<Engine::Collider>> otherColliders;
};
