/*
 * Checks the baked rider and bicycle from several sides. The model files are opened with tinygltf
 * and measured by their bounds, the rider's template is loaded through the engine and its bones,
 * ragdoll parts and renderers are compared, and the rider's meshes are built straight from the rig
 * to test weights and bending. RiderRagdollTest then adds physics and animation to the running
 * app, throws the rider and checks how it comes to rest.
 */
#include "content/rider/Rider.h"

#include "content/bicycle/Bicycle.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "tests/content/ContentTest.h"
#include "tests/content/MeshChecks.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cmath>
#include <map>

using namespace Content;
using Engine::HumanBone;
using Engine::SceneObject;
using Engine::Vector3;

namespace
{
// Stands in for the library's image decoder. Returning true reports each image as loaded, so the
// file opens without its pixels being decoded; returning false would make the load fail. The tests
// read only geometry, nodes and skins.
bool NoImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    return true;
}

/// A baked model as the glTF library opens it, as other tools would.
tinygltf::Model OpenModel(const std::filesystem::path& file)
{
    tinygltf::Model model;
    tinygltf::TinyGLTF gltf;
    // Must be set before the load, which calls it for the images it meets.
    gltf.SetImageLoader(NoImages, nullptr);
    std::string error;
    std::string warning;
    // EXPECT is used because ASSERT can only stand in a function that returns void. If the load
    // fails the caller still gets a model, and the at() calls in Extent then throw when it has no
    // meshes.
    EXPECT_TRUE(gltf.LoadBinaryFromFile(&model, &error, &warning, file.string())) << file << ": " << error;
    return model;
}

/// The box round the model's first primitive, in the file's own axes: (min, max).
std::pair<Vector3, Vector3> Extent(const tinygltf::Model& model)
{
    const int positions = model.meshes.at(0).primitives.at(0).attributes.at("POSITION");
    // The box starts inside out, so the first primitive's bounds replace both corners.
    Vector3 least{1e9f, 1e9f, 1e9f};
    Vector3 most{-1e9f, -1e9f, -1e9f};
    for (const auto& primitive : model.meshes.at(0).primitives)
    {
        // The bounds come from the accessor's own min and max, which glTF requires for positions,
        // so no vertex data is read. All primitives of the first mesh are joined: minimums of -0.3
        // and -0.5 on one axis give -0.5. Node transforms are not applied.
        const auto& accessor = model.accessors.at(static_cast<std::size_t>(primitive.attributes.at("POSITION")));
        for (int axis = 0; axis < 3; ++axis)
        {
            least[axis] =
                std::min(least[axis], static_cast<float>(accessor.minValues.at(static_cast<std::size_t>(axis))));
            most[axis] =
                std::max(most[axis], static_cast<float>(accessor.maxValues.at(static_cast<std::size_t>(axis))));
        }
    }
    (void)positions;
    return {least, most};
}

// The bones that must carry a collider, a body and a ragdoll part. The ragdoll test also compares
// its number of parts with the length of this list, so a part added to the rider has to be added
// here too.
const std::vector<HumanBone>& RagdollBones()
{
    static const std::vector<HumanBone> bones{
        HumanBone::Hips,          HumanBone::Spine,        HumanBone::Head,          HumanBone::LeftUpperArm,
        HumanBone::RightUpperArm, HumanBone::LeftLowerArm, HumanBone::RightLowerArm, HumanBone::LeftUpperLeg,
        HumanBone::RightUpperLeg, HumanBone::LeftLowerLeg, HumanBone::RightLowerLeg};
    return bones;
}

/// Each bone where the rig binds it, but for some turned about their own x, as an elbow or a knee bends.
std::vector<Engine::Matrix4> Bent(const Rig& rig, const std::map<HumanBone, float>& bends)
{
    // Holds one world matrix per bone in the rig's order, which is the order that the skinning
    // looks them up in.
    std::vector<Engine::Matrix4> world;
    for (int bone = 0; bone < rig.BoneCount(); ++bone)
    {
        Engine::Matrix4 local = rig.LocalPose(bone);
        // The turn is multiplied on the right, so it happens in the bone's own space after its
        // rest pose. Bones not named in the map keep their rest pose relative to their parent.
        for (const auto& [human, degrees] : bends)
            if (rig.Find(human) == bone)
                local = local * Engine::TRS(Engine::Vector3Zero, Engine::Euler(degrees, 0, 0), Engine::Vector3One);
        const int parent = rig.Parent(bone);
        // Relies on the rig listing each parent before its children: bone 5 with parent 3 reads
        // world[3], which is already there. A bend therefore carries on down the limb, as a turned
        // upper arm also moves the forearm and the hand.
        world.push_back(parent == Rig::NoBone ? local : world[static_cast<std::size_t>(parent)] * local);
    }
    return world;
}

