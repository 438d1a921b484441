/*
 * Keeps a Bullet dynamics world in step with the scene's colliders, rigid bodies and joints.
 * Component changes and moved transforms mostly just queue work, which Sync works off in a fixed
 * order (moves, colliders, bodies, joints), because each stage may queue more for a later one. A
 * solid collider under a body becomes a child of the body's compound shape; triggers and colliders
 * without a body get a collision object of their own. Step syncs, applies requested moves, runs
 * one Bullet step, writes the new poses to the scene objects and then reports contacts. The
 * collision objects are also listed per layer and held in one box tree per layer, whose leaves are
 * refitted when a query asks for that layer.
 */
#include "engine/physics/detail/World.h"

#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine::Detail
{

namespace
{
// The tag tells which state the user pointer may be cast to, ColliderState or BodyState;
// ColliderOf, BodyOf and LeavesOf rely on tag and pointer being set together.
constexpr int BodyTag = 1;     ///< The user index of a body's collision object.
constexpr int ColliderTag = 2; ///< The user index of a collider's own collision object.
/// Metres by which a leaf of a layer's tree is larger than its object's box, so that small moves leave it be.
constexpr float LeafMargin = 0.3f;

constexpr float StandardGravity = 9.81f; ///< Metres per second squared.
constexpr int SolverIterations = 20;     ///< Twice Bullet's own, so that a thrown ragdoll's joints stretch less.
// Bullet takes a mass of zero for a static body, so SetBodyKind raises the mass of a body that is
// to move to at least this.
constexpr float LightestMass = 1e-3f;    ///< Kilograms.
constexpr float WidestSwing = 89;        ///< Degrees: the joint's Euler angles allow less than 90.
constexpr float SweptSphereShare = 0.9f; ///< Of a body's thinnest half extent, for continuous detection.

PerRun<std::unique_ptr<World>> sWorld;

std::uint32_t LayerBit(int layer)
{
    return LayerMask::Of(layer).value;
}

// Bullet holds its filter groups and masks as signed ints. The cast keeps the bits as they are, so
// bit 31 merely becomes the sign and still works with a bitwise and.
int FilterBits(std::uint32_t bits)
{
    return static_cast<int>(bits);
}

bool NearlyEqual(const btTransform& a, const btTransform& b)
{
    constexpr btScalar tolerance = 1e-6f;
    // The origins are compared by squared distance, which spares a root. A quaternion and its
    // negative are the same rotation, hence the absolute value of the dot product: both 1 and -1
    // mean equal.
    return (a.getOrigin() - b.getOrigin()).length2() < tolerance * tolerance &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < tolerance;
}

bool NearlyEqual(const Vector3& a, const Vector3& b)
{
    // The tolerance is relative, a millionth of the length of a, but never less than a millionth
    // of a unit. For a of length 100 the right side is 1e-12 * 10000 = 1e-8, so the two may lie
    // 1e-4 apart.
    return SqrMagnitude(a - b) <= 1e-12f * std::max(1.0f, SqrMagnitude(a));
}

btTransform ObjectPose(const SceneObject& object)
{
    // The scale is left out, since Bullet's transforms are rigid; it goes into the shapes'
    // geometry instead.
    return ToBullet(object.Position(), object.Rotation());
}

/// How much a collider weighs against the others of its body: its volume, in cubic metres.
float Volume(const ShapeGeometry& geometry)
{
    switch (geometry.kind)
    {
    case ShapeGeometry::Kind::Box:
        return 8 * geometry.halfExtents.x * geometry.halfExtents.y * geometry.halfExtents.z;
    case ShapeGeometry::Kind::Sphere:
        return 4.0f / 3 * Pi * geometry.radius * geometry.radius * geometry.radius;
    case ShapeGeometry::Kind::Capsule:
        // The two caps make one sphere and halfLength is half of the cylinder between them. With
        // radius 0.5 and halfLength 0.5 this is Pi * 0.25 * (0.667 + 1), about 1.31: 0.52 for the
        // caps and 0.79 for the cylinder.
        return Pi * geometry.radius * geometry.radius * (4.0f / 3 * geometry.radius + 2 * geometry.halfLength);
    }
    return 0;
}

/// The middle of a body's colliders, each weighed by its volume, in its object's space; the origin without any.
btTransform CentreOfMass(const std::vector<ColliderState*>& solids)
{
    btVector3 sum(0, 0, 0);
    float total = 0;
    for (const ColliderState* solid : solids)
    {
        const float volume = Volume(solid->geometry);
        // A volume of 1 at x = 0 and one of 3 at x = 4 sum to 12, and 12 / 4 puts the centre at x
        // = 3.
        sum += solid->offset.getOrigin() * volume;
        total += volume;
    }
    btTransform centre = btTransform::getIdentity();
    // Without any volume the centre stays at the object's origin instead of dividing by zero. The
    // rotation is identity in both cases, so a body's centre frame differs from its object's frame
    // by a shift alone.
    if (total > 0)
        centre.setOrigin(sum / total);
    return centre;
}

btTransform ColliderPose(const Collider& collider)
{
    const SceneObject& object = collider.Owner();
    return ToBullet(object.TransformPoint(collider.Center()), object.Rotation());
}

/// Where a collider stands in its body's object. It is worked out from the transforms between the two rather than from
/// their world poses, which far from the origin are rounded by more than a thousandth of a millimetre: a collider that
/// stays put in its body then keeps the same offset to the bit, and its body's shape need not be touched.
btTransform OffsetInBody(const Collider& collider, const SceneObject& bodyObject)
{
    Vector3 point = collider.Center();
    Quaternion rotation{1, 0, 0, 0};
    const SceneObject* step = &collider.Owner();
    // Climbs from the collider's object to the body's, carrying the point and the rotation into
    // each parent's space in turn. It stops before the body object's own transform is applied, as
    // the result is meant to be inside that object.
    for (; step && step != &bodyObject; step = step->Parent())
    {
        point = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * point);
        rotation = step->LocalRotation() * rotation;
    }
    // The climb ran past the root, so the body's object is not above the collider; the world poses
    // are the remaining way to relate the two.
    if (!step)
        return ObjectPose(bodyObject).inverse() * ColliderPose(collider);
    // The zero as fourth component leaves the translation out, and the inverse rotation takes the
    // turn out again, so what remains is the body object's scale. With a scale of 2 the point (1,
    // 0, 0) becomes (2, 0, 0) however the body is turned.
    const Vector3 inBody = glm::inverse(bodyObject.Rotation()) * Vector3(bodyObject.LocalToWorld() * Vector4(point, 0));
    return ToBullet(inBody, rotation);
}

int Depth(const SceneObject& object)
{
    // A root object has depth 0. WriteBack sorts by this to place parents before children.
    int depth = 0;
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

float Damping(float drag)
{
    // Bullet multiplies the speed by (1 - damping) to the power of the step's seconds, so this
    // value makes it decay as exp(-drag * t). A drag of 1 gives 0.632 and leaves about 37% of the
    // speed after a second. Negative drag counts as none, which keeps the result from 0 up to 1.
    return 1 - std::exp(-std::max(drag, 0.0f));
}

bool Has(RigidBodyConstraints constraints, RigidBodyConstraints flag)
{
    return (constraints & flag) != RigidBodyConstraints::None;
}

btVector3 FreeAxes(RigidBodyConstraints constraints, RigidBodyConstraints x, RigidBodyConstraints y,
                   RigidBodyConstraints z)
{
    // Bullet multiplies a body's changes of velocity by these factors axis by axis: 0 holds the
    // axis, 1 leaves it free.
    return btVector3(Has(constraints, x) ? 0 : 1, Has(constraints, y) ? 0 : 1, Has(constraints, z) ? 0 : 1);
}

/// Keeps colliders of layers that the matrix keeps apart from meeting inside compound shapes.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b)
{
    const auto* first = static_cast<const ColliderState*>(a->getUserPointer());
    const auto* second = static_cast<const ColliderState*>(b->getUserPointer());
    // Bullet's callback carries no context, so the world is looked up here. Shapes without a
    // collider behind them are let through, because the layer matrix has no say about them.
    const World* world = World::Find();
    return !first || !second || !world || world->LayersCollide(first->layer, second->layer);
}

} // namespace

// Life of the world

World::World()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>())
    , dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get()))
    , broadphase(std::make_unique<btDbvtBroadphase>())
    , solver(std::make_unique<btSequentialImpulseConstraintSolver>())
    , pairFilter(std::make_unique<PairFilter>())
{
    // Made in the body of the constructor, since it takes pointers to the four parts above, which
    // must exist first and outlive it.
    dynamics = std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    dynamics->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    dynamics->setForceUpdateAllAabbs(false); // Moved static colliders update their own boxes.
    // Pairs are then looked for in one pass over the broadphase instead of at each change of a
    // box.
    broadphase->m_deferedcollide = true;
    dynamics->setGravity(btVector3(0, -StandardGravity, 0));
    dynamics->getSolverInfo().m_numIterations = SolverIterations;
    // All bits set: each layer meets each other layer until IgnoreLayerCollision says otherwise.
    layerCollisions.fill(~0u);
    // These two callbacks are globals of Bullet rather than members of this world, which is why
    // the destructor has to clear them.
    gCompoundChildShapePairCallback = ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = ChildShapesCollide;
    dispatcher->setNearCallback(&World::NearCallback);
}

