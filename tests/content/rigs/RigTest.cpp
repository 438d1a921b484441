/*
 * Builds a small three-bone arm, skins a limb along it and checks the result at rest, bent at the
 * elbow and laid out as scene objects. The helpers feed each other: the rig gives the bones, the
 * limb is built and skinned from that same rig, and the bent matrices are multiplied by the mesh's
 * bind poses. The tests index bones by number, so they rely on the order in which the bones are
 * added: hips 0, upper arm 1, lower arm 2. Positions are given in the rig's own space, not
 * relative to the parent bone.
 */
#include "content/rigs/Rig.h"

#include "engine/scene/SceneObject.h"
#include "tests/content/ContentTest.h"
#include "tests/content/MeshChecks.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Content;
using Engine::HumanBone;
using Engine::Vector3;

namespace
{
constexpr float Tolerance = 1e-4f;
// The limb's far end, 0.3 beyond the elbow at x 0.5. The bend test uses that length to predict
// where the hand goes.
constexpr Vector3 Wrist{0.8f, 1.4f, 0};

/// Hips, and an arm held straight out to the right.
Rig ArmRig()
{
    Rig rig;
    // Each call's returned index is the next bone's parent, so a parent has to be added before its
    // children.
    const int hips = rig.AddBone("Hips", {0, 1, 0}, Rig::NoBone, HumanBone::Hips);
    const int upper = rig.AddBone("RightUpperArm", {0.2f, 1.4f, 0}, hips, HumanBone::RightUpperArm);
    rig.AddBone("RightLowerArm", {0.5f, 1.4f, 0}, upper, HumanBone::RightLowerArm);
    return rig;
}

Engine::Mesh Arm(const Rig& rig)
{
    MeshBuilder builder;
    // The limb runs from the upper arm through the elbow to Wrist, which is a bare point with no
    // bone of its own.
    rig.Limb(builder, rig.Find(HumanBone::RightUpperArm), rig.Find(HumanBone::RightLowerArm), Wrist, 0.05f);
    return rig.Skin(builder, "Arm");
}

/// The rig's bones where they were bound, but for the lower arm, which is turned `degrees` at the elbow.
std::vector<Engine::Matrix4> Bent(const Rig& rig, float degrees)
{
    std::vector<Engine::Matrix4> bones;
    bones.reserve(static_cast<std::size_t>(rig.BoneCount()));
    // Each matrix is built straight from the bone's place in the rig, with no parent chain.
    // Turning the lower arm alone is therefore enough here, as no other bone hangs from it.
    for (int bone = 0; bone < rig.BoneCount(); ++bone)
        bones.push_back(Engine::TRS(rig.Position(bone), rig.Rotation(bone), Engine::Vector3One));
    const int elbow = rig.Find(HumanBone::RightLowerArm);
    // The turn replaces the rest rotation but keeps the elbow's position, so the lower arm pivots
    // about the elbow.
    bones[static_cast<std::size_t>(elbow)] =
        Engine::TRS(rig.Position(elbow), Engine::Euler(0, 0, degrees), Engine::Vector3One);
    return bones;
}

// Carries the whole mesh rigidly by one matrix and ignores the weights. The matrix has to include
// the bind pose already.
std::vector<Vector3> PlacedBy(const Engine::Mesh& mesh, const Engine::Matrix4& bone)
{
    std::vector<Vector3> placed;
    for (const Vector3& position : mesh.Vertices())
        placed.push_back(Engine::MultiplyPoint(bone, position));
    return placed;
}
} // namespace

TEST(RigTest, EveryVertexOfALimbFollowsOneOrTwoBonesWithWeightsThatSumToOne)
{
    const Rig rig = ArmRig();
    const Engine::Mesh arm = Arm(rig);

    ASSERT_TRUE(arm.IsSkinned());
    // One bind pose for each bone of the rig, the hips included, though the limb follows only the
    // two arm bones.
    ASSERT_EQ(arm.BindPoses().size(), 3u);
    int shared = 0;
    for (const Engine::BoneWeight& weight : arm.BoneWeights())
    {
        EXPECT_NEAR(weight.weights[0] + weight.weights[1] + weight.weights[2] + weight.weights[3], 1, Tolerance);
        // Compared exactly, without a tolerance: the last two slots must be left at zero, not
        // merely small.
        EXPECT_EQ(weight.weights[2] + weight.weights[3], 0);
        for (std::size_t k = 0; k < 2; ++k)
        {
            // The bone index in a slot of zero weight has no effect on the vertex, so it is not
            // checked.
            if (weight.weights[k] > 0)
            {
                EXPECT_TRUE(weight.bones[k] == 1 || weight.bones[k] == 2) << "an arm bone, not the hips";
            }
        }
        if (weight.weights[1] > 0)
            ++shared;
    }
    EXPECT_GT(shared, 0) << "some vertices near the elbow move with both bones";
}

