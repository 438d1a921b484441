/*
 * Checks two development aids: a hand icon that follows the pointer for recordings, and a
 * component that pushes its object forward. The icon normally removes itself when it starts, so
 * the tests that need it use a subclass whose start hook does nothing. Simulated touches and keys
 * are set on the device first and take effect in the next frame that is run.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/services/debug/AutomaticHandIcon.h"
#include "framework/services/debug/Debug_PlayerMovement.h"
#include "tests/framework/services/input/InputTest.h"

#include <string>
#include <vector>

using Engine::Vector3;
using Maldrek::AutomaticHandIcon;

namespace
{
/// The hand icon as a recording build would keep it: it does not remove itself.
class KeptHandIcon : public AutomaticHandIcon
{
protected:
    void OnComponentStarted() override {}
};

class DevelopmentOverlaysTest : public InputTest
{
protected:
    /// A kept icon moving the "Hand" object, which starts at (300, 480).
    KeptHandIcon& PlaceIcon()
    {
        Engine::SceneObject& hand = MakeObject("Hand");
        hand.SetPosition({300, 480, 0});
        auto& icon = MakeObject("Recorder").AddComponent<KeptHandIcon>();
        icon.targettedObject = hand;
        icon.handImage = hand.AddComponent<Engine::Image>();
        return icon;
    }

    static Vector3 HandAt(const AutomaticHandIcon& icon) { return icon.targettedObject->Position(); }
};
} // namespace

TEST_F(DevelopmentOverlaysTest, TheHandIconIsGoneAfterTheFrameItStarts)
{
    Engine::SceneObject& recorder = MakeObject("Recorder");
    recorder.AddComponent<AutomaticHandIcon>();
    RunFrame();
    // Only the component goes; its object stays and can still be asked.
    EXPECT_EQ(recorder.GetComponent<AutomaticHandIcon>(), nullptr);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(DevelopmentOverlaysTest, TheIconCreepsTowardThePointerAndJumpsWhileHidden)
{
    KeptHandIcon& icon = PlaceIcon();
    // 50 pixels to the right of the hand. At one pixel a frame it stands at 301 after the first
    // frame and at 305 after four more.
    Device().TouchDown(0, {350, 480});
    RunFrame();
    EXPECT_EQ(HandAt(icon), Vector3(301, 480, 0)) << "a pixel a frame";
    RunFrames(4);
    EXPECT_EQ(HandAt(icon), Vector3(305, 480, 0));

    icon.isHidden = true;
    RunFrame();
    EXPECT_EQ(HandAt(icon), Vector3(350, 480, 0));

    // About 1560 pixels away, so two frames are enough to arrive. The point lies outside the
    // screen at the left and the top, and both coordinates are held 100 pixels inside.
    Device().TouchMove(0, {0, 2000});
    RunFrames(2); // A hidden icon goes 1000 pixels a frame.
    EXPECT_EQ(HandAt(icon), Vector3(100, 960 - 100, 0)) << "kept inside the margins";
}

TEST_F(DevelopmentOverlaysTest, KeysFreezeAnAxisAndTheFadeHidesOnlyWhenItEnds)
{
    KeptHandIcon& icon = PlaceIcon();
    icon.isHidden = true;
    // Key and touch arrive in the same frame, yet x still reaches 400 there: the freeze holds from
    // the next frame on, when only y follows the pointer.
    Device().PressKey(Engine::Key::Q);
    Device().TouchDown(0, {400, 600});
    RunFrame();
    Device().ReleaseKey(Engine::Key::Q);
    EXPECT_EQ(icon.lockAxis, Engine::Vector2(0, 1));
    Device().TouchMove(0, {420, 650});
    RunFrame();
    EXPECT_EQ(HandAt(icon).x, 400) << "x is frozen";
    EXPECT_EQ(HandAt(icon).y, 650);
    // A second press releases the axis. The key is let go in between so that this counts as a new
    // press.
    Device().PressKey(Engine::Key::Q);
    RunFrame();
    Device().ReleaseKey(Engine::Key::Q);
    EXPECT_EQ(icon.lockAxis, Engine::Vector2(1, 1));

    Device().PressKey(Engine::Key::A);
    RunFrame();
    Device().ReleaseKey(Engine::Key::A);
    // The flag is still set after these frames and clears within the next twenty, so it follows
    // the end of the fade and not the key press.
    RunFrames(5);
    EXPECT_TRUE(icon.isHidden);
    EXPECT_EQ(icon.handImage->color.a, 1) << "shown again, in a fifth of a second";
    RunFrames(20);
    EXPECT_FALSE(icon.isHidden);
}

TEST_F(DevelopmentOverlaysTest, TouchesFireTheirAnimationEventsAndWithoutAnAnimatorSaySo)
{
    KeptHandIcon& icon = PlaceIcon();
    // Only the touch is listed and the hand has no animator. The press therefore logs one error
    // but still changes the state, and the release logs nothing more.
    icon.animationEvents = {{AutomaticHandIcon::EInputEvent::eOnTouch,
                             AutomaticHandIcon::HandIconAnimationEvent::EEventType::eEnableTrigger, "Touch"}};
    Down(0, 0.5f);
    EXPECT_EQ(icon.currentState, AutomaticHandIcon::ECurrentState::ePressed);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<AutomaticHandIcon>Unable to process anim event, No animator!"}));
    Up(0, 0.5f);
    EXPECT_EQ(icon.currentState, AutomaticHandIcon::ECurrentState::eReleased);
    EXPECT_EQ(Errors().size(), 1u) << "no release event is listed";
}

TEST_F(DevelopmentOverlaysTest, TheTestMovementPushesItsObjectForwardEachPhysicsStep)
{
    Engine::SceneObject& walker = MakeObject("Walker");
    // A quarter turn about y takes forward from +z to +x. The tolerance of 0.25 m allows for two
    // steps more or fewer in the second.
    walker.SetEulerAngles({0, 90, 0});
    walker.AddComponent<Maldrek::Debug_PlayerMovement>().speed = 0.1f;
    RunSeconds(1);
    EXPECT_NEAR(walker.Position().x, 5, 0.25f) << "fifty steps of 0.1 m along +x";
    EXPECT_NEAR(walker.Position().z, 0, 1e-4f);
}
