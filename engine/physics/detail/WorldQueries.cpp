#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/World.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace Engine::Detail
{

namespace
{
constexpr float MaximumCastDistance = 100000; ///< Metres; a cast of any greater length stops here.
constexpr float InsideTolerance = 1e-4f;      ///< Metres: a cast that starts this close to a surface is outside.
/// Metres. Bullet's casts miss a surface that they start within a centimetre of, so they begin this far behind
/// their origin; what they meet before the origin is not reported.
constexpr float CastBackoff = 0.02f;
/// A sweep whose layers hold at most this many collision objects asks each of them instead of Bullet's trees.
constexpr std::size_t FewObjects = 64;
/// Metres added round a query's box when it picks few objects to ask, for the margins round Bullet's shapes.
constexpr float SweepBoxMargin = 0.1f;

// Query callbacks. Queries look at every layer in their mask whatever the collision matrix says, so they test
// only the layers that an object holds.

bool InMask(const btBroadphaseProxy* proxy, LayerMask mask)
{
    return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask.value) != 0;
}

struct CastHit
{
    ColliderState* state = nullptr;
    float fraction = 0;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
};

/// Decides which colliders a cast may report.
struct CastFilter
{
    std::function<bool(const ColliderState&)> accepts;
    float earliest = 0; ///< The fraction of the cast at its origin, less a hair.
    bool everyHit = false;
};

btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool normalInWorldSpace)
{
    return normalInWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

class RayCollector final : public btCollisionWorld::RayResultCallback
{
public:
    RayCollector(const btVector3& from, const btVector3& to, LayerMask mask, CastFilter filter)
        : from(from)
        , to(to)
        , mask(mask)
        , filter(std::move(filter))
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, mask); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* state = World::ColliderOf(*result.m_collisionObject, child);
        if (result.m_hitFraction < filter.earliest || !state || !filter.accepts(*state))
            return m_closestHitFraction;
        const btVector3 normal = WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        const btVector3 point = from.lerp(to, result.m_hitFraction);
        hits.push_back({state, result.m_hitFraction, FromBullet(point), Normalized(FromBullet(normal))});
        m_collisionObject = result.m_collisionObject;
        if (!filter.everyHit)
            m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    std::vector<CastHit> hits;

private:
    btVector3 from;
    btVector3 to;
    LayerMask mask;
    CastFilter filter;
};

/// What a cheap measure can tell of a collider and a probe, before the narrow phase is asked.
enum class Verdict : std::uint8_t
{
    Overlaps,
    Unsure,
};

/// Whether two boxes (half extents about their poses' origins) reach more than `SureOverlap` into each other along
/// every axis that could part them: their faces' normals and the crossings of their edges.
bool BoxesSurelyOverlap(const btTransform& first, const btVector3& firstHalf, const btTransform& second,
                        const btVector3& secondHalf)
{
    const btMatrix3x3& a = first.getBasis();
    const btMatrix3x3& b = second.getBasis();
    const btVector3 between = second.getOrigin() - first.getOrigin();
    auto reachesInto = [&](const btVector3& axis)
    {
        float reach = 0;
        for (int i = 0; i < 3; ++i)
            reach +=
                firstHalf[i] * std::abs(a.getColumn(i).dot(axis)) + secondHalf[i] * std::abs(b.getColumn(i).dot(axis));
        return reach - std::abs(between.dot(axis)) > SureOverlap;
    };
    for (int i = 0; i < 3; ++i)
        if (!reachesInto(a.getColumn(i)) || !reachesInto(b.getColumn(i)))
            return false;
    constexpr float parallel = 1e-6f; // Edges this near to parallel are parted, if at all, along a face's normal.
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            const btVector3 crossing = a.getColumn(i).cross(b.getColumn(j));
            if (crossing.length2() > parallel && !reachesInto(crossing.normalized()))
                return false;
        }
    }
    return true;
}

class OverlapCollector final : public btCollisionWorld::ContactResultCallback
{
public:
    using Test = std::function<bool(const ColliderState&)>;
    using Judge = std::function<Verdict(const ColliderState&)>;

    /// `judge`, when given, settles clear cases without the narrow phase.
    OverlapCollector(const btCollisionObject& probe, LayerMask mask, Test accepts, Judge judge)
        : probe(probe)
        , mask(mask)
        , accepts(std::move(accepts))
        , judge(std::move(judge))
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        if (!InMask(proxy, mask))
            return false;
        if (!judge)
            return true;
        // An object of one collider, which the measure can speak for; others go through the narrow phase.
        ColliderState* state = World::ColliderOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject), -1);
        if (!state)
            return true;
        const Verdict verdict = judge(*state);
        if (verdict == Verdict::Overlaps)
            Take(state);
        return verdict == Verdict::Unsure;
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override
    {
        const bool firstIsProbe = first->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? second : first;
        auto* state = static_cast<ColliderState*>(other->getCollisionShape()->getUserPointer());
        if (!state)
            state = World::ColliderOf(*other->getCollisionObject(), firstIsProbe ? secondIndex : firstIndex);
        Take(state);
        return 0;
    }

    mutable std::vector<ColliderState*> found;

