/*
 * Sorts the rider's new contacts into ignored, pushed, glancing or losing ones, and raises the
 * events, haptics, score changes and level loss that go with them. Only obstacles can end in a
 * glance: the rider is bumped aside and the collider is remembered as a wall until the contact
 * ends. In the late step, while the level is played, the rider's movement and the bicycle's speeds
 * lose whatever part points into those walls. The layer numbers looked up at start must be in
 * place before contacts are sorted.
 */
#include "game/rider/PlayerCollision.h"

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/debug/DebugDraw.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/rider/BikeController.h"
#include "game/rider/ObjectVelocity.h"
#include "game/rider/PlayerController.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreKeeper.h"
#include "game/street/PushableObstacle.h"

#include <algorithm>

using Engine::Vector3;
using Maldrek::HapticsManager;
using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr float pushRadius = 10;       ///< Metres round the rider that a prop's push reaches.
constexpr float debugCrossSize = 0.3f; ///< Metres.
constexpr float debugRaySeconds = 5;
constexpr Engine::Color red{1, 0, 0, 1};
constexpr Engine::Color cyan{0, 1, 1, 1};

// Flattens a direction to the ground plane, so that a sloping contact normal neither skews the
// glance angle nor lifts the rider off a wall.
Vector3 Level(Vector3 direction)
{
    direction.y = 0;
    return Engine::Normalized(direction);
}

bool OnLayer(const Engine::Collider& collider, std::initializer_list<std::string_view> names)
{
    return Engine::LayerMask::GetMask(names).Contains(collider.Owner().Layer());
}

void Raise(const PlayerCollision::CollisionEvent& event, const Engine::Contact& collision, bool soft)
{
    if (!event.Empty())
        event(collision, soft);
}
} // namespace

void PlayerCollision::OnComponentStarted()
{
    obstacleLayer = Engine::LayerMask::NameToLayer("Obstacle");
    passerByLayer = Engine::LayerMask::NameToLayer("PasserBy");
    pushableObstacleLayer = Engine::LayerMask::NameToLayer("PushableObstacle");
    // The bicycle hears of everything it meets but the rider's own parts, which ride on it.
    if (bikeRigidbody)
        bikeRigidbody->SetKinematicContactLayers(
            ~Engine::LayerMask::Of(Engine::LayerMask::NameToLayer("Player")).value);
}

void PlayerCollision::OnContactBegin(const Engine::Contact& contact)
{
    PlayerCollided(contact);
}

void PlayerCollision::OnContactEnd(const Engine::Contact& contact)
{
    PlayerSeparated(contact);
}

bool PlayerCollision::Playing() const
{
    return playerController && playerController->playing;
}

void PlayerCollision::PlayerCollided(const Engine::Contact& collision)
{
    const Engine::Collider* other = collision.collider.Get();
    if (!other || OnLayer(*other, {"Road", "Sidewalk", "TrafficLights"}))
        return;

    // Comes before the check for play, so the particles also appear for contacts outside it.
    SpawnCollisionParticles(collision);

    Engine::SceneObject* hit = collision.Object();
    if (!hit)
        return;
    const int otherLayer = hit->Layer();
    const bool obstacle = otherLayer == obstacleLayer;
    const bool pushable = otherLayer == pushableObstacleLayer;
    // Noted whether or not the level is being played, and before the outcome of the hit is known.
    if ((obstacle || pushable) && scoreDodge)
        scoreDodge->collidedWith.emplace_back(hit);

    // A pushable prop is shoved away here and usually ends there. One with loseObstacle set goes
    // on to the next block as well and is judged like a fixed obstacle.
    if (Playing() && pushable)
    {
        if (Engine::RigidBody* body = collision.rigidBody.Get())
            body->AddExplosionForce(pushableObstacleForce, Owner().Position(), pushRadius);
        SendCollisionEvent(collision, false);
        HapticsFeedback(HapticsManager::EHapticFeedback::ImpactLight);
    }

    const PushableObstacle* prop = hit->GetComponent<PushableObstacle>();
    const bool candidate = Playing() && (obstacle || (pushable && prop && prop->loseObstacle));
    if (candidate)
    {
        // Streaks end on a glancing hit as well as on a losing one.
        if (scoreKeeper)
            scoreKeeper->CancelAllStreaks();
        float toleranceAngle = 0;
        if (CollisionIsSoft(collision, toleranceAngle))
        {
            // A soft hit has an angle of at most maxToleranceAngle, so the strength does not
            // exceed 1.
            BumpPlayer(*hit, toleranceAngle / maxToleranceAngle);
            SendCollisionEvent(collision, true);
            HapticsFeedback(HapticsManager::EHapticFeedback::ImpactMedium);
            HoldOff(collision);
            return;
        }
    }
    else if (!(Playing() && otherLayer == passerByLayer))
    {
        return;
    }

    Lose(collision);
}

void PlayerCollision::Lose(const Engine::Contact& collision)
{
    // Hands the bicycle over to the physics simulation, which does not move a kinematic body by
    // forces or impacts.
    if (bikeRigidbody)
        bikeRigidbody->SetIsKinematic(false);
    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLose);
    SendCollisionEvent(collision, false);
    HapticsFeedback(HapticsManager::EHapticFeedback::ImpactHeavy);
}

