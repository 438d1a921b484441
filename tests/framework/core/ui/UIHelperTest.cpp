/*
 * Checks the UI helper on a small live canvas: the centring of a card in a horizontal scroll view,
 * the canvas scale and button registration. The fixture builds the canvas, the scroll view and its
 * content and runs one frame, and tests that move the view run another before they read its
 * position.
 */
#include "framework/core/ui/UIHelper.h"

#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "tests/framework/core/FrameworkTest.h"

using Engine::RectTransform;
using Engine::SceneObject;
using Maldrek::Helper::UIHelper;

namespace
{
/// A scroll view 400 units wide, on a 540 x 960 screen, onto content of 1000 units: a row of ten cards of 100.
class UIHelperTest : public FrameworkTest
{
protected:
    UIHelperTest()
    {
        StartFrameworkWithLog();
        Engine::ScreenInfo screen;
        screen.width = 540;
        screen.height = 960;
        Device().SetScreen(screen);
        App().AddSystem(ui);

        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        scaler = &canvas.AddComponent<Engine::CanvasScaler>();
        canvas.AddComponent<Engine::Canvas>();

        RectTransform& window = Rect(canvas, "Scroll View", {0.5f, 0.5f}, 400);
        content = &Rect(window.Owner(), "Content", {0, 0.5f}, 1000);
        scroll = &window.Owner().AddComponent<Engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        RunFrame();
    }
    // `ui` is a member and is destroyed before the base fixture, so the application must let go of
    // it first.
    ~UIHelperTest() override { App().RemoveSystem(ui); }

    static RectTransform& Rect(SceneObject& parent, std::string name, Engine::Vector2 anchor, float width)
    {
        // With both anchors on one point, `sizeDelta` is the size itself and does not depend on
        // the parent's.
        RectTransform& rect = RectTransform::Create(std::move(name), &parent);
        rect.anchorMin = anchor;
        rect.anchorMax = anchor;
        rect.pivot = anchor;
        rect.sizeDelta = {width, 200};
        return rect;
    }

    Engine::UISystem ui;
    Engine::CanvasScaler* scaler = nullptr;
    RectTransform* content = nullptr;
    Engine::ScrollRect* scroll = nullptr;
};
} // namespace

TEST_F(UIHelperTest, ACentredPositionCorrectsTowardsTheEndsAndKeepsTheMiddle)
{
    // At p = 1 the correction is 1/9 of 0.5, giving about 1.056, and at p = 0 it gives about
    // -0.056. A position of 1.5 gives the same as 1, so it is clamped first. A card as wide as the
    // content would leave 1000 - 1000 = 0 to divide by, and its position comes back unchanged.
    struct Case
    {
        float UIWidth;
        float position;
        float centred;
    };
    // With 1000 units of content, a card of 100 at p is centred at p + (1000 / 900 - 1) (p - 0.5).
    for (const auto [UIWidth, position, centred] :
         {Case{100, 0.5f, 0.5f}, Case{100, 1, 1 + 0.5f / 9}, Case{100, 0, -0.5f / 9}, Case{100, 1.5f, 1 + 0.5f / 9},
          Case{400, 0.5f, 0.5f}, Case{1000, 0.5f, 0.5f}, Case{1000, 0.8f, 0.8f}})
    {
        SCOPED_TRACE(testing::Message() << UIWidth << " at " << position);
        EXPECT_NEAR(UIHelper::GetHorizontalScrollRectOnCenterValue(*scroll, UIWidth, position), centred, 1e-5f);
    }
}

TEST_F(UIHelperTest, FocusingMovesTheScrollViewToTheCentredPosition)
{
    // 0.25 lies 0.25 below the middle, so it moves down by 0.25 / 9, to about 0.222.
    UIHelper::FocusHorizontalScrollRectOnCenter(*scroll, 100, 0.25f);
    RunFrame();
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.25f - 0.25f / 9, 1e-4f);

    // This overload takes the width, again 100, from the card itself.
    const RectTransform& card = Rect(content->Owner(), "Card", {0, 0.5f}, 100);
    UIHelper::FocusHorizontalScrollRectOnCenter(*scroll, card, 0.75f);
    RunFrame();
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.75f + 0.25f / 9, 1e-4f);
}

TEST_F(UIHelperTest, TheScalerScaleWeighsWidthAndHeightByTheMatch)
{
    scaler->referenceResolution = {1080, 1920};
    struct Case
    {
        float match;
        float scale;
    };
    // The width gives 540 / 1080 = 0.5 and the height 480 / 1920 = 0.25. A match of 0.5 gives
    // their geometric mean, about 0.354, and not the plain average of 0.375.
    for (const auto [match, scale] : {Case{0, 0.5f}, Case{1, 0.25f}, Case{0.5f, std::sqrt(0.5f * 0.25f)}})
    {
        scaler->matchWidthOrHeight = match;
        EXPECT_NEAR(UIHelper::GetCanvasScalerScale(540, 480, *scaler), scale, 1e-6f) << match;
    }
}

TEST_F(UIHelperTest, ARegisteredButtonCallsItsFunctionWhenClicked)
{
    RectTransform& face = Rect(content->Owner(), "Play", {0.5f, 0.5f}, 100);
    face.Owner().AddComponent<Engine::Image>();
    Engine::Button& button = face.Owner().AddComponent<Engine::Button>();
    int clicks = 0;
    UIHelper::RegisterButtonEvent(&button, [&] { ++clicks; });
    // An empty function and a null button must both be harmless: two presses still count two
    // clicks.
    UIHelper::RegisterButtonEvent(&button, {});
    UIHelper::RegisterButtonEvent(nullptr, [&] { ++clicks; });

    button.Press();
    button.Press();
    EXPECT_EQ(clicks, 2);
}
