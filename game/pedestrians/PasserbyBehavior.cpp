/*
 * Walks a pedestrian along navigation paths and makes it react to what a sphere cast ahead of it
 * meets: it ducks or dodges for the rider and halts or walks on for a traffic light. OnEnabled
 * hooks up the body parts and picks the first destination. Each frame then looks ahead, derives
 * the agent's stop flag from the state and picks a new destination on arrival. A dodge moves only
 * the animated body until CorrectPosition brings the pedestrian after it, and a contact with the
 * bike hands the body over to the ragdoll.
 */
#include "game/pedestrians/PasserbyBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/animation/AnimationHelper.h"
#include "framework/core/debug/DebugDraw.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/traffic/TrafficLight.h"

using Engine::Vector3;

namespace
{
constexpr Vector3 castRise{0, 1, 0};   ///< The look ahead starts this far above the feet.
constexpr float castRadius = 2;        ///< Metres.
constexpr float debugCrossSize = 0.5f; ///< Metres.
constexpr const char* duckTrigger = "Start_Ducking";
constexpr const char* dodgeTrigger = "Start_Dodging";
constexpr const char* dodgeAnimation = "Dodging Back";

// The velocity added to a hit, upwards and along z, on top of the contact's own relative velocity.
// ImpactAdded hands out a reference, so a change applies to every pedestrian.
Engine::PerRun<Vector3> sImpactAdded([] { return Vector3{0, 15, 15}; });

/// The light that a hit belongs to: on the hit collider's object or one of its ancestors.
TrafficLight* LightOf(const Engine::RaycastHit& hit)
{
    const Engine::Collider* collider = hit.collider.Get();
    return collider ? collider->Owner().GetComponentInParent<TrafficLight>() : nullptr;
}
} // namespace

Vector3& PasserbyBehavior::ImpactAdded()
{
    return *sImpactAdded;
}

void PasserbyBehavior::OnEnabled()
{
    // Initialize must come first: GenerateDestination returns without a path while navMeshAgent is
    // unset.
    Initialize();
    levelStarted = true;
    GenerateDestination();
}

void PasserbyBehavior::OnComponentDestroyed()
{
    Unsubscribe();
}

void PasserbyBehavior::Initialize()
{
    ragdoll = GetComponent<Maldrek::RiggedCharacter>();
    if (ragdoll)
    {
        // Enabling again must not subscribe twice.
        Unsubscribe();
        // Walking, the parts listen for the bike alone: the pavements and the pedestrian's own other parts tell
        // them nothing, so the physics step need not look for those contacts.
        const Engine::LayerMask bike = Engine::LayerMask::Of(Engine::LayerMask::NameToLayer("Bike"));
        for (const auto& part : ragdoll->BodyParts())
        {
            if (!part)
                continue;
            part->OnCollide += {this, &PasserbyBehavior::CheckCollision};
            if (auto* body = part->GetComponent<Engine::RigidBody>())
                body->SetKinematicContactLayers(bike);
        }
    }
    navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    // Kept because a light that is not red sets the agent's speed to 0, and this is the value that
    // red restores.
    if (navMeshAgent)
        originalSpeed = navMeshAgent->speed;
}

void PasserbyBehavior::Unsubscribe()
{
    if (!ragdoll)
        return;
    for (const auto& part : ragdoll->BodyParts())
        if (part)
            part->OnCollide -= {this, &PasserbyBehavior::CheckCollision};
}

void PasserbyBehavior::DefineProperties(float probaCrouch)
{
    chancesOfcrouch = probaCrouch;
}

