#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"

#include <string_view>
#include <vector>

namespace Engine
{
class SkinnedMeshRenderer;
}

namespace Maldrek
{

/// A skinned humanoid whose rig carries rigid bodies: the animator poses it while every body is kinematic,
/// and switched to ragdoll the animator stops and physics throws the body about. It relays the contacts of
/// every body part, and can blend back from where physics left the bones to the animation.
class RiggedCharacter : public Engine::Behaviour
{
public:
    using CharacterCollisionEvent = Engine::Callback<RiggedCharacter&, RiggedBodyPart&>;

    static void Describe(auto& fields)
    {
        fields("characterBodyParts", &RiggedCharacter::characterBodyParts);
        fields("characterAnimator", &RiggedCharacter::characterAnimator);
        fields("activeSkeletonIsRagdoll", &RiggedCharacter::activeSkeletonIsRagdoll);
        fields("reconstructBonesWhenLerpToAnim", &RiggedCharacter::reconstructBonesWhenLerpToAnim);
    }

    /// Raised when any body part begins a contact.
    CharacterCollisionEvent OnPartCollide;

    const std::vector<Engine::Ref<RiggedBodyPart>>& BodyParts() const { return characterBodyParts; }
    Engine::Animator* Animator() const;
    bool IsRagdoll() const { return isRagdoll; }
    int GetChildrenCount() const { return static_cast<int>(characterBodyParts.size()); }
    /// The first skinned mesh below the character, found on first use; none when it has none.
    Engine::SkinnedMeshRenderer* SkinnedMesh();

    /// Whole-body ragdoll on or off: the animator runs exactly while it is off.
    void SetRagdoll(bool enable);
    /// Leaves the ragdoll and blends the bones from where they lie to the animation over `lerpTime` seconds;
    /// only while ragdoll and with an animator.
    void ExitRagdollWithLerp(float lerpTime);

    /// The first part of that humanoid bone, or none.
    RiggedBodyPart* GetBodyPart(Engine::HumanBone bone) const;
    /// The first part whose object has that name, or none.
    RiggedBodyPart* GetBodyPart(std::string_view id) const;

    virtual void DisplayDebugBones() {}
    /// Debug drawing: nothing is drawn.
    void DrawDebugBones(const Engine::Color& color, float duration, bool depthTest)
    {
        (void)color;
        (void)duration;
        (void)depthTest;
    }

    std::vector<Engine::Ref<RiggedBodyPart>> characterBodyParts;
    Engine::Ref<Engine::Animator> characterAnimator; ///< Found at set-up when not set.
    /// Parts are told apart by their bone names rather than by being the animator's bones.
    bool activeSkeletonIsRagdoll = false;
    /// Put the bones back at their set-up local positions before blending back, since joints stretch.
    bool reconstructBonesWhenLerpToAnim = true;

protected:
    virtual void OnStart() {}
    virtual void OnSetup() {}
    virtual void OnCharacterPartCollide(RiggedBodyPart& part, const Engine::Contact& collision);
    virtual void SetupCharacter();
    /// Runs `routine` one step per late step, in place of any that runs.
    virtual void StartLateUpdateRoutine(Engine::Routine routine);

    void OnComponentStarted() override;
    void OnLateFrame() override;

    void RegisterCollisionsCallbacks();
    /// The animator below the character, when there is exactly one.
    Engine::Animator* FindSingleAnimator() const;

    Engine::Routine lateUpdateRoutine;
    bool isRagdoll = false;

private:
    void RelayPartCollision(RiggedBodyPart& part, const Engine::Contact& collision);
    Engine::Routine LerpBonesToAnimation(float lerpDuration);

    Engine::Ref<Engine::SkinnedMeshRenderer> cachedSkinnedMeshRenderer;
    std::vector<Engine::Vector3> bonesLocalPositions; ///< Of every skinned-mesh bone, at set-up.
};

} // namespace Maldrek
