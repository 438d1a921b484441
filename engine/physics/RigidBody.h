#pragma once

#include "engine/core/Maths.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine
{

namespace Detail
{
class World;
struct BodyState;
} // namespace Detail

/// How a push changes a body's motion.
enum class ForceMode : std::uint8_t
{
    Force,          ///< Newtons, spread over the next step.
    Impulse,        ///< Newton seconds, at once.
    VelocityChange, ///< Metres per second, at once, whatever the mass.
};

/// The motions that physics may not change, along or about the world's axes.
enum class RigidBodyConstraints : std::uint8_t
{
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b)
{
    return static_cast<RigidBodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr RigidBodyConstraints operator&(RigidBodyConstraints a, RigidBodyConstraints b)
{
    return static_cast<RigidBodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

enum class CollisionDetectionMode : std::uint8_t
{
    Discrete,   ///< Tested at the end of each step: a fast small body may pass through a thin wall.
    Continuous, ///< Swept along its motion, so that it stops at what it would pass through.
};

/// Lets physics move its object: gravity, pushes, contacts and joints. The colliders at and below the object
/// (down to the next rigid body) are its shape. A kinematic body is moved by its transform alone and pushes
/// dynamic bodies out of its way. The transform of a dynamic body shows its pose between the last two steps,
/// so that motion looks smooth at any frame rate or time scale.
class RigidBody final : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("mass", &RigidBody::mass);
        fields("drag", &RigidBody::drag);
        fields("angularDrag", &RigidBody::angularDrag);
        fields("useGravity", &RigidBody::useGravity);
        fields("isKinematic", &RigidBody::isKinematic);
        fields("constraints", &RigidBody::constraints);
        fields("collisionDetection", &RigidBody::collisionDetection);
    }

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    float Drag() const { return drag; }
    void SetDrag(float newDrag);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float newDrag);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidBodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidBodyConstraints newConstraints);
    /// True when every rotation is frozen; setting it freezes or frees the three together.
    bool FreezeRotation() const;
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode CollisionDetection() const { return collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode mode);
    /// While kinematic, the body hears only of its solid contacts with the static and kinematic colliders of these
    /// layers (all, unless set), and the physics step spares itself the others; a collider of another layer that
    /// hears of the contact itself, a dynamic body or a trigger still meets it.
    LayerMask KinematicContactLayers() const { return kinematicContactLayers; }
    void SetKinematicContactLayers(LayerMask layers);

    // Motion, while the body is enabled on an active object; zero, and ignored, otherwise.
    Vector3 Velocity() const; ///< Metres per second.
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const; ///< About the world's axes, degrees per second.

    /// Where physics has the body now. The transform of a dynamic body trails it by up to one step, so that it
    /// moves smoothly between steps.
    Vector3 Position() const;
    Quaternion Rotation() const;

    /// Moves the body there during the next step; a kinematic body pushes what is in its way as it goes.
    void MovePosition(const Vector3& position);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Pushes at a point in the world, so that the body turns as well.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position`, at the body's point nearest to it: `force` there, falling off to nothing at
    /// `radius` metres. `upwardsModifier` moves the centre that far down, which throws the body up as well.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    /// Stops the body until something wakes it. A kinematic body sleeps too (for one that rests, see
    /// `Engine::SetResting`): the steps leave it out until it is woken or its transform moves.
    void Sleep();
    void WakeUp();

private:
    friend class Detail::World;

    void OnEnabled() override;
    void OnDisabled() override;
    void SettingsChanged();

    float mass = 1;            ///< Kilograms.
    float drag = 0;            ///< Per second, speed falls by a factor of e^-drag.
    float angularDrag = 0.05f; ///< Per second, turning slows by a factor of e^-angularDrag.
    bool useGravity = true;
    bool isKinematic = false;
    RigidBodyConstraints constraints = RigidBodyConstraints::None;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
    LayerMask kinematicContactLayers = LayerMask::Everything();

    Detail::BodyState* state = nullptr; ///< Owned by the world while the body is enabled.
};

} // namespace Engine
