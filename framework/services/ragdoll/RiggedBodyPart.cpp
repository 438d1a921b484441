/*
 * Keeps one flag, isRagdoll, and makes the rigid body kinematic whenever that flag is off. The
 * start hook lists the parts below and finds the body; forces and velocity then go through that
 * cached body and count only while the part is ragdoll. The character's set-up has the part find
 * its humanoid bone, from which the mask region is derived.
 */
#include "framework/services/ragdoll/RiggedBodyPart.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/log/Log.h"

namespace Maldrek
{

void RiggedBodyPart::OnComponentStarted()
{
    // Comes before the body check, so a part without a body can still pass a switch on to its
    // children.
    RegisterChildrenBodyParts();
    cachedRigidBody = GetComponent<Engine::RigidBody>();
    if (!cachedRigidBody)
    {
        Log::LogMsg(Log::EMsgType::eError, "RiggedBodyPart",
                    "Unable to find a RigidBody attached to the rigged body part " + Owner().Name(), &Owner());
        return;
    }
    // A part switched before it started keeps that switch.
    ApplyKinematic();
}

void RiggedBodyPart::OnContactBegin(const Engine::Contact& contact)
{
    OnCollide(*this, contact);
}

// Does nothing until the start hook has found the body; a switch made earlier lives on in the flag
// alone.
void RiggedBodyPart::ApplyKinematic()
{
    if (Engine::RigidBody* body = cachedRigidBody.Get())
        body->SetIsKinematic(!isRagdoll);
}

void RiggedBodyPart::SetIsRagdoll(bool ragdoll, bool applyToChildren)
{
    isRagdoll = ragdoll;
    ApplyKinematic();
    if (!applyToChildren)
        return;
    // The list holds every depth already, so each child switches alone.
    for (const Engine::Ref<RiggedBodyPart>& child : childrenBodyParts)
    {
        if (RiggedBodyPart* part = child.Get())
            part->SetIsRagdoll(ragdoll, false);
    }
}

void RiggedBodyPart::RagdollAddForce(const Engine::Vector3& force, const Engine::Vector3& location,
                                     Engine::ForceMode forceMode)
{
    // A kinematic body does not respond to forces, so pushes on an animated part are dropped here.
    if (Engine::RigidBody* body = cachedRigidBody.Get(); body && isRagdoll)
        body->AddForceAtPosition(force, location, forceMode);
}

void RiggedBodyPart::RagdollAddForce(const Engine::Vector3& force, Engine::ForceMode forceMode)
{
    if (Engine::RigidBody* body = cachedRigidBody.Get(); body && isRagdoll)
        body->AddForce(force, forceMode);
}

Engine::Vector3 RiggedBodyPart::GetCurrentVelocity() const
{
    const Engine::RigidBody* body = cachedRigidBody.Get();
    return body && isRagdoll ? body->Velocity() : Engine::Vector3Zero;
}

void RiggedBodyPart::SetupBonePart(const Engine::Animator* animator, bool ragdollBones)
{
    // Without an animator the bone id keeps its present value.
    if (animator)
        humanBodyBone = RetrieveHumanBoneType(*animator, ragdollBones);
}

Engine::HumanBone RiggedBodyPart::RetrieveHumanBoneType(const Engine::Animator& animator, bool ragdollCopy) const
{
    constexpr int boneCount = static_cast<int>(Engine::HumanBone::LastBone);
    // LastBone is the end marker and not a bone, so the loop stops before it and it can serve as
    // the result for no match.
    for (int id = 0; id < boneCount; ++id)
    {
        const auto bone = static_cast<Engine::HumanBone>(id);
        const Engine::SceneObject* boneObject = animator.GetBoneTransform(bone);
        if (!boneObject)
            continue;
        // A copied rig consists of different objects from those the animator knows, so identity
        // fails there and the name decides.
        if (boneObject == &Owner() || (ragdollCopy && boneObject->Name() == Owner().Name()))
            return bone;
    }
    return Engine::HumanBone::LastBone;
}

void RiggedBodyPart::RegisterChildrenBodyParts()
{
    // Emptied first, so that a repeated call does not list parts twice.
    childrenBodyParts.clear();
    for (RiggedBodyPart* part : Owner().GetComponentsInChildren<RiggedBodyPart>())
    {
        // The search includes the object it starts from, so this part has to be left out.
        if (part != this)
            childrenBodyParts.emplace_back(part);
    }
}

EMaskBodyPart RiggedBodyPart::GetMaskPart() const
{
    // Only the upper bone of a limb stands for its region: the left upper arm gives eLeftArm,
    // while a forearm falls through to eNone.
    switch (humanBodyBone)
    {
    case Engine::HumanBone::Hips:
    case Engine::HumanBone::Chest:
        return EMaskBodyPart::eBody;
    case Engine::HumanBone::LeftUpperLeg:
        return EMaskBodyPart::eLeftLeg;
    case Engine::HumanBone::RightUpperLeg:
        return EMaskBodyPart::eRightLeg;
    case Engine::HumanBone::Head:
        return EMaskBodyPart::eHead;
    case Engine::HumanBone::LeftUpperArm:
        return EMaskBodyPart::eLeftArm;
    case Engine::HumanBone::RightUpperArm:
        return EMaskBodyPart::eRightArm;
    default:
        return EMaskBodyPart::eNone;
    }
}

bool RiggedBodyPart::CorrespondToMaskBodyPart() const
{
    return GetMaskPart() != EMaskBodyPart::eNone;
}

} // namespace Maldrek
