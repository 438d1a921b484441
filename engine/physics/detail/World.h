#pragma once

// The physics world behind the components and the `Physics` facade. Private to engine/physics.

#include "engine/core/Maths.h"
#include "engine/physics/Contact.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/Shapes.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine
{
class CharacterJoint;
class Collider;
class RigidBody;
} // namespace Engine

namespace Engine::Detail
{

struct BodyState;
struct ObjectRecord;

/// Where a collision object stands in the world's trees of its layers, one leaf for each layer it belongs to.
struct LayerLeaves
{
    std::vector<std::pair<int, btDbvtNode*>> nodes;
    std::uint32_t waiting = 0; ///< The layers whose trees have not taken its box since it changed.
};

/// What the world keeps of an enabled collider. A solid collider under a body is a child of the body's compound
/// shape; a static collider, or a trigger, is a collision object of its own (a trigger under a body follows it).
struct ColliderState
{
    Collider* collider = nullptr;
    ObjectRecord* record = nullptr;
    std::uint32_t serial = 0; ///< Order of enabling; sorts pairs and overlaps the same way every run.
    std::size_t index = 0;    ///< In the world's list.

    ShapeGeometry geometry;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; ///< Its own, when static or a trigger.
    BodyState* body = nullptr;
    btTransform offset = btTransform::getIdentity(); ///< From the body's pose, when it has one.
    Vector3 builtScale{1, 1, 1};
    int layer = 0;
    LayerLeaves leaves; ///< Of its own collision object.
    bool trigger = false;
    bool needsRebuild = true;
};

/// What the world keeps of an enabled rigid body. Its Bullet body lives as long as this, so that joints and
/// velocities survive a change of shape or of kind.
struct BodyState
{
    RigidBody* body = nullptr;
    ObjectRecord* record = nullptr;

    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    std::vector<ColliderState*> solids; ///< The compound's children, in the same order.
    std::vector<ColliderState*> triggers;
    std::uint32_t group = 0;               ///< The layers of its colliders.
    std::uint32_t mask = 0;                ///< The layers that they collide with.
    std::uint32_t kinematicContacts = ~0u; ///< While kinematic, the layers whose solid contacts it hears of.
    LayerLeaves leaves;

    /// From the object's pose to the body's centre of mass, where Bullet keeps the body: the middle of its
    /// colliders, each weighed by its volume.
    btTransform centre = btTransform::getIdentity();
    btTransform previous = btTransform::getIdentity(); ///< The pose at the end of the step before the last.
    btTransform current = btTransform::getIdentity();  ///< The pose at the end of the last step.
    btTransform shown = btTransform::getIdentity();    ///< The pose last written to the object.
    std::uint64_t writtenRevision = 0; ///< The object's transform revision after the world last moved it.
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    bool followMove = false; ///< A kinematic body moved by `Move`: its object follows after the step.
    bool inWorld = false;
    bool built = false;
    bool needsRebuild = true;

    /// Where the body holds its object now.
    btTransform ObjectPose() const { return rigid->getWorldTransform() * centre.inverse(); }
};

/// What the world keeps of an enabled joint: the constraint, and the frames it was set with, so that a body
/// that changes kind keeps its joints where they were.
struct JointState
{
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyState* own = nullptr;
    BodyState* connected = nullptr;
    std::optional<btTransform> frameInOwn;
    std::optional<btTransform> frameInConnected;
    bool inWorld = false;
    bool warned = false;
};

class World;

/// The physics components on one scene object, which watches the object for moves on the world's behalf, so that a
/// move costs no look-up.
struct ObjectRecord final : SceneObjectWatcher
{
    void OnTransformChanged(SceneObject& moved) override;
    void OnLayerChanged(SceneObject& changed) override;

    World* world = nullptr;
    SceneObject* object = nullptr;
    std::vector<ColliderState*> colliders;
    BodyState* body = nullptr;
    bool moved = false;
};

/// A pair of colliders that touched at the end of a step, seen from `a`, the one enabled first.
struct TouchingPair
{
    std::uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<RigidBody> bodyA;
    Ref<RigidBody> bodyB;
    bool trigger = false;
    Vector3 velocityA{0, 0, 0};
    Vector3 velocityB{0, 0, 0};
    std::vector<ContactPoint> points; ///< Normals toward `a`.
};

/// The one physics world of a run.
class World final
{
public:
    World();
    ~World();

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static World* Find(); ///< None until something used physics in this run.

    // Told by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void BodyChanged(RigidBody& body);
    void AddJoint(CharacterJoint& joint);
    void RemoveJoint(CharacterJoint& joint);
    void ResetJoint(CharacterJoint& joint);

