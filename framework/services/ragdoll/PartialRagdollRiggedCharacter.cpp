/*
 * Splits a character into an animated skeleton and a physical copy that the skinned meshes are
 * bound to. At start the copy is made, the original is stripped of its physics, and bones are
 * paired by name into ragdollSkeleton; only then does the base class collect its body parts.
 * Afterwards one of the three frame hooks, picked by boneAnimUpdateTime, carries local poses from
 * the animated bones to the copy. Bones whose part is ragdoll are skipped, and a limb taken back
 * from physics can blend into the animation.
 */
#include "framework/services/ragdoll/PartialRagdollRiggedCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/log/Log.h"
#include "framework/core/scenes/SceneObjectHelper.h"

#include <array>
#include <string>

namespace Maldrek
{

namespace
{
constexpr std::string_view Tag = "PartialRagdollRiggedCharacter";
} // namespace

// A bone of the copy

RagdollBone::RagdollBone(Engine::SceneObject* animatedBone, Engine::SceneObject* targettedBone,
                         RiggedBodyPart* bodyPart)
    : animatedBone(animatedBone)
    , targettedBone(targettedBone)
    , riggedBodyPart(bodyPart)
{
}

// Works on local poses, so a bone keeps its place relative to its parent even when that parent is
// limp.
void RagdollBone::UpdateBone(float deltaTime)
{
    const Engine::SceneObject* source = animatedBone.Get();
    Engine::SceneObject* target = targettedBone.Get();
    if (!source || !target)
        return;
    const RiggedBodyPart* part = BodyPart();
    if (part && part->IsRagdoll())
        return;

    if (part && lerping)
    {
        // With a lerpTime of 0.5, a step of 0.25 seconds adds 0.5, so the second update ends the
        // blend. A time of 0 or less goes straight to 1 and avoids the division.
        lerpValue = lerpTime > 0 ? lerpValue + deltaTime / lerpTime : 1;
        // The start pose is fixed but the source is read afresh, so the blend closes in on a
        // moving animation and ends without a jump.
        target->SetLocalPosition(Engine::Lerp(lerpPosStart, source->LocalPosition(), lerpValue));
        target->SetLocalRotation(Engine::Slerp(lerpQuatStart, source->LocalRotation(), lerpValue));
        if (lerpValue >= 1)
            lerping = false;
        return;
    }
    target->SetLocalPosition(source->LocalPosition());
    target->SetLocalRotation(source->LocalRotation());
}

// Records the pose that physics left as the start of the blend; UpdateBone does the moving.
// Calling it again during a blend restarts from the current pose.
void RagdollBone::StartLerp(float timeToLerp)
{
    const Engine::SceneObject* target = targettedBone.Get();
    if (!BodyPart() || !target)
        return;
    lerping = true;
    lerpTime = timeToLerp;
    lerpValue = 0;
    lerpPosStart = target->LocalPosition();
    lerpQuatStart = target->LocalRotation();
}

// Set-up

void PartialRagdollRiggedCharacter::OnComponentStarted()
{
    // Has to run before the base start hook, which gathers rigid bodies from the hierarchy: by
    // then the originals are stripped and the copy carries the bodies.
    GenerateRagdollSkeleton();
    RiggedCharacter::OnComponentStarted();
}

void PartialRagdollRiggedCharacter::OnSetup()
{
    // SetupCharacter reads this right after the hook. It makes parts match humanoid bones by name
    // too, because the animator refers to the original bones and not to the copy's.
    activeSkeletonIsRagdoll = true;
}

void PartialRagdollRiggedCharacter::GenerateRagdollSkeleton()
{
    // SetupCharacter would look this up as well, but it runs later and the copy needs the
    // animator's object as its parent now.
    if (!characterAnimator)
        characterAnimator = FindSingleAnimator();
    const Engine::Animator* animator = Animator();
    const Engine::SceneObject* animatedRoot = animatedRootTransform.Get();
    if (!animator || !animatedRoot)
    {
        Log::LogMsg(Log::EMsgType::eError, Tag, "Unable to setup the partial humanoid (missing root bone)", &Owner());
        return;
    }

    Engine::SceneObject& copy = Engine::Instantiate(*animatedRoot, &animator->Owner());
    copy.SetName("Ragdoll_" + animatedRoot->Name());
    ragdollRootTransform = copy;
    // Must follow the copying, or the copy would be made without bodies and joints.
    StripAnimatedSkeleton();

    // The root pair has no part, so it takes the animated pose directly and StartLerp ignores it.
    if (rootLocalUpdate)
        ragdollSkeleton.push_back(std::make_shared<RagdollBone>(animatedRootTransform.Get(), &copy, nullptr));
    // The map has to exist before the pairs are made, since RetrieveRagdollSkeleton fills it only
    // when present. Without it, RetrieveRagdollBone searches the list.
    if (cacheRagdollSkeletons)
        cachedRagdollBones.emplace();

    const std::vector<Engine::Ref<Engine::SceneObject>> copyBones = RetrieveRagdollSkeleton(true);
    for (Engine::SkinnedMeshRenderer* skin : Owner().GetComponentsInChildren<Engine::SkinnedMeshRenderer>())
        skin->bones = copyBones;
}

void PartialRagdollRiggedCharacter::StripAnimatedSkeleton()
{
    // Joints before the bodies they hold, and the bodies before the rest, leaving bare bones to animate.
    const std::array order{Helper::ComponentType::Of<Engine::CharacterJoint>(),
                           Helper::ComponentType::Of<Engine::RigidBody>()};
    Helper::SceneObjectHelper::RemoveAllComponentsInHierarchyWithPriorityOrder(*animatedRootTransform, order, true);
}

std::vector<Engine::Ref<Engine::SceneObject>>
PartialRagdollRiggedCharacter::RetrieveRagdollSkeleton(bool createRagdollBones)
{
    const auto* skin = Owner().GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    if (!skin)
        return {};

    std::vector<Engine::Ref<Engine::SceneObject>> copyBones;
    for (const Engine::Ref<Engine::SceneObject>& bone : skin->bones)
    {
        Engine::SceneObject* copyBone = bone ? FindRagdollBone(*bone) : nullptr;
        // Added even when null, so that indices stay equal to those of the skin's own list, by
        // which mesh vertices refer to their bones.
        copyBones.emplace_back(copyBone);
        if (!createRagdollBones || !copyBone)
            continue;
        RiggedBodyPart* part = copyBone->GetComponent<RiggedBodyPart>();
        // A bone skipped here still gets its place in the mesh's list, but it keeps its copied
        // local pose and moves only with its parents.
        if (copyOnlyBodyParts && !part)
            continue;
        auto ragdollBone = std::make_shared<RagdollBone>(bone.Get(), copyBone, part);
        ragdollSkeleton.push_back(ragdollBone);
        if (part && cachedRagdollBones)
            cachedRagdollBones->emplace(part, ragdollBone);
    }
    return copyBones;
}

// The name is the only link between the two skeletons, so bones need distinct names to be paired
// correctly.
Engine::SceneObject* PartialRagdollRiggedCharacter::FindRagdollBone(const Engine::SceneObject& bone) const
{
    const Engine::SceneObject* root = ragdollRootTransform.Get();
    return root ? Helper::SceneObjectHelper::FindObjectByName(*root, bone.Name()) : nullptr;
}

Engine::SceneObject* PartialRagdollRiggedCharacter::FindAnimatedBone(const Engine::SceneObject& bone) const
{
    const Engine::SceneObject* root = animatedRootTransform.Get();
    return root ? Helper::SceneObjectHelper::FindObjectByName(*root, bone.Name()) : nullptr;
}

RagdollBone* PartialRagdollRiggedCharacter::RetrieveRagdollBone(const RiggedBodyPart& part) const
{
    if (cachedRagdollBones)
    {
        const auto found = cachedRagdollBones->find(&part);
        return found != cachedRagdollBones->end() ? found->second.get() : nullptr;
    }
    // Pairs without a part hold null and so cannot match the address of a real part.
    for (const std::shared_ptr<RagdollBone>& bone : ragdollSkeleton)
    {
        if (bone->BodyPart() == &part)
            return bone.get();
    }
    return nullptr;
}

// Following the animation

void PartialRagdollRiggedCharacter::UpdateRagdollBones(float deltaTime)
{
    // This covers the whole character going limp; single limp limbs are filtered later, bone by
    // bone, in UpdateBone.
    if (isRagdoll)
        return;
    for (const std::shared_ptr<RagdollBone>& bone : ragdollSkeleton)
        bone->UpdateBone(deltaTime);
}

void PartialRagdollRiggedCharacter::OnFrame()
{
    if (boneAnimUpdateTime == EUpdateTime::eUpdate)
        UpdateRagdollBones(Engine::Time::DeltaTime());
}

void PartialRagdollRiggedCharacter::OnPhysicsStep()
{
    // The fixed step is passed here and the frame's time in the other hooks, so a blend lasts its
    // given seconds in whichever mode is set.
    if (boneAnimUpdateTime == EUpdateTime::eFixedUpdate)
        UpdateRagdollBones(Engine::Time::FixedDeltaTime);
}

void PartialRagdollRiggedCharacter::OnLateFrame()
{
    // The copy takes the frame's animated pose before any blend of the base character runs over it.
    if (boneAnimUpdateTime == EUpdateTime::eLateUpdate)
        UpdateRagdollBones(Engine::Time::DeltaTime());
    RiggedCharacter::OnLateFrame();
}

// Single limbs

RiggedBodyPart* PartialRagdollRiggedCharacter::HumanBonePart(Engine::HumanBone bone) const
{
    const Engine::Animator* animator = Animator();
    return animator && animator->IsHuman() ? GetBodyPart(bone) : nullptr;
}

void PartialRagdollRiggedCharacter::SetPartialRagdoll(RiggedBodyPart& part, bool enabled, bool overrideChildren)
{
    // Enabling passes true for the children whatever overrideChildren says. Disabling without it
    // switches this part alone, and limp children stay limp.
    part.SetIsRagdoll(enabled, enabled || overrideChildren);
}

void PartialRagdollRiggedCharacter::SetPartialRagdoll(Engine::HumanBone bone, bool enabled, bool overrideChildren)
{
    if (RiggedBodyPart* part = HumanBonePart(bone))
        SetPartialRagdoll(*part, enabled, overrideChildren);
}

void PartialRagdollRiggedCharacter::SetPartialRagdoll(std::string_view id, bool enabled, bool overrideChildren)
{
    if (RiggedBodyPart* part = GetBodyPart(id))
        SetPartialRagdoll(*part, enabled, overrideChildren);
}

void PartialRagdollRiggedCharacter::StopPartialRagdollWithLerpAnim(RiggedBodyPart& part, bool overrideChildren,
                                                                   float lerpTime)
{
    // UpdateBone skips a part that is ragdoll, so the blend can only advance once this switch is
    // made.
    part.SetIsRagdoll(false, overrideChildren);
    if (RagdollBone* bone = RetrieveRagdollBone(part))
        bone->StartLerp(lerpTime);
    if (!overrideChildren)
        return;
    // The list holds parts at any depth, so one loop reaches the whole limb. The children blend
    // over the same time, each from its own current pose.
    for (const Engine::Ref<RiggedBodyPart>& child : part.ChildrenParts())
    {
        if (RagdollBone* bone = child ? RetrieveRagdollBone(*child) : nullptr)
            bone->StartLerp(lerpTime);
    }
}

void PartialRagdollRiggedCharacter::StopPartialRagdollWithLerpAnim(Engine::HumanBone bone, bool overrideChildren,
                                                                   float lerpTime)
{
    if (RiggedBodyPart* part = HumanBonePart(bone))
        StopPartialRagdollWithLerpAnim(*part, overrideChildren, lerpTime);
}

void PartialRagdollRiggedCharacter::StopPartialRagdollWithLerpAnim(std::string_view id, bool overrideChildren,
                                                                   float lerpTime)
{
    if (RiggedBodyPart* part = GetBodyPart(id))
        StopPartialRagdollWithLerpAnim(*part, overrideChildren, lerpTime);
}

} // namespace Maldrek