void PasserbyBehavior::OnFrame()
{
    // Looking ahead comes first, so that a state changed by it stops or frees the agent in this
    // same frame.
    CheckForward();

    // The flag is rewritten from the state each frame, so a value set directly elsewhere lasts
    // only until the next one.
    if (navMeshAgent)
        navMeshAgent->isStopped = passerByCurrentState != PasserByState::WalkFree;

    if (!levelStarted || !navMeshAgent)
        return;
    // Neither test is enough alone: an agent near its goal may still be moving, and one held at a
    // light stands still far from its goal.
    const bool arrived = navMeshAgent->RemainingDistance() <= navMeshAgent->stoppingDistance;
    const bool still = !navMeshAgent->HasPath() || Engine::Magnitude(navMeshAgent->Velocity()) == 0;
    if (arrived && still)
    {
        // Turning round comes before the new search, because the search tries points along
        // Forward. The pedestrian thus heads back the way it came.
        Owner().Rotate({0, 180, 0}, true);
        GenerateDestination();
    }
}

void PasserbyBehavior::GenerateDestination()
{
    if (!navMeshAgent)
        return;
    // With a maximum of 5, the search tries the origin and then 5, 4, 3 and 2 metres ahead. The
    // next step brings the distance to 0 and ends it, so the loop cannot run on where no path
    // exists.
    float distance = destinationMaxDistance;
    destination = Engine::Vector3Zero;
    Engine::NavMeshPath path;

    // The origin first (no street walks there), then points ahead, each a metre nearer.
    while (!navMeshAgent->CalculatePath(destination, path))
    {
        destination = Owner().Position() + Owner().Forward() * distance;
        distance -= 1;
        if (distance <= 0)
        {
            Engine::Console::Log("No Path Found", &Owner());
            break;
        }
        Maldrek::SceneDebug::Draw3DCross(destination, debugCrossSize, Engine::Color{1, 1, 0, 1});
    }
    navMeshAgent->SetPath(path);
    Maldrek::SceneDebug::Draw3DCross(destination, debugCrossSize, Engine::Color{0, 1, 0, 1});
}

void PasserbyBehavior::CheckForward()
{
    const Vector3 origin = Owner().Position() + castRise;
    const auto hit =
        Engine::Physics::SphereCast(origin, castRadius, Owner().Forward(), checkDistance, obstaclesLayerMask);
    if (!hit)
    {
        // While detectedPlayer is set, an empty view does not release the brake. The pedestrian
        // therefore does not start a second dodge for a rider it has already reacted to.
        if (passerByCurrentState != PasserByState::WalkFree && !detectedPlayer)
            passerByCurrentState = PasserByState::WalkFree;
        return;
    }

    const Engine::Collider* collider = hit->collider.Get();
    if (collider && playerLayers.Contains(collider->Owner().Layer()))
    {
        if (passerByCurrentState != PasserByState::BrakeForPlayer)
        {
            // Set before the state changes, because ChangePasserByState passes it to the dodge
            // routine.
            detectedPlayer = hit->Object();
            ChangePasserByState(PasserByState::BrakeForPlayer);
        }
        return;
    }

    // The cars have the way while the light they meet is green or orange.
    if (const TrafficLight* light = LightOf(*hit); light && navMeshAgent)
    {
        // The light acts through the speed and not through isStopped, which OnFrame derives from
        // the state alone.
        if (light->currentLight == TrafficLight::E_Lights::red)
            navMeshAgent->speed = originalSpeed;
        else
            navMeshAgent->speed = 0;
    }
}

void PasserbyBehavior::ChangePasserByState(PasserByState newState)
{
    // Asking for the current state again does nothing, which keeps a second dodge routine from
    // starting beside the first.
    if (newState == passerByCurrentState)
        return;
    if (newState == PasserByState::BrakeForPlayer)
        StartRoutine(DodgeRoutine(detectedPlayer));
    passerByCurrentState = newState;
}

void PasserbyBehavior::WaitForTrafficLight()
{
    if (navMeshAgent)
        navMeshAgent->isStopped = true;
}

void PasserbyBehavior::BrakeForPlayer()
{
    if (navMeshAgent)
        navMeshAgent->isStopped = true;
}

void PasserbyBehavior::WalkFree()
{
    if (navMeshAgent)
        navMeshAgent->isStopped = false;
}

Engine::SceneObject* PasserbyBehavior::Body() const
{
    return animator ? &animator->Owner() : nullptr;
}

