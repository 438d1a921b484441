/*
 * Turns the contacts that Bullet holds after a step into begin and end calls on the listeners of
 * both sides. During the step, `NearCallback` sees each candidate pair and lets
 * `SettleSureTrigger` note certain trigger overlaps in `sureTriggerPairs`, leaving the rest to
 * Bullet's narrow phase. `FindTouchingPairs` merges Bullet's manifolds with those notes into one
 * list sorted by key. `TellContacts` compares that list with the one kept from before, so it
 * relies on both being in key order.
 */
#include "engine/core/Console.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <unordered_map>

namespace Engine::Detail
{

namespace
{
// A hook that throws is logged against its component and goes no further, so the remaining
// listeners still hear of the contact.
template <typename Call>
void TellGuarded(Component& listener, const char* hook, Call&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& failure)
    {
        Console::Error(fmt::format("{}.{} in {} failed: {}", ShortTypeName(typeid(listener)), hook,
                                   listener.DisplayName(), failure.what()),
                       &listener);
    }
    catch (...)
    {
        Console::Error(fmt::format("{}.{} in {} failed: an unknown failure", ShortTypeName(typeid(listener)), hook,
                                   listener.DisplayName()),
                       &listener);
    }
}

/// The listeners of one side of a contact: on the collider's object, then on its body's object.
std::vector<ObjectHandle> ListenersOf(const Collider& collider, const RigidBody* body)
{
    // Handles are gathered rather than pointers because a hook may destroy a listener that is
    // still to be called.
    std::vector<ObjectHandle> listeners;
    auto collect = [&](const SceneObject& object)
    {
        if (!object.ActiveInHierarchy())
            return;
        for (ContactListener* listener : object.GetComponents<ContactListener>())
            if (auto* component = dynamic_cast<Component*>(listener))
                listeners.push_back(component->Handle());
    };
    collect(collider.Owner());
    // A collider on the same object as its body is collected once, or its listeners would be
    // called twice.
    if (body && &body->Owner() != &collider.Owner())
        collect(body->Owner());
    return listeners;
}

/// One side of a pair, as its listeners hear of it.
struct Side
{
    Ref<Collider> self;
    Ref<RigidBody> selfBody;
    Contact contact;
};

// The velocity is the other side's relative to this one: if `a` moves at 3 along x and `b` rests,
// `a` hears -3 and `b` hears 3.
Side SideA(const TouchingPair& pair)
{
    Side side{pair.a, pair.bodyA, Contact{pair.b, pair.bodyB, pair.velocityB - pair.velocityA, pair.points}};
    return side;
}

// The points are stored as seen from `a`, so this side's copy has each normal reversed and its
// colliders exchanged.
Side SideB(const TouchingPair& pair)
{
    Side side{pair.b, pair.bodyB, Contact{pair.a, pair.bodyA, pair.velocityA - pair.velocityB, pair.points}};
    for (ContactPoint& point : side.contact.points)
    {
        point.normal = -point.normal;
        std::swap(point.thisCollider, point.otherCollider);
    }
    return side;
}

void Tell(const Side& side, bool trigger, bool begin)
{
    const Collider* self = side.self.Get();
    Collider* other = side.contact.collider.Get();
    if (!self || !other)
        return;
    for (const ObjectHandle handle : ListenersOf(*self, side.selfBody.Get()))
    {
        // Looked up afresh for each call, since an earlier hook may have removed the component; a
        // null result passes through the cast and is skipped below.
        auto* component = static_cast<Component*>(Object::Find(handle));
        auto* listener = dynamic_cast<ContactListener*>(component);
        // The other collider is tested again on each round because `other` is a plain pointer, and
        // the hook before may have destroyed what it points to.
        if (!listener || !side.contact.collider)
            continue;
        if (trigger)
        {
            TellGuarded(*component, begin ? "OnTriggerEnter" : "OnTriggerExit",
                        [&] { begin ? listener->OnTriggerEnter(*other) : listener->OnTriggerExit(*other); });
        }
        else
        {
            TellGuarded(*component, begin ? "OnContactBegin" : "OnContactEnd",
                        [&] { begin ? listener->OnContactBegin(side.contact) : listener->OnContactEnd(side.contact); });
        }
    }
}

void TellBoth(const TouchingPair& pair, bool begin)
{
    Tell(SideA(pair), pair.trigger, begin);
    Tell(SideB(pair), pair.trigger, begin);
}
} // namespace

// Contacts

