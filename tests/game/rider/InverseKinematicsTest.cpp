/*
 * Solves a two-bone arm toward targets in, beyond and inside its range and checks where the elbow
 * and hand end up. The constructor builds a straight arm from the origin and wires its bones, pole
 * and target; each test then moves the target, runs a frame to let the component pose the arm, and
 * reads world positions back through Elbow and Hand.
 */
#include "game/rider/InverseKinematics.h"

#include "engine/scene/SceneObject.h"
#include "game/GameTypes.h"
#include "tests/framework/services/ServicesTest.h"

#include <cmath>

using Engine::SceneObject;
using Engine::Vector3;

namespace
{
// The unequal bones leave a gap around the shoulder: the hand can be from 0.05 m (0.3 - 0.25) to
// 0.55 m (0.3 + 0.25) away from it.
constexpr float upperLength = 0.3f;
constexpr float lowerLength = 0.25f;

/// One arm whose bones run along their forward axes, from a shoulder at the origin, with its elbow pole above.
class InverseKinematicsTest : public ServicesTest
{
protected:
    InverseKinematicsTest()
    {
        RegisterGameTypes();
        SceneObject& upper = MakeObject("UpperArm");
        SceneObject& lower = SceneObject::Create("Forearm", &upper);
        lower.SetLocalPosition({0, 0, upperLength});
        SceneObject& hand = SceneObject::Create("Hand", &lower);
        hand.SetLocalPosition({0, 0, lowerLength});
        SceneObject& pole = MakeObject("ElbowPole");
        pole.SetPosition({0, 1, 0.2f});
        target = &MakeObject("Target");
        // A turned target makes the check on the hand's rotation count; with no turn, a hand left
        // as built could pass.
        target->SetRotation(Engine::Euler(20, 40, 0));

        arm = &upper.AddComponent<InverseKinematics>();
        arm->upperArm = upper;
        arm->forearm = lower;
        arm->hand = hand;
        arm->elbow = pole;
        arm->target = *target;
    }

    Vector3 Elbow() const { return arm->forearm->Position(); }
    Vector3 Hand() const { return arm->hand->Position(); }

    InverseKinematics* arm = nullptr;
    SceneObject* target = nullptr;
};

bool Finite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

TEST_F(InverseKinematicsTest, ReachesEveryTargetItCanAndStretchesOrFoldsTowardTheOthers)
{
    constexpr float reach = upperLength + lowerLength;
    const float nearest = upperLength - lowerLength;
    struct Case
    {
        const char* what;
        Vector3 target;
        float handDistance; ///< From the shoulder, along the way to the target.
        float tolerance;    ///< Metres; a stretched arm aims its forearm at the target, a hair off the line.
    };
    // Of unit length, so the factor in each case below is the target's distance from the shoulder
    // in metres.
    const Vector3 ahead = Engine::Normalized(Vector3{0.3f, -0.2f, 1});
    // The target beside the arm lies sqrt(0.1225 + 0.01 + 0.0025) = 0.3674 m away. One at 2 m
    // leaves the hand near 0.999 * 0.55 = 0.549 m, just short of straight, and one at 0.02 m
    // leaves it at 0.05 m.
    for (const auto& [what, place, handDistance, tolerance] :
         {Case{"reachable", ahead * 0.4f, 0.4f, 1e-3f},
          Case{"reachable, beside", Vector3{0.35f, 0.1f, 0.05f}, 0.3674f, 1e-3f},
          Case{"too far", ahead * 2.0f, 0.999f * reach, 0.015f},
          Case{"at full length", ahead * reach, 0.999f * reach, 0.015f},
          Case{"too near", ahead * 0.02f, nearest, 1e-3f}})
    {
        SCOPED_TRACE(what);
        target->SetPosition(place);
        RunFrame();

        EXPECT_LT(Engine::Distance(Hand(), Engine::Normalized(place) * handDistance), tolerance)
            << Hand().x << ", " << Hand().y << ", " << Hand().z;
        EXPECT_NEAR(Engine::Distance(Vector3{}, Elbow()), upperLength, 1e-4f) << "the bones keep their lengths";
        EXPECT_NEAR(Engine::Distance(Elbow(), Hand()), lowerLength, 1e-4f);
        EXPECT_LT(Engine::Angle(arm->hand->Rotation(), target->Rotation()), 0.1f) << "the hand takes the target's turn";
    }
}

TEST_F(InverseKinematicsTest, TheElbowBendsTowardItsPole)
{
    for (const Vector3 place : {Vector3{0, 0, 0.35f}, Vector3{0.2f, -0.1f, 0.3f}, Vector3{-0.3f, 0.1f, 0.1f}})
    {
        target->SetPosition(place);
        RunFrame();

        // The elbow lies off the line to the target, on the side of the pole.
        const Vector3 line = Engine::Normalized(place);
        // Removing the part along the line leaves only the sideways offset, so a positive dot
        // product means that elbow and pole lie on the same side.
        const Vector3 elbowAside = Engine::ProjectOnPlane(Elbow(), line);
        const Vector3 poleAside = Engine::ProjectOnPlane(arm->elbow->Position(), line);
        // Rules out a nearly straight arm, whose tiny offset would say little about the side it
        // bends to.
        EXPECT_GT(Engine::Magnitude(elbowAside), 0.05f);
        EXPECT_GT(Engine::Dot(elbowAside, poleAside), 0);
        EXPECT_LT(Engine::Distance(Hand(), place), 1e-3f);
    }
}

TEST_F(InverseKinematicsTest, ATargetAtTheShoulderGivesAWholeFoldedArm)
{
    target->SetPosition({0, 0, 0.4f});
    RunFrame();
    // A target on the shoulder gives no direction to aim along, as a zero vector cannot be
    // normalised. The frame before it starts the arm from an ordinary bent pose.
    target->SetPosition({0, 0, 0});
    RunFrame();

    EXPECT_TRUE(Finite(Elbow()) && Finite(Hand())) << "no bone is lost";
    EXPECT_TRUE(std::isfinite(arm->angle));
    EXPECT_NEAR(Engine::Distance(Vector3{}, Elbow()), upperLength, 1e-4f);
    EXPECT_NEAR(Engine::Distance(Elbow(), Hand()), lowerLength, 1e-4f);
    EXPECT_NEAR(Engine::Distance(Vector3{}, Hand()), upperLength - lowerLength, 1e-3f) << "folded as far as it goes";
}

TEST_F(InverseKinematicsTest, DoesNothingWithoutAllItsBones)
{
    target->SetPosition({0.3f, 0, 0.2f});
    // The target is about 0.36 m away and within reach, so a hand still at z 0.55, where the
    // constructor left it, shows that the missing pole stopped the solve.
    arm->elbow = nullptr;
    RunFrame();

    EXPECT_LT(Engine::Distance(Hand(), {0, 0, upperLength + lowerLength}), 1e-5f);
}
