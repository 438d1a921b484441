#include "game/flock/Boid.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/flock/BoidBehaviors.h"
#include "game/flock/BoidFollowTarget.h"

void Boid::OnComponentStarted()
{
    steeringForce = Engine::Vector3Zero;
    cachedTransform = Owner();
    velocity = Owner().Forward() * startSpeed;
    rb = Owner().GetComponent<Engine::RigidBody>();
    // The boid moves itself and listens for no contact: the step need not look for its contacts with the street
    // and the other boids. The player's bicycle, which listens, still meets it.
    if (Engine::RigidBody* body = rb.Get())
        body->SetKinematicContactLayers(Engine::LayerMask::Nothing());
    if (const auto* cohesion = Owner().GetComponent<BoidCohesionBehavior>())
        cohesionRadius = cohesion->cohesionRadius;
    if (const auto* separation = Owner().GetComponent<BoidSeparationBehavior>())
        separationRadius = separation->separationRadius;
    if (const auto* alignment = Owner().GetComponent<BoidAlignementBehavior>())
        alignmentRadius = alignment->alignmentRadius;
    if (const auto* follow = Owner().GetComponent<BoidFollowBehavior>())
        followTarget = follow->followTarget;
}

std::optional<std::vector<Engine::SceneObject*>> Boid::GetNeighbouringBoids(float radius, Engine::LayerMask layer) const
{
    const std::vector<Engine::Collider*> colliders =
        Engine::Physics::OverlapSphere(Owner().Position(), radius, layer, Engine::QueryTriggers::Ignore);
    if (colliders.empty())
        return std::nullopt;

    std::vector<Engine::SceneObject*> neighbours;
    neighbours.reserve(colliders.size());
    for (Engine::Collider* collider : colliders)
        neighbours.push_back(&collider->Owner());
    return neighbours;
}

Engine::Vector3 Boid::SteerTowards(Engine::Vector3 vector) const
{
    vector.y = 0;
    return Engine::ClampMagnitude(Engine::Normalized(vector) * maxSpeed - velocity, maxAcceleration);
}

void Boid::OnFrame()
{
    if (followTarget && followTarget->speed > minSpeed)
        maxSpeed = followTarget->speed * followSpeedFactor;
}

Engine::Vector3 Boid::ChooseAcceleration() const
{
    // The forces are not blended: a vehicle ahead outweighs the rider, and the rider the flock.
    if (isHeadingForCollision)
        return avoidObstacle;
    if (isNearPlayer)
        return avoidPlayer;
    return steeringForce;
}

void Boid::ClampSpeed()
{
    const float squared = Engine::SqrMagnitude(velocity);
    if (squared > maxSpeed * maxSpeed)
    {
        velocity = Engine::Normalized(velocity) * maxSpeed;
        return;
    }
    if (squared >= minSpeed * minSpeed)
        return;
    // A boid brought to a standstill has no direction of its own left: it rides on the way it faces.
    const Engine::Vector3 direction = squared > Engine::Epsilon * Engine::Epsilon ? velocity : Owner().Forward();
    velocity = Engine::Normalized(direction) * minSpeed;
}

void Boid::OnLateFrame()
{
    const float deltaTime = Engine::Time::DeltaTime();
    acceleration = Engine::ClampMagnitude(ChooseAcceleration(), maxAcceleration);

    velocity += acceleration * deltaTime;
    velocity.y = 0;
    ClampSpeed();

    speed = Engine::Magnitude(velocity);
    angle = Engine::Lerp(angle, -(acceleration.x * inclinationFactor), leanRate * deltaTime);

    const Engine::Vector3 heading = Engine::Normalized(velocity);
    if (Engine::SqrMagnitude(heading) > 0)
        Owner().SetRotation(Engine::LookRotation(heading));
    Owner().SetPosition(Owner().Position() + velocity * deltaTime);

    avoidObstacle = Engine::Vector3Zero;
    steeringForce = Engine::Vector3Zero;
    avoidPlayer = Engine::Vector3Zero;
}