// Keeps only positions and triangles, enough to test for holes and volume. The matrices must
// follow the rig's bone order, as those from Bent do.
Engine::Mesh Posed(const Engine::Mesh& mesh, const std::vector<Engine::Matrix4>& bones)
{
    Engine::Mesh posed;
    posed.SetVertices(MeshChecks::Skinned(mesh, bones));
    posed.SetTriangles(mesh.Triangles());
    return posed;
}
} // namespace

/// The baked rider and bicycle, read back as the game and other tools read them.
class RiderTest : public BakedContentTest
{
protected:
    std::filesystem::path Baked(const std::string& path) const { return DataFolder().Path() / path; }
};

TEST_F(RiderTest, TheModelsOpenInTheGltfLibraryStandingUpFacingForwardWithTheirRightAtMinusX)
{
    // The rider stands on the ground with the helmet at the top and the toes ahead.
    const auto [shoesLeast, shoesMost] = Extent(OpenModel(Baked("models/rider/Shoes.glb")));
    EXPECT_NEAR(shoesLeast.y, 0, 0.01f);
    EXPECT_GT(shoesMost.z, 0.14f);
    // The heels lie at negative z, so the negated minimum is their reach backwards. Toes at 0.20
    // and heels at -0.10 pass, since 0.20 is more than 0.15.
    EXPECT_GT(shoesMost.z, -shoesLeast.z + 0.05f) << "toes forward, heels back";
    EXPECT_GT(Extent(OpenModel(Baked("models/rider/Headwear.glb"))).second.y, 1.7f);

    // The skin carries named joints, and the right hand is on the file's -x side.
    const tinygltf::Model body = OpenModel(Baked("models/rider/Body.glb"));
    ASSERT_EQ(body.skins.size(), 1u);
    // A skin's joints are indices into the model's nodes, so the name is looked up there. Node 0
    // is a valid result, hence -1 for not found.
    int rightHand = -1;
    for (const int joint : body.skins.front().joints)
        if (body.nodes[static_cast<std::size_t>(joint)].name == "RightHand")
            rightHand = joint;
    ASSERT_GE(rightHand, 0);
    const auto& bodyBounds = Extent(body);
    EXPECT_LT(bodyBounds.first.x, -0.25f);

    // The frame stands from its rear axle forward to the fork's ends, and the chain runs on the right.
    const auto [frameLeast, frameMost] = Extent(OpenModel(Baked("models/bicycle/Frame.glb")));
    // The model's origin is at the rear axle, so its furthest point forward should be about one
    // wheelbase away.
    EXPECT_NEAR(frameMost.z, Bike::Wheelbase, 0.03f);
    EXPECT_GT(frameLeast.z, -0.05f);
    // The bicycle's constants are brought into the same origin by taking off the axle's height: a
    // head top at 0.90 over an axle at 0.34 would ask for more than 0.56.
    EXPECT_GT(frameMost.y, Bike::HeadTop.y - Bike::RearAxle.y);
    const auto [chainLeast, chainMost] = Extent(OpenModel(Baked("models/bicycle/Chain.glb")));
    // The largest x is below zero, so the whole chain lies on one side of the middle, not just
    // part of it.
    EXPECT_LT(chainMost.x, 0);
    EXPECT_LT(chainLeast.x, -0.05f);
}

