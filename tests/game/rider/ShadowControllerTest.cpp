/*
 * Runs one shadow through a ride and a loss: it stays put while the pelvis moves, then takes the
 * pelvis's x and z and keeps its own y.
 */
#include "game/rider/ShadowController.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraFollow.h"
#include "tests/game/RideTest.h"

class ShadowControllerTest : public RideTest
{
};

TEST_F(ShadowControllerTest, AfterALossTheShadowFollowsThePelvisOverTheGroundAtItsOwnHeight)
{
    Engine::SceneObject& pelvis = MakeObject("Pelvis");
    Engine::SceneObject& camera = MakeObject("Camera");
    camera.AddComponent<Engine::Camera>();
    camera.AddComponent<CameraFollow>().followLoseTarget_CharacterPelvis = pelvis;
    Engine::SceneObject& shadow = MakeObject("Shadow");
    shadow.SetPosition({0, 0.02f, 0});
    shadow.AddComponent<ShadowController>();
    RunFrame();

    // The pelvis's heights, 1.2 and later 0.4, differ from the shadow's 0.02, so a copied y would
    // show.
    pelvis.SetPosition({1, 1.2f, 5});
    RunFrame();
    EXPECT_EQ(shadow.Position(), Engine::Vector3(0, 0.02f, 0)) << "while riding the shadow stays under the rider";

    // No frame runs before the next check, so the event itself has to move the shadow.
    Dispatch(Maldrek::Game::GlobalEvent::Game::LevelLose);
    EXPECT_EQ(shadow.Position(), Engine::Vector3(1, 0.02f, 5)) << "at once on the loss";
    pelvis.SetPosition({2.5f, 0.4f, 7});
    RunFrame();
    EXPECT_EQ(shadow.Position(), Engine::Vector3(2.5f, 0.02f, 7));
}
