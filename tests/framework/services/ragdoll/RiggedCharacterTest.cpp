/*
 * Takes a RiggedCharacter on the eleven-bone humanoid through its switches between animation and
 * ragdoll, and checks its parts, pose, contacts and response to forces. The character starts
 * animated, with kinematic bodies; SetRagdoll(true) hands the bones to physics, and
 * SetRagdoll(false) or ExitRagdollWithLerp gives them back, at once or over a time. Poses change
 * only as frames run, so the tests run frames between a switch and a look at the pose. Where the
 * rig must differ before the character starts, a test calls BuildRig, changes the inactive rig and
 * then activates the root. The last three tests use a lone RiggedBodyPart with no character.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Schedule.h"
#include "tests/framework/services/ragdoll/RagdollTest.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using Maldrek::EMaskBodyPart;
using Maldrek::RiggedBodyPart;
using Maldrek::RiggedCharacter;

namespace
{
// The part must have a RigidBody, as the pointer is used unchecked.
bool Kinematic(const RiggedBodyPart& part)
{
    return part.GetComponent<RigidBody>()->IsKinematic();
}

/// Remembers what the character told its subclass hook.
class RecordingCharacter : public RiggedCharacter
{
public:
    // One entry per call, in order, so a part that is hit twice appears twice.
    std::vector<Ref<RiggedBodyPart>> told;

protected:
    void OnCharacterPartCollide(RiggedBodyPart& part, const Contact&) override { told.emplace_back(part); }
};
} // namespace

class RiggedCharacterTest : public RagdollTest
{
protected:
    /// A humanoid thrown down as a ragdoll and left to lie for `seconds`; the test lays the floor.
    RiggedCharacter& FallenHumanoid(double seconds)
    {
        RiggedCharacter& character = MakeHumanoid();
        // Lets the clip pose the bones first, so that the fall begins from the animated pose.
        RunFrames(5);
        character.SetRagdoll(true);
        // Must follow SetRagdoll, since an animated part ignores forces. VelocityChange leaves
        // mass out, so the light head and the heavy hips alike gain 2 m/s along z and the body
        // topples as a whole.
        for (const Ref<RiggedBodyPart>& part : character.BodyParts())
            part->RagdollAddForce({0, 0, 2}, ForceMode::VelocityChange);
        RunSeconds(seconds);
        return character;
    }
};

TEST_F(RiggedCharacterTest, FindsAPartForEveryBodyWithItsHumanBone)
{
    const Rig rig = BuildRig(StandingHips, PoseController());
    // Done while the root is inactive, so the character meets a body without a part when it starts
    // and has to add one. The count and the order below must still come out as in the full table.
    DestroyImmediately(*rig.root->Find("Armature/Hips/Spine/Head")->GetComponent<RiggedBodyPart>());
    auto& character = rig.root->AddComponent<RiggedCharacter>();
    rig.root->SetActive(true);
    RunFrame();

    EXPECT_EQ(character.Animator(), rig.animator);
    ASSERT_EQ(character.GetChildrenCount(), static_cast<int>(Bones().size()));
    // Comparing by index works because Bones() is listed in depth-first order.
    for (std::size_t i = 0; i < Bones().size(); ++i)
    {
        const RiggedBodyPart& part = *character.BodyParts()[i];
        SCOPED_TRACE(part.Owner().Name());
        EXPECT_EQ(part.Owner().Name(), Bones()[i].name) << "in hierarchy order";
        EXPECT_EQ(part.BodyBone(), Bones()[i].bone);
        EXPECT_TRUE(Kinematic(part)) << "the animation poses it";
        EXPECT_FALSE(part.IsRagdoll());
    }
    EXPECT_NE(rig.root->Find("Armature/Hips/Spine/Head")->GetComponent<RiggedBodyPart>(), nullptr)
        << "a body without a part gets one";

    EXPECT_EQ(character.GetBodyPart(HumanBone::LeftLowerLeg), character.GetBodyPart("LeftLowerLeg"));
    // The avatar lists no LeftHand and no object is called "Tail"; both lookups answer null
    // instead of failing.
    EXPECT_EQ(character.GetBodyPart(HumanBone::LeftHand), nullptr);
    EXPECT_EQ(character.GetBodyPart("Tail"), nullptr);

    const RiggedBodyPart& spine = *character.GetBodyPart(HumanBone::Spine);
    std::vector<std::string> below;
    for (const Ref<RiggedBodyPart>& child : spine.ChildrenParts())
        below.push_back(child->Owner().Name());
    EXPECT_EQ(below,
              (std::vector<std::string>{"Head", "LeftUpperArm", "LeftLowerArm", "RightUpperArm", "RightLowerArm"}))
        << "every depth, itself excluded";
}

TEST_F(RiggedCharacterTest, RigWithTwoAnimatorsTakesNeitherAndOnlySwitchesItsParts)
{
    const Rig rig = BuildRig(StandingHips, PoseController());
    // A second animator under the same root makes the choice ambiguous, and the character then
    // takes none.
    rig.skin->Owner().AddComponent<Animator>();
    auto& character = rig.root->AddComponent<RiggedCharacter>();
    rig.root->SetActive(true);
    RunFrame();

    EXPECT_EQ(character.Animator(), nullptr);
    // With no animator there is no avatar to tell which human bone a part is, so each part keeps
    // LastBone.
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
        EXPECT_EQ(part->BodyBone(), HumanBone::LastBone) << part->Owner().Name();

    character.SetRagdoll(true);
    RunFrame();

    // The switch still reaches the bodies, but an animator the character did not take must be left
    // running.
    EXPECT_TRUE(rig.animator->Enabled()) << "not its animator";
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
        EXPECT_FALSE(Kinematic(*part)) << part->Owner().Name();
}

TEST_F(RiggedCharacterTest, RagdollFallsAndComesToRestOnTheFloorInOnePiece)
{
    Floor();
    RiggedCharacter& character = MakeHumanoid();
    RunFrames(5);
    EXPECT_LT(WidestTurnFromPose(character), 0.01f) << "animated";

    character.SetRagdoll(true);
    // Checked before any frame runs: the switch turns the animator off at once.
    EXPECT_FALSE(character.Animator()->Enabled());
    float widestGap = 0;
    float widestPastLimits = 0;
    // Eight seconds at 60 frames a second. The maxima are gathered on every frame because the
    // joints give most at the impact, which a look at the end alone would miss.
    for (int frame = 0; frame < 8 * 60; ++frame)
    {
        RunFrame();
        ASSERT_TRUE(AllAboveTheFloor(character)) << "frame " << frame;
        widestGap = std::max(widestGap, WidestJointGap(character));
        widestPastLimits = std::max(widestPastLimits, WidestPastJointLimits(character));
    }

    // Two bounds for each measure: during the fall a joint may open by up to 0.25 m and pass its
    // limits by up to 30 degrees, but at rest only 0.02 m and 2 degrees are allowed.
    EXPECT_LT(widestGap, 0.25f) << "the joints held while it fell";
    EXPECT_LT(WidestJointGap(character), 0.02f) << "and close again at rest";
    EXPECT_LT(widestPastLimits, 30) << "the joints' limits gave at the impact, in degrees";
    EXPECT_LT(WidestPastJointLimits(character), 2) << "and hold at rest";
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
    {
        SCOPED_TRACE(part->Owner().Name());
        EXPECT_TRUE(part->IsRagdoll());
        EXPECT_LT(Magnitude(part->GetCurrentVelocity()), 0.05f) << "at rest";
        // The hips started at y = 1.1 and the head higher still, so this fails if the body stays
        // upright.
        EXPECT_LT(part->Owner().Position().y, 0.6f) << "lying down";
    }
    // Also gives the last check its meaning: some bone is over 20 degrees off the pose before the
    // switch and all are within 0.01 after it.
    EXPECT_GT(WidestTurnFromPose(character), 20) << "physics posed it";

    character.SetRagdoll(false);
    EXPECT_TRUE(character.Animator()->Enabled());
    RunFrame();
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
        EXPECT_TRUE(Kinematic(*part)) << part->Owner().Name();
    EXPECT_LT(WidestTurnFromPose(character), 0.01f) << "the pose jumps back to the animation";
}

TEST_F(RiggedCharacterTest, BlendsBackToTheAnimationOverTheBlendTime)
{
    Floor();
    // Each pass builds its own humanoid, and both fall on the one floor laid above.
    for (const bool reconstruct : {true, false})
    {
        SCOPED_TRACE(reconstruct ? "bones put back first" : "bones blended from where they lie");
        RiggedCharacter& character = FallenHumanoid(2);
        character.reconstructBonesWhenLerpToAnim = reconstruct;
        SceneObject& hips = Bone(character, "Hips");
        // The armature stays with the root while the hips fall away from it, and the clip holds
        // the hips at its origin, so its position is where the animated hips belong.
        const Vector3 hipsStanding = hips.Parent()->Position();
        const Vector3 hipsFallen = hips.Position();
        // Without a real fall the distance checks below would pass with no blend at all.
        ASSERT_GT(Distance(hipsFallen, hipsStanding), 0.3f);

        character.ExitRagdollWithLerp(0.5f);
        RunFrame();
        EXPECT_FALSE(character.IsRagdoll());
        EXPECT_TRUE(character.Animator()->Enabled());
        for (const Ref<RiggedBodyPart>& part : character.BodyParts())
            EXPECT_TRUE(Kinematic(*part)) << part->Owner().Name();
        // Only this mode resets the bones' positions. In the other they start from where physics
        // left them, so small gaps at the joints are allowed.
        if (reconstruct)
        {
            EXPECT_LT(WidestJointGap(character), 1e-4f) << "the bones' set-up positions come back at once";
            EXPECT_LT(Distance(hips.Position(), hipsStanding), 1e-4f) << "the root bone's too";
        }
        // Taken after the first frame, which shows the blend at its start: half is due 15 frames
        // later, 0.25 s at 60 frames a second, and the end 30 frames later.
        const Vector3 hipsStart = hips.Position();
        std::vector<float> startTurns;
        for (const Ref<RiggedBodyPart>& part : character.BodyParts())
            startTurns.push_back(Angle(part->Owner().LocalRotation(), PoseRotation(part->Owner().Name())));

        RunFrames(15);
        for (std::size_t i = 0; i < startTurns.size(); ++i)
        {
            // The blend is even in time, so a bone that began 40 degrees off the pose should now
            // be 20 off, give or take 0.5. `startTurns` was filled in the order of BodyParts(), so
            // the index matches.
            const SceneObject& bone = character.BodyParts()[i]->Owner();
            EXPECT_NEAR(Angle(bone.LocalRotation(), PoseRotation(bone.Name())), startTurns[i] / 2, 0.5f)
                << bone.Name() << " halfway through the blend";
        }
        EXPECT_LT(Distance(hips.Position(), Lerp(hipsStart, hipsStanding, 0.5f)), 0.01f);

        RunFrames(15);
        EXPECT_LT(WidestTurnFromPose(character), 0.1f) << "the animated pose after 0.5 s";
        EXPECT_LT(Distance(hips.Position(), hipsStanding), 0.001f);
        // The clip moves only the hips, so the other bones keep the positions they were given.
        // Without the reset, gaps left by physics would remain, hence no check in that mode.
        if (reconstruct)
        {
            EXPECT_LT(WidestJointGap(character), 1e-4f) << "what the clip does not move stays as it was put";
        }
        // Removed at once, so the next pass's humanoid does not start among the bodies of this
        // one.
        DestroyImmediately(character.Owner());
    }
}

TEST_F(RiggedCharacterTest, BlendOnlyLeavesARagdollAndStopsWhenItIsRagdollAgain)
{
    RiggedCharacter& animated = MakeHumanoid();
    // Asked for while animated, so it must be dropped. Had it been kept, it would take the
    // character out of the ragdoll state set on the next line.
    animated.ExitRagdollWithLerp(0.5f);
    animated.SetRagdoll(true);
    RunFrame();
    EXPECT_TRUE(animated.IsRagdoll()) << "a blend asked for while animated was never started";

    DestroyImmediately(animated.Owner());
    Floor();
    RiggedCharacter& character = FallenHumanoid(1);
    character.ExitRagdollWithLerp(0.5f);
    // Ten of the blend's thirty frames, so the switch below interrupts it; the assertion confirms
    // that the pose has not been reached yet.
    RunFrames(10);
    const float turnMidway = WidestTurnFromPose(character);
    ASSERT_GT(turnMidway, 1);

    character.SetRagdoll(true);
    // Longer than the rest of the blend, so one that was still running would have reached its end
    // by now and shown its effect on the animator.
    RunFrames(40);
    EXPECT_FALSE(character.Animator()->Enabled()) << "the ended blend leaves the animator off";

    character.SetRagdoll(false);
    RunFrame();
    EXPECT_LT(WidestTurnFromPose(character), 0.01f) << "no blend resumes: the pose jumps to the animation";
}

TEST_F(RiggedCharacterTest, BodyPartsRelayTheirContactsToTheCharacter)
{
    const Rig rig = BuildRig(StandingHips, PoseController());
    auto& character = rig.root->AddComponent<RecordingCharacter>();
    rig.root->SetActive(true);
    RunFrame();
    RiggedBodyPart& head = *character.GetBodyPart(HumanBone::Head);
    std::vector<std::string> partHeard;
    std::vector<std::string> characterHeard;
    // One contact is followed along three routes: the part's own event, the character's event and
    // the subclass hook that fills `told`.
    head.OnCollide += RiggedBodyPart::CollisionEvent(
        [&](RiggedBodyPart& part, const Contact& contact)
        { partHeard.push_back(part.Owner().Name() + " met " + contact.Object()->Name()); });
    character.OnPartCollide += RiggedCharacter::CharacterCollisionEvent(
        [&](RiggedCharacter& who, RiggedBodyPart& part)
        { characterHeard.push_back(who.Owner().Name() + "'s " + part.Owner().Name()); });

    SceneObject& ball = MakeObject("Ball");
    // The ball starts 0.5 m above the head's centre. Radii of 0.12 and 0.1 leave a gap of 0.28 m,
    // which free fall covers in about 0.24 s, well within the half second run below.
    ball.SetPosition(Bone(character, "Head").TransformPoint(EntryFor("Head").centre) + Vector3{0, 0.5f, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.1f);
    ball.AddComponent<RigidBody>();
    RunSeconds(0.5);

    // An assertion, because front() on an empty vector is undefined.
    ASSERT_FALSE(partHeard.empty());
    EXPECT_EQ(partHeard.front(), "Head met Ball");
    ASSERT_FALSE(characterHeard.empty());
    EXPECT_EQ(characterHeard.front(), "Humanoid's Head");
    ASSERT_FALSE(character.told.empty());
    EXPECT_EQ(character.told.front().Get(), &head);
    // Equal counts show that each contact the head reports is passed on once, and that no other
    // part reported one.
    EXPECT_EQ(partHeard.size(), characterHeard.size());
}

TEST_F(RiggedCharacterTest, ImpulseOnThePartsThrowsTheRagdollOnly)
{
    Floor();
    RiggedCharacter& character = MakeHumanoid();
    SceneObject& hips = Bone(character, "Hips");
    const Vector3 start = hips.Position();
    // The parts are still animated, so this push must have no effect, neither now nor stored up
    // for the later switch.
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
        part->RagdollAddForce({0, 0, 100}, ForceMode::Impulse);
    RunFrames(10);
    EXPECT_EQ(hips.Position(), start) << "the animation holds it";
    EXPECT_EQ(character.GetBodyPart(HumanBone::Hips)->GetCurrentVelocity(), Vector3Zero);

    character.SetRagdoll(true);
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
    {
        const float mass = part->GetComponent<RigidBody>()->Mass();
        // An impulse is divided by the mass, so multiplying by it gives each part the same
        // velocity: the hips of 10 kg get (0, 20, 50) and leave at (0, 2, 5). Parts that start
        // together do not pull at their joints.
        part->RagdollAddForce(Vector3{0, 2, 5} * mass, ForceMode::Impulse);
    }
    RunFrame();
    EXPECT_NEAR(character.GetBodyPart(HumanBone::Hips)->GetCurrentVelocity().z, 5, 0.5f);

    RunSeconds(1);
    // At 5 m/s an unhindered second would cover 5 m; half of that leaves room for braking on the
    // floor.
    EXPECT_GT(hips.Position().z - start.z, 2.5f) << "thrown forward";
    EXPECT_LT(WidestJointGap(character), 0.25f);

    RiggedBodyPart& head = *character.GetBodyPart(HumanBone::Head);
    const Vector3 spinBefore = head.GetComponent<RigidBody>()->AngularVelocity();
    // This overload takes the point where the push acts. It lies off the head's centre, so the
    // push along x also turns the head. The spin is read with no frame in between, so the change
    // comes from this call alone.
    head.RagdollAddForce({5, 0, 0}, head.Owner().Position() + Vector3{0, 0.2f, 0.1f}, ForceMode::VelocityChange);
    EXPECT_GT(Distance(head.GetComponent<RigidBody>()->AngularVelocity(), spinBefore), 100)
        << "a push off the centre turns it";
}

TEST_F(RiggedCharacterTest, PartWithoutRigidBodyReportsItAndKeepsOnlyItsFlag)
{
    // Comes before the part is made, so that the log is there to catch the error raised when the
    // part starts.
    StartFrameworkWithLog();
    auto& part = MakeObject("Tail").AddComponent<RiggedBodyPart>();
    RunFrame();

    EXPECT_TRUE(Logged(LogLevel::Error, "<RiggedBodyPart>Unable to find a RigidBody attached to the rigged body "
                                        "part Tail"));
    // Without a body there is nothing to switch or push: the calls must pass quietly, the flag
    // still changes, and the velocity reads as zero.
    part.SetIsRagdoll(true, true);
    part.RagdollAddForce({0, 10, 0}, ForceMode::Impulse);
    EXPECT_TRUE(part.IsRagdoll());
    EXPECT_EQ(part.GetCurrentVelocity(), Vector3Zero);
}

TEST_F(RiggedCharacterTest, PartSwitchedBeforeItStartsKeepsTheSwitch)
{
    SceneObject& limb = MakeObject("Limb");
    limb.SetPosition({0, 2, 0});
    limb.AddComponent<SphereCollider>();
    auto& body = limb.AddComponent<RigidBody>();
    auto& part = limb.AddComponent<RiggedBodyPart>();
    // Called before the first frame, so before the part has started; its start must not put the
    // body back to kinematic. Ten frames of falling then lower it by roughly 0.14 m.
    part.SetIsRagdoll(true, false);
    RunFrames(10);

    EXPECT_FALSE(body.IsKinematic());
    EXPECT_LT(limb.Position().y, 2) << "physics drives it";

    part.SetIsRagdoll(false, false);
    // No frame runs after the switch: the body changes within the call.
    EXPECT_TRUE(body.IsKinematic());
}

TEST_F(RiggedCharacterTest, BodyPartsMapToAnimationMaskRegions)
{
    struct Case
    {
        HumanBone bone;
        EMaskBodyPart region;
    };
    auto& part = MakeObject("Part").AddComponent<RiggedBodyPart>();
    // One bone stands for each limb, its upper part; the lower arm, foot and shoulder map to no
    // region. The body region answers to both Hips and Chest, but not to Spine.
    for (const auto [bone, region] :
         {Case{HumanBone::Hips, EMaskBodyPart::eBody}, Case{HumanBone::Chest, EMaskBodyPart::eBody},
          Case{HumanBone::Spine, EMaskBodyPart::eNone}, Case{HumanBone::Head, EMaskBodyPart::eHead},
          Case{HumanBone::Neck, EMaskBodyPart::eNone}, Case{HumanBone::LeftUpperLeg, EMaskBodyPart::eLeftLeg},
          Case{HumanBone::RightUpperLeg, EMaskBodyPart::eRightLeg}, Case{HumanBone::LeftFoot, EMaskBodyPart::eNone},
          Case{HumanBone::LeftUpperArm, EMaskBodyPart::eLeftArm},
          Case{HumanBone::RightUpperArm, EMaskBodyPart::eRightArm},
          Case{HumanBone::RightShoulder, EMaskBodyPart::eNone}, Case{HumanBone::LeftLowerArm, EMaskBodyPart::eNone},
          Case{HumanBone::LastBone, EMaskBodyPart::eNone}})
    {
        SCOPED_TRACE(static_cast<int>(bone));
        // Set straight on the one shared part, which works because the region follows the field's
        // current value and not one worked out at the start.
        part.humanBodyBone = bone;
        EXPECT_EQ(part.GetMaskPart(), region);
        EXPECT_EQ(part.CorrespondToMaskBodyPart(), region != EMaskBodyPart::eNone);
    }
}