World::~World()
{
    // Constraints go first because they refer to the rigid bodies. All is taken out of the
    // dynamics while the states still own the objects, so that Bullet holds no pointer to a
    // destroyed one.
    for (const auto& joint : joints)
        if (joint->inWorld)
            dynamics->removeConstraint(joint->constraint.get());
    for (const auto& body : bodies)
        if (body->inWorld)
            dynamics->removeRigidBody(body->rigid.get());
    for (const auto& collider : colliders)
        if (collider->object)
            dynamics->removeCollisionObject(collider->object.get());
    // The scene objects may outlive this world, and would otherwise report their changes to
    // records that are gone.
    for (auto& [object, record] : records)
        record.object->SetWatcher(nullptr);
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

// Creates the world on first use, where Find leaves it absent.
World& World::Get()
{
    if (!*sWorld)
        *sWorld = std::make_unique<World>();
    return **sWorld;
}

World* World::Find()
{
    // Null while nothing has called Get in this run. Lookups and callbacks go through here so that
    // asking does not create a world.
    return sWorld->get();
}

// Records of watched objects

ObjectRecord& World::RecordOf(SceneObject& object)
{
    // One record serves all the colliders and the body of an object, so a second component finds
    // the first one's record. The object and the queue of moves keep pointers to it, so it must
    // stay at its address while it is in the map.
    auto [found, added] = records.try_emplace(&object);
    if (added)
    {
        found->second.world = this;
        found->second.object = &object;
        object.SetWatcher(&found->second);
    }
    return found->second;
}

void World::ForgetIfEmpty(ObjectRecord& record)
{
    // The record is kept as long as either a collider or a body of the object still uses it.
    if (!record.colliders.empty() || record.body)
        return;
    // A queued record has to leave the queue before it is destroyed, or TakeMoves would follow a
    // dangling pointer. The flag spares the search when it is not queued.
    if (record.moved)
        std::erase(movedRecords, &record);
    // The watcher goes first, while the record is alive. After the erase below the caller's
    // reference is dead.
    record.object->SetWatcher(nullptr);
    records.erase(record.object);
}

void ObjectRecord::OnTransformChanged(SceneObject&)
{
    // Nothing is placed here, only queued: an object moved ten times before the next sync is then
    // placed once.
    world->RecordMoved(*this);
}

void ObjectRecord::OnLayerChanged(SceneObject&)
{
    world->RecordLayerChanged(*this);
}

void World::RecordMoved(ObjectRecord& record)
{
    // The flag keeps a record from standing in the queue twice; it is cleared when the move is
    // taken in.
    if (record.moved)
        return;
    record.moved = true;
    movedRecords.push_back(&record);
}

void World::RecordLayerChanged(const ObjectRecord& record)
{
    // The layer is part of the filter group given to Bullet, so the colliders must be built again.
    // Their body needs no mark of its own, as rebuilding a solid collider marks it.
    for (ColliderState* state : record.colliders)
        MarkRebuild(*state);
}

void World::MarkRebuild(ColliderState& state)
{
    if (state.needsRebuild)
        return;
    // Flag and queue go together: the flag stands while the state waits, and RebuildCollider
    // clears it.
    state.needsRebuild = true;
    collidersToRebuild.push_back(&state);
}

void World::MarkRebuild(BodyState& state)
{
    if (state.needsRebuild)
        return;
    state.needsRebuild = true;
    bodiesToRebuild.push_back(&state);
}

void World::MarkCollidersBelow(SceneObject& object)
{
    // A new body may take over colliders further down that belonged to a body above it or to none.
    // Those without a state are not in this world and are passed over.
    for (Collider* collider : object.GetComponentsInChildren<Collider>())
        if (collider->state)
            MarkRebuild(*collider->state);
}

BodyState* World::FindBody(const SceneObject& object)
{
    // The records hold every enabled body by its object, which is quicker to ask than the objects' components.
    const World* world = Find();
    if (!world)
        return nullptr;
    // The first body met on the way up wins, so a body nested under another claims the colliders
    // beneath it. The object itself counts too.
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const auto found = world->records.find(above); found != world->records.end() && found->second.body)
            return found->second.body;
    return nullptr;
}

ColliderState* World::ColliderOf(const btCollisionObject& object, int childIndex)
{
    if (object.getUserIndex() == ColliderTag)
        return static_cast<ColliderState*>(object.getUserPointer());
    if (object.getUserIndex() != BodyTag)
        return nullptr;
    const auto* body = static_cast<const BodyState*>(object.getUserPointer());
    // Child i of the compound is solid i of the body, an order that RebuildBody sets up and
    // DetachCollider preserves.
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < body->solids.size())
        return body->solids[static_cast<std::size_t>(childIndex)];
    // Without a usable child index the answer is clear only when the body has a single solid; with
    // several, null is returned instead of a guess.
    return body->solids.size() == 1 ? body->solids.front() : nullptr;
}