std::vector<TouchingPair> World::FindTouchingPairs() const
{
    std::vector<TouchingPair> pairs;
    // Maps a key to an index, not an address, because `pairs` moves its elements as it grows.
    std::unordered_map<std::uint64_t, std::size_t> byKey;
    // The pair of two colliders, the one enabled first as `a`; whether they came the other way round.
    auto pairOf = [&](ColliderState* first, ColliderState* second) -> std::pair<TouchingPair&, bool>
    {
        const bool swapped = first->serial > second->serial;
        ColliderState* a = swapped ? second : first;
        ColliderState* b = swapped ? first : second;
        // The lower serial fills the high half, so serials 7 and 3 give `a` = 3, `b` = 7 and the
        // key (3 << 32) | 7, whichever came first.
        const std::uint64_t key = (std::uint64_t(a->serial) << 32) | b->serial;
        auto [found, added] = byKey.try_emplace(key, pairs.size());
        if (added)
        {
            TouchingPair pair;
            pair.key = key;
            pair.a = a->collider;
            pair.b = b->collider;
            pair.bodyA = a->body ? a->body->body : nullptr;
            pair.bodyB = b->body ? b->body->body : nullptr;
            pair.trigger = a->trigger || b->trigger;
            pair.velocityA = a->body ? FromBullet(a->body->rigid->getLinearVelocity()) : Vector3Zero;
            pair.velocityB = b->body ? FromBullet(b->body->rigid->getLinearVelocity()) : Vector3Zero;
            pairs.push_back(std::move(pair));
        }
        // The reference holds only until the next call that adds a pair, so callers finish with it
        // first.
        return {pairs[found->second], swapped};
    };

    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i)
    {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        // A manifold can exist without points while two boxes are merely near each other, and
        // predicted contacts have not happened yet.
        if (manifold->getNumContacts() == 0 || dynamics->IsPredicted(manifold))
            continue;
        for (int j = 0; j < manifold->getNumContacts(); ++j)
        {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Colliders are looked up for each point, since one manifold between compound bodies
            // can hold points of several collider pairs.
            ColliderState* first = ColliderOf(*manifold->getBody0(), point.m_index0);
            ColliderState* second = ColliderOf(*manifold->getBody1(), point.m_index1);
            if (!first || !second || first == second)
                continue;
            auto [pair, swapped] = pairOf(first, second);
            // Bullet's normal points from the second body toward the first.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            ContactPoint contact;
            contact.point = FromBullet((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f);
            contact.normal = swapped ? -normal : normal;
            contact.separation = point.getDistance();
            contact.thisCollider = pair.a;
            contact.otherCollider = pair.b;
            pair.points.push_back(contact);
        }
    }
    // A trigger hears only that something is inside it, so these need no points.
    for (const auto& [trigger, other] : sureTriggerPairs)
        pairOf(trigger, other);
    std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
    return pairs;
}

// Bullet takes a plain function here, so the world is reached through `Find`.
void World::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
{
    World* world = World::Find();
    if (world && world->SettleSureTrigger(pair, dispatcher))
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool World::SettleSureTrigger(btBroadphasePair& pair, btCollisionDispatcher& dispatcher)
{
    auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // With two triggers, the first is taken as the trigger and the second as what it holds.
    ColliderState* trigger = ColliderOf(*first, -1);
    btCollisionObject* other = second;
    if (!trigger || !trigger->trigger)
    {
        trigger = ColliderOf(*second, -1);
        other = first;
    }
    if (!trigger || !trigger->trigger || !trigger->object || !dispatcher.needsCollision(first, second))
        return false;

    // What the other side holds: a body's solid colliders, or a collider of its own.
    ColliderState* own = nullptr;
    // `own` is declared outside the branch because `held` may point at it until the loop ends.
    std::span<ColliderState* const> held;
    // Comparing with the body's own Bullet object sends a trigger that follows a body to the other
    // branch, where it counts as itself and not as the body's solids.
    if (const BodyState* body = BodyOf(*other); body && body->rigid.get() == other)
    {
        held = body->solids;
    }
    else
    {
        own = ColliderOf(*other, -1);
        if (!own)
            return false;
        held = std::span(&own, 1);
    }

    // Two shapes surely overlap when either one's centre lies well inside the other.
    const btTransform triggerPose = PoseOf(*trigger);
    const std::size_t before = sureTriggerPairs.size();
    for (ColliderState* state : held)
    {
        if (!LayersCollide(trigger->layer, state->layer))
            continue; // The narrow phase would leave this child out too.
        const btTransform pose = PoseOf(*state);
        // Either test is enough. A trigger sphere of radius 0.5 lying 3 from the centre of a box
        // of half-width 5 has that centre 2.5 outside it, yet its own centre is 2 deep in the box.
        const bool sure = SignedDistance(trigger->geometry, triggerPose.invXform(pose.getOrigin())) < -SureOverlap ||
                          SignedDistance(state->geometry, pose.invXform(triggerPose.getOrigin())) < -SureOverlap;
        if (!sure)
        {
            // One doubtful child sends the whole pair to the narrow phase, so the entries already
            // added for its siblings are taken back.
            sureTriggerPairs.resize(before);
            return false;
        }
        sureTriggerPairs.emplace_back(trigger, state);
    }
    // Its points would outlast it otherwise; Bullet lets go of a pair's algorithm in the same way.
    if (pair.m_algorithm)
    {
        // The memory belongs to the dispatcher, hence the explicit destructor call before it is
        // handed back; the null then makes Bullet create a new algorithm if the pair needs one
        // later.
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
    return true;
}

void World::TellContacts(std::vector<TouchingPair> touching)
{
    std::vector<TouchingPair> began;
    std::vector<TouchingPair> ended;
    auto before = touchingPairs.begin();
    auto now = touching.begin();
    // Walks both sorted lists together: with keys 1 and 4 before and 4 and 6 now, 1 ended, 6 began
    // and 4 is passed over in silence.
    while (before != touchingPairs.end() || now != touching.end())
    {
        if (now == touching.end() || (before != touchingPairs.end() && before->key < now->key))
            ended.push_back(*before++);
        else if (before == touchingPairs.end() || now->key < before->key)
            began.push_back(*now++);
        else
        {
            ++before;
            ++now;
        }
    }
    // Stored before any hook runs; the loops below work on copies in `began` and `ended`, so they
    // do not depend on this list.
    touchingPairs = std::move(touching);

    for (const TouchingPair& pair : began)
        TellBoth(pair, true);
    for (TouchingPair& pair : ended)
    {
        // An ended contact is told without points, as the stored ones describe an earlier step;
        // its velocities are still those from when the pair last touched.
        pair.points.clear();
        TellBoth(pair, false);
    }
}

} // namespace Engine::Detail