TEST(RigTest, ABentLimbStaysWholeAndItsElbowMovesBetweenTheTwoBones)
{
    const Rig rig = ArmRig();
    const Engine::Mesh arm = Arm(rig);
    const std::vector<Engine::Matrix4> bent = Bent(rig, 90);

    Engine::Mesh posed;
    // Skinning keeps the order of the vertices, so index i means the same vertex in `arm` and in
    // `posed`, and the triangles can be reused as they are.
    posed.SetVertices(MeshChecks::Skinned(arm, bent));
    posed.SetTriangles(arm.Triangles());
    // Corners of neighbouring faces that meet at rest still meet: no gap opens at the elbow.
    int meetings = 0;
    for (std::size_t i = 0; i < arm.Vertices().size(); ++i)
    {
        // Starting at i + 1 visits each pair once and never compares a vertex with itself.
        for (std::size_t j = i + 1; j < arm.Vertices().size(); ++j)
        {
            if (arm.Vertices()[i] == arm.Vertices()[j])
            {
                ++meetings;
                EXPECT_NEAR(Engine::Distance(posed.Vertices()[i], posed.Vertices()[j]), 0, Tolerance);
            }
        }
    }
    // Without at least one coinciding pair, the loop above would pass having checked nothing.
    EXPECT_GT(meetings, 0);
    EXPECT_GT(MeshChecks::SignedVolume(posed), 0) << "nor does the limb turn inside out";

    // A vertex shared evenly between the bones lies halfway between where each would take it alone.
    const auto byUpper = PlacedBy(arm, bent[1] * arm.BindPoses()[1]);
    // The bind pose acts first, taking a vertex into the bone's space, and then the bent bone
    // places it.
    const auto byLower = PlacedBy(arm, bent[2] * arm.BindPoses()[2]);
    int even = 0;
    for (std::size_t i = 0; i < arm.BoneWeights().size(); ++i)
    {
        // The weights sum to one over two slots, so a first weight of 0.5 means that the second is
        // 0.5 too.
        if (std::abs(arm.BoneWeights()[i].weights[0] - 0.5f) > Tolerance)
            continue;
        ++even;
        const Vector3 moved = posed.Vertices()[i];
        EXPECT_NEAR(Engine::Distance(moved, (byUpper[i] + byLower[i]) / 2.0f), 0, Tolerance);
        // The midpoint check would say nothing if both bones took the vertex to the same place, so
        // both distances have to be clearly above zero.
        EXPECT_GT(Engine::Distance(moved, byUpper[i]), 0.01f);
        EXPECT_GT(Engine::Distance(moved, byLower[i]), 0.01f);
    }
    EXPECT_GT(even, 0);

    // The hand's end goes where the turned lower arm takes it: up, a forearm's length above the elbow.
    const auto hand =
        std::max_element(arm.Vertices().begin(), arm.Vertices().end(), [](Vector3 a, Vector3 b) { return a.x < b.x; }) -
        arm.Vertices().begin();
    // A quarter turn about z takes the wrist's offset from the elbow, (0.3, 0), to (0, 0.3), so y
    // becomes 1.4 + 0.3 = 1.7. The margin leaves room for an end that is not exactly at the wrist.
    EXPECT_NEAR(posed.Vertices()[static_cast<std::size_t>(hand)].y, 1.4f + 0.3f, 0.06f);
}

// A suite name of its own is needed because GoogleTest does not let TEST and TEST_F share one, and
// the plain tests above use no fixture.
class RigObjectsTest : public ContentTest
{
};

TEST_F(RigObjectsTest, TheBoneObjectsAndTheAvatarLayTheRigOut)
{
    const Rig rig = ArmRig();
    Engine::SceneObject& character = MakeObject("Character");
    // Away from the origin, so that a bone placed without regard to its character would show up in
    // the checks below.
    character.SetPosition({3, 0, 2});

    const auto bones = rig.MakeBones(character);
    ASSERT_EQ(bones.size(), 3u);
    EXPECT_EQ(bones[2]->Name(), "RightLowerArm");
    EXPECT_EQ(bones[2]->Parent(), bones[1].Get());
    EXPECT_EQ(bones[0]->Parent(), &character);

    // At the bind pose, each bone's place undoes its bind pose: the skinned mesh sits as it was built.
    const Engine::Mesh arm = Arm(rig);
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
    {
        // The product should be a plain shift by (3, 0, 2) for every bone, so the wrist lands at
        // (3.8, 1.4, 2) whichever bone carries it.
        const Engine::Matrix4 skin = bones[bone]->LocalToWorld() * arm.BindPoses()[bone];
        EXPECT_NEAR(Engine::Distance(Engine::MultiplyPoint(skin, Wrist), Wrist + Vector3{3, 0, 2}), 0, Tolerance);
    }

    const auto avatar = rig.MakeAvatar();
    ASSERT_NE(avatar->PathOf(HumanBone::RightLowerArm), nullptr);
    EXPECT_EQ(*avatar->PathOf(HumanBone::RightLowerArm), "Hips/RightUpperArm/RightLowerArm");
    // The avatar's path starts below the character and leaves out its name, so it resolves only
    // when searched from the character itself.
    EXPECT_EQ(character.Find(*avatar->PathOf(HumanBone::RightLowerArm)), bones[2].Get());
    // A human bone that the rig was never given has no path.
    EXPECT_EQ(avatar->PathOf(HumanBone::LeftFoot), nullptr);
}