BodyState* World::BodyOf(const btCollisionObject& object)
{
    if (object.getUserIndex() == BodyTag)
        return static_cast<BodyState*>(object.getUserPointer());
    // A collider's own object leads to the body that the trigger rides on, or to null when it has
    // none.
    if (object.getUserIndex() == ColliderTag)
        return static_cast<const ColliderState*>(object.getUserPointer())->body;
    return nullptr;
}

// Colliders

void World::AddCollider(Collider& collider)
{
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    // The serial records the order of enabling and is what the sorts go by; the index is the
    // state's place in the list and changes when another collider is removed.
    state->serial = nextSerial++;
    state->index = colliders.size();
    state->record = &RecordOf(collider.Owner());
    state->record->colliders.push_back(state.get());
    // The shape and the collision object are made by the next RebuildColliders; until then the
    // collider has no presence in Bullet.
    collidersToRebuild.push_back(state.get());
    collider.state = state.get();
    colliders.push_back(std::move(state));
}

void World::RemoveCollider(Collider& collider)
{
    ColliderState* state = collider.state;
    // Detached first, while the state still owns its shape and object. After that each raw pointer
    // to the state is dropped, and the state itself dies with the last line.
    DetachCollider(*state);
    std::erase(collidersToRebuild, state);
    std::erase(state->record->colliders, state);
    ForgetIfEmpty(*state->record);
    collider.state = nullptr;

    const std::size_t index = state->index;
    // The last state takes the vacated place, which avoids shifting the rest. Removing index 1 of
    // 4 moves the state at 3 to 1 and updates its index; removing the last one swaps it with
    // itself.
    std::swap(colliders[index], colliders.back());
    colliders[index]->index = index;
    colliders.pop_back();
}

void World::ColliderChanged(Collider& collider)
{
    MarkRebuild(*collider.state);
}

void World::DetachCollider(ColliderState& state)
{
    // Present for triggers and for colliders without a body; a body's solid lives in the compound
    // instead.
    if (state.object)
    {
        // Unindex reads the layers from the broadphase proxy, which removeCollisionObject
        // destroys, so it has to come first.
        Unindex(*state.object);
        dynamics->removeCollisionObject(state.object.get());
        state.object.reset();
    }
    BodyState* body = std::exchange(state.body, nullptr);
    if (!body)
        return;
    if (state.trigger)
    {
        // A trigger adds neither mass nor shape to its body, so the body need not be rebuilt.
        std::erase(body->triggers, &state);
        return;
    }
    const auto found = std::find(body->solids.begin(), body->solids.end(), &state);
    if (found == body->solids.end())
        return;
    // The compound moves its last child into the gap; the list does the same, so that indices still match.
    const auto index = static_cast<std::size_t>(found - body->solids.begin());
    // A solid that joined after the compound was last built has no child in it yet: with 3
    // children and 4 solids, index 3 is only in the list.
    if (body->compound && index < static_cast<std::size_t>(body->compound->getNumChildShapes()))
    {
        body->compound->removeChildShapeByIndex(static_cast<int>(index));
        // Removing a child by index leaves the compound's own box as it was, so it is worked out
        // again here.
        body->compound->recalculateLocalAabb();
    }
    body->solids[index] = body->solids.back();
    body->solids.pop_back();
    // The mass centre, the inertia and the layers of the body depend on the solids that remain.
    MarkRebuild(*body);
}

void World::RebuildColliders()
{
    // Runs before RebuildBodies, because each solid collider built here marks its body for
    // rebuilding.
    for (std::size_t i = 0; i < collidersToRebuild.size(); ++i)
        RebuildCollider(*collidersToRebuild[i]);
    collidersToRebuild.clear();
}

void World::RebuildCollider(ColliderState& state)
{
    state.needsRebuild = false;
    // This must come before the lines below overwrite the trigger flag and the body: detaching
    // reads the values of the last build to know which list the state stands in.
    DetachCollider(state);

    const Collider& collider = *state.collider;
    const SceneObject& object = collider.Owner();
    // Kept so that PlaceCollider can tell a mere move from a change of scale, which needs a new
    // shape.
    state.builtScale = object.LossyScale();
    state.layer = object.Layer();
    state.trigger = collider.IsTrigger();
    state.geometry = GeometryOf(collider, state.builtScale);
    state.shape = MakeShape(state.geometry);
    // ChildShapesCollide finds the collider, and so its layer, through this pointer.
    state.shape->setUserPointer(&state);
    state.body = FindBody(object);

    const btTransform pose = ColliderPose(collider);
    if (state.body)
        state.offset = OffsetInBody(collider, state.body->body->Owner());
    // A solid of a body gets no collision object. It waits in the list until RebuildBody puts its
    // shape into the compound.
    if (state.body && !state.trigger)
    {
        state.body->solids.push_back(&state);
        MarkRebuild(*state.body);
        return;
    }

    state.object = std::make_unique<btCollisionObject>();
    btCollisionObject& own = *state.object;
    own.setCollisionShape(state.shape.get());
    own.setUserPointer(&state);
    own.setUserIndex(ColliderTag);
    // A body's trigger is kinematic because FollowBody moves it; a collider without a body is
    // static. The flag added for triggers lets them register overlaps without pushing anything.
    int flags = state.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (state.trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    own.setCollisionFlags(flags);
    if (state.body)
    {
        state.body->triggers.push_back(&state);
        own.setWorldTransform(state.body->ObjectPose() * state.offset);
        // Bullet skips a pair when neither object is active, so a trigger carried by a body is
        // kept awake.
        own.forceActivationState(DISABLE_DEACTIVATION);
    }
    else
    {
        own.setWorldTransform(pose);
        // A collider without a body counts as asleep, so it is tested against awake objects but
        // not against others at rest.
        own.forceActivationState(ISLAND_SLEEPING);
    }
    const std::uint32_t group = LayerBit(state.layer);
    dynamics->addCollisionObject(&own, FilterBits(group), FilterBits(CollidingMask(group)));
    // Possible only now, since the broadphase proxy that Index reads is made by
    // addCollisionObject.
    Index(own);
}

void World::PlaceCollider(ColliderState& state)
{
    const SceneObject& object = state.collider->Owner();
    // A collider on its body's own object is that body's: only one further up the hierarchy can change bodies.
    const bool onItsBody = state.body && &state.body->body->Owner() == &object;
    // A new scale needs a new shape, and a new place in the hierarchy may mean another body. Both
    // go through a rebuild; the rest of the method handles plain moves.
    if (!NearlyEqual(object.LossyScale(), state.builtScale) || (!onItsBody && FindBody(object) != state.body))
    {
        MarkRebuild(state);
        return;
    }
    if (!state.body)
    {
        state.object->setWorldTransform(ColliderPose(*state.collider));
        // The world is set not to refresh all boxes by itself, so a moved static collider would
        // otherwise stay at its old place in the broadphase.
        UpdateBox(*state.object);
        return;
    }
    const SceneObject& bodyObject = state.body->body->Owner();
    if (&bodyObject == &object)
        return; // It stands in its body's own object, so it moves with the body.

    const btTransform offset = OffsetInBody(*state.collider, bodyObject);
    // Usual when the body and its colliders moved together: nothing changed inside the body, so
    // the compound is left alone.
    if (NearlyEqual(offset, state.offset))
        return;
    state.offset = offset;
    if (state.trigger)
    {
        FollowBody(*state.body);
        return;
    }
    if (state.body->needsRebuild)
        return; // Its compound is about to be made again, with the new offset.
    const auto found = std::find(state.body->solids.begin(), state.body->solids.end(), &state);
    const auto index = static_cast<int>(found - state.body->solids.begin());
    // The child is placed relative to the centre of mass as it was last built; the centre itself
    // is worked out in RebuildBody.
    if (state.body->compound && index < state.body->compound->getNumChildShapes())
        state.body->compound->updateChildTransform(index, state.body->centre.inverse() * offset);
    if (state.body->inWorld)
        UpdateBox(*state.body->rigid);
}

// Bodies

void World::AddBody(RigidBody& body)
{
    auto state = std::make_unique<BodyState>();
    state->body = &body;
    // A placeholder mass, shape and inertia. RebuildBody and SetBodyKind set the real ones before
    // the body enters the dynamics.
    const btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &state->emptyShape, btVector3(1, 1, 1));
    state->rigid = std::make_unique<btRigidBody>(info);
    state->rigid->setUserPointer(state.get());
    state->rigid->setUserIndex(BodyTag);
    state->record = &RecordOf(body.Owner());
    state->record->body = state.get();
    bodiesToRebuild.push_back(state.get());
    body.state = state.get();
    bodies.push_back(std::move(state));
    // The record above already names the body, so FindBody leads these colliders to it when they
    // are rebuilt.
    MarkCollidersBelow(body.Owner());
}

