/*
 * Checks when the steering value of PlayerInput starts to answer the arrow keys and the touch
 * stick. Made-up device input goes in, a few frames run, and GetAxis is read; the bicycle
 * component is off, so steering moves nothing. In both tests the level has to start and the rider
 * has to be on the road before steering is expected, and the stick also waits for the camera's
 * intro to end.
 */
#include "game/rider/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "game/camera/CameraFollow.h"
#include "tests/game/RideTest.h"

using Mode = PlayerInput::e_inputMode;
using Engine::Key;

/// A rider over a road, with the touch stick (switched off, as the level keeps it until the camera's intro ends)
/// and the gameplay camera, on a 540 x 960 screen.
class PlayerInputTest : public RideTest
{
protected:
    PlayerInputTest()
    {
        Maldrek::StartFrameworkServices();
        MakeObject("Touches").AddComponent<Maldrek::Mobile::TouchEventsHandler>();
        // Centred at y = -0.5 and 1 high, so the road's surface lies at y = 0.
        MakeGround("Road", {0, -0.5f, 0}, {18, 1, 200});

        stick = &MakeObject("Stick").AddComponent<Maldrek::Mobile::OneAxisAnalog>();
        stick->SetEnabled(false);
        Engine::SceneObject& cameraObject = MakeObject("Camera");
        cameraObject.AddComponent<Engine::Camera>();
        camera = &cameraObject.AddComponent<CameraFollow>();
        // The intro is a single shot whose length the stick test waits for; the shot's other
        // fields keep their defaults.
        camera->introAnimation.entries.push_back({.duration = IntroSeconds});

        rider = MakeRider();
        rider.bike->SetEnabled(false); // the steering value alone is watched; the rider stays over the road
        rider.input->inputMode = Mode::keyboard;
        RunFrame();
        rider.input->Initialize();
    }

    /// Puts finger 0 down, or moves it, at a fraction of the screen's width.
    void Touch(float x, bool down)
    {
        const Engine::ScreenInfo screen = Device().Screen();
        // On this screen 0.5 becomes (270, 288) and 0.65 becomes (351, 288), a drag of 81 pixels
        // to the right at a constant height.
        const Engine::Vector2 at{x * static_cast<float>(screen.width), 0.3f * static_cast<float>(screen.height)};
        if (down)
            Device().TouchDown(0, at);
        else
            Device().TouchMove(0, at);
        // Frames run after each change, so that a press and the move after it are seen as separate
        // steps.
        RunFrames(2);
    }

    float Axis() const { return rider.input->GetAxis(); }

    static constexpr float IntroSeconds = 1; ///< The camera's one intro shot.

    Maldrek::Mobile::OneAxisAnalog* stick = nullptr;
    CameraFollow* camera = nullptr;
    Rider rider;
};

TEST_F(PlayerInputTest, TheArrowKeysSteerOnlyOnceTheRiderHasFoundTheStreetAndLeftWinsOverRight)
{
    // The key stays down across the start of the level, so the -1 below comes from a key already
    // held and needs no new press.
    Device().PressKey(Key::LeftArrow);
    RunFrames(3);
    EXPECT_EQ(Axis(), 0) << "before the level starts there is no first street contact";

    Dispatch(Maldrek::Game::GlobalEvent::Game::StartLevel);
    RunFrames(2);
    ASSERT_TRUE(rider.controller->onTheRoad);
    EXPECT_EQ(Axis(), -1);

    struct Keys
    {
        bool left;
        bool right;
        float axis;
    };
    // The rows build on each other: left is still down from above when right joins it, then left
    // is let go while right stays down, and at last both are up.
    for (const Keys keys : {Keys{true, true, -1}, Keys{false, true, 1}, Keys{false, false, 0}})
    {
        keys.left ? Device().PressKey(Key::LeftArrow) : Device().ReleaseKey(Key::LeftArrow);
        keys.right ? Device().PressKey(Key::RightArrow) : Device().ReleaseKey(Key::RightArrow);
        RunFrame();
        // Checked after a single frame, so a key change has to show in the axis by the next frame.
        EXPECT_EQ(Axis(), keys.axis) << "left " << keys.left << ", right " << keys.right;
    }
}

TEST_F(PlayerInputTest, TheStickSteersOnlyOnceTheCamerasIntroHasSwitchedItOn)
{
    rider.input->SetInputMode(Mode::joystick);
    Dispatch(Maldrek::Game::GlobalEvent::Game::StartLevel);
    RunFrames(2);
    ASSERT_TRUE(rider.controller->onTheRoad);

    Touch(0.5f, true);
    Touch(0.65f, false);
    EXPECT_FALSE(stick->Enabled());
    EXPECT_EQ(Axis(), 0) << "while the camera's intro plays the stick is off, even under a finger";
    // The finger is lifted before the stick comes on, so the second drag starts with a fresh press
    // at the middle of the screen.
    Device().TouchUp(0, {0, 0});

    RunSeconds(IntroSeconds);
    ASSERT_TRUE(stick->Enabled()) << "the end of the camera's intro switches the stick on";
    Touch(0.5f, true);
    // The finger moves by 0.15 of the screen's width, which amounts to half of the stick's full
    // travel.
    Touch(0.65f, false);
    EXPECT_NEAR(Axis(), 0.5f, 1e-3f) << "half the stick's travel to the right";
}
