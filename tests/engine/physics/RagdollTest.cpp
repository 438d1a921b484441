#include "tests/engine/physics/PhysicsTest.h"

#include <cmath>

using namespace Engine;

class RagdollTest : public PhysicsTest
{
protected:
    /// A thin floor and a thin wall ahead, and a ragdoll thrown at them both at 15 m/s.
    Ragdoll ThrowAtTheWall()
    {
        Floor(0.1f);
        StaticBox("Wall", {0, 1, 3}, {6, 2, 0.1f});
        Ragdoll ragdoll = Ragdoll::Build({0, 1.5f, 0});
        RunFrame();
        ragdoll.Throw({0, -9, 12});
        return ragdoll;
    }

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
            ASSERT_GT(position.y, -0.1f) << part.body->Owner().Name() << " fell through the floor";
            ASSERT_LT(position.z, 3) << part.body->Owner().Name() << " went through the wall";
        }
    }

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
    RelaunchWithPhysics();
    const std::vector<Vector3> second = ride();

    EXPECT_EQ(first, second);
}