void World::RemoveBody(RigidBody& body)
{
    BodyState* state = body.state;
    // The constraints refer to the rigid body, so they must go before it does.
    DestroyJointsOf(*state);
    if (state->inWorld)
    {
        Unindex(*state->rigid);
        dynamics->removeRigidBody(state->rigid.get());
    }
    state->inWorld = false;

    // A copy, because DetachCollider erases from both lists while the loop runs.
    std::vector<ColliderState*> attached = state->solids;
    attached.insert(attached.end(), state->triggers.begin(), state->triggers.end());
    for (ColliderState* collider : attached)
    {
        DetachCollider(*collider);
        // At the next sync the collider looks for a body again: it joins one further up or stands
        // alone.
        MarkRebuild(*collider);
    }

    // Has to follow the loop above, because detaching a solid puts this body back into the queue.
    std::erase(bodiesToRebuild, state);
    state->record->body = nullptr;
    ForgetIfEmpty(*state->record);
    body.state = nullptr;
    std::erase_if(bodies, [state](const auto& owned) { return owned.get() == state; });
}

void World::BodyChanged(RigidBody& body)
{
    MarkRebuild(*body.state);
}

void World::RebuildBodies()
{
    // Runs after the colliders, so that the solids have their shapes and offsets, and before the
    // joints, which need the centres and the bodies in the world.
    for (std::size_t i = 0; i < bodiesToRebuild.size(); ++i)
        RebuildBody(*bodiesToRebuild[i]);
    bodiesToRebuild.clear();
}

