/*
 * Checks how the rider's body follows the bicycle, without any physics or input: the tests turn
 * the handlebar and move the bicycle by hand. The first test uses the whole RiderRig, where the
 * distance travelled turns the crank, the crank carries the pedals, and the limbs reach for pedals
 * and grips. The second test needs no rig and follows one abdomen rolling toward its aim.
 */
#include "engine/scene/SceneObject.h"
#include "game/GameTypes.h"
#include "game/rider/AbdomenRotation.h"
#include "game/rider/PectoralController.h"
#include "game/rider/PedalCrankAI.h"
#include "tests/framework/services/ServicesTest.h"
#include "tests/game/rider/RiderRig.h"

using Engine::SceneObject;
using Engine::Vector3;

namespace
{
class RiderPoseTest : public ServicesTest
{
protected:
    RiderPoseTest() { RegisterGameTypes(); }

    // Compares world positions with a tolerance of a millimetre and names both objects if they are
    // apart.
    static void ExpectOn(const SceneObject& end, const SceneObject& mark)
    {
        EXPECT_LT(Engine::Distance(end.Position(), mark.Position()), 1e-3f) << end.Name() << " on " << mark.Name();
    }
};
} // namespace

TEST_F(RiderPoseTest, HandsStayOnTheGripsAndFeetOnThePedalsWhileTheCrankTurns)
{
    RiderRig rig = RiderRig::Make();
    auto& crank = rig.crank->AddComponent<PedalCrankAI>();
    crank.bikeTransform = rig.bike;
    crank.baseRotationSpeed = 40;
    auto& chest = rig.chest->AddComponent<PectoralController>();
    chest.handleBar = rig.handleBar;
    chest.handleBarDefault = rig.handleBarDefault;
    chest.pedalCrank = rig.crank;
    // Turned away from its reference, so the grips leave their places of rest and the chest has an
    // angle to follow.
    rig.handleBar->SetLocalEulerAngles({0, 12, 0});

    // About 0.251 m a frame, slightly sideways. At speed 40 the crank turns 40 / 60 x 0.251 x 20,
    // or about 3.34 degrees a frame, and 119 such frames make about 398 degrees.
    const Vector3 step{0.02f, 0, 0.25f};
    Engine::Quaternion crankBefore = rig.crank->Rotation();
    float crankTurn = 0;
    for (int frame = 0; frame < 120; ++frame)
    {
        rig.bike->SetPosition(rig.bike->Position() + step);
        RunFrame();
        // The angle between two rotations never exceeds 180 degrees, so a whole turn can only be
        // measured by adding up small steps.
        crankTurn += Engine::Angle(crankBefore, rig.crank->Rotation());
        crankBefore = rig.crank->Rotation();

        // Limbs and pedals are checked on each tenth frame, 12 times in all; the crank's turn is
        // added up on every frame.
        if (frame % 10 != 9)
            continue;
        SCOPED_TRACE(frame);
        ExpectOn(*rig.rightHand, *rig.rightGrip);
        ExpectOn(*rig.leftHand, *rig.leftGrip);
        ExpectOn(*rig.rightFoot, *rig.rightPedal);
        ExpectOn(*rig.leftFoot, *rig.leftPedal);
        EXPECT_LT(Engine::Angle(rig.rightPedal->Up(), Engine::Vector3Up), 0.1f) << "the pedals stay level";
    }

    // dt x speed x metres x 20 degrees a frame, from the second frame on (the first finds the bicycle where its
    // start hook saw it): more than a whole turn.
    const float expected = 119 * (1.0f / 60) * crank.baseRotationSpeed * Engine::Magnitude(step) * 20;
    EXPECT_NEAR(crankTurn, expected, 1.0f);
    EXPECT_GT(crankTurn, 360);
    EXPECT_GT(Engine::Angle(rig.chest->LocalRotation(), Engine::QuaternionIdentity), 5)
        << "the chest turned with the handlebar";
}

TEST_F(RiderPoseTest, TheAbdomenRollsAfterTheHandlebarByItsAmplitudeAtItsOwnPace)
{
    SceneObject& handleBarDefault = MakeObject("Handlebar reference");
    SceneObject& handleBar = MakeObject("Handlebar");
    handleBar.SetLocalEulerAngles({0, 12, 0});
    SceneObject& spine = MakeObject("Spine");
    auto& abdomen = spine.AddComponent<AbdomenRotation>();
    abdomen.handleBar = handleBar;
    abdomen.handleBarDefault = handleBarDefault;
    abdomen.rotationAmplitude = 0.5f;
    abdomen.lerpSpeed = 3;
    // The angle is read with the opposite sign: a handlebar turned by +12 gives -12, and half of
    // that is the aim of -6.
    ASSERT_NEAR(abdomen.GetHandleBarAngle(), -12, 1e-3f);

    // Euler angles are read from 0 to 360, so a small negative roll such as -0.3 comes back as
    // 359.7; this maps it to the range from -180 to 180.
    const auto roll = [&]
    {
        const float z = spine.LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    RunFrame();
    EXPECT_NEAR(roll(), -6 * 3.0f / 60, 0.01f) << "a step of lerpSpeed x dt toward the aim";
    // Each frame closes 3 / 60 = 0.05 of the gap that is left. After 180 more frames less than
    // 0.001 degrees of the 6 remains, well inside the tolerance.
    RunSeconds(3);
    EXPECT_NEAR(roll(), -6, 0.01f) << "the handlebar's angle times the amplitude";
    EXPECT_NEAR(AbdomenRotation::GetCurrentAngle(spine), 0, 1e-3f) << "the roll leaves the turn alone";
}
