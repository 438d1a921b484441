/*
 * Checks the touch handler's default test for touches over the UI against a real canvas and button
 * rather than an overridden one. The fixture adds a UI system to the app and lays out one centred
 * button, then the test slides a finger across its edge.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/framework/services/input/InputTest.h"

using namespace Engine;
using namespace Maldrek::Mobile;

namespace
{
/// The touch layer under a screen whose UI has one button, 200 pixels square, in the middle.
class TouchOverInterfaceTest : public InputTest
{
protected:
    TouchOverInterfaceTest()
    {
        App().AddSystem(ui);
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        // The screen is half this resolution each way, so the 400 unit button covers 200 pixels: x
        // from 170 to 370 and y from 380 to 580.
        canvas.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
        canvas.AddComponent<Canvas>();

        RectTransform& face = RectTransform::Create("Button", &canvas);
        face.anchorMin = face.anchorMax = face.pivot = {0.5f, 0.5f};
        face.sizeDelta = {400, 400};
        Image& image = face.Owner().AddComponent<Image>();
        face.Owner().AddComponent<Button>().targetGraphic = &image;
        RunFrame();
    }

    // The app refers to the ui member, so it must be taken out here, before the member is
    // destroyed.
    ~TouchOverInterfaceTest() override { App().RemoveSystem(ui); }

    UISystem ui;
};
} // namespace

TEST_F(TouchOverInterfaceTest, AFingerOnAButtonIsNoTouchInteractionUntilItSlidesOff)
{
    EXPECT_TRUE(handler->IsOverUI(Pixels(0.5f, 0.5f)));
    EXPECT_FALSE(handler->IsOverUI(Pixels(0.1f, 0.5f)));

    Down(0, 0.5f);
    EXPECT_FALSE(MobileInput::IsFingerPressing(0));
    // 0.55 of 540 is 297, still left of the button's edge at 370; 0.9 is 486, well past it.
    Move(0, 0.55f);
    EXPECT_FALSE(MobileInput::IsFingerFramePressed(0)) << "still on the button";

    Move(0, 0.9f);
    EXPECT_TRUE(MobileInput::IsFingerFramePressed(0));
    EXPECT_EQ(MobileInput::GetCurrentFingerPosition(0, true), Pixels(0.9f, 0.5f));

    Down(1, 0.1f);
    EXPECT_TRUE(MobileInput::IsFingerFramePressed(1)) << "off the button a touch presses at once";
    EXPECT_TRUE(Errors().empty());
}
