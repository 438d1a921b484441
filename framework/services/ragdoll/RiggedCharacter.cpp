/*
 * Gathers the rigid bodies under a character as body parts, relays their contacts, and switches
 * the whole rig between animation and physics. Set-up fills characterBodyParts, which the
 * switches, lookups and collision relay all walk. Leaving ragdoll with a blend runs as a routine
 * stepped once per late frame, after the animator has posed the bones. There is one slot for such
 * a routine, and isRagdoll is what tells a running blend to stop.
 */
#include "framework/services/ragdoll/RiggedCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Maldrek
{

Engine::Animator* RiggedCharacter::Animator() const
{
    return characterAnimator.Get();
}

Engine::SkinnedMeshRenderer* RiggedCharacter::SkinnedMesh()
{
    // Searched on first use, and again later if the reference is empty.
    if (!cachedSkinnedMeshRenderer)
        cachedSkinnedMeshRenderer = Owner().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    return cachedSkinnedMeshRenderer.Get();
}

// Set-up

void RiggedCharacter::OnComponentStarted()
{
    // The hook goes first because SetupCharacter reads flags that a derived class sets in it, and
    // the callbacks need the parts that SetupCharacter collects.
    OnSetup();
    SetupCharacter();
    RegisterCollisionsCallbacks();
    OnStart();
}

Engine::Animator* RiggedCharacter::FindSingleAnimator() const
{
    const std::vector<Engine::Animator*> animators = Owner().GetComponentsInChildren<Engine::Animator>();
    // With several animators the choice would be ambiguous, so the result is null, as it is with
    // none.
    return animators.size() == 1 ? animators.front() : nullptr;
}

void RiggedCharacter::SetupCharacter()
{
    if (!characterAnimator)
        characterAnimator = FindSingleAnimator();

    characterBodyParts.clear();
    for (const Engine::RigidBody* body : Owner().GetComponentsInChildren<Engine::RigidBody>())
    {
        RiggedBodyPart* part = body->GetComponent<RiggedBodyPart>();
        // A body without a part is given one, so every rigid body found ends up in the list.
        if (!part)
            part = &body->Owner().AddComponent<RiggedBodyPart>();
        characterBodyParts.emplace_back(part);
    }

    if (const Engine::Animator* animator = Animator(); animator && animator->IsHuman())
    {
        for (const Engine::Ref<RiggedBodyPart>& part : characterBodyParts)
            part->SetupBonePart(animator, activeSkeletonIsRagdoll);
    }

    if (!reconstructBonesWhenLerpToAnim)
        return;
    bonesLocalPositions.clear();
    if (const Engine::SkinnedMeshRenderer* skin = SkinnedMesh())
    {
        // A missing bone still adds a zero entry, which keeps these positions index for index with
        // the skin's bones.
        for (const Engine::Ref<Engine::SceneObject>& bone : skin->bones)
            bonesLocalPositions.push_back(bone ? bone->LocalPosition() : Engine::Vector3Zero);
    }
}

void RiggedCharacter::RegisterCollisionsCallbacks()
{
    if (characterBodyParts.empty())
        SetupCharacter();
    for (const Engine::Ref<RiggedBodyPart>& part : characterBodyParts)
    {
        if (part)
            part->OnCollide += RiggedBodyPart::CollisionEvent(this, &RiggedCharacter::RelayPartCollision);
    }
}

void RiggedCharacter::RelayPartCollision(RiggedBodyPart& part, const Engine::Contact& collision)
{
    OnPartCollide(*this, part);
    OnCharacterPartCollide(part, collision);
}

void RiggedCharacter::OnCharacterPartCollide(RiggedBodyPart& part, const Engine::Contact& collision)
{
    (void)part;
    (void)collision;
}

// Switching

void RiggedCharacter::SetRagdoll(bool enable)
{
    isRagdoll = enable;
    // A running animator would write its pose over the one physics produces, so it is off while
    // the character is ragdoll.
    if (Engine::Animator* animator = Animator())
        animator->SetEnabled(!enable);
    for (const Engine::Ref<RiggedBodyPart>& part : characterBodyParts)
    {
        // The list already holds the parts of all bodies, so none needs to pass the switch to its
        // children.
        if (part)
            part->SetIsRagdoll(enable, false);
    }
}

void RiggedCharacter::ExitRagdollWithLerp(float lerpTime)
{
    if (!isRagdoll || !Animator())
        return;
    StartLateUpdateRoutine(LerpBonesToAnimation(lerpTime));
}

RiggedBodyPart* RiggedCharacter::GetBodyPart(Engine::HumanBone bone) const
{
    for (const Engine::Ref<RiggedBodyPart>& part : characterBodyParts)
    {
        if (part && part->humanBodyBone == bone)
            return part.Get();
    }
    return nullptr;
}

RiggedBodyPart* RiggedCharacter::GetBodyPart(std::string_view id) const
{
    for (const Engine::Ref<RiggedBodyPart>& part : characterBodyParts)
    {
        if (part && part->Owner().Name() == id)
            return part.Get();
    }
    return nullptr;
}

// The late step

void RiggedCharacter::StartLateUpdateRoutine(Engine::Routine routine)
{
    // Replaces a waiting routine, so a second blend drops the first.
    lateUpdateRoutine = std::move(routine);
}

void RiggedCharacter::OnLateFrame()
{
    if (!lateUpdateRoutine.Valid())
        return;
    // Held aside while it steps, so that a routine started meanwhile replaces it only once it has yielded.
    Engine::Routine running = std::move(lateUpdateRoutine);
    if (running.Step() && !lateUpdateRoutine.Valid())
        lateUpdateRoutine = std::move(running);
}

Engine::Routine RiggedCharacter::LerpBonesToAnimation(float lerpDuration)
{
    const Engine::SkinnedMeshRenderer* skin = SkinnedMesh();
    // A copy of the list, so the indices used after a yield still fit the start poses even if the
    // skin's bones are changed.
    const std::vector<Engine::Ref<Engine::SceneObject>> bones =
        skin ? skin->bones : std::vector<Engine::Ref<Engine::SceneObject>>{};

    // Joints stretch under load, so only the rotations that physics left are kept.
    if (reconstructBonesWhenLerpToAnim)
    {
        // Bounded by both lists, since the skin may have gained or lost bones after set-up.
        for (std::size_t i = 0; i < bones.size() && i < bonesLocalPositions.size(); ++i)
        {
            if (Engine::SceneObject* bone = bones[i].Get())
                bone->SetLocalPosition(bonesLocalPositions[i]);
        }
    }

    std::vector<Engine::Vector3> startPositions;
    std::vector<Engine::Quaternion> startRotations;
    for (const Engine::Ref<Engine::SceneObject>& bone : bones)
    {
        startPositions.push_back(bone ? bone->LocalPosition() : Engine::Vector3Zero);
        startRotations.push_back(bone ? bone->LocalRotation() : Engine::QuaternionIdentity);
    }
    // The start poses must be read before this line, because it turns the animator back on and its
    // next pose would overwrite them. It also clears isRagdoll, without which the loop below would
    // not run.
    SetRagdoll(false);
    co_yield Engine::NextFrame();

    // Each step runs after the animator has posed the frame, and blends from the start pose toward it.
    float blend = 0;
    // Going ragdoll again during the blend ends it, leaving the bones to physics.
    while (blend < 1 && !isRagdoll)
    {
        // With a duration of 0.5, a frame of 0.1 seconds adds 0.2 to the blend; a duration of 0 or
        // less finishes in one step.
        blend = lerpDuration > 0 ? blend + Engine::Time::DeltaTime() / lerpDuration : 1;
        for (std::size_t i = 0; i < bones.size(); ++i)
        {
            Engine::SceneObject* bone = bones[i].Get();
            if (!bone)
                continue;
            // The bone's present position is the animator's pose for this frame, so it serves as
            // the target and is then overwritten with the blend.
            bone->SetLocalPosition(Engine::Lerp(startPositions[i], bone->LocalPosition(), blend));
            bone->SetLocalRotation(Engine::Slerp(startRotations[i], bone->LocalRotation(), blend));
        }
        co_yield Engine::NextFrame();
    }

    // Catches an animator disabled during the blend, but leaves it off if the character has gone
    // ragdoll again.
    if (Engine::Animator* animator = Animator(); animator && !isRagdoll && !animator->Enabled())
        animator->SetEnabled(true);
}

} // namespace Maldrek
