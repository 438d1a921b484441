#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine
{
class RigidBody;
class SceneObject;
} // namespace Engine
class BoidFollowTarget;

/// One computer-controlled rider of the flock. Its behaviour components add their forces to `steeringForce`
/// (or set the avoidance forces) each frame; in the late step the boid picks one of them, integrates it with
/// clamped acceleration and speed in the horizontal plane, faces along its velocity and moves its transform.
class Boid : public Engine::Behaviour
{
public:
    /// The flock's riders look for each other on layer 17 ("Boid").
    static constexpr Engine::LayerMask boidLayer{0x20000};
    /// And keep clear of what lies on layer 10 ("Obstacle"): the vehicles.
    static constexpr Engine::LayerMask obstacleLayer{1024};
    /// Metres per second along its forward axis at its start.
    static constexpr float startSpeed = 5;
    /// How much faster than the followed target the flock may ride.
    static constexpr float followSpeedFactor = 1.15f;
    /// How quickly the lean follows the sideways acceleration, per second.
    static constexpr float leanRate = 2;

    static void Describe(auto& fields)
    {
        fields("maxSpeed", &Boid::maxSpeed);
        fields("minSpeed", &Boid::minSpeed);
        fields("maxAcceleration", &Boid::maxAcceleration);
        fields("speed", &Boid::speed);
        fields("velocity", &Boid::velocity);
        fields("steeringForce", &Boid::steeringForce);
        fields("isHeadingForCollision", &Boid::isHeadingForCollision);
        fields("avoidObstacle", &Boid::avoidObstacle);
        fields("avoidPlayer", &Boid::avoidPlayer);
        fields("handleBar", &Boid::handleBar);
        fields("inclinationFactor", &Boid::inclinationFactor);
        fields("angle", &Boid::angle);
        fields("acceleration", &Boid::acceleration);
        fields("isNearPlayer", &Boid::isNearPlayer);
        fields("showAccelerations", &Boid::showAccelerations);
        fields("showRadii", &Boid::showRadii);
    }

    float maxSpeed = 0;        ///< Metres per second; raised to follow a faster target.
    float minSpeed = 0;        ///< Metres per second.
    float maxAcceleration = 0; ///< Metres per second squared.
    float speed = 0;           ///< The current speed, metres per second.
    Engine::Vector3 velocity{0, 0, 0};
    Engine::Vector3 steeringForce{0, 0, 0}; ///< The flocking forces of this frame, added up.
    Engine::Ref<Engine::SceneObject> cachedTransform;
    bool isHeadingForCollision = false;     ///< Set by the obstacle behaviour.
    Engine::Vector3 avoidObstacle{0, 0, 0}; ///< Set by the obstacle behaviour.
    Engine::Vector3 avoidPlayer{0, 0, 0};   ///< Set by the rider-avoidance behaviour.
    Engine::Ref<Engine::SceneObject> handleBar;
    float inclinationFactor = 0; ///< Degrees of lean for each metre per second squared of sideways acceleration.
    float angle = 0;             ///< The lean, degrees; worked out, not yet shown.
    Engine::Ref<Engine::RigidBody> rb;
    Engine::Vector3 acceleration{0, 0, 0}; ///< The force chosen in the last late step, clamped.
    bool isNearPlayer = false;
    float cohesionRadius = 0;
    float alignmentRadius = 0;
    float separationRadius = 0;
    Engine::Ref<BoidFollowTarget> followTarget;
    bool showAccelerations = false; ///< Editor marks only.
    bool showRadii = false;         ///< Editor marks only.

    /// The objects of the non-trigger colliders within `radius` of the boid on `layer`; none when there are none.
    std::optional<std::vector<Engine::SceneObject*>> GetNeighbouringBoids(float radius, Engine::LayerMask layer) const;
    /// The force that turns the velocity toward `vector` at full speed, at most `maxAcceleration` long.
    Engine::Vector3 SteerTowards(Engine::Vector3 vector) const;
    void SetNearPlayer(bool nearPlayer) { isNearPlayer = nearPlayer; }

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Engine::Vector3 ChooseAcceleration() const;
    void ClampSpeed();
};
