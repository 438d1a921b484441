/*
 * Drives the backdrop sphere through a level's start, win and loss, and checks its size, its
 * parent and whether its shadow and the extra light show. The fixture sets up the scene and runs
 * one frame so the controllers can take their starting values. The tests then send global events,
 * or raise the rider's intro event by hand, and let frames pass. With timers of 0.5 s, about 30
 * frames here, a run of 40 frames sees a scaling through to its end.
 */
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/camera/AdditionalLightController.h"
#include "game/camera/BackgroundSphereController.h"
#include "game/rider/GameplayEvents.h"
#include "tests/game/camera/CameraTest.h"

using Engine::SceneObject;
using Engine::Vector3;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
/// The backdrop sphere and its shadow around the rider's start, with the controller and the extra light on the
/// camera, as a level scene holds them.
class BackdropTest : public CameraTest
{
protected:
    BackdropTest()
    {
        SceneObject& backdrop = MakeObject("Backdrop");
        backdrop.SetPosition({0, 0, 5});
        sphere = &SceneObject::Create("Sphere", &backdrop);
        sphere->SetLocalScale({40, 40, 40});
        shadow = &SceneObject::Create("Shadow", &backdrop);
        light = &MakeObject("Light");
        light->SetActive(false);

        camera = &MakeObject("Camera");
        camera->SetPosition({0, 3, -5});
        // A camera scale other than 1 makes the conversion visible: a sphere of world size 40
        // needs a local scale of 40 / 2 = 20 under this camera.
        camera->SetLocalScale({2, 2, 2});
        controller = &camera->AddComponent<BackgroundSphereController>();
        controller->backGroundSphere = sphere;
        controller->backGroundShadow = shadow;
        for (float* timer : {&controller->fadeOutAnimationTimer, &controller->fadeInAnimationTimer,
                             &controller->fadeInLoseAnimationTimer})
            *timer = 0.5f;
        controller->fadeOutAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        camera->AddComponent<AdditionalLightController>().directionalLight = light;
        // The references and timers must be assigned before this first frame, since winScale is
        // worked out from them and from the scales set above.
        RunFrame();
    }

    static void FinishIntro() { (*GameplayEvents::OnIntroFinishedEvent)(Engine::RaycastHit{}); }

    SceneObject* sphere = nullptr;
    SceneObject* shadow = nullptr;
    SceneObject* light = nullptr;
    SceneObject* camera = nullptr;
    BackgroundSphereController* controller = nullptr;
};
} // namespace

TEST_F(BackdropTest, ShrinksAwayAtTheStartAndHidesItsShadowAndTheLightOnceRiding)
{
    EXPECT_NEAR_VECTOR(controller->winScale, Vector3(20, 20, 20)) << "the same size under the camera";
    EXPECT_EQ(sphere->Parent()->Name(), "Backdrop");

    Dispatch(GameEvent::Game::StartLevel);
    RunFrames(15);
    EXPECT_NEAR(sphere->LocalScale().x, 20, 1) << "halfway along the linear curve";
    Engine::Time::SetTimeScale(0);
    RunFrame();
    // Read after one frame at scale zero, so the ten frames that follow are compared with a value
    // that has already stopped.
    const float frozen = sphere->LocalScale().x;
    RunFrames(10);
    EXPECT_FLOAT_EQ(sphere->LocalScale().x, frozen) << "waits while time stands still";
    Engine::Time::SetTimeScale(1);
    // With the 15 frames before the pause this makes 35, past the 30 that the shrink needs.
    RunFrames(20);
    EXPECT_NEAR_VECTOR(sphere->LocalScale(), Engine::Vector3Zero);

    // Switched on by hand, or the check below could pass merely because the constructor left the
    // light off.
    light->SetActive(true);
    FinishIntro();
    EXPECT_FALSE(shadow->ActiveSelf());
    EXPECT_FALSE(light->ActiveSelf());
}

TEST_F(BackdropTest, AfterAWinTheSphereGrowsAroundTheCameraAndFollowsIt)
{
    Dispatch(GameEvent::Game::StartLevel);
    RunFrames(40);
    // Hides the shadow and the light, so the checks after the win show them coming back.
    FinishIntro();

    Dispatch(GameEvent::Game::LevelWin);
    EXPECT_TRUE(shadow->ActiveSelf());
    EXPECT_TRUE(light->ActiveSelf());
    RunFrames(40);
    EXPECT_NEAR_VECTOR(sphere->LocalScale(), controller->winScale);
    EXPECT_NEAR_VECTOR(sphere->LossyScale(), Vector3(40, 40, 40));

    const Vector3 offset = sphere->Position() - camera->Position();
    camera->SetPosition(camera->Position() + Vector3{1, 0, 30});
    RunFrame();
    EXPECT_NEAR_VECTOR(sphere->Position() - camera->Position(), offset);
    // The shadow keeps its starting offset too: (0, 0, 5) less the camera's (0, 3, -5).
    EXPECT_NEAR_VECTOR(shadow->Position() - camera->Position(), Vector3(0, -3, 10));
}

TEST_F(BackdropTest, AfterALossTheSphereGrowsBackWhereItStood)
{
    Dispatch(GameEvent::Game::StartLevel);
    RunFrames(10);

    // A loss during the shrink: both scalings write until the shrink ends, then the growth finishes alone.
    Dispatch(GameEvent::Game::LevelLose);
    EXPECT_TRUE(controller->lost);
    EXPECT_TRUE(light->ActiveSelf());
    RunFrames(40);
    EXPECT_NEAR_VECTOR(sphere->LocalScale(), controller->startingScale);

    // Unlike after a win, moving the camera must leave the sphere where it is.
    camera->SetPosition(camera->Position() + Vector3{0, 0, 30});
    RunFrame();
    EXPECT_EQ(sphere->Parent()->Name(), "Backdrop");
    EXPECT_NEAR_VECTOR(sphere->Position(), Vector3(0, 0, 5));
}
