/*
 * Throws the jointed figure at thin walls and floors and swings a single jointed rod, to check
 * that joints hold, respect their limits and give repeatable motion. Each scene is built, stepped
 * once and only then set moving; the tests then follow it frame by frame or compare where it ends.
 */
#include "engine/scene/Schedule.h"
#include "tests/engine/physics/PhysicsTest.h"

#include <cmath>

using namespace Engine;

class RagdollTest : public PhysicsTest
{
protected:
    /// A thin floor and a thin wall ahead, and a ragdoll thrown at them both at 15 m/s.
    Ragdoll ThrowAtTheWall()
    {
        // Thin on purpose for the test: at 12 m/s a part crosses 0.1 m in about 8 ms, so it is the
        // parts' continuous collision detection that is put to work.
        Floor(0.1f);
        StaticBox("Wall", {0, 1, 3}, {6, 2, 0.1f});
        Ragdoll ragdoll = Ragdoll::Build({0, 1.5f, 0});
        RunFrame();
        ragdoll.Throw({0, -9, 12});
        return ragdoll;
    }

    // Gives two entries for each part, position and then angles, in the order the parts were
    // built, so two rides can be compared entry by entry.
    static std::vector<Vector3> Poses(const Ragdoll& ragdoll)
    {
        std::vector<Vector3> poses;
        for (const Ragdoll::Part& part : ragdoll.parts)
        {
            poses.push_back(part.body->Owner().Position());
            poses.push_back(EulerAngles(part.body->Owner().Rotation()));
        }
        return poses;
    }
};

TEST_F(RagdollTest, ThrownRagdollComesToRestInOnePiece)
{
    const Ragdoll ragdoll = ThrowAtTheWall();
    float widestGap = 0;
    for (int frame = 0; frame < 8 * 60; ++frame)
    {
        RunFrame();
        widestGap = std::max(widestGap, ragdoll.WidestJointGap());
        for (const Ragdoll::Part& part : ragdoll.parts)
        {
            const Vector3 position = part.body->Owner().Position();
            ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
            // The floor's underside is at y = -0.1, so a centre below that has passed right
            // through.
            ASSERT_GT(position.y, -0.1f) << part.body->Owner().Name() << " fell through the floor";
            ASSERT_LT(position.z, 3) << part.body->Owner().Name() << " went through the wall";
        }
    }

    // Joints may stretch for a moment at the impact, but must close to 2 cm once the figure lies
    // still.
    EXPECT_LT(widestGap, 0.25f) << "the joints held";
    EXPECT_LT(ragdoll.WidestJointGap(), 0.02f);
    for (const Ragdoll::Part& part : ragdoll.parts)
    {
        SCOPED_TRACE(part.body->Owner().Name());
        EXPECT_TRUE(part.body->IsSleeping()) << "at rest";
        EXPECT_LT(part.body->Owner().Position().y, 0.7f) << "slumped on the floor";
    }
}

TEST_F(RagdollTest, SameThrowGivesTheSameRide)
{
    auto ride = [this]
    {
        const Ragdoll ragdoll = ThrowAtTheWall();
        RunSeconds(2);
        return Poses(ragdoll);
    };
    const std::vector<Vector3> first = ride();
    // The second ride needs a new run, or it would meet the first figure and its walls.
    RelaunchWithPhysics();
    const std::vector<Vector3> second = ride();

    EXPECT_EQ(first, second);
}

TEST_F(RagdollTest, JointKeepsEachSwingWithinItsOwnLimit)
{
    struct Case
    {
        Vector3 push;
        float limit; ///< Degrees: 20 about the swing axis (x), 45 about the third axis (z).
    };
    // A push along z turns the rod about x, and one along x turns it about z.
    for (const auto [push, limit] : {Case{{0, 0, 3}, 20}, Case{{3, 0, 0}, 45}})
    {
        SCOPED_TRACE(limit);
        SceneObject& rod = MakeObject("Rod");
        rod.SetPosition({0, 2, 0});
        auto& capsule = rod.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.05f);
        capsule.SetHeight(1);
        auto& body = rod.AddComponent<RigidBody>();
        auto& joint = rod.AddComponent<CharacterJoint>();
        joint.anchor = {0, 0.5f, 0};
        joint.axis = {0, 1, 0};
        joint.swingAxis = {1, 0, 0};
        joint.swing1Limit = 20;
        joint.swing2Limit = 45;
        RunFrame();

        body.AddForce(push, ForceMode::VelocityChange);
        float widest = 0;
        for (int frame = 0; frame < 60; ++frame)
        {
            RunFrame();
            widest = std::max(widest, Angle(rod.Up(), Vector3Up));
        }

        // Fails both when the rod overshoots and when it never reaches its limit.
        EXPECT_NEAR(widest, limit, 3);
        EXPECT_LT(Distance(rod.TransformPoint(joint.anchor), {0, 2.5f, 0}), 0.02f) << "it hangs where it was held";
        DestroyImmediately(rod);
    }
}
