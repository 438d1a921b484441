/*
 * Drives on-screen sticks with simulated fingers and checks the value, the centre and the
 * interaction state they report. Positions are fractions of the screen, and by default a stick
 * reaches full deflection 0.3 from its centre on one axis. The placement decides where that centre
 * is: fixed, where the finger went down, or dragged along when the finger overshoots. Two-axis
 * sticks add a rectangular or round shape.
 */
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/input/TwoAxisAnalog.h"
#include "tests/framework/services/input/InputTest.h"

#include <cstring>

using namespace Engine;
using namespace Maldrek::Mobile;
using Placement = AnalogPlacement::EAnalogPlacement;
using Tracking = Analog::EFingerTrackingType;

namespace
{
class AnalogTest : public InputTest
{
protected:
    OneAxisAnalog& PlaceStick(Placement placement = Placement::eAdaptative)
    {
        auto& stick = MakeObject("Stick").AddComponent<OneAxisAnalog>();
        stick.analogPlacement = placement;
        return stick;
    }
};
} // namespace

TEST_F(AnalogTest, TheOneAxisStickFollowsTheFingerFromWhereItWentDown)
{
    struct Step
    {
        float x;
        float value;
    };
    struct Case
    {
        const char* name;
        Placement placement;
        std::vector<Step> steps; ///< The first goes down; the rest move.
    };
    for (const Case& test : {
             // Adaptive centres on 0.4, so 0.25 is -0.15 / 0.3 = -0.5. Fixed keeps 0.5, so 0.4 is
             // -0.1 / 0.3 = -1/3. Dynamic starts at 0.3; 0.8 overshoots and drags the centre to
             // 0.5, after which 0.7 reads 0.2 / 0.3 = 2/3.
             Case{"adaptive", Placement::eAdaptative, {{0.4f, 0}, {0.4f, 0}, {0.7f, 1}, {0.9f, 1}, {0.25f, -0.5f}}},
             Case{"fixed", Placement::eFixed, {{0.4f, -1.0f / 3}, {0.65f, 0.5f}}},
             Case{"dynamic", Placement::eDynamic, {{0.3f, 0}, {0.8f, 1}, {0.7f, 2.0f / 3}, {0.2f, -1}}},
         })
    {
        SCOPED_TRACE(test.name);
        OneAxisAnalog& stick = PlaceStick(test.placement);
        for (std::size_t step = 0; step < test.steps.size(); ++step)
        {
            SCOPED_TRACE(step);
            const auto [x, value] = test.steps[step];
            // The height jumps from 0.9 to 0.1 after the press, which must not affect a horizontal
            // stick.
            if (step == 0)
                Down(0, x, 0.9f);
            else
                Move(0, x, 0.1f);
            EXPECT_TRUE(stick.isInterracting);
            EXPECT_NEAR(stick.GetAnalogValue(), value, 1e-4f);
        }
        Up(0, 0.5f);
        EXPECT_FLOAT_EQ(stick.GetAnalogValue(), 0) << "no finger held";
        EXPECT_FLOAT_EQ(stick.currentStickPosition, 0);
        // Removed so that the next case has just its own stick following the finger.
        Destroy(stick.Owner());
    }
}

TEST_F(AnalogTest, AVerticalStickReadsHeightsAndItsHalvesScaleOnTheirOwn)
{
    OneAxisAnalog& stick = PlaceStick();
    stick.analogType = OneAxisAnalog::EAxisOrientation::eVertical;
    stick.minAnalogValue = -2;
    stick.maxAnalogValue = 0.5f;
    Down(0, 0.1f, 0.5f);
    // The height falls 0.15 below the centre, half of the reach of 0.3, and half of the lower
    // limit -2 is -1. The sideways jump to 0.9 is ignored.
    Move(0, 0.9f, 0.35f);
    EXPECT_NEAR(stick.GetAnalogValue(), -1, 1e-4f) << "half way down, of a limit of -2";
    Move(0, 0.9f, 0.8f);
    EXPECT_NEAR(stick.GetAnalogValue(), 0.5f, 1e-4f);
}

TEST_F(AnalogTest, AnyFingerCanDriveTheStickButOnlyFingerZeroPlacesItsCentre)
{
    OneAxisAnalog& stick = PlaceStick();
    stick.fingerTracking = Tracking::eRetrieveActiveFinger;
    Down(1, 0.8f);
    EXPECT_TRUE(stick.isInterracting);
    EXPECT_NEAR(stick.GetAnalogValue(), 1, 1e-4f) << "the centre stays at 0.5";
    Move(1, 0.35f);
    EXPECT_NEAR(stick.GetAnalogValue(), -0.5f, 1e-4f);

    // Finger 1 is still down, but this mode does not follow it, so the stick returns to rest.
    stick.fingerTracking = Tracking::eOnlyFirstFinger;
    RunFrame();
    EXPECT_FALSE(stick.isInterracting);
    EXPECT_FLOAT_EQ(stick.GetAnalogValue(), 0);
}

TEST_F(AnalogTest, ADisabledStickKeepsItsLastValue)
{
    OneAxisAnalog& stick = PlaceStick();
    EXPECT_FLOAT_EQ(stick.GetAnalogValue(), 0);
    Down(0, 0.5f);
    Move(0, 0.65f);
    stick.SetEnabled(false);
    // Would read -1 if the stick were still following: 0.2 is 0.3 below the centre.
    Move(0, 0.2f);
    EXPECT_NEAR(stick.GetAnalogValue(), 0.5f, 1e-4f);
}