    /// Told by the records of the objects that moved or changed layer.
    void RecordMoved(ObjectRecord& record);
    void RecordLayerChanged(const ObjectRecord& record);

    /// Brings Bullet up to date with the components and the transforms that moved.
    void Sync();
    /// One step of `seconds`; then the dynamic bodies' objects move and the listeners hear of contacts.
    void Step(float seconds);
    /// Shows each dynamic body `fraction` of the way from its pose before the last step to its pose after it.
    void Interpolate(float fraction);
    /// Shows each dynamic body where it is, for the code of the physics step to read.
    void ShowCurrentPoses();
    float LastStepEnd() const { return lastStepEnd; }

    // Settings
    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers = hit; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersCollide(int layer1, int layer2) const;

    // Queries
    std::vector<RaycastHit> Cast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                 LayerMask mask, QueryTriggers triggers, bool everyHit);
    std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                   QueryTriggers triggers);

    // The bodies' motion, for `RigidBody`.
    btRigidBody* Rigid(const RigidBody& body) const;
    void Move(RigidBody& body, const std::optional<Vector3>& position, const std::optional<Quaternion>& rotation);
    /// The body's point nearest to `point`, on the box around its colliders.
    Vector3 NearestPointOnBody(const RigidBody& body, const Vector3& point) const;

    /// The collider that a collision object and a compound child index stand for.
    static ColliderState* ColliderOf(const btCollisionObject& object, int childIndex);
    static BodyState* BodyOf(const btCollisionObject& object);
    /// The nearest enabled body at or above the object.
    static BodyState* FindBody(const SceneObject& object);