bool PasserbyBehavior::FindDodgeSide(Vector3& side) const
{
    const Vector3 position = Owner().Position();
    Vector3 candidate = position + side * dodgeLenght;
    // Each retry flips the side and comes a metre nearer; a count, so that it ends whatever the length.
    for (int retry = 1; !Engine::NavMesh::SamplePosition(candidate, 0, Engine::AllAreas); ++retry)
    {
        side = -side;
        if (static_cast<float>(retry) >= dodgeLenght)
        {
            Engine::Console::Log(Owner().Name() + " didn't find any place to dodge to", &Owner());
            return false;
        }
        // The first retry keeps the full length on the other side. With a length of 3, the tries
        // are 3 metres on the given side, 3 on the other and 2 on the first again, and then the
        // search gives up. The side is changed in place, and the caller turns by it.
        candidate = position + side * (dodgeLenght - static_cast<float>(retry - 1));
    }
    return true;
}

Engine::Routine PasserbyBehavior::DodgeRoutine(Engine::Ref<Engine::SceneObject> player)
{
    // Stored before the animation moves the body, so that CorrectPosition can put the body back at
    // this offset.
    if (Engine::SceneObject* body = Body())
        originalAnimLocalOffSet = body->LocalPosition();

    // A ducking pedestrian stays where it is, so this branch ends before a side is looked for.
    if (Engine::Random::Value() < chancesOfcrouch)
    {
        if (animator)
            animator->SetTrigger(duckTrigger);
        co_yield Engine::NextFrame();
        co_return;
    }

    // Away from the rider: to the right when it comes from the left.
    const bool riderOnTheLeft = player && player->Position().x < Owner().Position().x;
    // The sides are those of the world's x axis, whichever way the pedestrian faces. A rider at x
    // 1 and a pedestrian at x 3 give a dodge towards greater x; with no rider set, it goes the
    // other way.
    Vector3 side = riderOnTheLeft ? Engine::Vector3Right : -Engine::Vector3Right;
    FindDodgeSide(side);

    // The dodge hops backwards, so the pedestrian turns its back to where it goes.
    Owner().LookAt(Owner().Position() - side + Owner().Forward());
    if (animator)
        animator->SetTrigger(dodgeTrigger);
    // The animator gets a frame to act on the trigger; without it the loop below could find the
    // dodge not yet playing and end at once.
    co_yield Engine::NextFrame();

    while (animator && Maldrek::Helper::AnimationHelper::AnimatorIsPlayingAnimation(*animator, dodgeAnimation, 0))
        co_yield Engine::EndOfFrame();
    co_yield Engine::NextFrame();
}

void PasserbyBehavior::CorrectPosition()
{
    Engine::SceneObject* body = Body();
    if (!body)
        return;
    // The order matters. If the pedestrian stands at x 3 and the dodge took its body to x 5, the
    // warp brings the pedestrian to 5 and carries the body along with it. Restoring the offset
    // then sets the body back over the pedestrian.
    if (navMeshAgent)
        navMeshAgent->Warp(body->Position());
    body->SetLocalPosition(originalAnimLocalOffSet);
}

void PasserbyBehavior::CheckCollision(Maldrek::RiggedBodyPart& part, const Engine::Contact& collision)
{
    const Engine::Collider* other = collision.collider.Get();
    if (!other || other->Owner().Layer() != Engine::LayerMask::NameToLayer("Bike"))
        return;

    // The ragdoll is switched on before the push, since a kinematic body does not respond to
    // forces.
    if (ragdoll)
        ragdoll->SetRagdoll(true);
    // Only the struck part is pushed, at the first contact point. A contact without points still
    // makes the pedestrian fall, but without the push.
    if (auto* body = part.GetComponent<Engine::RigidBody>(); body && !collision.points.empty())
        body->AddForceAtPosition(collision.relativeVelocity + ImpactAdded(), collision.points.front().point,
                                 Engine::ForceMode::VelocityChange);
    if (navMeshAgent)
        navMeshAgent->isStopped = true;
}
