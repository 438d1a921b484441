/*
 * Keeps a body's settings in its own fields and hands them, with pushes and moves, to the Bullet
 * body that the world holds for it. Setters store the value first and then tell the world, which
 * happens only while `state` is set. Reads look the Bullet body up and leave a sleeping one
 * asleep; pushes and new speeds take a second path that wakes it and turns kinematic bodies away.
 * Without a Bullet body, velocities read as zero, poses come from the object's transform and
 * pushes do nothing.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/World.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

namespace
{
btRigidBody* RigidOf(const RigidBody& body)
{
    const Detail::World* world = Detail::World::Find();
    return world ? world->Rigid(body) : nullptr;
}

/// A dynamic body, woken so that a push or a new speed takes effect; none for a kinematic or unregistered one.
btRigidBody* MovableRigidOf(const RigidBody& body)
{
    btRigidBody* rigid = RigidOf(body);
    if (!rigid || body.IsKinematic())
        return nullptr;
    if (rigid->isKinematicObject())
        Detail::World::Get().Sync(); // It was made dynamic since the last step: this push counts already.
    rigid->activate(true);
    return rigid;
}
} // namespace

void RigidBody::OnEnabled()
{
    Detail::World::Get().AddBody(*this);
}

void RigidBody::OnDisabled()
{
    if (state)
        Detail::World::Get().RemoveBody(*this);
}

void RigidBody::SettingsChanged()
{
    // With no `state` the new value just waits in its field.
    if (state)
        Detail::World::Get().BodyChanged(*this);
}

void RigidBody::SetMass(float kilograms)
{
    mass = kilograms;
    SettingsChanged();
}

void RigidBody::SetDrag(float newDrag)
{
    drag = newDrag;
    SettingsChanged();
}

void RigidBody::SetAngularDrag(float newDrag)
{
    angularDrag = newDrag;
    SettingsChanged();
}

void RigidBody::SetUseGravity(bool use)
{
    useGravity = use;
    SettingsChanged();
}

void RigidBody::SetIsKinematic(bool kinematic)
{
    if (isKinematic == kinematic)
        return;
    isKinematic = kinematic;
    SettingsChanged();
}

void RigidBody::SetKinematicContactLayers(LayerMask layers)
{
    if (kinematicContactLayers.value == layers.value)
        return;
    kinematicContactLayers = layers;
    SettingsChanged();
}

void RigidBody::SetConstraints(RigidBodyConstraints newConstraints)
{
    constraints = newConstraints;
    SettingsChanged();
}

bool RigidBody::FreezeRotation() const
{
    // The whole mask must match: with only X and Z frozen, 40 & 56 gives 40, not 56, so this is
    // false.
    return (constraints & RigidBodyConstraints::FreezeRotation) == RigidBodyConstraints::FreezeRotation;
}

void RigidBody::SetFreezeRotation(bool freeze)
{
    // Only the position bits survive, so a freeze of a single rotation axis is lost whichever way
    // `freeze` goes.
    const auto position = constraints & RigidBodyConstraints::FreezePosition;
    SetConstraints(freeze ? position | RigidBodyConstraints::FreezeRotation : position);
}

void RigidBody::SetCollisionDetection(CollisionDetectionMode mode)
{
    collisionDetection = mode;
    SettingsChanged();
}

// Motion

Vector3 RigidBody::Velocity() const
{
    const btRigidBody* rigid = RigidOf(*this);
    return rigid ? Detail::FromBullet(rigid->getLinearVelocity()) : Vector3Zero;
}

void RigidBody::SetVelocity(const Vector3& velocity)
{
    if (btRigidBody* rigid = MovableRigidOf(*this))
        rigid->setLinearVelocity(Detail::ToBullet(velocity));
}

Vector3 RigidBody::AngularVelocity() const
{
    const btRigidBody* rigid = RigidOf(*this);
    // Bullet turns in radians per second.
    return rigid ? Detail::FromBullet(rigid->getAngularVelocity()) * Rad2Deg : Vector3Zero;
}

Vector3 RigidBody::Position() const
{
    // Until the state is built its pose is not used, and the object's transform answers instead.
    if (const btRigidBody* rigid = RigidOf(*this); rigid && state->built)
        return Detail::FromBullet(state->ObjectPose().getOrigin());
    return Owner().Position();
}

Quaternion RigidBody::Rotation() const
{
    if (const btRigidBody* rigid = RigidOf(*this); rigid && state->built)
        return Detail::FromBullet(state->ObjectPose().getRotation());
    return Owner().Rotation();
}

void RigidBody::MovePosition(const Vector3& position)
{
    if (state)
        Detail::World::Get().Move(*this, position, std::nullopt);
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode)
{
    btRigidBody* rigid = MovableRigidOf(*this);
    if (!rigid)
        return;
    const btVector3 push = Detail::ToBullet(force);
    switch (mode)
    {
    case ForceMode::Force:
        // Bullet gathers forces until the step: 10 N on 2 kg over a step of 0.02 s adds 0.1 m/s,
        // where an impulse of 10 adds 5 m/s straight away.
        rigid->applyCentralForce(push);
        break;
    case ForceMode::Impulse:
        rigid->applyCentralImpulse(push);
        break;
    case ForceMode::VelocityChange:
        // Bullet's force and impulse calls apply the linear factor themselves, but setting a
        // velocity does not. Without it here, an axis with a factor of zero would still be set
        // moving.
        rigid->setLinearVelocity(rigid->getLinearVelocity() + push * rigid->getLinearFactor());
        break;
    }
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    btRigidBody* rigid = MovableRigidOf(*this);
    if (!rigid)
        return;
    const btVector3 push = Detail::ToBullet(force);
    // Bullet takes the point relative to the centre of mass, along the world's axes.
    const btVector3 arm = Detail::ToBullet(position) - rigid->getCenterOfMassPosition();
    switch (mode)
    {
    case ForceMode::Force:
        rigid->applyForce(push, arm);
        break;
    case ForceMode::Impulse:
        rigid->applyImpulse(push, arm);
        break;
    case ForceMode::VelocityChange:
        // Dividing by the inverse mass cancels the mass: 3 m/s on 2 kg becomes an impulse of 3 /
        // 0.5 = 6, which changes the speed by 3 again. The turn comes from the same impulse.
        rigid->applyImpulse(push / rigid->getInvMass(), arm);
        break;
    }
}

void RigidBody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode)
{
    if (!MovableRigidOf(*this))
        return;
    const Vector3 nearest = Detail::World::Get().NearestPointOnBody(*this, position);
    const float distance = Distance(nearest, position);
    // A radius of zero or less means no limit, and no falloff below.
    if (radius > 0 && distance > radius)
        return;

    // Only the direction uses the lowered centre; range and falloff are measured from `position`
    // itself.
    const Vector3 centre = position + Vector3Down * upwardsModifier;
    Vector3 away = Normalized(nearest - centre);
    // The nearest point may coincide with the centre and give no direction; then the body's
    // position is tried, and last of all straight up.
    if (SqrMagnitude(away) == 0)
        away = Normalized(Position() - centre);
    if (SqrMagnitude(away) == 0)
        away = Vector3Up;
    // Linear: at 1 m of a 4 m radius, 0.75 of the force is left.
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    AddForceAtPosition(away * force * falloff, nearest, mode);
}

bool RigidBody::IsSleeping() const
{
    const btRigidBody* rigid = RigidOf(*this);
    return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Sleep()
{
    btRigidBody* rigid = RigidOf(*this);
    if (!rigid)
        return;
    if (rigid->isKinematicObject())
    {
        // `WakeUp` leaves a kinematic body in DISABLE_DEACTIVATION, a state that Bullet's plain
        // `setActivationState` refuses to leave, so this one has to be forced.
        rigid->forceActivationState(ISLAND_SLEEPING);
        return;
    }
    // Clearing the speeds keeps the body from carrying on with its old motion when something wakes
    // it.
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp()
{
    btRigidBody* rigid = RigidOf(*this);
    if (!rigid)
        return;
    // This state keeps a kinematic body from dozing off by itself, so it stays awake until
    // `Sleep`; a dynamic one may fall asleep again once it rests.
    if (rigid->isKinematicObject())
        rigid->forceActivationState(DISABLE_DEACTIVATION);
    else
        rigid->activate(true);
}

} // namespace Engine