private:
    void Take(ColliderState* state) const
    {
        if (state && accepts(*state) && std::find(found.begin(), found.end(), state) == found.end())
            found.push_back(state);
    }

    const btCollisionObject& probe;
    LayerMask mask;
    Test accepts;
    Judge judge;
};
} // namespace

// Queries

const std::vector<btCollisionObject*>& World::Candidates(LayerMask mask, const btVector3& low, const btVector3& high)
{
    candidates.clear();
    if (CountInLayers(mask) <= FewObjects)
    {
        const btVector3 reach(SweepBoxMargin, SweepBoxMargin, SweepBoxMargin);
        const btVector3 wideLow = low - reach;
        const btVector3 wideHigh = high + reach;
        for (btCollisionObject* object : ObjectsInLayers(mask))
        {
            const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            if (TestAabbAgainstAabb2(wideLow, wideHigh, proxy->m_aabbMin, proxy->m_aabbMax))
                candidates.push_back(object);
        }
    }
    else
    {
        // Bullet's own query asks the objects whose boxes meet the query's box, margins and all, and no others:
        // its narrow phase finds shapes within their margins of each other inside.
        ObjectsNear(mask, low, high, candidates);
    }
    return candidates;
}

bool World::Accepts(const ColliderState& state, LayerMask mask, QueryTriggers triggers) const
{
    if (!mask.Contains(state.layer))
        return false;
    if (!state.trigger)
        return true;
    return triggers == QueryTriggers::Collide || (triggers == QueryTriggers::Default && queriesHitTriggers);
}

btTransform World::PoseOf(const ColliderState& state)
{
    if (state.object)
        return state.object->getWorldTransform();
    return state.body->ObjectPose() * state.offset;
}

bool World::StartsInside(const ColliderState& state, const Vector3& center, float radius)
{
    const btVector3 local = PoseOf(state).invXform(ToBullet(center));
    return SignedDistance(state.geometry, local) < radius - InsideTolerance;
}

