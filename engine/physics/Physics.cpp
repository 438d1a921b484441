/*
 * Fronts the run's physics world with static calls that keep no state of their own. Rays and swept
 * spheres share one `Cast`, told apart by radius, whose last argument chooses between the first
 * hit and every hit. Overlap tests build a Bullet shape and place it by a transform. Cast hits and
 * contacts find their object by the same rule.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/World.h"

#include <algorithm>

namespace Engine
{

namespace
{
// The body goes first because a collider may sit on a child of the body's object: a hit on a limb
// then names the object that moves it. The collider's own object answers only when no body is
// found.
SceneObject* HitObject(const Ref<Collider>& collider, const Ref<RigidBody>& body)
{
    if (const RigidBody* found = body.Get())
        return &found->Owner();
    if (const Collider* found = collider.Get())
        return &found->Owner();
    return nullptr;
}

// Turns the list from a cast into an optional. The front is the right one to take because hits
// come nearest first.
std::optional<RaycastHit> First(std::vector<RaycastHit> hits)
{
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}
} // namespace

SceneObject* RaycastHit::Object() const
{
    return HitObject(collider, rigidBody);
}

SceneObject* Contact::Object() const
{
    return HitObject(collider, rigidBody);
}

Vector3 Physics::Gravity()
{
    return Detail::World::Get().Gravity();
}

void Physics::SetGravity(const Vector3& gravity)
{
    Detail::World::Get().SetGravity(gravity);
}

bool Physics::QueriesHitTriggers()
{
    return Detail::World::Get().QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit)
{
    Detail::World::Get().SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    Detail::World::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2)
{
    // The world answers whether the layers collide, so the result is turned round: when
    // `LayersCollide(8, 9)` is false, this returns true.
    return !Detail::World::Get().LayersCollide(layer1, layer2);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           LayerMask mask, QueryTriggers triggers)
{
    // Radius 0 makes the swept sphere a plain ray.
    return First(Detail::World::Get().Cast(origin, 0, direction, maxDistance, mask, triggers, false));
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggers triggers)
{
    return Detail::World::Get().Cast(origin, 0, direction, maxDistance, mask, triggers, true);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, LayerMask mask, QueryTriggers triggers)
{
    return First(Detail::World::Get().Cast(origin, radius, direction, maxDistance, mask, triggers, false));
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, LayerMask mask, QueryTriggers triggers)
{
    return Detail::World::Get().Cast(origin, radius, direction, maxDistance, mask, triggers, true);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggers triggers)
{
    // A negative radius is raised to 0, so -2 tests just the centre point.
    const btSphereShape sphere(std::max(radius, 0.0f));
    return Detail::World::Get().Overlap(sphere, Detail::ToBullet(center, QuaternionIdentity), mask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, LayerMask mask, QueryTriggers triggers)
{
    const auto box = Detail::MakeBox(halfExtents);
    return Detail::World::Get().Overlap(*box, Detail::ToBullet(center, orientation), mask, triggers);
}

} // namespace Engine
