#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/ragdoll/RiggedCharacter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Maldrek
{

/// One bone of a partial ragdoll's physical copy, and the animated bone that it follows.
class RagdollBone
{
public:
    RagdollBone(Engine::SceneObject* animatedBone, Engine::SceneObject* targettedBone, RiggedBodyPart* bodyPart);

    /// The copy bone's part; none for a bone without one.
    RiggedBodyPart* BodyPart() const { return riggedBodyPart.Get(); }

    /// Brings the copy bone toward the animated one: at once, or over the blend that `StartLerp` began. A bone
    /// whose part is ragdoll is left to physics.
    void UpdateBone(float deltaTime);
    /// Blends the copy bone from where it is now to the animation over `timeToLerp` seconds; only for a bone
    /// with a part.
    void StartLerp(float timeToLerp);

    Engine::Ref<Engine::SceneObject> animatedBone;
    Engine::Ref<Engine::SceneObject> targettedBone;
    Engine::Ref<RiggedBodyPart> riggedBodyPart;
    bool lerping = false;
    float lerpValue = 0;
    float lerpTime = 0; ///< Seconds.
    Engine::Vector3 lerpPosStart{0, 0, 0};
    Engine::Quaternion lerpQuatStart = Engine::QuaternionIdentity;
};

/// A rigged character that keeps a hidden animated skeleton and a visible physical copy of it, so that single
/// limbs can go limp while the rest follows the animation. The copy is made at the start hook: the animated
/// skeleton loses its bodies, joints and parts, and the skinned meshes follow the copy.
class PartialRagdollRiggedCharacter : public RiggedCharacter
{
public:
    /// When the copy follows the animation.
    enum class EUpdateTime : std::int32_t
    {
        eUpdate = 0,
        eFixedUpdate = 1,
        eLateUpdate = 2,
    };

    static void Describe(auto& fields)
    {
        RiggedCharacter::Describe(fields);
        fields("animatedRootTransform", &PartialRagdollRiggedCharacter::animatedRootTransform);
        fields("copyOnlyBodyParts", &PartialRagdollRiggedCharacter::copyOnlyBodyParts);
        fields("cacheRagdollSkeletons", &PartialRagdollRiggedCharacter::cacheRagdollSkeletons);
        fields("rootLocalUpdate", &PartialRagdollRiggedCharacter::rootLocalUpdate);
        fields("boneAnimUpdateTime", &PartialRagdollRiggedCharacter::boneAnimUpdateTime);
    }

    /// Lets a limb go (its children with it) or takes it back at once (its children only with
    /// `overrideChildren`). The bone form needs a humanoid animator; the lookup forms do nothing without a match.
    void SetPartialRagdoll(RiggedBodyPart& part, bool enabled, bool overrideChildren);
    void SetPartialRagdoll(Engine::HumanBone bone, bool enabled, bool overrideChildren);
    void SetPartialRagdoll(std::string_view id, bool enabled, bool overrideChildren);

    /// Takes a limb back from physics and blends it to the animation over `lerpTime` seconds, its children too
    /// with `overrideChildren`.
    void StopPartialRagdollWithLerpAnim(RiggedBodyPart& part, bool overrideChildren, float lerpTime);
    void StopPartialRagdollWithLerpAnim(Engine::HumanBone bone, bool overrideChildren, float lerpTime);
    void StopPartialRagdollWithLerpAnim(std::string_view id, bool overrideChildren, float lerpTime);

    /// The copy bone that carries the part, or none.
    RagdollBone* RetrieveRagdollBone(const RiggedBodyPart& part) const;
    /// The bone of the same name below the copy's root, or none.
    Engine::SceneObject* FindRagdollBone(const Engine::SceneObject& bone) const;
    /// The bone of the same name below the animated root, or none.
    Engine::SceneObject* FindAnimatedBone(const Engine::SceneObject& bone) const;

    /// Moves the copy's bones after the animated ones; nothing while the whole character is ragdoll.
    void UpdateRagdollBones(float deltaTime);

    Engine::Ref<Engine::SceneObject> animatedRootTransform; ///< Root bone of the animated skeleton.
    Engine::Ref<Engine::SceneObject> ragdollRootTransform;  ///< Root of the physical copy, made at start.
    bool copyOnlyBodyParts = true;                          ///< Only bones with a body part follow the animation.
    bool cacheRagdollSkeletons = false;                     ///< Keep a map from part to copy bone.
    bool rootLocalUpdate = true;                            ///< The copy's root follows the animated root.
    EUpdateTime boneAnimUpdateTime = EUpdateTime::eLateUpdate;

protected:
    void OnSetup() override;
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void GenerateRagdollSkeleton();
    void StripAnimatedSkeleton();
    /// The copy bones of the first skinned mesh's bones, in its order; with `createRagdollBones`, the bones
    /// that follow the animation join `ragdollSkeleton` as well.
    std::vector<Engine::Ref<Engine::SceneObject>> RetrieveRagdollSkeleton(bool createRagdollBones);
    RiggedBodyPart* HumanBonePart(Engine::HumanBone bone) const;

    std::vector<std::shared_ptr<RagdollBone>> ragdollSkeleton; ///< In skeleton order.
    /// Made at start when `cacheRagdollSkeletons`.
    std::optional<std::unordered_map<const RiggedBodyPart*, std::shared_ptr<RagdollBone>>> cachedRagdollBones;
};

} // namespace Maldrek
