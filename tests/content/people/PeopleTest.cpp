/*
 * Checks the baked pedestrian and flock templates and the animator controller of each pedestrian
 * build, all read back as assets. PeopleTest looks at loaded templates or at copies placed in the
 * scene, with no animation stepping. PedestrianAnimationTest relaunches out of authoring mode and
 * registers an AnimationSystem, so running time there moves the bones. The skin checks run in a
 * chain: bone matrices are gathered from the scene, the mesh's vertices are skinned with them, and
 * the result is measured against the rest mesh or tested for holes.
 */
#include "content/people/Flock.h"
#include "content/people/Pedestrians.h"
#include "content/shapes/Pieces.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "framework/core/animation/AnimationHelper.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/pedestrians/AL_PasserBy.h"
#include "game/pedestrians/PasserbyBehavior.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/PedalCrankAI.h"
#include "tests/content/ContentTest.h"
#include "tests/content/MeshChecks.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;
namespace People = Content::People;
using Content::Pieces::Named;

namespace
{
/// The pedestrians' and the flock's templates as the bake writes them.
class PeopleTest : public BakedContentTest
{
protected:
    /// Each of the renderer's bones where it stands, from its space into the world's.
    static std::vector<Matrix4> BonePoses(const SkinnedMeshRenderer& skin)
    {
        // The matrices keep the order of skin.bones, because a vertex's weights name their bones
        // by index into that list. They are a snapshot: after a joint is turned they have to be
        // gathered again.
        std::vector<Matrix4> poses;
        poses.reserve(skin.bones.size());
        for (const Ref<SceneObject>& bone : skin.bones)
            poses.push_back(bone->LocalToWorld());
        return poses;
    }

    // Builds a mesh with just the skinned positions and the original triangles, which is what the
    // closedness and volume checks need. The triangle order is untouched, so the sign of the
    // volume still tells inside from outside. The matrices must be in the order that the mesh's
    // bone indices expect.
    static Mesh Posed(const Mesh& mesh, const std::vector<Matrix4>& bones)
    {
        Mesh posed;
        posed.SetVertices(MeshChecks::Skinned(mesh, bones));
        posed.SetTriangles(mesh.Triangles());
        return posed;
    }

    // Compares vertices of equal index and keeps the largest distance: gaps of 0.0002, 0.0007 and
    // 0.0001 give 0.0007. The second list must be at least as long as the first, and an empty
    // first list gives 0.
    static float Farthest(const std::vector<Vector3>& a, const std::vector<Vector3>& b)
    {
        float farthest = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            farthest = std::max(farthest, Distance(a[i], b[i]));
        return farthest;
    }
};

/// The same, in play: the animators step.
class PedestrianAnimationTest : public PeopleTest
{
protected:
    // The order matters: the setting is changed before Relaunch so that the app comes up with it,
    // and the animation system is added afterwards, to the app that the test will run.
    void SetUp() override
    {
        PeopleTest::SetUp();
        settings.authoring = false;
        Relaunch();
        App().AddSystem(animation);
    }

    // The system is a member of the fixture, so the app has to let go of it before the fixture is
    // destroyed.
    void TearDown() override { App().RemoveSystem(animation); }

    // The copy stands unrotated at the world's origin, so tests can read world z directly as ahead
    // or behind. The path must name a template that loads, since the result is dereferenced at
    // once.
    SceneObject& Spawn(const std::string& path)
    {
        return Instantiate(*Assets::Load<Template>(path)->Root(), Vector3Zero, QuaternionIdentity);
    }

    AnimationSystem animation;
};
} // namespace

