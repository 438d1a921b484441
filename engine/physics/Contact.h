#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine
{

class Collider;
class RigidBody;
class SceneObject;

/// One point where two colliders touch, seen from the side that is told of it.
struct ContactPoint
{
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0}; ///< Of unit length, pointing toward the side that is told.
    float separation = 0;    ///< Metres apart; negative while they overlap.
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// Two colliders that began or ended touching in a physics step, seen from one of them: what it touched.
struct Contact
{
    Ref<Collider> collider;   ///< The other collider.
    Ref<RigidBody> rigidBody; ///< The other collider's body; none when it is static.
    /// How fast the other side comes at this one: its velocity less this one's, in metres per second.
    Vector3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> points; ///< Empty when the contact ends.

    /// What was touched: the other body's object, or the other collider's when it has no body. None once
    /// destroyed.
    SceneObject* Object() const;
};

/// A component that wants to know what its colliders touch implements this. It is told after each physics step,
/// when it is on a collider's object or on the object of the rigid body that the collider belongs to, enabled or
/// not. When one of the two colliders is a trigger, both sides hear `OnTriggerEnter` and `OnTriggerExit` instead
/// of the contact hooks. Kinematic bodies hear of static colliders and of each other too.
class ContactListener
{
public:
    virtual ~ContactListener() = default;

    virtual void OnContactBegin(const Contact& contact) { (void)contact; }
    virtual void OnContactEnd(const Contact& contact) { (void)contact; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

} // namespace Engine
