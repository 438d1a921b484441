/*
 * Puts simulated touches through the scene's touch handler into the static MobileInput state and
 * checks what a game can read after each frame. A test gives the device a touch, runs one frame so
 * that the handler passes it on, then reads the polled state. A recorder component subscribed to
 * the press and release events collects the callbacks for the same touches. Some tests call
 * MobileInput directly instead, to feed it finger numbers and call orders of their own.
 */
#include "framework/services/input/MobileInput.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "tests/framework/services/input/InputTest.h"

#include <cmath>
#include <vector>

using namespace Engine;
using namespace Maldrek::Mobile;

namespace
{
/// A handler whose screen has a button over its left quarter.
class ButtonHandler : public TouchEventsHandler
{
public:
    // Decides by x alone, in pixels, with no UI built: x = 90 is over the button, x = 120 is not,
    // whatever the height.
    bool IsOverUI(Vector2 position) override { return position.x < 100; }
};

// The recorder listens for the whole test, so its lists hold finger numbers in callback order from
// the first touch on, not just those of the latest frame.
class MobileInputTest : public InputTest
{
protected:
    /// Counts the callbacks of the touch layer.
    class Recorder : public Behaviour
    {
    public:
        static void Describe(auto&) {}

        void Pressed(int finger) { pressed.push_back(finger); }
        void Released(int finger, const MobileInput::FingerData& data)
        {
            released.push_back(finger);
            // Keeps its own copy of the path, so a test can compare it after later frames. The
            // next release overwrites it, whichever finger it belongs to.
            releasedPositions = data.positions;
        }

        std::vector<int> pressed;
        std::vector<int> released;
        std::vector<Vector2> releasedPositions;
    };

    // The base constructor has already started the framework and run a frame, so both
    // subscriptions are in place before a test's first touch.
    MobileInputTest() : recorder(MakeObject("Recorder").AddComponent<Recorder>())
    {
        *MobileInput::OnFingerPressed += {&recorder, &Recorder::Pressed};
        *MobileInput::OnFingerReleased += {&recorder, &Recorder::Released};
    }

    /// Replaces the scene's handler with one that has a button.
    ButtonHandler& UseButtonHandler()
    {
        // The search is by base type because the handler to replace may itself be a ButtonHandler
        // when a test calls this more than once. The inherited handler pointer is not updated, so
        // use the returned reference afterwards.
        for (TouchEventsHandler* current : Scenes::FindObjectsOfType<TouchEventsHandler>())
            Destroy(current->Owner());
        // Lets the old handler go before the new one arrives; a handler that finds another one
        // registered removes itself.
        RunFrame();
        auto& buttons = MakeObject("Buttons").AddComponent<ButtonHandler>();
        // Gives the new handler a frame to start and register before the first touch is sent.
        RunFrame();
        return buttons;
    }

    Recorder& recorder;
};
} // namespace

// Follows one finger through press, move, rest and release. The frame flags must drop after one
// frame while the held state lasts from press to release.
TEST_F(MobileInputTest, APressAndAReleaseAreSeenForExactlyOneFrame)
{
    Device().TouchDown(1, {100, 200});
    RunFrame();
    EXPECT_TRUE(MobileInput::IsFingerFramePressed(1));
    EXPECT_TRUE(MobileInput::IsFingerPressing(1));
    EXPECT_EQ(MobileInput::GetFingerPressCount(), 1);
    EXPECT_EQ(MobileInput::GetCurrentFingerPosition(1, true), Vector2(100, 200));
    EXPECT_EQ(MobileInput::GetFingerFrameOffset(1), Vector2(0, 0)) << "one position in the frame of the press";
    EXPECT_FALSE(MobileInput::IsFingerFramePressed(0));

    Device().TouchMove(1, {130, 190});
    RunFrame();
    EXPECT_FALSE(MobileInput::IsFingerFramePressed(1));
    // The offset is the latest position minus the one before: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(MobileInput::GetFingerFrameOffset(1), Vector2(30, -10));
    RunFrame();
    EXPECT_EQ(MobileInput::GetFingerFrameOffset(1), Vector2(0, 0)) << "a stationary finger adds its position again";

    Device().TouchUp(1, {140, 180});
    RunFrame();
    EXPECT_TRUE(MobileInput::IsFingerFrameRelease(1));
    EXPECT_FALSE(MobileInput::IsFingerPressing(1));
    EXPECT_EQ(MobileInput::GetFingerPressCount(), 0);
    // In the frame of the release the finger no longer counts as held, so passing true gives zero,
    // while false still gives the last position.
    EXPECT_EQ(MobileInput::GetCurrentFingerPosition(1, true), Vector2(0, 0));
    EXPECT_EQ(MobileInput::GetCurrentFingerPosition(1, false), Vector2(140, 180));
    RunFrame();
    EXPECT_FALSE(MobileInput::IsFingerFrameRelease(1));

    EXPECT_EQ(recorder.pressed, std::vector<int>{1});
    EXPECT_EQ(recorder.released, std::vector<int>{1});
    // One entry for each frame from press to release: the resting frame repeats {130, 190}, and
    // the release adds its own position at the end.
    EXPECT_EQ(recorder.releasedPositions, (std::vector<Vector2>{{100, 200}, {130, 190}, {130, 190}, {140, 180}}));
}