void World::RebuildBody(BodyState& state)
{
    state.needsRebuild = false;
    // A constraint must not stay in the dynamics while its body is out. BuildJoints puts it back,
    // with frames that fit the new centre.
    TakeJointsOut(state);
    if (state.inWorld)
    {
        Unindex(*state.rigid);
        dynamics->removeRigidBody(state.rigid.get());
    }
    state.inWorld = false;

    // Sorted by the order of enabling, so that the compound's children, and with them the results
    // of a step, do not depend on the order of removals and rebuilds.
    std::sort(state.solids.begin(), state.solids.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
    // The scene places a body at its first build. Later the rigid body's own pose counts, because
    // the object may show an interpolated one.
    const btTransform objectPose = state.built ? state.ObjectPose() : ObjectPose(state.body->Owner());
    const btTransform oldCentre = state.centre;
    state.centre = CentreOfMass(state.solids);
    state.compound.reset();
    state.group = 0;
    if (!state.solids.empty())
        state.compound = std::make_unique<btCompoundShape>();
    for (const ColliderState* solid : state.solids)
    {
        // Bullet takes a body's origin for its centre of mass, so children are placed relative to
        // that centre: an offset of x = 4 with the centre at x = 3 gives a child at x = 1.
        state.compound->addChildShape(state.centre.inverse() * solid->offset, solid->shape.get());
        state.group |= LayerBit(solid->layer);
    }
    // Covers the layers of all the solids together, so it may let through more than a single solid
    // would; ChildShapesCollide then decides child by child.
    state.mask = CollidingMask(state.group);
    state.rigid->setCollisionShape(state.compound ? static_cast<btCollisionShape*>(state.compound.get())
                                                  : &state.emptyShape);

    if (!state.built)
    {
        const btTransform pose = objectPose * state.centre;
        state.rigid->setWorldTransform(pose);
        state.rigid->setInterpolationWorldTransform(pose);
        state.previous = pose;
        state.current = pose;
        state.built = true;
    }
    else if (!(state.centre == oldCentre))
    {
        // The object stays where it is; the centre it is held by moves within it.
        const btTransform shift = oldCentre.inverse() * state.centre;
        // The stored poses are those of the centre, so each gets the same shift in the body's own
        // space. If the centre goes from x = 0 to x = 3, each moves 3 along the body's x axis and
        // the object's pose stays the same.
        state.rigid->setWorldTransform(objectPose * state.centre);
        state.rigid->setInterpolationWorldTransform(state.rigid->getWorldTransform());
        state.previous = state.previous * shift;
        state.current = state.current * shift;
        state.shown = state.shown * shift;
    }
    // Must precede addRigidBody, which looks at the kinematic and static flags and at the gravity
    // flag to decide how to take the body in.
    SetBodyKind(state);
    dynamics->addRigidBody(state.rigid.get(), FilterBits(state.group), FilterBits(state.mask));
    Index(*state.rigid);
    state.inWorld = true;
    // The flag set in SetBodyKind only stops Bullet from handing out the world's gravity; a value
    // the body got earlier would remain.
    if (!state.body->UseGravity())
        state.rigid->setGravity(btVector3(0, 0, 0));
    FollowBody(state);
    jointsToBuild = true;
}

void World::SetBodyKind(BodyState& state)
{
    state.kinematicContacts = state.body->KinematicContactLayers().value;
    const RigidBody& body = *state.body;
    btRigidBody& rigid = *state.rigid;
    // Both flags are cleared so that a switch in either direction starts from neither.
    const int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    const bool wasKinematic = rigid.isKinematicObject();
    if (body.IsKinematic())
    {
        // From now on the transform leads, from where it shows the body.
        if (state.built && !wasKinematic)
            rigid.setWorldTransform(ObjectPose(body.Owner()) * state.centre);
        // A mass of zero makes Bullet mark the body as static. Setting the flags afterwards takes
        // that mark off again and leaves it kinematic.
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet derives a kinematic body's speed from the distance between this pose and its
        // transform. Making them equal keeps the switch itself from counting as movement.
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    }
    else
    {
        const float mass = std::max(body.Mass(), LightestMass);
        // What a body without colliders turns with, as its empty shape gives nothing to work from:
        // a mass of 2 gives (2, 2, 2). With a compound the real inertia replaces it.
        btVector3 inertia(mass, mass, mass);
        if (state.compound)
            state.compound->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.setCollisionFlags(flags);
        // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, and a body that
        // was kinematic could never fall asleep.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
        if (wasKinematic)
        {
            // It starts from rest where it stands: the speed of its last move by transform is no throw.
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            // With both poses equal, Interpolate shows no slide from a pose of its kinematic time.
            state.previous = rigid.getWorldTransform();
            state.current = state.previous;
        }
    }
    // The tensor in world space follows from the new inertia and the rotation, so it is renewed
    // after both are set.
    rigid.updateInertiaTensor();
    rigid.setDamping(Damping(body.Drag()), Damping(body.AngularDrag()));

    const RigidBodyConstraints constraints = body.Constraints();
    rigid.setLinearFactor(FreeAxes(constraints, RigidBodyConstraints::FreezePositionX,
                                   RigidBodyConstraints::FreezePositionY, RigidBodyConstraints::FreezePositionZ));
    rigid.setAngularFactor(FreeAxes(constraints, RigidBodyConstraints::FreezeRotationX,
                                    RigidBodyConstraints::FreezeRotationY, RigidBodyConstraints::FreezeRotationZ));
    const int gravityFlags = rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    rigid.setFlags(body.UseGravity() ? gravityFlags : gravityFlags | BT_DISABLE_WORLD_GRAVITY);

    float sweptRadius = 0;
    if (body.CollisionDetection() == CollisionDetectionMode::Continuous && !body.IsKinematic())
    {
        for (const ColliderState* solid : state.solids)
        {
            const float radius = ThinnestHalfExtent(solid->geometry) * SweptSphereShare;
            // Zero stands for none yet. Solids with thinnest half extents of 0.5 and 0.2 give 0.45
            // and 0.18, and the smaller one, 0.18, is kept.
            sweptRadius = sweptRadius == 0 ? radius : std::min(sweptRadius, radius);
        }
    }
    // Bullet sweeps a body only when it moves farther than this in a step. Zero, for discrete and
    // kinematic bodies, turns the sweep off.
    rigid.setCcdMotionThreshold(sweptRadius);
    rigid.setCcdSweptSphereRadius(sweptRadius);
}

void World::FollowBody(BodyState& state)
{
    // Triggers are separate collision objects, so whatever moves the body must call this, or they
    // stay behind.
    for (ColliderState* trigger : state.triggers)
    {
        if (!trigger->object)
            continue;
        trigger->object->setWorldTransform(state.ObjectPose() * trigger->offset);
        UpdateBox(*trigger->object);
    }
}

btRigidBody* World::Rigid(const RigidBody& body) const
{
    // Null while the component has no state, that is before AddBody and after RemoveBody.
    return body.state ? body.state->rigid.get() : nullptr;
}

void World::Move(RigidBody& body, const std::optional<Vector3>& position, const std::optional<Quaternion>& rotation)
{
    // The request waits for ApplyMoves in the next step. A later call replaces what it names and
    // leaves the other part as requested before.
    if (position)
        body.state->movePosition = position;
    if (rotation)
        body.state->moveRotation = rotation;
}

Vector3 World::NearestPointOnBody(const RigidBody& body, const Vector3& point) const
{
    btVector3 lowest;
    btVector3 highest;
    const btRigidBody& rigid = *body.state->rigid;
    if (!body.state->compound)
        return FromBullet(rigid.getWorldTransform().getOrigin());
    // Works with the box around the body in world axes and not with its shapes: a point inside the
    // box comes back unchanged, one outside is clamped to its surface. A body without colliders
    // answers with its centre.
    rigid.getCollisionShape()->getAabb(rigid.getWorldTransform(), lowest, highest);
    return glm::clamp(point, FromBullet(lowest), FromBullet(highest));
}

// Joints

void World::AddJoint(CharacterJoint& joint)
{
    auto state = std::make_unique<JointState>();
    state->joint = &joint;
    joint.state = state.get();
    joints.push_back(std::move(state));
    jointsToBuild = true;
}

void World::RemoveJoint(CharacterJoint& joint)
{
    JointState* state = joint.state;
    // Bullet must let go of the constraint before the state that owns it is erased.
    if (state->inWorld)
        dynamics->removeConstraint(state->constraint.get());
    joint.state = nullptr;
    std::erase_if(joints, [state](const auto& owned) { return owned.get() == state; });
}

void World::ResetJoint(CharacterJoint& joint)
{
    JointState& state = *joint.state;
    if (state.inWorld)
        dynamics->removeConstraint(state.constraint.get());
    state.inWorld = false;
    state.constraint.reset();
    // Without the frames the next BuildJoint takes them anew from where the two bodies stand then,
    // and the missing constraint makes it read the limits again.
    state.frameInOwn.reset();
    state.frameInConnected.reset();
    jointsToBuild = true;
}

void World::TakeJointsOut(const BodyState& body)
{
    for (const auto& joint : joints)
    {
        if (!joint->inWorld || (joint->own != &body && joint->connected != &body))
            continue;
        // The constraint is kept, only out of the dynamics, so BuildJoint can put it back if the
        // same two bodies are still joined.
        dynamics->removeConstraint(joint->constraint.get());
        joint->inWorld = false;
        jointsToBuild = true;
    }
}

void World::DestroyJointsOf(const BodyState& body)
{
    TakeJointsOut(body);
    for (const auto& joint : joints)
    {
        if (joint->own != &body && joint->connected != &body)
            continue;
        // The constraint holds a reference to a rigid body that is about to go, so it cannot be
        // reused. The frames stay, so a joint that finds a body again keeps its original
        // attachment.
        joint->constraint.reset();
        joint->own = nullptr;
        joint->connected = nullptr;
    }
}

void World::BuildJoints()
{
    if (!jointsToBuild)
        return;
    // A joint whose bodies are not ready is not retried by itself; RebuildBody raises the flag
    // again when a body enters the world.
    jointsToBuild = false;
    for (const auto& joint : joints)
        BuildJoint(*joint);
}

void World::BuildJoint(JointState& state)
{
    if (state.inWorld)
        return;
    const CharacterJoint& joint = *state.joint;
    const RigidBody* ownBody = joint.Owner().GetComponent<RigidBody>();
    if (!ownBody && !state.warned)
    {
        Console::Warning(
            fmt::format("The joint on {} holds nothing: its object has no rigid body", joint.DisplayName()), &joint);
        state.warned = true;
    }
    BodyState* own = ownBody ? ownBody->state : nullptr;
    BodyState* connected = joint.connectedBody ? joint.connectedBody->state : nullptr;
    // No connected body at all means a joint to the world. One that is named but not in the world
    // makes the joint wait.
    if (!own || !own->inWorld || (joint.connectedBody && (!connected || !connected->inWorld)))
        return;

    // The frames are taken once, from the poses at the first build, which become the joint's rest
    // pose. Later rebuilds reuse them, so a stretched or bent joint is not frozen in that state.
    if (!state.frameInOwn || !state.frameInConnected)
    {
        const SceneObject& object = joint.Owner();
        const Vector3 twist = Normalized(joint.axis);
        // Takes the part along the twist axis out of the swing axis, to make the two
        // perpendicular: twist (1, 0, 0) and swing (1, 1, 0) give (0, 1, 0).
        Vector3 swing = Normalized(joint.swingAxis - twist * Dot(joint.swingAxis, twist));
        // Parallel axes leave nothing over, so any perpendicular one must do. Up serves unless the
        // twist itself is nearly vertical, where the cross product would come out close to zero.
        if (SqrMagnitude(swing) == 0)
            swing = Normalized(Cross(twist, std::abs(twist.y) < 0.9f ? Vector3Up : Vector3Right));
        const Vector3 third = Cross(twist, swing);
        // The matrix is filled row by row, which makes twist, swing and third its columns: the
        // twist turns about the constraint's x axis, the swings about y and z.
        const btMatrix3x3 basis(twist.x, swing.x, third.x, twist.y, swing.y, third.y, twist.z, swing.z, third.z);
        // Object poses carry no scale, so it is applied to the anchor here.
        state.frameInOwn = btTransform(basis, ToBullet(joint.anchor * object.LossyScale()));
        const btTransform world = own->ObjectPose() * *state.frameInOwn;
        // Both frames describe the same place in the world at this moment. Without a connected
        // body the frame is the world pose itself, as the fixed body stands at the origin.
        state.frameInConnected = connected ? connected->ObjectPose().inverse() * world : world;
    }

    // The frames are kept in the objects' space, and given to Bullet from the bodies' centres, which a change of
    // colliders may move.
    const btTransform frameInOwnBody = own->centre.inverse() * *state.frameInOwn;
    const btTransform frameInOtherBody =
        connected ? connected->centre.inverse() * *state.frameInConnected : *state.frameInConnected;
    if (state.constraint && state.own == own && state.connected == connected)
    {
        // Only the frames are renewed here. The limits were read when the constraint was made, and
        // ResetJoint is the way to have them read again.
        state.constraint->setFrames(frameInOwnBody, frameInOtherBody);
    }
    else
    {
        btRigidBody& other = connected ? *connected->rigid : btTypedConstraint::getFixedBody();
        state.constraint =
            std::make_unique<btGeneric6DofSpring2Constraint>(*own->rigid, other, frameInOwnBody, frameInOtherBody);
        // A limit of 120 degrees is cut to 89, about 1.55 radians, on either side. Only the middle
        // axis needs this; the twist and the second swing may go further.
        const float swing1 = std::min(joint.swing1Limit, WidestSwing) * Deg2Rad;
        const float swing2 = joint.swing2Limit * Deg2Rad;
        // Equal lower and upper limits lock the axis, so the anchors are held together.
        state.constraint->setLinearLowerLimit(btVector3(0, 0, 0));
        state.constraint->setLinearUpperLimit(btVector3(0, 0, 0));
        state.constraint->setAngularLowerLimit(btVector3(joint.lowTwistLimit * Deg2Rad, -swing1, -swing2));
        state.constraint->setAngularUpperLimit(btVector3(joint.highTwistLimit * Deg2Rad, swing1, swing2));
        state.own = own;
        state.connected = connected;
    }
    // The second argument tells Bullet to ignore collisions between the two linked bodies.
    dynamics->addConstraint(state.constraint.get(), !joint.enableCollision);
    state.inWorld = true;
}

// The collision objects by layer

void World::Index(btCollisionObject& object)
{
    // The object must already be in the dynamics, since its layers and its box are read from the
    // proxy.
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    const auto group = static_cast<std::uint32_t>(proxy.m_collisionFilterGroup);
    LayerLeaves* leaves = LeavesOf(object);
    // A body with solids in several layers is entered under each of them, so a query that joins
    // layers may meet it more than once.
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
    {
        if (!(group & LayerBit(layer)))
            continue;
        layerObjects[static_cast<std::size_t>(layer)].push_back(&object);
        if (leaves)
        {
            btDbvtVolume box = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
            box.Expand(btVector3(LeafMargin, LeafMargin, LeafMargin));
            leaves->nodes.emplace_back(layer, layerTrees[static_cast<std::size_t>(layer)].insert(box, &object));
            int& arrived = leavesSinceBuilt[static_cast<std::size_t>(layer)];
            // A tree built with 75 leaves is marked at the 26th newcomer, as 26 * 4 = 104 exceeds
            // the 101 leaves it then has. The first leaf of an empty tree marks it at once.
            if (++arrived * 4 > layerTrees[static_cast<std::size_t>(layer)].m_leaves)
            {
                arrived = 0;
                layersToRebuild |= LayerBit(layer);
            }
        }
    }
    // Makes the lists kept by ObjectsInLayers out of date.
    ++layerObjectsRevision;
}

void World::Unindex(btCollisionObject& object)
{
    // Must run while the proxy exists and still has the group that Index saw, or entries would
    // stay behind in the lists.
    const auto group = static_cast<std::uint32_t>(object.getBroadphaseHandle()->m_collisionFilterGroup);
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
        if (group & LayerBit(layer))
            std::erase(layerObjects[static_cast<std::size_t>(layer)], &object);
    if (LayerLeaves* leaves = LeavesOf(object))
    {
        for (const auto& [layer, node] : leaves->nodes)
            layerTrees[static_cast<std::size_t>(layer)].remove(node);
        for (const auto& [layer, node] : leaves->nodes)
            if (leaves->waiting & LayerBit(layer))
                std::erase(boxesToRefit[static_cast<std::size_t>(layer)], &object);
        leaves->nodes.clear();
        leaves->waiting = 0;
    }
    ++layerObjectsRevision;
}

LayerLeaves* World::LeavesOf(btCollisionObject& object)
{
    if (object.getUserIndex() == ColliderTag)
        return &static_cast<ColliderState*>(object.getUserPointer())->leaves;
    if (object.getUserIndex() == BodyTag)
        return &static_cast<BodyState*>(object.getUserPointer())->leaves;
    return nullptr;
}

void World::UpdateBox(btCollisionObject& object)
{
    // Brings the broadphase up to date at once, while the layer trees merely note the change until
    // a query needs them.
    dynamics->updateSingleAabb(&object);
    if (LayerLeaves* leaves = LeavesOf(object))
        BoxChanged(object, *leaves);
}

void World::BoxChanged(btCollisionObject& object, LayerLeaves& leaves)
{
    for (const auto& [layer, node] : leaves.nodes)
    {
        // One bit for each layer keeps the object from waiting twice in the same list, however
        // often it moves.
        if (leaves.waiting & LayerBit(layer))
            continue;
        leaves.waiting |= LayerBit(layer);
        boxesToRefit[static_cast<std::size_t>(layer)].push_back(&object);
    }
}

void World::RefitLayerTrees(LayerMask mask)
{
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
    {
        // Layers outside the mask keep their waiting lists for a later query.
        if (!mask.Contains(layer))
            continue;
        const std::uint32_t bit = LayerBit(layer);
        btDbvt& tree = layerTrees[static_cast<std::size_t>(layer)];
        std::vector<btCollisionObject*>& changed = boxesToRefit[static_cast<std::size_t>(layer)];
        // Each leaf is a little larger than its object's box, so that an object that shifts a little stays put.
        bool refitted = false;
        for (btCollisionObject* object : changed)
        {
            LayerLeaves& leaves = *LeavesOf(*object);
            // Cleared before the refit, so that the next change queues the object again.
            leaves.waiting &= ~bit;
            const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
            for (const auto& [leafLayer, node] : leaves.nodes)
            {
                btDbvtVolume box = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
                // The update does nothing and returns false while the new box still fits in the
                // leaf: a shift of 0.2 m from where the leaf was made stays within the margin of
                // 0.3, one of 0.4 does not. It widens the box it is given, so each leaf gets a
                // fresh one.
                if (leafLayer == layer && tree.update(node, box, LeafMargin))
                    refitted = true;
            }
        }
        changed.clear();
        // Leaves taken in one by one, as a level's load brings them, make a lopsided tree: it is built again once
        // a quarter of it came since it last was, and a few of its leaves find better places after each refit.
        if (tree.m_root && (layersToRebuild & bit))
            tree.optimizeTopDown();
        else if (tree.m_root && refitted)
            tree.optimizeIncremental(1);
        layersToRebuild &= ~bit;
    }
}

void World::ObjectsNear(LayerMask mask, const btVector3& low, const btVector3& high,
                        std::vector<btCollisionObject*>& found)
{
    // The walk below reads only the trees, so changes that are waiting have to reach them first.
    RefitLayerTrees(mask);
    struct Collect final : btDbvt::ICollide
    {
        explicit Collect(std::vector<btCollisionObject*>& found) : found(found) {}
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<btCollisionObject*>(leaf->data)); }
        std::vector<btCollisionObject*>& found;
    };
    Collect collect(found);
    const btDbvtVolume box = btDbvtVolume::FromMM(low, high);
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
    {
        if (mask.Contains(layer))
        {
            const btDbvt& tree = layerTrees[static_cast<std::size_t>(layer)];
            // Adds to the list without clearing it, and the filter and the sort below then cover
            // all of its contents.
            tree.collideTVNoStackAlloc(tree.m_root, box, walkStack, collect);
        }
    }
    // The leaves are wider than the objects: only those whose own boxes meet stay, in the order of their colliders.
    std::erase_if(found,
                  [&](const btCollisionObject* object)
                  {
                      const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
                      return !TestAabbAgainstAabb2(low, high, proxy.m_aabbMin, proxy.m_aabbMax);
                  });
    // Also drops the repeats of an object that was found in several layers.
    InEnablingOrder(found);
}