TEST_F(AnalogTest, AStickSwitchedOnUnderAHeldFingerCentresOnIt)
{
    OneAxisAnalog& stick = PlaceStick();
    stick.SetEnabled(false);
    Down(0, 0.3f);
    Move(0, 0.25f);
    // The centre is taken where the finger is now, at 0.25, not where it went down at 0.3. The
    // later move to 0.4 then reads 0.15 / 0.3 = 0.5.
    stick.SetEnabled(true);
    RunFrame();
    EXPECT_TRUE(stick.isInterracting);
    EXPECT_NEAR(stick.GetAnalogValue(), 0, 1e-4f) << "not the old centre's -0.83";
    Move(0, 0.4f);
    EXPECT_NEAR(stick.GetAnalogValue(), 0.5f, 1e-4f);

    // The next press places the centre as usual.
    Up(0, 0.4f);
    Down(0, 0.7f);
    Move(0, 0.55f);
    EXPECT_NEAR(stick.GetAnalogValue(), -0.5f, 1e-4f);
}

TEST_F(AnalogTest, ACircleStickIsRoundOnScreenAndItsKnobStaysInTheCircle)
{
    Device().SetScreen({1080, 1920, 320, {0, 0, 1080, 1920}});
    auto& stick = MakeObject("Stick").AddComponent<TwoAxisAnalog>();
    EXPECT_FALSE(stick.automaticSizeOnYAxis);
    Destroy(stick.Owner());

    SceneObject& holder = MakeObject("Circle");
    // The object is inactive while the shape is set, so the setup that runs on activation already
    // sees a circle and turns the automatic height on.
    holder.SetActive(false);
    auto& circle = holder.AddComponent<TwoAxisAnalog>();
    circle.stickShape = TwoAxisAnalog::EStickShape::eCircle;
    holder.SetActive(true);
    EXPECT_TRUE(circle.automaticSizeOnYAxis);
    RunFrame();
    // The width of 0.2 covers 216 of 1080 pixels, and 216 / 1920 = 0.1125 gives the same length
    // vertically.
    EXPECT_NEAR(circle.analogSize.y, 0.1125f, 1e-6f);
    EXPECT_EQ(circle.GetAnalogValue(), Vector2(0, 0));

    Down(0, 0.5f, 0.5f);
    EXPECT_NEAR(circle.GetAnalogValue().x, 0, 1e-4f);
    // Moves by the full size on both axes, to (1, 1) in stick units. Its length is the root of 2,
    // so scaling it back to 1 leaves about 0.707 on each axis.
    Move(0, 0.5f + 0.2f, 0.5f + 0.1125f);
    const Vector2 value = circle.GetAnalogValue();
    EXPECT_NEAR(value.x, std::sqrt(0.5f), 1e-3f) << "the corner is pulled onto the circle";
    EXPECT_NEAR(value.y, std::sqrt(0.5f), 1e-3f);
}

TEST_F(AnalogTest, ADynamicTwoAxisStickDragsItsCentrePerAxisOrAlongTheCircle)
{
    struct Case
    {
        TwoAxisAnalog::EStickShape shape;
        Vector2 centreAfter;
    };
    // From a press at (0.5, 0.5) to (0.9, 0.6), with a size of 0.2 on both axes.
    for (const auto [shape, centreAfter] : {Case{TwoAxisAnalog::EStickShape::eRect, {0.7f, 0.5f}},
                                            Case{TwoAxisAnalog::EStickShape::eCircle, {0.706f, 0.5515f}}})
    {
        SCOPED_TRACE(static_cast<int>(shape));
        SceneObject& holder = MakeObject("Stick");
        holder.SetActive(false);
        auto& stick = holder.AddComponent<TwoAxisAnalog>();
        stick.stickShape = shape;
        stick.analogPlacement = Placement::eDynamic;
        holder.SetActive(true);
        // Set after activation, because activating a circle turns it on, and the expected centres
        // need a size of 0.2 on both axes.
        stick.automaticSizeOnYAxis = false;

        Down(0, 0.5f, 0.5f);
        EXPECT_NEAR(stick.cachedCenter.x, 0.5f, 1e-5f);
        Move(0, 0.9f, 0.6f);
        EXPECT_NEAR(stick.cachedCenter.x, centreAfter.x, 1e-3f);
        EXPECT_NEAR(stick.cachedCenter.y, centreAfter.y, 1e-3f);
        EXPECT_NEAR(stick.GetAnalogValue().x, shape == TwoAxisAnalog::EStickShape::eRect ? 1.0f : 0.97f, 0.01f);
        // 0.25 lies half way between the rest position 0.5 and the low end 0, so it gives half of
        // -4. The upper limit of 1 plays no part.
        EXPECT_FLOAT_EQ(stick.RetrieveAnalogValue(0.25f, -4, 1), -2);
        Up(0, 0.5f);
        Destroy(holder);
    }
}

TEST_F(AnalogTest, ThePlacementHelpTextExplainsEachPlacement)
{
    // `EXPECT_STREQ` compares the characters; `EXPECT_EQ` on two character pointers would compare
    // addresses.
    EXPECT_STREQ(AnalogPlacement::tooltip,
                 "Fixed : Fixed center\nAdaptative : The center appear where the interraction begins\nDynamic : Like "
                 "adaptative but the center will move if the interaction overflow the min/max analog positions\n");
}