// Finger numbers outside 0 to 2 are ignored without an error, both when they come from the device
// and when they are passed in directly.
TEST_F(MobileInputTest, OnlyFingersZeroToTwoAreTracked)
{
    // Four touches go down in the same frame; the fourth, finger 3, must leave no trace in the
    // count or the flags.
    for (int finger = 0; finger < 4; ++finger)
        Device().TouchDown(finger, {10.0f * static_cast<float>(finger), 50});
    RunFrame();
    EXPECT_EQ(MobileInput::GetFingerPressCount(), 3);
    EXPECT_FALSE(MobileInput::IsFingerPressing(3));
    EXPECT_FALSE(MobileInput::IsFingerFramePressed(3));
    EXPECT_EQ(MobileInput::GetCurrentFingerPosition(3, false), Vector2(0, 0));

    // Covers numbers on both sides of the valid range. The full start, continue and finish
    // sequence must neither change any state nor log anything.
    for (const int finger : {-1, 3, -32})
    {
        SCOPED_TRACE(finger);
        MobileInput::StartTouchInteraction({1, 1}, finger);
        MobileInput::ContinueTouchInteraction({1, 1}, finger);
        MobileInput::FinishTouchInteraction({1, 1}, finger);
        EXPECT_FALSE(MobileInput::IsFingerPressing(finger));
        EXPECT_FALSE(MobileInput::IsFingerFramePressed(finger));
        EXPECT_FALSE(MobileInput::IsFingerFrameRelease(finger));
        EXPECT_EQ(MobileInput::GetFingerFrameOffset(finger), Vector2(0, 0));
    }
    // A further frame shows that the three real fingers are still held and were not reported as
    // pressed a second time.
    RunFrame();
    EXPECT_EQ(MobileInput::GetFingerPressCount(), 3);
    EXPECT_EQ(recorder.pressed, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Errors().empty());
}

// Pausing drops held fingers without a release, so code that waits for OnFingerReleased to end a
// gesture gets no call here.
TEST_F(MobileInputTest, APauseLetsGoOfEveryFingerWithoutACallback)
{
    Down(0, 0.5f);
    Down(2, 0.2f);
    Device().SetPaused(true);
    RunFrame();
    EXPECT_FALSE(MobileInput::IsFingerPressing(0));
    EXPECT_FALSE(MobileInput::IsFingerPressing(2));
    EXPECT_TRUE(recorder.released.empty());

    // Resuming must not deliver the release late or press the fingers again, although the test
    // never lifts them.
    Device().SetPaused(false);
    RunFrame();
    EXPECT_EQ(MobileInput::GetFingerPressCount(), 0);
    EXPECT_FALSE(MobileInput::IsFingerFrameRelease(0));
    EXPECT_FALSE(MobileInput::IsFingerFramePressed(0));
}

// Runs each combination of the three handler settings along a path over or beside the button,
// whose edge is at x = 100. In the first case the finger goes down at 50, is still on the button
// at 80 and presses only at 150, the first position off it.
TEST_F(MobileInputTest, TouchesOnTheInterfacePressAsTheSettingsSay)
{
    struct Case
    {
        const char* name;
        bool stopWhenOver;
        bool startWhenEndOver;
        bool forceWhenOver;
        std::vector<float> path; ///< Pixels along x: down, moves, up.
        std::vector<bool> pressedEachFrame;
        // Whether the finger counts as held after each step. The last entry is false in every
        // case, as the last step lifts the finger.
        std::vector<bool> heldEachFrame;
    };
    for (const Case& test : {
             Case{"sliding off a button presses",
                  false,
                  true,
                  false,
                  {50, 80, 150, 160},
                  {false, false, true, false},
                  {false, false, true, false}},
             Case{"unless told not to",
                  false,
                  false,
                  false,
                  {50, 150, 160},
                  {false, false, false},
                  {false, false, false}},
             Case{"forced on the button", false, true, true, {50, 60}, {true, false}, {true, false}},
             Case{"released on sliding onto it",
                  true,
                  true,
                  false,
                  {150, 120, 90, 80},
                  {true, false, false, false},
                  {true, true, false, false}},
             Case{"held across it by default",
                  false,
                  true,
                  false,
                  {150, 90, 80},
                  {true, false, false},
                  {true, true, false}},
         })
    {
        SCOPED_TRACE(test.name);
        // A fresh handler for each case, so no settings carry over from the case before.
        ButtonHandler& buttons = UseButtonHandler();
        buttons.stopInteractionWhenOverUI = test.stopWhenOver;
        buttons.startInteractionWhenEndOverUI = test.startWhenEndOver;
        buttons.forceInteractionWhenOverUI = test.forceWhenOver;

        for (std::size_t step = 0; step < test.path.size(); ++step)
        {
            SCOPED_TRACE(step);
            const Vector2 position{test.path[step], 300};
            // The first position is the touch down, the last is the lift and those between are
            // moves, so a path needs at least two entries.
            if (step == 0)
                Device().TouchDown(0, position);
            else if (step + 1 == test.path.size())
                Device().TouchUp(0, position);
            else
                Device().TouchMove(0, position);
            RunFrame();
            EXPECT_EQ(MobileInput::IsFingerFramePressed(0), test.pressedEachFrame[step]);
            EXPECT_EQ(MobileInput::IsFingerPressing(0), test.heldEachFrame[step]);
        }
        EXPECT_TRUE(Errors().empty());
    }
}