TEST_F(PeopleTest, PedestriansAreOnTheirLayerAndSavedWithTheRagdollPartsTheySubscribeTo)
{
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GE(People::PedestrianTemplates().size(), 4u);
    const int passerBy = LayerMask::NameToLayer("PasserBy");
    for (const std::string& path : People::PedestrianTemplates())
    {
        SCOPED_TRACE(path);
        // Kept in a local for the whole pass, because root and the component pointers taken below
        // all lead into this template.
        const auto pedestrian = Load(path);
        const SceneObject& root = *pedestrian->Root();
        EXPECT_EQ(root.Layer(), passerBy);
        EXPECT_NE(root.GetComponent<NavMeshAgent>(), nullptr);

        const SceneObject* model = root.Find("Model");
        ASSERT_NE(model, nullptr) << "the animated body is a child, which a dodge moves";
        const auto* animator = model->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->avatar, nullptr);
        EXPECT_NE(animator->GetBoneTransform(HumanBone::Head), nullptr) << "the avatar finds the rig's bones";

        const auto* ragdoll = root.GetComponent<Maldrek::RiggedCharacter>();
        ASSERT_NE(ragdoll, nullptr);
        // Comparing addresses shows that the saved reference resolves to this template's own
        // animator, not merely to some animator.
        EXPECT_EQ(ragdoll->characterAnimator.Get(), animator);
        ASSERT_EQ(ragdoll->BodyParts().size(), 11u);
        // The set drops duplicates, so two parts that claim the same bone would leave 10 entries
        // for 11 parts and fail the count after the loop.
        std::set<HumanBone> bones;
        for (const Ref<Maldrek::RiggedBodyPart>& part : ragdoll->BodyParts())
        {
            ASSERT_TRUE(part);
            bones.insert(part->humanBodyBone);
            EXPECT_EQ(part->Owner().Layer(), passerBy) << part->Owner().Name() << ": the rider's hit sees the layer";
            EXPECT_NE(part->GetComponent<Collider>(), nullptr);
            ASSERT_NE(part->GetComponent<RigidBody>(), nullptr);
            EXPECT_TRUE(part->GetComponent<RigidBody>()->IsKinematic()) << "walks with the animation until hit";
        }
        EXPECT_EQ(bones.size(), 11u) << "each part a bone of its own";

        const auto* walker = root.GetComponent<PasserbyBehavior>();
        ASSERT_NE(walker, nullptr);
        EXPECT_EQ(walker->animator.Get(), animator);
        // The two masks are checked separately: one for the layer of the player's bike, the other
        // for what halts a walk, where one layer has to be in and another has to be out.
        EXPECT_TRUE(walker->playerLayers.Contains(LayerMask::NameToLayer("Bike")));
        EXPECT_TRUE(walker->obstaclesLayerMask.Contains(LayerMask::NameToLayer("TrafficLights")));
        EXPECT_FALSE(walker->obstaclesLayerMask.Contains(LayerMask::NameToLayer("Obstacle")))
            << "the buildings beside the sidewalk stop nobody";
        const auto* events = model->GetComponent<AL_PasserBy>();
        ASSERT_NE(events, nullptr) << "the dodge's end lands on the animated body";
        EXPECT_EQ(events->passerby.Get(), walker);
    }
}

TEST_F(PeopleTest, PedestriansStandOnTheGroundFollowTheirBonesAndBendWithoutGaps)
{
    std::vector<std::string> paths = People::PedestrianTemplates();
    for (const std::string& path : paths)
    {
        SCOPED_TRACE(path);
        // A copy is posed rather than the loaded template, since the joints are turned further
        // down.
        SceneObject& pedestrian = Instantiate(*Load(path)->Root());
        const auto* skin = pedestrian.GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr);
        const Mesh& mesh = *skin->mesh;
        ASSERT_TRUE(mesh.IsSkinned());
        // Both checks protect the skinning that follows. All four indices of a vertex must lie
        // within the bone list, even where the weight is zero, because the list of matrices has
        // exactly that many entries.
        for (const BoneWeight& weight : mesh.BoneWeights())
        {
            ASSERT_NEAR(weight.weights[0] + weight.weights[1] + weight.weights[2] + weight.weights[3], 1, 1e-4f);
            for (const std::uint16_t index : weight.bones)
                ASSERT_LT(index, skin->bones.size());
        }

        // At rest the bones put every vertex where the mesh has it: the renderer's bones are the rig's, in order.
        const std::vector<Vector3> rest = MeshChecks::Skinned(mesh, BonePoses(*skin));
        EXPECT_LT(Farthest(rest, mesh.Vertices()), 1e-3f);
        // Starts far above any vertex, so the first one replaces it and the loop ends with the
        // height of the lowest point.
        float lowest = 1e9f;
        for (const Vector3& vertex : rest)
            lowest = std::min(lowest, vertex.y);
        EXPECT_NEAR(lowest, 0, 0.01f) << "the soles on the ground";

        // Asserted before any joint turns, so that a failure further down can be put down to the
        // bending alone.
        ASSERT_TRUE(MeshChecks::IsClosedAndConsistent(mesh)) << "whole at rest";
        struct Bend
        {
            const char* bone;
            float degrees;
        };
        // The angles differ from left to right, and one hip turns as well, so the skin is tried in
        // several uneven poses at once.
        for (const auto [bone, degrees] : {Bend{"LeftLowerLeg", 110}, Bend{"RightLowerLeg", 60},
                                           Bend{"LeftLowerArm", 100}, Bend{"RightUpperLeg", -90}})
        {
            SceneObject* joint = Named(pedestrian, bone);
            ASSERT_NE(joint, nullptr);
            // Multiplying on the right turns the joint about its own x axis, on top of its rest
            // rotation. Whatever hangs below the joint turns with it.
            joint->SetLocalRotation(joint->LocalRotation() * Euler(degrees, 0, 0));
        }
        const Mesh bent = Posed(mesh, BonePoses(*skin));
        EXPECT_TRUE(MeshChecks::IsClosedAndConsistent(bent)) << "still whole when knees and elbows bend";
        // A closed mesh whose triangles face outwards has a positive signed volume; one turned
        // inside out would give a negative one.
        EXPECT_GT(MeshChecks::SignedVolume(bent), 0);
    }
}