bool PlayerCollision::CollisionIsSoft(const Engine::Contact& collision, float& toleranceAngle) const
{
    const Vector3 normal = collision.points.empty() ? Engine::Vector3Zero : Level(collision.points.front().normal);
    const Vector3 velocity = playerVelocity ? playerVelocity->velocity : Engine::Vector3Zero;
    // The angle between path and surface: riding along a wall is 90 degrees from its normal and
    // gives 0, riding straight into it is 180 and gives 90. Moving away gives a negative value,
    // which also passes as soft.
    toleranceAngle = Engine::Angle(normal, velocity) - 90;

    const Vector3 from = collision.points.empty() ? Owner().Position() : collision.points.front().point;
    Maldrek::SceneDebug::DrawRay(Engine::Ray{from, normal}, 1, red, debugRaySeconds);
    Maldrek::SceneDebug::DrawRay(Engine::Ray{from, velocity}, 1, cyan, debugRaySeconds);
    return toleranceAngle <= maxToleranceAngle;
}

// The lateral speed is replaced, so the bump wins over any drift toward the object, while the
// angular speed is added to the turn already under way. Both grow or shrink with the impact
// through their own curves.
void PlayerCollision::BumpPlayer(const Engine::SceneObject& other, float impactStrength)
{
    if (!bikeController)
        return;
    const float lateral = lateralSpeedBump * lateralSpeedScalingCurve.Evaluate(impactStrength);
    const float angular = angularSpeedBump * angularSpeedScalingCurve.Evaluate(impactStrength);

    // Away from the object: to the right when it stands on the left.
    if (other.Position().x < Owner().Position().x)
    {
        bikeController->lateralSpeed = lateral;
        bikeController->angularSpeed += angular;
    }
    else
    {
        bikeController->lateralSpeed = -lateral;
        bikeController->angularSpeed -= angular;
    }
}

void PlayerCollision::SendCollisionEvent(const Engine::Contact& collision, bool soft)
{
    const Engine::Collider* other = collision.collider.Get();
    if (!other)
        return;
    const Engine::SceneObject& object = other->Owner();
    // The first match wins and tags come before layers, so a tagged object on the obstacle layer
    // is reported by its tag and not as a fixed obstacle.
    if (object.CompareTag("Vehicule"))
        Raise(OnCollideWithCar, collision, soft);
    else if (object.CompareTag("Building"))
        Raise(OnCollideWithBuilding, collision, soft);
    else if (object.CompareTag("Pole"))
        Raise(OnCollideWithPole, collision, soft);
    else if (object.Layer() == passerByLayer)
        Raise(OnCollideWithPasserBy, collision, false);
    else if (object.Layer() == pushableObstacleLayer)
        Raise(OnCollideWithSidewalkPushableObstacle, collision, false);
    else if (object.Layer() == obstacleLayer)
        Raise(OnCollideWithSidewalkFixedObstacle, collision, false);
}

void PlayerCollision::SpawnCollisionParticles(const Engine::Contact& collision)
{
    for (const Engine::ContactPoint& point : collision.points)
    {
        Maldrek::SceneDebug::Draw3DCross(point.point, debugCrossSize, red);
        if (collisionParticles)
            Engine::Instantiate(*collisionParticles, point.point, Engine::QuaternionIdentity);
    }
}

void PlayerCollision::HapticsFeedback(HapticsManager::EHapticFeedback kind)
{
    if (HapticsManager::IsValid())
        HapticsManager::Instance()->Trigger(kind);
}

// Holding the rider out of what it glanced off

void PlayerCollision::HoldOff(const Engine::Contact& collision)
{
    if (collision.points.empty())
        return;
    const Vector3 outward = Level(collision.points.front().normal);
    // A normal that points straight up or down has no level part and so gives no side to hold the
    // rider on.
    if (outward == Engine::Vector3Zero)
        return;
    walls.push_back({collision.collider, outward});
}

void PlayerCollision::PlayerSeparated(const Engine::Contact& collision)
{
    // Removes every entry of this collider, since repeated glances can have added more than one.
    std::erase_if(walls, [&](const Wall& wall) { return wall.collider == collision.collider; });
}

void PlayerCollision::OnLateFrame()
{
    // Forgets walls whose collider reference has become null, so that nothing holds the rider
    // against an object that is gone.
    std::erase_if(walls, [](const Wall& wall) { return !wall.collider; });
    if (placed && Playing() && !walls.empty())
        KeepOutOfWalls();
    // Stored after the correction and also outside play, so the next frame measures its movement
    // from where the rider really stands. Until placed is set there is no earlier position to
    // measure from.
    lastPosition = Owner().Position();
    placed = true;
}

void PlayerCollision::KeepOutOfWalls()
{
    const Vector3 position = Owner().Position();
    Vector3 moved = position - lastPosition;
    // Lateral speed is taken along the world's x and forward speed along its z, so that both can
    // be compared with the walls' world-space normals.
    Vector3 speed =
        bikeController ? Vector3{bikeController->lateralSpeed, 0, bikeController->forwardSpeed} : Engine::Vector3Zero;
    for (const Wall& wall : walls)
    {
        // Takes out only the part that heads into the wall, so the rider slides along it and can
        // leave freely. With outward (1, 0, 0), a move of (-0.2, 0, 0.5) has a dot product of -0.2
        // and becomes (0, 0, 0.5).
        moved -= wall.outward * std::min(0.0f, Engine::Dot(moved, wall.outward));
        speed -= wall.outward * std::min(0.0f, Engine::Dot(speed, wall.outward));
    }
    if (bikeController)
    {
        bikeController->lateralSpeed = speed.x;
        // A slanted wall can turn the remaining speed backwards: (-5, 0, 1) against outward (0.8,
        // 0, -0.6) leaves z at 1 - 4.6 * 0.6 = -1.76, which is held at 0.
        bikeController->forwardSpeed = std::max(speed.z, 0.0f);
    }
    const Vector3 kept = lastPosition + moved;
    // The position is written only when a wall has changed it.
    if (kept != position)
        Owner().SetPosition(kept);
}