std::size_t World::CountInLayers(LayerMask mask) const
{
    std::size_t count = 0;
    // Takes the lowest set bit and clears it, so 1010 in binary visits layers 1 and 3. An object
    // in two of the layers is counted twice, which makes this an upper bound.
    for (std::uint32_t layers = mask.value; layers != 0; layers &= layers - 1)
        count += layerObjects[static_cast<std::size_t>(std::countr_zero(layers))].size();
    return count;
}

const std::vector<btCollisionObject*>& World::ObjectsInLayers(LayerMask mask)
{
    // The objects come and go far less often than they are asked for, so each mask's list is kept until they change.
    ObjectsOfLayers& kept = objectsOfLayers[mask.value];
    // The revision changes with each Index and Unindex. The list returned is filled anew by a
    // later call for the same mask once it has.
    if (kept.revision == layerObjectsRevision)
        return kept.objects;
    kept.revision = layerObjectsRevision;
    kept.objects.clear();
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
    {
        if (mask.Contains(layer))
            kept.objects.insert(kept.objects.end(), layerObjects[static_cast<std::size_t>(layer)].begin(),
                                layerObjects[static_cast<std::size_t>(layer)].end());
    }
    InEnablingOrder(kept.objects);
    return kept.objects;
}

void World::InEnablingOrder(std::vector<btCollisionObject*>& objects)
{
    // By the order in which their colliders were enabled, so that every run meets them in the same order.
    auto serial = [](const btCollisionObject* object)
    {
        // A body is ranked by its child 0, which after a rebuild is the earliest enabled of its
        // solids. An object without a collider ranks as 0.
        const ColliderState* state = ColliderOf(*object, 0);
        return state ? state->serial : 0u;
    };
    std::sort(objects.begin(), objects.end(),
              [&](const btCollisionObject* a, const btCollisionObject* b) { return serial(a) < serial(b); });
    // Serials belong to one collider each, so the repeats of an object stand side by side after
    // the sort, as unique needs.
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
}

