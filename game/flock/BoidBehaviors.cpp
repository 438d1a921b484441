/*
 * Turns what a rider senses into forces on its boid, one small behaviour per rule. Alignment,
 * cohesion, separation and following add to the shared steeringForce, while player and obstacle
 * avoidance overwrite fields of their own. The start hooks look up the boid, and each frame hook
 * does nothing without it. Flat removes the vertical part, so a difference in height never lifts
 * or sinks a rider.
 */
#include "game/flock/BoidBehaviors.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/flock/Boid.h"
#include "game/flock/BoidFollowTarget.h"
#include "game/rider/PlayerController.h"

namespace
{
Engine::Vector3 Flat(Engine::Vector3 v)
{
    v.y = 0;
    return v;
}
} // namespace

void BoidAlignementBehavior::OnComponentStarted()
{
    boid = Owner().GetComponent<Boid>();
    cachedTransform = Owner();
}

void BoidAlignementBehavior::OnFrame()
{
    if (!boid)
        return;
    const auto neighbours = boid->GetNeighbouringBoids(alignmentRadius, Boid::boidLayer);
    if (!neighbours)
        return;

    // The mean keeps its length, so neighbours that face opposite ways cancel out. Headings (1, 0,
    // 0) and (0, 0, 1) with a weight of 2 give a force of (1, 0, 1).
    Engine::Vector3 headings = Engine::Vector3Zero;
    for (const Engine::SceneObject* neighbour : *neighbours)
    {
        // Counting the rider itself would draw the mean toward the way it already faces.
        if (neighbour != &Owner())
        {
            headings += neighbour->Forward();
            ++neighboorNumber;
        }
    }
    if (neighboorNumber > 0)
        boid->steeringForce += Flat(headings / static_cast<float>(neighboorNumber)) * alignmentWeight;
    // The counter is a member, so it must be back at zero before the next frame counts.
    neighboorNumber = 0;
}

void BoidCohesionBehavior::OnComponentStarted()
{
    boid = Owner().GetComponent<Boid>();
}

void BoidCohesionBehavior::OnFrame()
{
    if (!boid)
        return;
    const auto neighbours = boid->GetNeighbouringBoids(cohesionRadius, Boid::boidLayer);
    if (!neighbours)
        return;

    const Engine::Vector3 own = Owner().Position();
    Engine::Vector3 offsets = Engine::Vector3Zero;
    for (const Engine::SceneObject* neighbour : *neighbours)
    {
        if (neighbour != &Owner())
        {
            // Offsets are taken from the rider, so their mean points at the group's middle: (4, 0,
            // 0) and (0, 0, 2) give (2, 0, 1).
            offsets += neighbour->Position() - own;
            ++neighbourNumber;
        }
    }
    if (neighbourNumber > 0)
        boid->steeringForce += Flat(offsets / static_cast<float>(neighbourNumber)) * cohesionWheight;
    neighbourNumber = 0;
}

void BoidSeparationBehavior::OnComponentStarted()
{
    boid = Owner().GetComponent<Boid>();
}

void BoidSeparationBehavior::OnFrame()
{
    if (!boid)
        return;
    const auto neighbours = boid->GetNeighbouringBoids(separationRadius, Boid::boidLayer);
    if (!neighbours)
        return;

    const Engine::Vector3 own = Owner().Position();
    Engine::Vector3 push = Engine::Vector3Zero;
    for (const Engine::SceneObject* neighbour : *neighbours)
    {
        if (neighbour == &Owner())
            continue;
        const Engine::Vector3 offset = neighbour->Position() - own;
        const float squared = Engine::SqrMagnitude(offset);
        // Two riders on one spot have no side to part to; the first frame that tells them apart does.
        if (squared <= Engine::Epsilon * Engine::Epsilon)
            continue;
        // An offset of length d divided by d squared has length 1/d: a neighbour at 2 m pushes
        // with 0.5, one at 0.5 m with 2. The pushes are summed, not averaged, so more neighbours
        // on one side push harder.
        push -= offset / squared;
        ++neighboorNumber;
    }
    boid->steeringForce += Flat(push) * separationWeight;
    neighboorNumber = 0;
}

void BoidFollowBehavior::OnComponentStarted()
{
    boid = Owner().GetComponent<Boid>();
    if (followTarget && boid)
        followTarget->AddBoidFollower(*boid);
}

void BoidFollowBehavior::OnFrame()
{
    if (!followTarget || !boid)
        return;
    const Engine::Vector3 toTarget = Flat(followTarget->Owner().Position() - Owner().Position());
    // An offset of (3, 0, 4) has length 5 and becomes (15, 0, 20), of length 25, before the
    // weight.
    boid->steeringForce += toTarget * Engine::Magnitude(toTarget) * followWeight;
}

void BoidAvoidPlayerBehavior::OnComponentStarted()
{
    boid = Owner().GetComponent<Boid>();
    player = Engine::Scenes::FindObjectOfType<PlayerController>();
}

void BoidAvoidPlayerBehavior::OnFrame()
{
    if (!boid || !player)
        return;
    const Engine::Vector3 toPlayer = player->Owner().Position() - Owner().Position();
    // Height counts in this distance but not in the force below, and a rider exactly on the radius
    // is not near.
    boid->isNearPlayer = Engine::SqrMagnitude(toPlayer) < avoidPlayerRadius * avoidPlayerRadius;
    boid->avoidPlayer = -Engine::Normalized(Flat(toPlayer)) * avoidPlayerWeight;
}

void BoidObstacleBehavior::OnComponentStarted()
{
    boid = Owner().GetComponent<Boid>();
}

bool BoidObstacleBehavior::HeadingForCollision()
{
    const auto hit = Engine::Physics::SphereCast(Owner().Position(), sphereCastRadius, Owner().Forward(), viewDistance,
                                                 Boid::obstacleLayer, Engine::QueryTriggers::Ignore);
    if (!hit)
        return false;
    // Written on a hit only, so after a miss it still names the previous obstacle; OnFrame reads
    // it only once the flag is set.
    obstacleTransform = hit->collider ? &hit->collider->Owner() : nullptr;
    return true;
}

float BoidObstacleBehavior::GetCurrentAngle(const Engine::SceneObject& transform)
{
    const float yaw = transform.LocalEulerAngles().y;
    // 350 becomes -10, while 180 stays 180.
    return yaw > 180 ? yaw - 360 : yaw;
}

void BoidObstacleBehavior::OnFrame()
{
    if (!boid)
        return;
    boid->isHeadingForCollision = HeadingForCollision();
    if (!boid->isHeadingForCollision || !obstacleTransform)
        return;

    // Flattened and normalised again so that a leaning rider still gets the full sideways weight.
    const Engine::Vector3 right = Engine::Normalized(Flat(Owner().Right()));
    // An obstacle at a local x of 1.5 lies to the right, so the force goes left.
    const float side = Owner().InverseTransformPoint(obstacleTransform->Position()).x;
    if (side > 0)
        boid->avoidObstacle = -right * obstacleWeight;
    else if (side < 0)
        boid->avoidObstacle = right * obstacleWeight;
}