TEST_F(PeopleTest, EachBuildsClipsHaveTheirStatesTriggersLengthsAndTheDodgesEvent)
{
    for (const People::Build build : {People::Build::Slim, People::Build::Tall, People::Build::Stout})
    {
        SCOPED_TRACE(People::BuildName(build));
        const auto controller =
            Assets::Load<AnimatorController>(std::string("animators/people/") + People::BuildName(build));
        ASSERT_NE(controller, nullptr);
        // FindParameter answers with an index, so 0 is a valid find and a negative number means
        // that the trigger is missing.
        for (const char* trigger : {People::DuckTrigger, People::DodgeTrigger, People::FallTrigger})
            EXPECT_GE(controller->FindParameter(trigger), 0) << trigger;
        // Asserted because the lines below index layer 0 directly.
        ASSERT_EQ(controller->layers.size(), 1u);
        EXPECT_EQ(controller->layers[0].defaultState, People::WalkingState);

        struct Expected
        {
            const char* state;
            float length;
            bool loops;
        };
        for (const auto [state, length, loops] : {Expected{People::WalkingState, People::WalkSeconds, true},
                                                  Expected{People::DuckingState, People::DuckSeconds, false},
                                                  Expected{People::DodgingState, People::DodgeSeconds, false},
                                                  Expected{People::FallingState, People::FallSeconds, false}})
        {
            SCOPED_TRACE(state);
            const int index = controller->FindState(0, state);
            ASSERT_GE(index, 0);
            const AnimatorState& played = controller->layers[0].states[static_cast<std::size_t>(index)];
            ASSERT_NE(played.clip, nullptr);
            EXPECT_EQ(played.clip->name, state) << "the pedestrian asks for the clip by this name";
            EXPECT_FLOAT_EQ(played.clip->length, length);
            EXPECT_EQ(played.Loops(), loops);
            // Only a looping clip has to end as it began. Each curve must have the same value at
            // time 0 and at the full length, or the body would jump whenever the stride starts
            // over.
            if (!loops)
                continue;
            for (const ClipCurve& curve : played.clip->curves)
                EXPECT_NEAR(curve.curve.Evaluate(0), curve.curve.Evaluate(length), 1e-4f) << curve.path;
        }

        // The index and the clip can be used without another check: the loop above has asserted
        // both for this state, and a failed assertion would have ended the test.
        const AnimationClip& dodge =
            *controller->layers[0]
                 .states[static_cast<std::size_t>(controller->FindState(0, People::DodgingState))]
                 .clip;
        ASSERT_EQ(dodge.events.size(), 1u);
        EXPECT_EQ(dodge.events.front().method, People::DodgeEndEvent);
        EXPECT_FLOAT_EQ(dodge.events.front().time, dodge.length) << "at the end of the dodge";
    }
}