std::vector<const ColliderState*> World::StartedInside(const Vector3& center, float radius, LayerMask mask,
                                                       QueryTriggers triggers)
{
    // Each collider whose box meets the sphere's is measured: the narrow phase has nothing to add to that.
    std::vector<const ColliderState*> inside;
    auto test = [&](const ColliderState* state)
    {
        if (state && Accepts(*state, mask, triggers) && StartsInside(*state, center, radius))
            inside.push_back(state);
    };
    const float reach = std::max(radius, InsideTolerance);
    const btVector3 at = ToBullet(center);
    const btVector3 corner(reach, reach, reach);
    for (const btCollisionObject* object : Candidates(mask, at - corner, at + corner))
    {
        const BodyState* body = BodyOf(*object);
        if (body && body->rigid.get() == object) // A body's object holds its solid colliders.
        {
            for (const ColliderState* solid : body->solids)
                test(solid);
        }
        else
        {
            test(ColliderOf(*object, -1));
        }
    }
    std::sort(inside.begin(), inside.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    return inside;
}

std::vector<RaycastHit> World::Cast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                    LayerMask mask, QueryTriggers triggers, bool everyHit)
{
    Sync();
    const Vector3 heading = Normalized(direction);
    const float length = std::min(maxDistance, MaximumCastDistance);
    if (SqrMagnitude(heading) == 0 || !(length >= 0))
        return {};

    const btVector3 from = ToBullet(origin - heading * CastBackoff);
    const btVector3 to = ToBullet(origin + heading * length);
    const float swept = length + CastBackoff;
    const float earliest = (CastBackoff - InsideTolerance) / swept;

    std::vector<CastHit> found;
    std::vector<const ColliderState*> startedInside; // For every hit: the colliders that the cast starts inside.
    if (radius <= 0)
    {
        CastFilter filter;
        filter.everyHit = everyHit;
        filter.earliest = earliest;
        filter.accepts = [this, mask, triggers, everyHit, origin, radius](const ColliderState& state)
        { return Accepts(state, mask, triggers) && (everyHit || !StartsInside(state, origin, radius)); };
        RayCollector collector(from, to, mask, std::move(filter));
        dynamics->rayTest(from, to, collector);
        found = std::move(collector.hits);
        if (everyHit)
            startedInside = StartedInside(origin, radius, mask, triggers);
    }
    else
    {
        // Each collider is met exactly, in its own space. One that the sweep starts inside is never a hit of the
        // sweep: a single hit ignores it, and every hit reports it where the cast starts.
        auto sweep = [&](ColliderState& state)
        {
            if (!Accepts(state, mask, triggers))
                return;
            if (StartsInside(state, origin, radius))
            {
                if (everyHit)
                    startedInside.push_back(&state);
                return;
            }
            const btTransform pose = PoseOf(state);
            const std::optional<SphereSweep> met =
                SweepSphere(state.geometry, pose.invXform(from), pose.invXform(to), radius);
            if (!met || met->fraction < earliest)
                return;
            found.push_back({&state, met->fraction, FromBullet(pose(met->point)),
                             Normalized(FromBullet(pose.getBasis() * met->normal))});
        };
        // Only the objects of the layers looked at whose boxes meet the sweep's are asked: few layers (the rider,
        // the lights) one by one, crowded ones (the cars and the buildings) through their own trees rather than
        // the trees of the whole street.
        const btVector3 reach(radius, radius, radius);
        btVector3 low = from;
        low.setMin(to);
        btVector3 high = from;
        high.setMax(to);
        low -= reach;
        high += reach;
        for (btCollisionObject* object : Candidates(mask, low, high))
        {
            if (!InMask(object->getBroadphaseHandle(), mask))
                continue;
            if (BodyState* body = BodyOf(*object); body && body->rigid.get() == object)
            {
                for (ColliderState* solid : body->solids) // A body's object holds its solid colliders.
                    sweep(*solid);
            }
            else if (ColliderState* state = ColliderOf(*object, -1))
            {
                sweep(*state);
            }
        }
        // The sweep's box holds the sphere at its start, so these are the colliders that `StartedInside` finds.
        std::sort(startedInside.begin(), startedInside.end(),
                  [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
        startedInside.erase(std::unique(startedInside.begin(), startedInside.end()), startedInside.end());
    }

    std::vector<RaycastHit> hits;
    std::vector<const ColliderState*> seen;
    auto add = [&](const ColliderState& state, float distance, const Vector3& point, const Vector3& normal)
    {
        if (std::find(seen.begin(), seen.end(), &state) != seen.end())
            return;
        seen.push_back(&state);
        RaycastHit hit;
        hit.point = point;
        hit.normal = normal;
        hit.distance = distance;
        hit.collider = state.collider;
        hit.rigidBody = state.body ? state.body->body : nullptr;
        hits.push_back(hit);
    };

    for (const ColliderState* state : startedInside)
        add(*state, 0, origin, -heading);
    std::sort(found.begin(), found.end(), [](const CastHit& a, const CastHit& b)
              { return a.fraction != b.fraction ? a.fraction < b.fraction : a.state->serial < b.state->serial; });
    for (const CastHit& hit : found)
        add(*hit.state, std::max(hit.fraction * swept - CastBackoff, 0.0f), hit.point, hit.normal);

    // What the cast starts inside comes first, at 0, and the distances grow with the fractions: the hits are in
    // order of distance.
    if (!everyHit && hits.size() > 1)
        hits.resize(1);
    return hits;
}

std::vector<Collider*> World::Overlap(const btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                      QueryTriggers triggers)
{
    Sync();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    // A sphere overlaps a collider that reaches well inside its surface, a box a box that reaches well into it; the
    // narrow phase decides the others, and is spared its dearest case, a centre inside a shape, which it settles by
    // measuring how deep it goes.
    OverlapCollector::Judge judge;
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    {
        judge = [sphere = &static_cast<const btSphereShape&>(shape), &pose](const ColliderState& state)
        {
            const float distance = SignedDistance(state.geometry, PoseOf(state).invXform(pose.getOrigin()));
            return distance < sphere->getRadius() - SureOverlap ? Verdict::Overlaps : Verdict::Unsure;
        };
    }
    else if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
    {
        judge = [box = &static_cast<const btBoxShape&>(shape), &pose](const ColliderState& state)
        {
            if (state.geometry.kind != ShapeGeometry::Kind::Box)
                return Verdict::Unsure;
            return BoxesSurelyOverlap(pose, box->getHalfExtentsWithMargin(), PoseOf(state),
                                      ToBullet(state.geometry.halfExtents))
                       ? Verdict::Overlaps
                       : Verdict::Unsure;
        };
    }
    // The tests capture little, so that they are kept without an allocation.
    OverlapCollector collector(
        probe, mask, [this, mask, triggers](const ColliderState& state) { return Accepts(state, mask, triggers); },
        std::move(judge));
    // As for a sweep: only the objects of the layers looked at whose boxes meet the probe's are asked.
    btVector3 low;
    btVector3 high;
    shape.getAabb(pose, low, high);
    for (btCollisionObject* object : Candidates(mask, low, high))
        if (collector.needsCollision(object->getBroadphaseHandle()))
            dynamics->contactPairTest(&probe, object, collector);

    std::sort(collector.found.begin(), collector.found.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
    std::vector<Collider*> found;
    found.reserve(collector.found.size());
    for (const ColliderState* state : collector.found)
        found.push_back(state->collider);
    return found;
}

} // namespace Engine::Detail
