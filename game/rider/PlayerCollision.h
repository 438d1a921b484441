#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"
#include "framework/services/haptics/HapticsManager.h"

#include <vector>

namespace Engine
{
class Collider;
class RigidBody;
class SceneObject;
} // namespace Engine
class BikeController;
class ObjectVelocity;
class PlayerController;
class ScoreDodge;
class ScoreKeeper;

/// Decides what the rider's and the bicycle's contacts with the street do: nothing for the road, the sidewalks
/// and the lights' colliders; a push for a street prop; a sideways bump for a glancing hit on an obstacle; the
/// loss of the level for a hard hit or any touch of a pedestrian. Each contact also throws particles, spoils the
/// dodge of what was hit, and raises one event per kind of thing for the collision sounds.
///
/// Contacts are judged when they begin. While the rider goes on against something it glanced off, it is held on
/// its side of it, so that no lean carries it through a wall or a bus.
class PlayerCollision : public Engine::Behaviour, public Engine::ContactListener
{
public:
    /// The contact, and whether it was a glancing hit.
    using CollisionEvent = Engine::Callback<const Engine::Contact&, bool>;

    static void Describe(auto& fields)
    {
        fields("bikeRigidbody", &PlayerCollision::bikeRigidbody);
        fields("playerController", &PlayerCollision::playerController);
        fields("playerVelocity", &PlayerCollision::playerVelocity);
        fields("bikeController", &PlayerCollision::bikeController);
        fields("lateralSpeedBump", &PlayerCollision::lateralSpeedBump);
        fields("angularSpeedBump", &PlayerCollision::angularSpeedBump);
        fields("lateralSpeedScalingCurve", &PlayerCollision::lateralSpeedScalingCurve);
        fields("angularSpeedScalingCurve", &PlayerCollision::angularSpeedScalingCurve);
        fields("maxToleranceAngle", &PlayerCollision::maxToleranceAngle);
        fields("scoreDodge", &PlayerCollision::scoreDodge);
        fields("scoreKeeper", &PlayerCollision::scoreKeeper);
        fields("pushableObstacleForce", &PlayerCollision::pushableObstacleForce);
        fields("collisionParticles", &PlayerCollision::collisionParticles);
    }

    CollisionEvent OnCollideWithBuilding;
    CollisionEvent OnCollideWithCar;
    CollisionEvent OnCollideWithPasserBy;
    CollisionEvent OnCollideWithPole;
    CollisionEvent OnCollideWithSidewalkPushableObstacle;
    CollisionEvent OnCollideWithSidewalkFixedObstacle;

    Engine::Ref<Engine::RigidBody> bikeRigidbody; ///< Falls free on a loss.
    Engine::Ref<PlayerController> playerController;
    Engine::Ref<ObjectVelocity> playerVelocity;
    Engine::Ref<BikeController> bikeController;

    float lateralSpeedBump = 6;                      ///< Metres per second away from what was hit, at curve value 1.
    float angularSpeedBump = 60;                     ///< Degrees per second of lean away from it, at curve value 1.
    Engine::AnimationCurve lateralSpeedScalingCurve; ///< Over the bump's strength, 0 (grazing) to 1.
    Engine::AnimationCurve angularSpeedScalingCurve; ///< Over the bump's strength, 0 (grazing) to 1.
    float maxToleranceAngle = 30; ///< Degrees: the widest angle into an obstacle that still only bumps.

    Engine::Ref<ScoreDodge> scoreDodge;
    Engine::Ref<ScoreKeeper> scoreKeeper;

    float pushableObstacleForce = 400;                   ///< Newtons of the push given to a street prop, at the rider.
    Engine::Ref<Engine::SceneObject> collisionParticles; ///< A template, copied at each contact point.

    int obstacleLayer = -1;
    int passerByLayer = -1;
    int pushableObstacleLayer = -1;

    /// Judges a contact that began on the rider's or the bicycle's colliders.
    void PlayerCollided(const Engine::Contact& collision);
    /// A contact of the rider's or the bicycle's colliders ended.
    void PlayerSeparated(const Engine::Contact& collision);
    /// True for a glancing hit; `toleranceAngle` is the angle into the obstacle less 90 degrees: 0 grazing, 90
    /// head-on, below 0 while moving away.
    bool CollisionIsSoft(const Engine::Contact& collision, float& toleranceAngle) const;
    /// Throws the rider sideways away from `other` with `impactStrength` (0 to 1) of the bump.
    void BumpPlayer(const Engine::SceneObject& other, float impactStrength);
    void SendCollisionEvent(const Engine::Contact& collision, bool soft);
    void SpawnCollisionParticles(const Engine::Contact& collision);
    void HapticsFeedback(Maldrek::HapticsManager::EHapticFeedback kind);

protected:
    void OnComponentStarted() override;
    void OnLateFrame() override;
    void OnContactBegin(const Engine::Contact& contact) override;
    void OnContactEnd(const Engine::Contact& contact) override;

private:
    /// Something the rider glanced off and still touches, with the way out of it.
    struct Wall
    {
        Engine::Ref<Engine::Collider> collider;
        Engine::Vector3 outward{0, 0, 0}; ///< Level and of unit length, toward the rider.
    };

    bool Playing() const;
    void Lose(const Engine::Contact& collision);
    void HoldOff(const Engine::Contact& collision);
    /// Takes back the part of this frame's move, and of the speeds, that goes into a wall.
    void KeepOutOfWalls();

    std::vector<Wall> walls;
    Engine::Vector3 lastPosition{0, 0, 0};
    bool placed = false; ///< `lastPosition` holds a frame's end.
};
