/*
 * Sends touch events to the test device and checks the phase and position that Input reports after
 * each frame. Events sent between two RunFrame calls are told together, so the order of device
 * calls and frames is what each test is about. A slide in the landing frame is held back and told
 * one frame later, unless the finger lifts first.
 */
#include "engine/input/Input.h"

#include "tests/support/EngineTest.h"

using namespace Engine;

namespace
{
using InputTest = EngineTest;

const Touch& Finger(int index = 0)
{
    const Touch* touch = Input::GetTouch(index);
    // This does not stop the test, so a missing touch falls back to a static default that outlives
    // the call.
    EXPECT_NE(touch, nullptr);
    static const Touch none;
    return touch ? *touch : none;
}
} // namespace

TEST_F(InputTest, AFingerThatLandsAndSlidesInOneFrameBeginsWhereItLandedAndMovesNext)
{
    Device().TouchDown(0, {100, 300});
    Device().TouchMove(0, {180, 300});
    Device().TouchMove(0, {260, 310});
    RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Finger().phase, TouchPhase::Began);
    EXPECT_EQ(Finger().position, Vector2(100, 300)) << "the press is where the finger landed";

    RunFrame();
    EXPECT_EQ(Finger().phase, TouchPhase::Moved);
    EXPECT_EQ(Finger().position, Vector2(260, 310));
    // Both slides come as one, measured from the landing: 260 - 100 and 310 - 300.
    EXPECT_EQ(Finger().deltaPosition, Vector2(160, 10));

    RunFrame();
    EXPECT_EQ(Finger().phase, TouchPhase::Stationary);
}

TEST_F(InputTest, AHeldSlideGivesWayToTheFingersEndOrToANewPress)
{
    // Down, slide and up within one frame: the end alone, where the finger left.
    Device().TouchDown(0, {100, 300});
    Device().TouchMove(0, {180, 300});
    Device().TouchUp(0, {200, 300});
    RunFrame();
    EXPECT_EQ(Finger().phase, TouchPhase::Ended);
    EXPECT_EQ(Finger().position, Vector2(200, 300));
    RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0) << "no move is left over for a finger that is gone";

    // Down and slide, then up before the slide was told: the end comes where the finger left.
    Device().TouchDown(1, {50, 50});
    Device().TouchMove(1, {90, 50});
    RunFrame();
    Device().TouchUp(1, {120, 50});
    RunFrame();
    EXPECT_EQ(Finger().phase, TouchPhase::Ended);
    EXPECT_EQ(Finger().position, Vector2(120, 50));
}