TEST_F(RiderTest, TheRiderTemplateMapsEveryBoneThatTheRagdollAndThePosingUseAndEachLimbHangsFromTheOneAbove)
{
    const auto rider = Engine::Assets::Load<Engine::Template>("templates/Rider");
    ASSERT_NE(rider, nullptr);
    const SceneObject& root = *rider->Root();
    const auto* animator = root.GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->avatar, nullptr);
    EXPECT_NE(root.GetComponent<Maldrek::RiggedCharacter>(), nullptr);

    // Maps each ragdoll bone to the bone whose body its joint must connect to. The hips have no
    // entry because nothing holds them; any other ragdoll bone missing here would make at() throw
    // in the loop below.
    const std::map<HumanBone, HumanBone> heldBy{{HumanBone::Spine, HumanBone::Hips},
                                                {HumanBone::Head, HumanBone::Spine},
                                                {HumanBone::LeftUpperArm, HumanBone::Spine},
                                                {HumanBone::RightUpperArm, HumanBone::Spine},
                                                {HumanBone::LeftLowerArm, HumanBone::LeftUpperArm},
                                                {HumanBone::RightLowerArm, HumanBone::RightUpperArm},
                                                {HumanBone::LeftUpperLeg, HumanBone::Hips},
                                                {HumanBone::RightUpperLeg, HumanBone::Hips},
                                                {HumanBone::LeftLowerLeg, HumanBone::LeftUpperLeg},
                                                {HumanBone::RightLowerLeg, HumanBone::RightUpperLeg}};
    // Yields null both when the avatar does not map the bone and when no object is found at the
    // mapped path, so one check covers both cases.
    auto boneObject = [&](HumanBone bone) -> const SceneObject*
    {
        const std::string* path = animator->avatar->PathOf(bone);
        return path ? root.Find(*path) : nullptr;
    };
    // Walks the enum from 0 up to the first finger bone, so it depends on the fingers coming after
    // the body's bones. The eyes and the jaw are left out because the rider need not have them.
    for (int id = 0; id < static_cast<int>(HumanBone::LeftThumbProximal); ++id)
    {
        const auto bone = static_cast<HumanBone>(id);
        if (bone == HumanBone::LeftEye || bone == HumanBone::RightEye || bone == HumanBone::Jaw)
            continue;
        EXPECT_NE(boneObject(bone), nullptr) << "humanoid bone " << id;
    }
    for (const HumanBone bone : RagdollBones())
    {
        SCOPED_TRACE(static_cast<int>(bone));
        const SceneObject* object = boneObject(bone);
        ASSERT_NE(object, nullptr);
        EXPECT_NE(object->GetComponent<Engine::Collider>(), nullptr);
        const auto* body = object->GetComponent<Engine::RigidBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->IsKinematic()) << "the animation poses it until the ragdoll takes over";
        const auto* part = object->GetComponent<Maldrek::RiggedBodyPart>();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->humanBodyBone, bone);
        const auto* joint = object->GetComponent<Engine::CharacterJoint>();
        // The hips are the root of the ragdoll and must have no joint, as one would tie the whole
        // body to something else.
        if (bone == HumanBone::Hips)
        {
            EXPECT_EQ(joint, nullptr);
            continue;
        }
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(&joint->connectedBody->Owner(), boneObject(heldBy.at(bone)));
    }

    for (const char* renderer : {"Body", "Top", "Bottom", "Hands", "Shoes", "Headwear"})
    {
        const SceneObject* object = root.Find(renderer);
        ASSERT_NE(object, nullptr) << renderer;
        const auto* skin = object->GetComponent<Engine::SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr) << renderer;
        // A vertex's bone index selects both a bone and its bind pose, so the two lists must be
        // equally long.
        EXPECT_EQ(skin->bones.size(), skin->mesh->BindPoses().size()) << renderer;
    }
    EXPECT_NE(root.Find("Armature/Hips/Spine/Chest/Backpack"), nullptr);
}

TEST_F(RiderTest, EveryVertexOfTheRiderFollowsItsBonesWithWeightsThatSumToOne)
{
    const Rig rig = RiderRig();
    // These meshes are built afresh from the rig and not loaded, so a failure here points at the
    // building code rather than at the bake.
    for (const Engine::Mesh& mesh :
         {RiderBody(rig), RiderTop(rig), RiderBottom(rig), RiderHands(rig), RiderShoes(rig), RiderHelmet(rig)})
    {
        SCOPED_TRACE(mesh.name);
        ASSERT_TRUE(mesh.IsSkinned());
        ASSERT_EQ(mesh.BoneWeights().size(), mesh.Vertices().size());
        for (const Engine::BoneWeight& weight : mesh.BoneWeights())
        {
            // Weights that sum to less than one pull a vertex towards the origin: with a sum of
            // 0.9, a point at height 1.5 would be drawn at 1.35 even at rest.
            const float sum = weight.weights[0] + weight.weights[1] + weight.weights[2] + weight.weights[3];
            ASSERT_NEAR(sum, 1, 1e-4f);
        }
    }
}

