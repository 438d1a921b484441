/*
 * Checks a character that has two skeletons: the animator moves the authored one, and a physical
 * copy follows it and carries the skin. Single limbs of the copy, or all of it, are handed to
 * physics and taken back, while the tests measure turns, joint gaps and joint limits frame by
 * frame. `WidestTurnFromAnimation` skips limp parts, so it can be asked at any time whether the
 * rest still follows. Rigs built by hand get `animatedRootTransform` before their root is
 * activated, because the copy is made from it during set-up.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Schedule.h"
#include "tests/framework/services/ragdoll/RagdollTest.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using Maldrek::PartialRagdollRiggedCharacter;
using Maldrek::RagdollBone;
using Maldrek::RiggedBodyPart;

class PartialRagdollTest : public RagdollTest
{
protected:
    static SceneObject& AnimatedBone(const PartialRagdollRiggedCharacter& character, std::string_view name)
    {
        // Dereferences the result, so the name must be that of a bone with an animated
        // counterpart.
        return *character.FindAnimatedBone(Bone(character, name));
    }

    /// The widest turn, in degrees, between a copy bone and its animated bone, over the parts that follow.
    static float WidestTurnFromAnimation(const PartialRagdollRiggedCharacter& character)
    {
        float widest = 0;
        for (const Ref<RiggedBodyPart>& part : character.BodyParts())
        {
            // A limp part is meant to leave the animation and would hide an error in the parts
            // that should follow.
            if (part->IsRagdoll())
                continue;
            const SceneObject& animated = AnimatedBone(character, part->Owner().Name());
            widest = std::max(widest, Angle(part->Owner().LocalRotation(), animated.LocalRotation()));
            // Offsets are scaled by 1000 to share one number with the degrees: a limit of 0.01
            // also means that no following bone is more than 0.00001 units out of place.
            widest = std::max(widest, Distance(part->Owner().LocalPosition(), animated.LocalPosition()) * 1000);
        }
        return widest;
    }

    static bool IsRagdoll(const PartialRagdollRiggedCharacter& character, std::string_view name)
    {
        // The name must belong to a body part, since the result is used without a check.
        return character.GetBodyPart(name)->IsRagdoll();
    }
};

TEST_F(PartialRagdollTest, MakesAPhysicalCopyOfTheSkeletonThatTheSkinFollows)
{
    // Caching the skeleton must not change the result, so both settings go through the same
    // checks.
    for (const bool cache : {false, true})
    {
        SCOPED_TRACE(cache ? "cached" : "searched");
        const Rig rig = BuildRig(StandingHips, PoseController());
        auto& character = rig.root->AddComponent<PartialRagdollRiggedCharacter>();
        // Set while the root is still inactive. Without it the set-up reports an error and makes
        // no copy.
        character.animatedRootTransform = rig.armature;
        character.cacheRagdollSkeletons = cache;
        rig.root->SetActive(true);
        RunFrame();

        // The copy sits under the character's root and is named after the armature with a prefix.
        SceneObject* copy = rig.root->Find("Ragdoll_Armature");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(character.ragdollRootTransform.Get(), copy);
        for (const BoneLayout& entry : Bones())
        {
            EXPECT_TRUE(rig.animator->GetBoneTransform(entry.bone)->Components().empty())
                << entry.name << " is left a bare bone for the animator";
        }

        ASSERT_EQ(character.GetChildrenCount(), static_cast<int>(Bones().size()));
        // The body parts, the layout from `Bones` and the skin's bones are all in the same order,
        // so one index serves the three.
        for (std::size_t i = 0; i < Bones().size(); ++i)
        {
            RiggedBodyPart& part = *character.BodyParts()[i];
            SCOPED_TRACE(part.Owner().Name());
            EXPECT_TRUE(part.Owner().IsChildOf(*copy));
            EXPECT_EQ(part.BodyBone(), Bones()[i].bone) << "known by its name";
            // Until a limb is let go, its bodies are moved by the copying and not by physics.
            EXPECT_TRUE(part.GetComponent<RigidBody>()->IsKinematic());
            EXPECT_EQ(rig.skin->bones[i].Get(), &part.Owner()) << "the skin follows the copy";

            // Checks the link in both directions: from the part to its bone entry, and from there
            // back to the part, its copy bone and its animated bone.
            const RagdollBone* bone = character.RetrieveRagdollBone(part);
            ASSERT_NE(bone, nullptr);
            EXPECT_EQ(bone->BodyPart(), &part);
            EXPECT_EQ(bone->targettedBone.Get(), &part.Owner());
            EXPECT_EQ(bone->animatedBone.Get(), rig.animator->GetBoneTransform(Bones()[i].bone));
        }
        // Destroyed at once, so that the next round does not start with two characters in the
        // scene.
        DestroyImmediately(*rig.root);
    }
}

TEST_F(PartialRagdollTest, OneLimbGoesLimpWhileTheRestFollowsTheAnimation)
{
    Floor();
    auto& character = MakeHumanoid<PartialRagdollRiggedCharacter>(StandingHips, SwingController());
    SceneObject& leftArm = Bone(character, "LeftUpperArm");
    SceneObject& rightArm = Bone(character, "RightUpperArm");
    RunFrames(5);
    EXPECT_LT(WidestTurnFromAnimation(character), 0.01f);
    // Measured between the bone's up axis and the world's, so 0 degrees is an arm hanging straight
    // down and a larger angle is an arm held further out.
    const float heldOut = Angle(leftArm.Up(), Vector3Up);
    EXPECT_GT(heldOut, 30) << "held out by the animation";

    // The last argument is `overrideChildren`. It is false here, yet switching a limb on still
    // takes the forearm along.
    character.SetPartialRagdoll(HumanBone::LeftUpperArm, true, false);
    EXPECT_TRUE(IsRagdoll(character, "LeftUpperArm"));
    EXPECT_TRUE(IsRagdoll(character, "LeftLowerArm")) << "the limb goes with its children";
    // The animator has to keep running, because the parts that are not limp still take their pose
    // from it.
    EXPECT_TRUE(character.Animator()->Enabled());
    float rightArmTravel = 0;
    float leftArmLeast = 180; ///< Degrees from hanging straight down, over the last second.
    float leftArmMost = 0;
    Quaternion rightArmBefore = rightArm.LocalRotation();
    for (int frame = 0; frame < 2 * 60; ++frame)
    {
        RunFrame();
        ASSERT_TRUE(AllAboveTheFloor(character));
        // Asked in every frame and not just at the end, so that a limp arm pulling on the body for
        // a moment is noticed too.
        ASSERT_LT(WidestTurnFromAnimation(character), 0.01f) << "frame " << frame;
        ASSERT_LT(WidestJointGap(character), 0.05f) << "frame " << frame;
        // Adds up the turn of each frame, so a swing back counts as well. Comparing only the first
        // and last pose could give nearly zero for an arm that moved all the time.
        rightArmTravel += Angle(rightArm.LocalRotation(), rightArmBefore);
        rightArmBefore = rightArm.LocalRotation();
        // The first second is left out, as the arm is still falling from where the animation held
        // it.
        if (frame >= 60)
        {
            leftArmLeast = std::min(leftArmLeast, Angle(leftArm.Up(), Vector3Up));
            leftArmMost = std::max(leftArmMost, Angle(leftArm.Up(), Vector3Up));
        }
    }
    EXPECT_GT(rightArmTravel, 100) << "the right arm swung with the animation";
    EXPECT_LT(leftArmLeast, 10) << "the left arm swings from the shoulder, through hanging straight down";
    EXPECT_LT(leftArmMost, heldOut - 5) << "and stays below where the animation held it";
    // Shows that the limp arm really left the animation, which `WidestTurnFromAnimation` cannot
    // tell because it skips limp parts.
    EXPECT_GT(Angle(leftArm.LocalRotation(), AnimatedBone(character, "LeftUpperArm").LocalRotation()), 20);

    character.StopPartialRagdollWithLerpAnim("LeftUpperArm", true, 0.5f);
    // The flags change within the call, although the blend back takes another half second.
    EXPECT_FALSE(IsRagdoll(character, "LeftUpperArm"));
    EXPECT_FALSE(IsRagdoll(character, "LeftLowerArm"));
    // Read right after the stop and before any frame, so it is the angle the blend starts from.
    // After 15 of its 30 frames half should be left, for example 20 of 40 degrees.
    const float startTurn = Angle(leftArm.LocalRotation(), AnimatedBone(character, "LeftUpperArm").LocalRotation());
    RunFrames(15);
    EXPECT_NEAR(Angle(leftArm.LocalRotation(), AnimatedBone(character, "LeftUpperArm").LocalRotation()), startTurn / 2,
                1)
        << "halfway back";
    RunFrames(15);
    EXPECT_LT(WidestTurnFromAnimation(character), 0.01f) << "the whole body follows again";
    EXPECT_LT(WidestJointGap(character), 0.001f);
}

TEST_F(PartialRagdollTest, ALimpLimbComesToRestWithinItsJointsAndBlendsBackToTheStillPose)
{
    Floor();
    auto& character = MakeHumanoid<PartialRagdollRiggedCharacter>();
    SceneObject& leftArm = Bone(character, "LeftUpperArm");
    SceneObject& leftForearm = Bone(character, "LeftLowerArm");
    // As a rig's limbs are given some drag, so that a limb left hanging settles.
    for (SceneObject* limb : {&leftArm, &leftForearm})
    {
        limb->GetComponent<RigidBody>()->SetDrag(1);
        limb->GetComponent<RigidBody>()->SetAngularDrag(1);
    }
    RunFrames(5);

    character.SetPartialRagdoll(HumanBone::LeftUpperArm, true, false);
    float widestPastLimits = 0;
    // Eight seconds at 60 frames each, to give the arm time to settle before its speed is checked.
    for (int frame = 0; frame < 8 * 60; ++frame)
    {
        RunFrame();
        ASSERT_TRUE(AllAboveTheFloor(character)) << "frame " << frame;
        ASSERT_LT(WidestJointGap(character), 0.05f) << "frame " << frame;
        // Keeps the worst frame of the whole fall, since a joint may pass its limit only briefly
        // on the way down.
        widestPastLimits = std::max(widestPastLimits, WidestPastJointLimits(character));
    }
    EXPECT_LT(widestPastLimits, 2) << "degrees";
    EXPECT_LT(WidestTurnFromAnimation(character), 0.01f) << "the rest of the body held the pose";
    for (const char* limb : {"LeftUpperArm", "LeftLowerArm"})
        EXPECT_LT(Magnitude(character.GetBodyPart(limb)->GetCurrentVelocity()), 0.02f) << limb << " at rest";
    EXPECT_LT(Angle(leftArm.Up(), Vector3Up), 5) << "hanging from the shoulder";
    EXPECT_LT(Angle(leftForearm.Up(), Vector3Up), 5) << "and straight from the elbow";

    character.StopPartialRagdollWithLerpAnim(HumanBone::LeftUpperArm, true, 0.5f);
    // Half a second is 30 frames; the extra one makes sure that the blend is over.
    RunFrames(31);
    EXPECT_LT(WidestTurnFromAnimation(character), 0.01f) << "every bone back on the animated pose";
    EXPECT_LT(WidestJointGap(character), 0.001f);
    EXPECT_LT(WidestPastJointLimits(character), 0.01f);
    // Compares with the authored pose itself. The checks above would also pass if the copy and the
    // animated skeleton had drifted together.
    EXPECT_NEAR(Angle(leftArm.LocalRotation(), PoseRotation("LeftUpperArm")), 0, 0.01f);
}

TEST_F(PartialRagdollTest, CopyFollowsAtTheChosenStepUntilTheWholeBodyIsRagdoll)
{
    using EUpdateTime = PartialRagdollRiggedCharacter::EUpdateTime;
    Floor();
    // Every update time gets its own rig, as the time is chosen before activation and the
    // character ends each round lying on the floor.
    for (const EUpdateTime when : {EUpdateTime::eUpdate, EUpdateTime::eFixedUpdate, EUpdateTime::eLateUpdate})
    {
        SCOPED_TRACE(static_cast<int>(when));
        const Rig rig = BuildRig(StandingHips, SwingController());
        auto& character = rig.root->AddComponent<PartialRagdollRiggedCharacter>();
        character.animatedRootTransform = rig.armature;
        character.boneAnimUpdateTime = when;
        rig.root->SetActive(true);
        RunFrame();
        SceneObject& rightArm = Bone(character, "RightUpperArm");
        const Quaternion before = rightArm.LocalRotation();

        // At 2 degrees a frame this is a turn of up to 40 degrees, well over the 20 required.
        RunFrames(20);
        EXPECT_GT(Angle(rightArm.LocalRotation(), before), 20) << "it swings";
        // The swing turns the arm 2 degrees a frame; a copy made before the frame's animation lags by that.
        const float lag = when == EUpdateTime::eLateUpdate ? 0.01f : 5.0f;
        // The limit of 5 degrees allows a lag of two frames. `eLateUpdate` copies after the
        // animation and has to match almost exactly.
        EXPECT_LT(Angle(rightArm.LocalRotation(), AnimatedBone(character, "RightUpperArm").LocalRotation()), lag);

        character.SetRagdoll(true);
        // Moves the animated skeleton aside while the copy belongs to physics. If the copy's root
        // still followed, its local position would no longer be zero.
        rig.armature->SetLocalPosition({0, 0, 1});
        RunSeconds(3);
        EXPECT_LT(Bone(character, "Hips").Position().y, 0.6f) << "physics has the whole copy";
        EXPECT_EQ(character.ragdollRootTransform->LocalPosition(), Vector3Zero) << "and nothing follows the animation";
        // The animated hips keep their standing height, so the fall did not reach back into the
        // animated skeleton.
        EXPECT_NEAR(AnimatedBone(character, "Hips").Position().y, StandingHips.y, 1e-4f);
        EXPECT_TRUE(AllAboveTheFloor(character));
        DestroyImmediately(*rig.root);
    }
}

TEST_F(PartialRagdollTest, LimbTakesItsChildrenBackOnlyWhenAsked)
{
    auto& character = MakeHumanoid<PartialRagdollRiggedCharacter>();
    struct Step
    {
        const char* part;
        bool enabled;
        bool overrideChildren;
        // The last two fields are the expected state of either arm part after the step, not part
        // of the request.
        bool upperArm;
        bool lowerArm;
    };
    // The steps run on one character, so each starts from what the last one left. Switching the
    // upper arm off without its children leaves the forearm limp; with them both return. "Tail" is
    // no part of the body and must change nothing, so the forearm stays limp from the step before.
    for (const auto [part, enabled, overrideChildren, upperArm, lowerArm] :
         {Step{"LeftUpperArm", true, false, true, true}, Step{"LeftUpperArm", false, false, false, true},
          Step{"LeftUpperArm", true, false, true, true}, Step{"LeftUpperArm", false, true, false, false},
          Step{"LeftLowerArm", true, false, false, true}, Step{"Tail", false, true, false, true}})
    {
        SCOPED_TRACE(std::string(part) + (enabled ? " on" : " off") + (overrideChildren ? " with children" : ""));
        character.SetPartialRagdoll(part, enabled, overrideChildren);
        EXPECT_EQ(IsRagdoll(character, "LeftUpperArm"), upperArm);
        EXPECT_EQ(IsRagdoll(character, "LeftLowerArm"), lowerArm);
        // The spine is above the arm in the skeleton, so no step may spread upward to it.
        EXPECT_FALSE(IsRagdoll(character, "Spine"));
    }
}

TEST_F(PartialRagdollTest, WithoutAnAnimatedRootReportsItAndMakesNoCopy)
{
    // Started before the character is activated, so that the error from its set-up is in the log
    // when it is looked for.
    StartFrameworkWithLog();
    Floor();
    const Rig rig = BuildRig(StandingHips, PoseController());
    auto& character = rig.root->AddComponent<PartialRagdollRiggedCharacter>();
    // `animatedRootTransform` is left unset on purpose before this call.
    rig.root->SetActive(true);
    RunFrame();

    EXPECT_TRUE(Logged(LogLevel::Error,
                       "<PartialRagdollRiggedCharacter>Unable to setup the partial humanoid (missing root bone)"));
    EXPECT_EQ(rig.root->Find("Ragdoll_Armature"), nullptr);
    ASSERT_EQ(character.GetChildrenCount(), static_cast<int>(Bones().size())) << "the authored parts";
    // With no copy made, the character works on the parts of the authored skeleton itself, as the
    // path to the head shows.
    EXPECT_EQ(character.GetBodyPart(HumanBone::Head),
              rig.root->Find("Armature/Hips/Spine/Head")->GetComponent<RiggedBodyPart>());

    // Only the partial set-up is missing: the whole body can still be given to physics through the
    // authored parts.
    character.SetRagdoll(true);
    RunSeconds(3);
    EXPECT_TRUE(AllAboveTheFloor(character));
    EXPECT_LT(Bone(character, "Head").Position().y, 0.6f) << "it still falls as a whole";
}
