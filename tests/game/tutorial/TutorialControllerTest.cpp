#include "game/tutorial/TutorialController.h"

#include "content/ui/TutorialScreen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/input/MobileInput.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "game/level/LevelSceneSettings.h"
#include "game/time/TimeScaleController.h"
#include "tests/game/RideTest.h"

#include <algorithm>
#include <cmath>

using State = TutorialController::TutorialState;
using Mode = PlayerInput::e_inputMode;

/// A rider on a long three-lane road with the first level's lesson over it, its finger on a 540 x 960 screen.
class TutorialControllerTest : public RideTest
{
protected:
    TutorialControllerTest()
    {
        Maldrek::StartFrameworkServices();
        MakeObject("Touches").AddComponent<Maldrek::Mobile::TouchEventsHandler>();
        MakeGround("Road", {0, -0.5f, 500}, {RoadWidth, 1, 1000});
        MakeObject("Time").AddComponent<TimeScaleController>();
        rider = MakeRider({3, 0, 1});

        Engine::SceneObject& canvasObject = MakeObject("Tutorial Canvas");
        canvasObject.AddComponent<Engine::Canvas>();
        auto& canvas = canvasObject.AddComponent<Engine::RectTransform>();
        canvas.sizeDelta = {1080, 1920};
        tutorial = &canvasObject.AddComponent<TutorialController>();
        Content::Ui::TuneTutorial(*tutorial);
        for (auto* panel :
             {&tutorial->leftInstructionPanel, &tutorial->rightInstructionPanel, &tutorial->middleInstructionPanel})
        {
            auto& rect = Engine::RectTransform::Create("Panel", &canvasObject);
            rect.StretchToParent();
            *panel = rect.Owner();
        }
        auto& hand = Engine::RectTransform::Create("Hand", &canvasObject);
        hand.anchorMin = hand.anchorMax = {0, 0};
        hand.Owner().SetActive(false);
        tutorial->uiHand = hand.Owner();

        rider.input->inputMode = LevelSceneSettings::inputMode;
        rider.input->Initialize();
        RunFrame();
        Dispatch(Maldrek::Game::GlobalEvent::Game::StartLevel);
    }

    /// Puts finger 0 down, moves it or lifts it at a fraction of the screen's width, low on the screen.
    void Down(float x) { Device().TouchDown(0, Pixels(x)); }
    void Move(float x) { Device().TouchMove(0, Pixels(x)); }
    void Up(float x) { Device().TouchUp(0, Pixels(x)); }
    Engine::Vector2 Pixels(float x)
    {
        const Engine::ScreenInfo screen = Device().Screen();
        return {x * static_cast<float>(screen.width), 0.3f * static_cast<float>(screen.height)};
    }

    /// Runs until the lesson reaches `state`, at most `seconds`; gives whether it did.
    bool RunUntil(State state, double seconds = 20)
    {
        for (double run = 0; run < seconds; run += FrameSeconds)
        {
            if (tutorial->CurrentState() == state)
                return true;
            RunFrame();
            leanSeen = std::max(leanSeen, std::abs(rider.bike->currentAngle));
        }
        return tutorial->CurrentState() == state;
    }

    /// Where the lesson's hand points now, as a fraction of the width.
    float HandX() const
    {
        return tutorial->uiHand->GetComponent<Engine::RectTransform>()->anchoredPosition.x /
               tutorial->Owner().GetComponent<Engine::RectTransform>()->Size().x;
    }

    static constexpr float RoadWidth = 18;
    Rider rider;
    TutorialController* tutorial = nullptr;
    float leanSeen = 0; ///< The largest lean while the test ran the lesson, in degrees.
};

TEST_F(TutorialControllerTest, TimeRunsOnlyWhileTheFingerHoldsThePlaceTheHandShows)
{
    ASSERT_TRUE(RunUntil(State::leftInput));
    const float place = HandX();
    const float beside = place + 2 * tutorial->touchPositionTolerance;

    Down(beside);
    RunFrames(10);
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "a finger beside the place holds time still";
    EXPECT_EQ(tutorial->timeSpentInState, 0);

    Move(place);
    RunFrames(10);
    EXPECT_GT(Engine::Time::TimeScale(), 0) << "on the place, time runs";
    const float held = tutorial->timeSpentInState;
    EXPECT_GT(held, 0);

    Up(place);
    RunFrames(10);
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "a lifted finger freezes time again";
    EXPECT_EQ(tutorial->timeSpentInState, held) << "and keeps what was held";

    Down(place);
    ASSERT_TRUE(RunUntil(State::waitForRelease)) << "the step ends while the finger is still down";
    RunFrames(10);
    EXPECT_EQ(tutorial->CurrentState(), State::waitForRelease) << "the next step waits for the finger to lift";
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    Up(place);
    RunFrame();
    EXPECT_EQ(tutorial->CurrentState(), State::rightInput);
}

/// How late a newcomer reads where the hand points, and how long they hold on after a step ends, in seconds.
struct Newcomer
{
    double reading;
    double holdingOn;
};

class TutorialNewcomerTest : public TutorialControllerTest, public testing::WithParamInterface<Newcomer>
{
};

TEST_P(TutorialNewcomerTest, FollowingTheHandNeverThrowsTheRiderAndHandsTheStickOver)
{
    const auto [reading, holdingOn] = GetParam();
    for (const State step : {State::leftInput, State::rightInput, State::secondLeftInput})
    {
        ASSERT_TRUE(RunUntil(step));
        RunSeconds(reading);
        Down(HandX());
        ASSERT_TRUE(RunUntil(State::waitForRelease));
        RunSeconds(holdingOn);
        Up(HandX());
        RunFrame();
    }
    ASSERT_TRUE(RunUntil(State::middleInput));
    EXPECT_EQ(rider.input->InputMode(), Mode::joystick);
    // Short of the lean past which gravity topples the bicycle, and on the road.
    EXPECT_LT(leanSeen, 0.5f * rider.bike->maxLateralAngle);
    EXPECT_LT(std::abs(rider.root->Position().x), RoadWidth / 2);

    Down(0.5f);
    RunSeconds(tutorial->middleTouchDuration + 0.5);
    EXPECT_FALSE(Engine::Scenes::FindObjectOfType<TutorialController>());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(rider.input->InputMode(), Mode::joystick);
}

INSTANTIATE_TEST_SUITE_P(Newcomers, TutorialNewcomerTest,
                         testing::Values(Newcomer{0.3, 0}, Newcomer{1.5, 0.2}, Newcomer{3, 2}));

/// A screen that turns or is resized while a step waits reshapes the canvas; the hand must still point where the
/// step takes the finger, or the lesson would hold the game still for ever.
TEST_F(TutorialControllerTest, AfterAResizeTheHandStillPointsWhereTheStepTakesTheFinger)
{
    ASSERT_TRUE(RunUntil(State::leftInput));
    Engine::ScreenInfo turned = Device().Screen();
    turned.width = 960;
    turned.height = 540;
    turned.safeArea = {0, 0, 960, 540};
    Device().SetScreen(turned);
    RunFrames(2);
    ASSERT_FLOAT_EQ(tutorial->Owner().GetComponent<Engine::RectTransform>()->Size().x, 960);
    EXPECT_NEAR(HandX(), tutorial->touchLeftX, 1e-4f);

    Down(HandX());
    EXPECT_TRUE(RunUntil(State::waitForRelease)) << "the step never took the finger on the hand";
}