// Three ways a second handler can turn up: registered by hand, started as a copy in the scene, and
// made as the replacement for one being destroyed.
TEST_F(MobileInputTest, ASecondHandlerIsAnErrorAndRemovesItselfButTheNextScenesHandlerTakesOver)
{
    SceneObject& waiting = MakeObject("Waiting Touches");
    // Made inactive before the component is added, so that the explicit call below is what
    // registers it and the log holds exactly one error.
    waiting.SetActive(false);
    auto& second = waiting.AddComponent<TouchEventsHandler>();
    MobileInput::RegisterTouchHandler(second);
    EXPECT_TRUE(second.IsBeingDestroyed());
    EXPECT_EQ(Errors(), std::vector<std::string>{"<MobileInput>Unable to register a new handler, there is already "
                                                 "one handler in the scene"});

    ClearLog();
    MakeObject("Duplicate Touches").AddComponent<TouchEventsHandler>();
    RunFrame();
    EXPECT_EQ(Warnings().size(), 1u) << "a copy in the scene only warns as it removes itself";
    EXPECT_TRUE(Errors().empty());

    ClearLog();
    // The old handler is destroyed and the next one made with no frame run in between, as in a
    // change of scene; the next one must still be accepted.
    Destroy(handler->Owner());
    auto& next = MakeObject("Next Touches").AddComponent<TouchEventsHandler>();
    RunFrame();
    EXPECT_FALSE(next.IsBeingDestroyed());
    Down(0, 0.5f);
    EXPECT_TRUE(MobileInput::IsFingerFramePressed(0));
    EXPECT_TRUE(Errors().empty());
}

// For a finger number in range, continuing or finishing without a start logs an error, and both
// calls use the same message. The failed finish must not reach the release callback.
TEST_F(MobileInputTest, FeedingAFingerThatIsNotHeldIsAnError)
{
    MobileInput::ContinueTouchInteraction({1, 1}, 0);
    MobileInput::FinishTouchInteraction({1, 1}, 1);
    const std::string error =
        "<MobileInput>Unable to continue a touch interaction on an interaction that has not started";
    EXPECT_EQ(Errors(), (std::vector<std::string>{error, error}));
    EXPECT_TRUE(recorder.released.empty());
}

TEST_F(MobileInputTest, AFingersWorldRayGoesThroughTheCameraUnderIt)
{
    SceneObject& eye = MakeObject("Camera");
    // The tag is what lets the ray be found with a null camera argument below.
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();

    Down(0, 0.5f, 0.5f);
    const Ray centre = MobileInput::GetFingerToWorldRay(0, nullptr);
    EXPECT_NEAR(Distance(centre.direction, {0, 0, 1}), 0, 1e-4f);
    // The world position lies on the near clip plane: with a near distance of 0.3 the expected z
    // would be -10 + 0.3 = -9.7.
    EXPECT_NEAR(Distance(MobileInput::GetFingerToWorldPos(0, &camera), {0, 0, -10 + camera.nearClipPlane}), 0, 1e-4f);

    // The top edge of the screen is half the vertical field of view above the axis.
    Move(0, 0.5f, 1);
    // With a field of view of 60 degrees, half is 30, and the ray through the top edge would point
    // along {0, 0.5, 0.866}.
    const float halfView = camera.fieldOfView / 2 * Deg2Rad;
    const Ray top = MobileInput::GetFingerToWorldRay(0, &camera);
    EXPECT_NEAR(Distance(top.direction, {0, std::sin(halfView), std::cos(halfView)}), 0, 1e-4f);
    // Finger 3 is not tracked, so it has no position to project and the result is zero.
    EXPECT_EQ(MobileInput::GetFingerToWorldPos(3, &camera), Vector3Zero);

    // A new main camera is fetched once the cached one is gone.
    Destroy(eye);
    SceneObject& next = MakeObject("Next Camera");
    next.SetTag("MainCamera");
    next.SetPosition({5, 0, 0});
    next.AddComponent<Camera>();
    RunFrame();
    EXPECT_EQ(MobileInput::CachedCamera(), next.GetComponent<Camera>());
    // The finger is still at the horizontal centre, so the ray starts at the new camera's own x of
    // 5; the old camera would give 0.
    EXPECT_NEAR(MobileInput::GetFingerToWorldRay(0, nullptr).origin.x, 5, 1e-4f);
}