TEST_F(PedestrianAnimationTest, APedestrianStridesDucksAndDodgesBackToWhereItStood)
{
    SceneObject& pedestrian = Spawn(People::PedestrianTemplates().front());
    // Only the animation here: off a navigation mesh the walker would turn about each frame.
    pedestrian.GetComponent<PasserbyBehavior>()->SetEnabled(false);
    SceneObject& model = *pedestrian.Find("Model");
    auto& animator = *model.GetComponent<Animator>();
    SceneObject& leftFoot = *Named(model, "LeftFoot");
    SceneObject& rightFoot = *Named(model, "RightFoot");
    SceneObject& hips = *Named(model, "Hips");

    // Through a stride the knees bend as far as a walker's do, never as far as a kneeler's.
    for (int step = 0; step < 12; ++step)
    {
        // Twelve steps of a twelfth make one whole stride, so the walk is back at its starting
        // phase when the loop ends. The checks on which foot leads depend on that.
        RunSeconds(People::WalkSeconds / 12);
        for (const char* side : {"Left", "Right"})
        {
            const Vector3 hip = Named(model, std::string(side) + "UpperLeg")->Position();
            const Vector3 knee = Named(model, std::string(side) + "LowerLeg")->Position();
            const Vector3 ankle = Named(model, std::string(side) + "Foot")->Position();
            // The angle lies between the direction of the thigh and that of the shin, so a
            // straight leg gives 0. With the hip at height 0.9, the knee at 0.5 and the ankle at
            // 0.1 in one line, both point straight down. An ankle straight behind the knee would
            // give 90, beyond the limit of 70.
            EXPECT_LT(Angle(knee - hip, ankle - knee), 70) << side << " knee, step " << step;
            EXPECT_GT(Angle(knee - hip, ankle - knee), 3) << side << " knee, step " << step;
        }
    }

    // A quarter of a stride in, the left foot is ahead; three quarters in, the right one.
    RunSeconds(People::WalkSeconds * 0.25);
    EXPECT_GT(leftFoot.Position().z - rightFoot.Position().z, 0.2f);
    // Half a stride on top of the quarter already run brings the walk to three quarters.
    RunSeconds(People::WalkSeconds * 0.5);
    EXPECT_GT(rightFoot.Position().z - leftFoot.Position().z, 0.2f);

    // Taken before any trigger is set, as the height that the duck is measured against at the end.
    const float standingHips = hips.Position().y;
    animator.SetTrigger(People::DodgeTrigger);
    RunSeconds(People::DodgeSeconds * 0.4);
    EXPECT_TRUE(Maldrek::Helper::AnimationHelper::AnimatorIsPlayingAnimation(animator, People::DodgingState, 0));
    EXPECT_LT(model.LocalPosition().z, -People::DodgeReach * 0.8f) << "hopped back out of the way";
    // Together with the 0.4 already run this makes 1.1 dodge lengths, just past the end of the
    // clip, so the animator must have moved on to the next state by itself.
    RunSeconds(People::DodgeSeconds * 0.7);
    EXPECT_TRUE(Maldrek::Helper::AnimationHelper::AnimatorIsPlayingAnimation(animator, People::StandingState, 0));
    // The local position is relative to the pedestrian's root, so near zero means that the body is
    // back over the root and no offset is left from the hop.
    EXPECT_LT(Magnitude(model.LocalPosition()), 0.01f) << "and home again, where its agent still is";

    animator.SetTrigger(People::DuckTrigger);
    RunSeconds(1);
    EXPECT_TRUE(Maldrek::Helper::AnimationHelper::AnimatorIsPlayingAnimation(animator, People::DuckingState, 0));
    // Hips that stood at 0.9 would have to be below 0.54 here.
    EXPECT_LT(hips.Position().y, standingHips * 0.6f) << "crouched, and holding it";
}

TEST_F(PeopleTest, FlockRidersCollideOnlyOnTheirOwnLayerAndPedalWithTheirLightBicycles)
{
    ASSERT_GE(People::FlockTemplates().size(), 3u);
    for (const std::string& path : People::FlockTemplates())
    {
        SCOPED_TRACE(path);
        const auto rider = Load(path);
        const SceneObject& root = *rider->Root();
        EXPECT_EQ(root.Layer(), 17);
        const auto colliders = root.GetComponentsInChildren<Collider>();
        ASSERT_EQ(colliders.size(), 1u) << "one, on the root: a boid's neighbours are found by their colliders";
        // The count of one is asserted first, so front() is valid and this also rules out a lone
        // collider sitting on a child.
        EXPECT_EQ(&colliders.front()->Owner(), &root);
        ASSERT_EQ(root.GetComponentsInChildren<RigidBody>().size(), 1u);
        EXPECT_TRUE(root.GetComponent<RigidBody>()->IsKinematic());
        EXPECT_NE(Named(root, "Crank")->GetComponent<PedalCrankAI>(), nullptr);
        EXPECT_EQ(root.GetComponentsInChildren<InverseKinematics>().size(), 2u) << "both legs follow the pedals";
        EXPECT_NE(Named(root, "HandleBar"), nullptr);

        // Adds up what the camera draws: rigid meshes and skins, but not skins that only cast
        // shadows. A renderer without a mesh counts as 0.
        int triangles = 0;
        for (const auto* renderer : root.GetComponentsInChildren<MeshRenderer>())
            triangles += renderer->mesh ? renderer->mesh->TriangleCount() : 0;
        for (const auto* skin : root.GetComponentsInChildren<SkinnedMeshRenderer>())
            if (skin->shadowCastingMode != ShadowCastingMode::ShadowsOnly)
                triangles += skin->mesh ? skin->mesh->TriangleCount() : 0;
        EXPECT_LT(triangles, 2600) << "a flock is several riders near the camera";
    }
}

// The limit is strict and holds for each template by itself, measured on the skinned renderer that
// the search through its children returns.
TEST_F(PeopleTest, PedestriansKeepToTheirTriangleBudget)
{
    for (const std::string& path : People::PedestrianTemplates())
    {
        const auto pedestrian = Load(path);
        const auto* skin = pedestrian->Root()->GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr);
        EXPECT_LT(skin->mesh->TriangleCount(), 800) << path;
    }
}
