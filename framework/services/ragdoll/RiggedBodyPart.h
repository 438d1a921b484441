#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Callback.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Maldrek
{

/// The region of an animation mask that a body part stands for.
enum class EMaskBodyPart : std::int32_t
{
    eRoot = 0,
    eBody = 1,
    eHead = 2,
    eLeftLeg = 3,
    eRightLeg = 4,
    eLeftArm = 5,
    eRightArm = 6,
    eNone = 13, ///< No region of its own.
};

/// One rigid body of a character's rig: kinematic while the animation poses it, driven by physics while it is
/// ragdoll. It tells of the contacts its body begins, and knows which humanoid bone it is.
class RiggedBodyPart : public Engine::Behaviour, public Engine::ContactListener
{
public:
    using CollisionEvent = Engine::Callback<RiggedBodyPart&, const Engine::Contact&>;

    static void Describe(auto& fields)
    {
        fields("childrenBodyParts", &RiggedBodyPart::childrenBodyParts);
        fields("humanBodyBone", &RiggedBodyPart::humanBodyBone);
    }

    /// Raised when the part's rigid body begins touching something.
    CollisionEvent OnCollide;

    const std::vector<Engine::Ref<RiggedBodyPart>>& ChildrenParts() const { return childrenBodyParts; }
    Engine::HumanBone BodyBone() const { return humanBodyBone; }
    bool IsRagdoll() const { return isRagdoll; }

    /// Physics drives the part exactly while it is ragdoll; with `applyToChildren`, every part below it follows.
    void SetIsRagdoll(bool ragdoll, bool applyToChildren);

    /// Pushes the body at a point in the world; only while the part is ragdoll.
    void RagdollAddForce(const Engine::Vector3& force, const Engine::Vector3& location, Engine::ForceMode forceMode);
    /// Pushes the body at its centre; only while the part is ragdoll.
    void RagdollAddForce(const Engine::Vector3& force, Engine::ForceMode forceMode);
    /// The body's velocity while ragdoll, in metres per second; zero otherwise.
    Engine::Vector3 GetCurrentVelocity() const;

    /// Takes the humanoid bone id from the animator's rig, when an animator is given.
    void SetupBonePart(const Engine::Animator* animator, bool ragdollBones);
    /// The first humanoid bone whose object is this part's (or, for a copied rig, has its name); `LastBone`
    /// when none is.
    Engine::HumanBone RetrieveHumanBoneType(const Engine::Animator& animator, bool ragdollCopy) const;
    /// Lists every part below this one, at any depth, itself excluded.
    void RegisterChildrenBodyParts();

    EMaskBodyPart GetMaskPart() const;
    bool CorrespondToMaskBodyPart() const;

    std::vector<Engine::Ref<RiggedBodyPart>> childrenBodyParts;
    Engine::HumanBone humanBodyBone = Engine::HumanBone::LastBone;

protected:
    void OnComponentStarted() override;
    void OnContactBegin(const Engine::Contact& contact) override;

private:
    void ApplyKinematic();

    Engine::Ref<Engine::RigidBody> cachedRigidBody; ///< Found at the start hook.
    bool isRagdoll = false;
};

} // namespace Maldrek
