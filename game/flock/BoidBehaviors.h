#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine
{
class SceneObject;
}
class Boid;
class BoidFollowTarget;
class PlayerController;

// The behaviours of a flock rider. Each sits on the boid's root beside its `Boid`, finds it at its start hook, and
// each frame adds its force to the boid's `steeringForce` or sets one of the boid's avoidance forces. All forces
// lie in the horizontal plane.

/// Steers along the mean heading of the neighbours.
class BoidAlignementBehavior : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("alignmentWeight", &BoidAlignementBehavior::alignmentWeight);
        fields("alignmentRadius", &BoidAlignementBehavior::alignmentRadius);
    }

    float alignmentWeight = 0;
    float alignmentRadius = 0; ///< Metres.
    Engine::Ref<Boid> boid;
    int neighboorNumber = 0;
    Engine::Ref<Engine::SceneObject> cachedTransform;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};

/// Steers toward the middle of the neighbours.
class BoidCohesionBehavior : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("cohesionWheight", &BoidCohesionBehavior::cohesionWheight);
        fields("cohesionRadius", &BoidCohesionBehavior::cohesionRadius);
    }

    float cohesionWheight = 0;
    float cohesionRadius = 0; ///< Metres.
    Engine::Ref<Boid> boid;
    int neighbourNumber = 0;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};

/// Pushes away from the neighbours, harder the closer they are (by the inverse square of the distance).
class BoidSeparationBehavior : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("separationWeight", &BoidSeparationBehavior::separationWeight);
        fields("separationRadius", &BoidSeparationBehavior::separationRadius);
    }

    float separationWeight = 0;
    float separationRadius = 0; ///< Metres.
    Engine::Ref<Boid> boid;
    int neighboorNumber = 0;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};

/// Pulls toward the follow target, by the square of the distance to it.
class BoidFollowBehavior : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("followWeight", &BoidFollowBehavior::followWeight);
        fields("followTarget", &BoidFollowBehavior::followTarget);
    }

    float followWeight = 0;
    Engine::Ref<BoidFollowTarget> followTarget; ///< May be unset: the boid then follows nothing.
    Engine::Ref<Boid> boid;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};

/// Gives the boid a force away from the player's rider, which it takes instead of the flock's while near it.
class BoidAvoidPlayerBehavior : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("avoidPlayerWeight", &BoidAvoidPlayerBehavior::avoidPlayerWeight);
        fields("avoidPlayerRadius", &BoidAvoidPlayerBehavior::avoidPlayerRadius);
    }

    float avoidPlayerWeight = 0;
    float avoidPlayerRadius = 0; ///< Metres.
    Engine::Ref<PlayerController> player;
    Engine::Ref<Boid> boid;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};

/// Looks ahead for a vehicle and gives the boid a force sideways away from it, which outweighs every other.
class BoidObstacleBehavior : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("obstacleWeight", &BoidObstacleBehavior::obstacleWeight);
        fields("sphereCastRadius", &BoidObstacleBehavior::sphereCastRadius);
        fields("viewDistance", &BoidObstacleBehavior::viewDistance);
        fields("showDebug", &BoidObstacleBehavior::showDebug);
    }

    float obstacleWeight = 0;
    float sphereCastRadius = 0;                         ///< Metres.
    float viewDistance = 0;                             ///< Metres ahead.
    bool showDebug = false;                             ///< Editor marks only.
    Engine::Ref<Engine::SceneObject> obstacleTransform; ///< What the last cast met.
    Engine::Ref<Boid> boid;

    bool HeadingForCollision();
    /// The transform's local yaw, in (-180, 180].
    static float GetCurrentAngle(const Engine::SceneObject& transform);

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
};

/// A lean for the rider's model, kept for the flock's templates; the flock's motion does not read it.
class BoidInclination : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("inclinationFactor", &BoidInclination::inclinationFactor);
        fields("inclinationSpeed", &BoidInclination::inclinationSpeed);
    }

    float inclinationFactor = 0;
    float inclinationSpeed = 0;
    Engine::Vector3 velocity{0, 0, 0};
    Engine::Ref<Boid> boid;
    Engine::Vector3 velocityCache{0, 0, 0};
    Engine::Vector3 cachePos{0, 0, 0};
};

/// Marks a flock rider that may fall as a ragdoll; the flock's motion does not read it.
class BoidRagdoll : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}
};

/// Marks the flock's root object; the flock's motion does not read it.
class BoidsManager : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}
};