// Keeping up with the scene

void World::Sync()
{
    // The order matters: placing a move can mark colliders, a rebuilt collider marks its body, and
    // a rebuilt body asks for its joints.
    TakeMoves();
    RebuildColliders();
    RebuildBodies();
    BuildJoints();
}

void World::TakeMoves()
{
    // The queue is emptied before the loop, so a move reported meanwhile goes into a new one and
    // does not disturb the iteration.
    for (ObjectRecord* record : std::exchange(movedRecords, {}))
    {
        record->moved = false;
        PlaceMoved(*record);
    }
}

template <typename Needed>
void World::SyncOnly(Needed&& needed)
{
    // Rebuilding reads poses and hierarchy of objects whose moves may still wait, so with anything
    // to rebuild all moves are taken in.
    if (!collidersToRebuild.empty() || !bodiesToRebuild.empty() || jointsToBuild)
    {
        Sync();
        return;
    }
    // The rest wait for the next query that sees them, or the step, which place them once however often they
    // moved in between.
    std::size_t kept = 0;
    // Sorts the queue in place: placed records drop out and the others close up towards the front.
    // The writing position never passes the reading one, so nothing unread is overwritten.
    for (ObjectRecord* record : movedRecords)
    {
        if (needed(*record))
        {
            record->moved = false;
            PlaceMoved(*record);
        }
        else
        {
            movedRecords[kept++] = record;
        }
    }
    movedRecords.resize(kept);
    // A placement finds a collider that must be built again when its scale or its body changed.
    RebuildColliders();
    RebuildBodies();
    BuildJoints();
}

void World::SyncForWriteBack()
{
    // Only a body that the world moves needs its object's moves now: the write-back would undo them.
    SyncOnly([](const ObjectRecord& record)
             { return record.body && record.body->inWorld && !record.body->rigid->isKinematicObject(); });
}

