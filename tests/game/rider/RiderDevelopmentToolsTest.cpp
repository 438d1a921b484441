/*
 * Checks three helpers one at a time, each test building just the scene objects that its helper
 * refers to. The respawn test makes a rider template, calls ResetPlayer and then looks for the new
 * rider in each object that has to know it. The gauge test sets a steering value and reads the
 * angle after two frames. The blend test presses a key and samples the limb targets at once,
 * halfway and after the end.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/Template.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "game/camera/CameraFollow.h"
#include "game/rider/FigureController.h"
#include "game/rider/InputRotation.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/PlayerSpawner.h"
#include "tests/game/RideTest.h"

/// The development tools that stand beside the rider: the re-spawn, the steering gauge and the pose blender.
class RiderDevelopmentToolsTest : public RideTest
{
};

TEST_F(RiderDevelopmentToolsTest, ARespawnPutsANewRiderAtTheSpawnPointAndHandsItToTheCameraTheBendAndTheLevel)
{
    auto templates = std::make_shared<Engine::Template>("templates/Rider");
    Engine::SceneObject& riderTemplate = templates->CreateRoot("Rider");
    riderTemplate.AddComponent<PlayerController>();
    Engine::SceneObject& bicycleTemplate = Engine::SceneObject::Create("Bicycle", &riderTemplate);
    // The bicycle and the stick sit on children of the template, and the checks below look them up
    // from the new rider's root.
    bicycleTemplate.AddComponent<BikeController>();
    Engine::SceneObject& stickTemplate = Engine::SceneObject::Create("Stick", &riderTemplate);
    // Off in the template, so finding it on in the new rider shows that the respawn switched it
    // on.
    stickTemplate.AddComponent<Maldrek::Mobile::OneAxisAnalog>().SetEnabled(false);

    Engine::SceneObject& spawnPoint = MakeObject("Spawn");
    // Neither the position nor the turn is a default, so a rider left at the origin or unturned
    // would fail.
    spawnPoint.SetPositionAndRotation({2, 0, 10}, Engine::Euler(0, 30, 0));
    Engine::SceneObject& camera = MakeObject("Camera");
    camera.AddComponent<Engine::Camera>();
    auto& follow = camera.AddComponent<CameraFollow>();
    auto& bend = MakeObject("Bend").AddComponent<Engine::WorldBendController>();
    auto& level = MakeObject("Level").AddComponent<Level>();
    Engine::SceneObject& oldRider = MakeObject("Old rider");

    auto& spawner = MakeObject("Spawner").AddComponent<PlayerSpawner>();
    spawner.playerTemplate = riderTemplate;
    spawner.spawnPoint = spawnPoint;
    spawner.playerCurrent = oldRider;
    spawner.cameraFollow = follow;
    spawner.worldBendController = bend;
    spawner.level = level;
    RunFrame();
    // Makes sure that the Playing state found at the end is a change brought about by the respawn.
    ASSERT_EQ(level.currentLevelState, Level::e_levelState::Waiting);

    // A Ref can be asked whether its object still exists; the plain reference `oldRider` must not
    // be used once the object is gone.
    const Engine::Ref<Engine::SceneObject> old(&oldRider);
    spawner.ResetPlayer();
    RunFrame();
    EXPECT_FALSE(old) << "the old rider is gone";
    Engine::SceneObject* rider = spawner.playerCurrent.Get();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->Position(), spawnPoint.Position());
    EXPECT_NEAR(rider->EulerAngles().y, 30, 1e-3f);
    EXPECT_EQ(follow.followTarget.Get(), rider);
    EXPECT_EQ(bend.pivot.Get(), rider);
    EXPECT_TRUE(rider->GetComponentInChildren<Maldrek::Mobile::OneAxisAnalog>(true)->Enabled());
    // These compare the components themselves, so a level wired to the template's controllers
    // instead of the new rider's would fail.
    EXPECT_EQ(level.playerController.Get(), rider->GetComponent<PlayerController>());
    EXPECT_EQ(level.bikeController.Get(), rider->GetComponentInChildren<BikeController>());
    EXPECT_EQ(level.currentLevelState, Level::e_levelState::Playing);
}

TEST_F(RiderDevelopmentToolsTest, TheSteeringGaugeTurnsBySeventyDegreesAFrameAtFullSteering)
{
    Rider rider = MakeRider();
    // The input component is switched off so that it does not replace the value given by Steer.
    rider.input->SetEnabled(false);
    Engine::SceneObject& gauge = MakeObject("Gauge");
    gauge.AddComponent<InputRotation>().bikeInput = rider.input;
    Steer(rider, 0.25f);
    RunFrames(2);
    // 0.25 of full steering x 70 degrees x 2 frames = 35 degrees.
    EXPECT_NEAR(gauge.EulerAngles().y, 35, 1e-3f) << "per frame, whatever the frame's length";
}

TEST_F(RiderDevelopmentToolsTest, APoseBlendsTheLimbsTargetsOverHalfASecondAndMovesThePelvisAtOnce)
{
    Engine::SceneObject& hands = MakeObject("Hands");
    Engine::SceneObject& feet = MakeObject("Feet");
    Engine::SceneObject& pelvis = MakeObject("Pelvis");
    auto& blender = MakeObject("Figures").AddComponent<FigureController>();
    blender.pelvisTransform = pelvis;

    FigureStruct pose;
    pose.handsParent = hands;
    pose.feetParent = feet;
    pose.pelvisTransform = MakeObject("Pose pelvis");
    pose.pelvisTransform->SetPosition({0, 0.9f, 0.1f});
    // Ties together, through pointers to members, the blender's slot for a limb, the pose's target
    // for it and the parent expected afterwards, so one loop can set up and check all four limbs.
    struct Limb
    {
        Engine::Ref<InverseKinematics> FigureController::* slot;
        Engine::Ref<Engine::SceneObject> FigureStruct::* poseTarget;
        Engine::SceneObject* parent;
    };
    const Limb limbs[] = {{&FigureController::rightArmKinematic, &FigureStruct::handRightTarget, &hands},
                          {&FigureController::leftArmKinematic, &FigureStruct::handLeftTarget, &hands},
                          {&FigureController::rightLegKinematic, &FigureStruct::footRightTarget, &feet},
                          {&FigureController::leftLegKinematic, &FigureStruct::footLeftTarget, &feet}};
    // Each limb gets its own x, from 0 to 3, while the blend changes only y from 0 to 1. Limbs
    // swapped by mistake would show up as a wrong x at the end.
    float x = 0;
    for (const Limb& limb : limbs)
    {
        auto& reach = MakeObject("Limb").AddComponent<InverseKinematics>();
        reach.target = MakeObject("Target");
        reach.target->SetPosition({x, 0, 0});
        blender.*limb.slot = reach;
        pose.*limb.poseTarget = MakeObject("Pose target");
        (pose.*limb.poseTarget)->SetPosition({x, 1, 0});
        x += 1;
    }
    // push_back stores a copy, so the pose has to be complete by now. The local one still refers
    // to the same objects and serves for the comparisons below.
    blender.figures.push_back(pose);
    RunFrame();

    Device().PressKey(Engine::Key::A);
    RunFrame();
    Device().ReleaseKey(Engine::Key::A);
    EXPECT_EQ(pelvis.Position(), pose.pelvisTransform->Position()) << "the pelvis jumps to the pose";
    // Half of the half-second blend. At 60 frames a second one frame is about 0.033 of the way, so
    // the tolerance of 0.05 forgives being one frame off but not two.
    RunSeconds(0.25);
    for (const Limb& limb : limbs)
    {
        const Engine::SceneObject& target = *(blender.*limb.slot)->target;
        // The target has already changed its parent while the blend is still running.
        EXPECT_EQ(target.Parent(), limb.parent);
        EXPECT_NEAR(target.Position().y, 0.5f, 0.05f) << "halfway through the blend";
    }
    // 0.25 + 0.3 = 0.55 seconds, past the end of the blend, so the targets must now match the pose
    // exactly.
    RunSeconds(0.3);
    for (const Limb& limb : limbs)
        EXPECT_EQ((blender.*limb.slot)->target->Position(), (pose.*limb.poseTarget)->Position());
}