private:
    class PairFilter;
    class DynamicsWorld;

    ObjectRecord& RecordOf(SceneObject& object);
    void ForgetIfEmpty(ObjectRecord& record);
    void MarkRebuild(ColliderState& state);
    void MarkRebuild(BodyState& state);
    void MarkCollidersBelow(SceneObject& object);

    void TakeMoves();
    /// What the write-back needs of `Sync`: the moves of the bodies that it writes, unless something is to be built.
    void SyncForWriteBack();
    template <typename Needed>
    void SyncOnly(Needed&& needed);
    void PlaceMoved(ObjectRecord& record);
    void PlaceCollider(ColliderState& state);
    void RebuildColliders();
    void RebuildCollider(ColliderState& state);
    void DetachCollider(ColliderState& state);
    void RebuildBodies();
    void RebuildBody(BodyState& state);
    void SetBodyKind(BodyState& state);
    void BuildJoints();
    void BuildJoint(JointState& state);
    void TakeJointsOut(const BodyState& body);
    void DestroyJointsOf(const BodyState& body);
    void FollowBody(BodyState& state);

    void ApplyMoves();
    void WriteBack(bool interpolated, float fraction);
    std::vector<TouchingPair> FindTouchingPairs() const;
    /// The step's narrow phase for each pair that the broad phase found.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    /// Settles a trigger's pair whose other side surely overlaps it, without the narrow phase, which would build
    /// contact points that a trigger has no use for; false when the narrow phase must look.
    bool SettleSureTrigger(btBroadphasePair& pair, btCollisionDispatcher& dispatcher);
    void TellContacts(std::vector<TouchingPair> touching);

    /// The collision objects in the world by the layers of their colliders, for queries that look at few of them.
    void Index(btCollisionObject& object);
    void Unindex(btCollisionObject& object);
    std::size_t CountInLayers(LayerMask mask) const;
    /// In the order in which their colliders were enabled; the list lasts until an object comes or goes.
    const std::vector<btCollisionObject*>& ObjectsInLayers(LayerMask mask);
    /// Sorts collision objects by the order in which their colliders were enabled, each once.
    static void InEnablingOrder(std::vector<btCollisionObject*>& objects);
    /// Bullet's box of the object changed: the layers' trees take it before the next query that walks them.
    void UpdateBox(btCollisionObject& object);
    void BoxChanged(btCollisionObject& object, LayerLeaves& leaves);
    /// Brings the trees of these layers up to date; the others wait for a query that walks them.
    void RefitLayerTrees(LayerMask mask);
    /// The collision objects of the layers whose boxes meet the box from `low` to `high`, in the order in which
    /// their colliders were enabled, each once, into `found`.
    void ObjectsNear(LayerMask mask, const btVector3& low, const btVector3& high,
                     std::vector<btCollisionObject*>& found);
    static LayerLeaves* LeavesOf(btCollisionObject& object);
    /// What a query of these layers within the box from `low` to `high` asks; valid until the next query.
    const std::vector<btCollisionObject*>& Candidates(LayerMask mask, const btVector3& low, const btVector3& high);

    std::uint32_t CollidingMask(std::uint32_t layers) const;
    bool Accepts(const ColliderState& state, LayerMask mask, QueryTriggers triggers) const;
    static btTransform PoseOf(const ColliderState& state);
    /// Whether a sphere (a point, for radius 0) at `center` overlaps the collider by more than a hair.
    static bool StartsInside(const ColliderState& state, const Vector3& center, float radius);
    /// The colliders of these layers that such a sphere starts inside, in the order in which they were enabled.
    std::vector<const ColliderState*> StartedInside(const Vector3& center, float radius, LayerMask mask,
                                                    QueryTriggers triggers);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<PairFilter> pairFilter;
    std::unique_ptr<DynamicsWorld> dynamics;

    std::unordered_map<const SceneObject*, ObjectRecord> records;
    std::vector<ObjectRecord*> movedRecords;
    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<std::unique_ptr<BodyState>> bodies;
    std::vector<std::unique_ptr<JointState>> joints;
    std::vector<ColliderState*> collidersToRebuild;
    std::vector<BodyState*> bodiesToRebuild;
    std::vector<TouchingPair> touchingPairs; ///< At the end of the last step.
    /// The trigger and what surely overlaps it, of the pairs that the last step settled without the narrow phase.
    std::vector<std::pair<ColliderState*, ColliderState*>> sureTriggerPairs;
    std::array<std::vector<btCollisionObject*>, LayerMask::LayerCount> layerObjects;
    struct ObjectsOfLayers
    {
        std::uint64_t revision = 0;
        std::vector<btCollisionObject*> objects;
    };
    std::unordered_map<std::uint32_t, ObjectsOfLayers> objectsOfLayers; ///< By layer mask.
    std::uint64_t layerObjectsRevision = 1;
    /// A tree of boxes for each layer, so that a query of a crowded layer walks only what that layer holds, not
    /// the whole street.
    std::array<btDbvt, LayerMask::LayerCount> layerTrees;
    std::array<int, LayerMask::LayerCount> leavesSinceBuilt{};
    std::uint32_t layersToRebuild = 0; ///< Layers whose trees are built again before the next walk.
    std::array<std::vector<btCollisionObject*>, LayerMask::LayerCount> boxesToRefit; ///< By layer.
    std::vector<btCollisionObject*> candidates;
    btNodeStack walkStack; ///< Kept between the walks of the trees, which would otherwise allocate one each.

    std::array<std::uint32_t, LayerMask::LayerCount> layerCollisions{};
    std::uint32_t nextSerial = 1;
    float lastStepEnd = 0;
    bool queriesHitTriggers = true;
    bool jointsToBuild = false;
};

/// Decides which collision objects may meet at all: one of them must belong to a rigid body, and not the same
/// one, and their layers must collide.
class World::PairFilter final : public btOverlapFilterCallback
{
public:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override
    {
        if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask) ||
            !(second->m_collisionFilterGroup & first->m_collisionFilterMask))
            return false;
        const auto& firstObject = *static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto& secondObject = *static_cast<const btCollisionObject*>(second->m_clientObject);
        const BodyState* firstBody = BodyOf(firstObject);
        const BodyState* secondBody = BodyOf(secondObject);
        if (!(firstBody || secondBody) || firstBody == secondBody)
            return false;
        if (!firstObject.hasContactResponse() || !secondObject.hasContactResponse() ||
            !firstObject.isStaticOrKinematicObject() || !secondObject.isStaticOrKinematicObject())
            return true;
        // Two solids that the step does not move: they meet only for a kinematic body that hears of the other.
        return Hears(firstBody, *second) || Hears(secondBody, *first);
    }

private:
    static bool Hears(const BodyState* body, const btBroadphaseProxy& other)
    {
        return body && (body->kinematicContacts & static_cast<std::uint32_t>(other.m_collisionFilterGroup)) != 0;
    }
};

/// Bullet's world, with the contacts that it predicts for fast bodies told apart from the real ones.
class World::DynamicsWorld final : public btDiscreteDynamicsWorld
{
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    bool IsPredicted(const btPersistentManifold* manifold) const
    {
        return m_predictiveManifolds.findLinearSearch(const_cast<btPersistentManifold*>(manifold)) <
               m_predictiveManifolds.size();
    }
};

} // namespace Engine::Detail