void World::PlaceMoved(ObjectRecord& record)
{
    // The move is taken in, whether or not it is read here: the object's next one is told again.
    record.object->NoteTransformSeen();
    // Equal revisions mean that the last change was WriteBack's own, which must not be taken for a
    // move by the scene: it would reset the body to a pose that may be interpolated.
    if (BodyState* body = record.body;
        body && body->built && record.object->TransformRevision() != body->writtenRevision)
    {
        const btTransform pose = ObjectPose(*record.object) * body->centre;
        body->rigid->setWorldTransform(pose);
        if (body->rigid->isKinematicObject())
            body->rigid->forceActivationState(DISABLE_DEACTIVATION); // a sleeping one wakes as it moves
        else
        {
            // For a dynamic body this is a jump. All its stored poses go along, so that it is not
            // shown sliding from the old place. A kinematic one keeps its interpolation pose, from
            // which Bullet derives its speed.
            body->rigid->setInterpolationWorldTransform(pose);
            body->previous = pose;
            body->current = pose;
            body->rigid->activate(true);
        }
        if (body->inWorld)
            UpdateBox(*body->rigid);
        FollowBody(*body);
    }
    // A collider that waits for its rebuild reads the pose then, and may have no collision object
    // to move yet.
    for (ColliderState* collider : record.colliders)
        if (!collider->needsRebuild)
            PlaceCollider(*collider);
}

// Stepping

void World::Step(float seconds)
{
    Sync();
    // Taken after the sync and before the requested moves, so Interpolate shows a dynamic body's
    // requested move as part of the step.
    for (const auto& body : bodies)
        if (body->inWorld && !body->rigid->isKinematicObject())
            body->previous = body->rigid->getWorldTransform();
    ApplyMoves();

    sureTriggerPairs.clear();
    // Zero substeps make Bullet advance by exactly the given seconds in one step, without
    // collecting time or interpolating itself.
    dynamics->stepSimulation(seconds, 0, seconds);

    for (const auto& body : bodies)
    {
        body->current = body->rigid->getWorldTransform();
        // The step moved the boxes of the bodies that it moves.
        if (body->inWorld && !body->rigid->isStaticOrKinematicObject())
            BoxChanged(*body->rigid, body->leaves);
        FollowBody(*body);
    }
    lastStepEnd = Time::TimeSinceStart() + seconds;
    // The objects are placed before the contacts are told, so that whoever hears of a contact
    // finds them where the step left them.
    WriteBack(false, 1);
    TellContacts(FindTouchingPairs());
}

void World::ApplyMoves()
{
    for (const auto& body : bodies)
    {
        if (!body->inWorld || (!body->movePosition && !body->moveRotation))
            continue;
        // Starts from the object's pose, so a request for position alone keeps the rotation and
        // the other way round. The centre is applied only at the end, because requests are about
        // the object and not its centre of mass.
        btTransform pose = body->ObjectPose();
        if (const auto& position = body->movePosition)
            pose.setOrigin(ToBullet(*position));
        if (const auto& rotation = body->moveRotation)
            pose.setRotation(ToBullet(*rotation));
        body->movePosition.reset();
        body->moveRotation.reset();
        body->rigid->setWorldTransform(pose * body->centre);
        if (body->rigid->isKinematicObject())
            body->rigid->forceActivationState(DISABLE_DEACTIVATION);
        else
            body->rigid->activate(true);
        UpdateBox(*body->rigid);
        // The transform normally leads a kinematic body. This lets the next WriteBack that is not
        // interpolated carry the requested move to the object once.
        body->followMove = body->rigid->isKinematicObject();
    }
}

void World::Interpolate(float fraction)
{
    // Moves made by the scene are taken in first, since the write-back would otherwise overwrite
    // them with the body's older pose.
    SyncForWriteBack();
    WriteBack(true, std::clamp(fraction, 0.0f, 1.0f));
}

void World::ShowCurrentPoses()
{
    SyncForWriteBack();
    WriteBack(false, 1);
}

void World::WriteBack(bool interpolated, float fraction)
{
    std::vector<std::pair<int, BodyState*>> shown;
    for (const auto& body : bodies)
    {
        const bool kinematic = body->rigid->isKinematicObject();
        // Kinematic bodies are left out because their objects lead, except for one that has just
        // followed a requested move.
        if (body->inWorld && (!kinematic || (!interpolated && body->followMove)))
            shown.emplace_back(Depth(body->body->Owner()), body.get());
    }
    // Parents first: moving a parent moves its children, which then go where they belong.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [depth, body] : shown)
    {
        btTransform pose = body->current;
        if (interpolated)
        {
            // A quarter of the way from x = 0 to x = 4 shows the body at x = 1; the rotation
            // follows along the arc.
            pose.setOrigin(body->previous.getOrigin().lerp(body->current.getOrigin(), fraction));
            pose.setRotation(body->previous.getRotation().slerp(body->current.getRotation(), fraction));
        }
        SceneObject& object = body->body->Owner();
        body->followMove = false;
        // Nothing moved the object since the last write and the pose is the same, as with a
        // sleeping body, so no change of transform is set off.
        if (object.TransformRevision() == body->writtenRevision && pose == body->shown)
            continue;
        // The pose is that of the centre of mass; its offset is taken out to get back to the
        // object.
        const btTransform objectPose = pose * body->centre.inverse();
        object.SetPositionAndRotation(FromBullet(objectPose.getOrigin()), FromBullet(objectPose.getRotation()));
        // Read after the write, so that PlaceMoved recognizes this change as the world's own.
        body->writtenRevision = object.TransformRevision();
        body->shown = pose;
    }
}

// Settings

Vector3 World::Gravity() const
{
    return FromBullet(dynamics->getGravity());
}

void World::SetGravity(const Vector3& gravity)
{
    dynamics->setGravity(ToBullet(gravity));
    // Bullet passes the new gravity to the bodies that are awake only.
    for (const auto& body : bodies)
        if (body->inWorld && !body->rigid->isKinematicObject())
            body->rigid->setGravity(body->body->UseGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));
}

std::uint32_t World::CollidingMask(std::uint32_t layers) const
{
    std::uint32_t mask = 0;
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
        if (layers & LayerBit(layer))
            mask |= layerCollisions[static_cast<std::size_t>(layer)];
    return mask;
}

void World::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (layer1 < 0 || layer1 >= LayerMask::LayerCount || layer2 < 0 || layer2 >= LayerMask::LayerCount)
        return;
    // Both halves of the matrix are written, so that it gives the same answer whichever layer is
    // asked first.
    auto set = [&](int row, int column)
    {
        auto& bits = layerCollisions[static_cast<std::size_t>(row)];
        bits = ignore ? bits & ~LayerBit(column) : bits | LayerBit(column);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Bullet keeps the masks it was given when the objects were added. Rebuilding the colliders
    // renews them, and the solids among them mark their bodies.
    for (const auto& collider : colliders)
        MarkRebuild(*collider);
}

bool World::LayersCollide(int layer1, int layer2) const
{
    if (layer1 < 0 || layer1 >= LayerMask::LayerCount)
        return false;
    // One row is enough, since the matrix is kept symmetric.
    return (layerCollisions[static_cast<std::size_t>(layer1)] & LayerBit(layer2)) != 0;
}

} // namespace Engine::Detail