TEST_F(RiderTest, BentElbowsAndKneesLeaveNoGapInTheSkinOrTheClothes)
{
    const Rig rig = RiderRig();
    // The left arm and the right leg are bent at two joints each, so the skin is also tried where
    // one turn adds to another.
    const std::vector<Engine::Matrix4> bent = Bent(rig, {{HumanBone::LeftLowerArm, 100},
                                                         {HumanBone::RightLowerArm, 60},
                                                         {HumanBone::LeftLowerLeg, 110},
                                                         {HumanBone::RightLowerLeg, 45},
                                                         {HumanBone::RightUpperLeg, -80},
                                                         {HumanBone::LeftUpperArm, -60}});
    for (const Engine::Mesh& mesh : {RiderBody(rig), RiderTop(rig), RiderBottom(rig), RiderHands(rig)})
    {
        SCOPED_TRACE(mesh.name);
        // Asserted first, so that a hole found after posing must come from the bend.
        ASSERT_TRUE(MeshChecks::IsClosedAndConsistent(mesh)) << "whole at rest";
        EXPECT_GT(MeshChecks::SignedVolume(mesh), 0);
        const Engine::Mesh posed = Posed(mesh, bent);
        EXPECT_TRUE(MeshChecks::IsClosedAndConsistent(posed)) << "and still whole when bent";
        EXPECT_GT(MeshChecks::SignedVolume(posed), 0);
    }
}

/// The rider's template in play: physics stepping its bodies.
class RiderRagdollTest : public RiderTest
{
protected:
    // The setting has to be in place before Relaunch, and the systems are added to the app that
    // results from it.
    void SetUp() override
    {
        RiderTest::SetUp();
        settings.authoring = false;
        Relaunch();
        App().AddSystem(physics);
        App().AddSystem(animation);
    }

    // Both systems are members of the fixture, so the app gives them up before they are destroyed,
    // in the reverse of the order they were added.
    void TearDown() override
    {
        App().RemoveSystem(animation);
        App().RemoveSystem(physics);
    }

    Engine::PhysicsSystem physics;
    Engine::AnimationSystem animation;
};

TEST_F(RiderRagdollTest, TheRiderThrownOntoTheGroundComesToRestInOnePiece)
{
    SceneObject& floor = MakeObject("Floor");
    // The box is 1 high and centred at -0.5, so its top is at height 0, the level that the checks
    // below take as the ground.
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<Engine::BoxCollider>().SetSize({40, 1, 40});

    const auto riderTemplate = Engine::Assets::Load<Engine::Template>("templates/Rider");
    SceneObject& rider = Engine::Instantiate(*riderTemplate->Root(), Vector3{0, 0.4f, 0}, Engine::QuaternionIdentity);
    RunFrame();
    auto& character = *rider.GetComponent<Maldrek::RiggedCharacter>();
    ASSERT_EQ(character.BodyParts().size(), RagdollBones().size());

    // Where each limb's joint lies in the body that holds it, before the throw.
    std::vector<std::pair<const Engine::CharacterJoint*, Vector3>> joints;
    // The point is stored in the holding body's own space, so it stays valid however that body
    // moves and turns. The hips have no joint and add no entry.
    for (const auto& part : character.BodyParts())
        if (const auto* joint = part->GetComponent<Engine::CharacterJoint>())
            joints.emplace_back(joint, joint->connectedBody->Owner().InverseTransformPoint(part->Owner().Position()));

    // Comes before the push, because a kinematic body does not respond to forces.
    character.SetRagdoll(true);
    // VelocityChange ignores mass, so every part gets the same velocity of about 6.7 and the body
    // sets off as one instead of being pulled apart at the joints.
    for (const auto& part : character.BodyParts())
        part->RagdollAddForce({1.5f, 2.5f, 6}, Engine::ForceMode::VelocityChange);
    RunSeconds(6);

    const Vector3 hips = character.GetBodyPart(HumanBone::Hips)->Owner().Position();
    for (const auto& part : character.BodyParts())
    {
        SCOPED_TRACE(part->Owner().Name());
        const Vector3 at = part->Owner().Position();
        // Asserted before the distances, since a position that is not finite would make them
        // meaningless.
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        EXPECT_GT(at.y, -0.02f) << "above the ground";
        EXPECT_LT(Engine::Distance(at, hips), 1.0f) << "near the rest of the body";
        EXPECT_LT(Engine::Magnitude(part->GetComponent<Engine::RigidBody>()->Velocity()), 0.2f) << "at rest";
    }
    // Measured from the point where the rider was placed, to show that it really flew and did not
    // just drop on the spot.
    EXPECT_GT(Engine::Distance(hips, {0, 0.4f, 0}), 1.0f) << "the throw carried it along";
    for (const auto& [joint, held] : joints)
    {
        // Turns the stored point back into world space where the holding body now lies and
        // compares it with the limb's actual position. A joint that had stretched or come apart
        // would show as a gap of 0.05 or more.
        EXPECT_LT(Engine::Distance(joint->Owner().Position(), joint->connectedBody->Owner().TransformPoint(held)),
                  0.05f)
            << joint->Owner().Name() << " stays in its joint";
    }
}
