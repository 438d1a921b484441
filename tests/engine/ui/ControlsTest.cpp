/*
 * Plays touches and key presses on buttons, toggles, sliders, a scrolling list and an input field.
 * Each test builds its controls under one canvas, then sends input to the simulated device and
 * reads callbacks, values and rectangles. Input takes effect when a frame runs, so what is sent
 * straight to the device is followed by `RunFrame`. Sizes are given in canvas units but touches in
 * screen pixels, and on this screen a unit is half a pixel.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITest.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace UIScene;

namespace
{
class ControlsTest : public UITest
{
protected:
    ControlsTest() : root(MakeCanvas().Owner()) {}

    /// A button in the middle of the screen that counts its clicks.
    Button& CountedButton(Vector2 position = {0, 0})
    {
        Button& button = MakeButton(root, position, {300, 120});
        // The callback holds `this`, and buttons made here share the one count.
        button.onClick += Callback<>([this] { ++clicks; });
        return button;
    }

    /// A slider across 400 units with a fill area and a fill, from 0 to 10.
    Slider& MakeSlider()
    {
        RectTransform& bar = MakeRect(root, {0.5f, 0.5f}, {0, 0}, {400, 60}, "Slider");
        // The bar has an image of its own, so a finger finds a graphic even where the fill does
        // not reach.
        bar.Owner().AddComponent<Image>().color = Palette::Ink;
        RectTransform& area = MakeRect(bar.Owner(), {0, 0}, {0, 0}, {0, 0}, "Fill Area");
        // Area and fill are both stretched, so a full fill spans the whole bar, whatever size was
        // passed when they were made.
        area.StretchToParent();
        RectTransform& fill = MakeRect(area.Owner(), {0, 0}, {0, 0}, {0, 0}, "Fill");
        fill.StretchToParent();
        fill.Owner().AddComponent<Image>().color = Palette::Sun;
        Slider& slider = bar.Owner().AddComponent<Slider>();
        slider.fillRect = &fill;
        slider.maxValue = 10;
        // Each call is recorded, so a test can also see notifications that should not have come.
        slider.onValueChanged += Callback<float>([this](float value) { values.push_back(value); });
        return slider;
    }

    SceneObject& root;
    int clicks = 0;
    std::vector<float> values;
};
} // namespace

TEST_F(ControlsTest, AButtonIsClickedOnceByATapOnItAndNotByOneBesideIt)
{
    Button& button = CountedButton();
    // The layout runs with the frame, so the screen centre is read only after one.
    RunFrame();
    const Vector2 centre = ScreenCentre(*button.GetComponent<RectTransform>());

    Tap(centre);
    EXPECT_EQ(clicks, 1);

    // The button is 120 units high, 60 pixels, and so ends 30 pixels above its centre; 200 is well
    // outside.
    Tap(centre + Vector2{0, 200});
    EXPECT_EQ(clicks, 1) << "a tap outside";

    Drag(centre, centre + Vector2{0, 200}, 3);
    EXPECT_EQ(clicks, 1) << "a finger that slides off before letting go";

    // Press and release both arrive between two frames. A check of whether the finger is down at
    // each frame would miss this tap.
    Device().TouchDown(0, centre);
    Device().TouchUp(0, centre);
    RunFrame();
    EXPECT_EQ(clicks, 2) << "a tap quicker than a frame";
}

TEST_F(ControlsTest, AButtonThatIsNotInteractableTakesNoClickAndShieldsWhatLiesUnder)
{
    int below = 0;
    // Made first, so the counted button of the same size lies on top of it.
    Button& under = MakeButton(root, {0, 0}, {300, 120}, "Under");
    under.onClick += Callback<>([&below] { ++below; });
    Button& button = CountedButton();
    RunFrame();
    const Vector2 centre = ScreenCentre(*button.GetComponent<RectTransform>());

    button.SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 0) << "the press does not fall through";
    // The disabled look comes from multiplying the graphic's own colour by the tint; `color`
    // itself is left alone.
    EXPECT_EQ(button.targetGraphic->DrawnColor(), button.targetGraphic->color * button.colors.disabledColor)
        << "it looks disabled";

    // The button's own switch is on again, so only the group on the root can stop the next tap.
    button.SetInteractable(true);
    auto& group = root.AddComponent<CanvasGroup>();
    group.interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0) << "under a group that is not interactable";

    group.interactable = true;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, APressedButtonSinksAndRisesWhenTheFingerLeavesIt)
{
    Button& button = CountedButton();
    button.sinkDepth = 12;
    RunFrame();
    const auto& face = *button.GetComponent<RectTransform>();
    const float rest = face.ScreenRect().y;
    const Vector2 centre = ScreenCentre(face);

    Device().TouchDown(0, centre);
    RunFrame();
    EXPECT_NEAR(face.ScreenRect().y, rest - 12 * 0.5f, 0.01f) << "twelve units down, at half a pixel a unit";
    EXPECT_EQ(face.anchoredPosition, Vector2Zero) << "its place in the layout does not change";

    // The finger is still down but has left the face, which alone must raise the button again.
    Device().TouchMove(0, centre + Vector2{0, 300});
    RunFrame();
    EXPECT_NEAR(face.ScreenRect().y, rest, 0.01f);

    // Let go outside, the press ends without a click.
    Device().TouchUp(0, centre + Vector2{0, 300});
    RunFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TheUIIsUnderAFingerOnlyWhereAGraphicTakesThePointer)
{
    Image& panel = MakeImage(root, {0.5f, 0.5f}, {0, 0}, {400, 400}, Palette::Cream, "Panel");
    Image& decoration = MakeImage(root, {0.5f, 0.5f}, {0, 600}, {400, 200}, Palette::Sun, "Decoration");
    // A graphic can be drawn without stopping the pointer.
    decoration.raycastTarget = false;
    MakeText(root, "Score", {0, -600}, {400, 200}, 60, Palette::Cream);
    panel.Owner().AddComponent<Mask>();
    // The child reaches from 100 to 500 units right of the panel's centre, but the mask ends at
    // 200. The point tested below, 160 pixels or 320 units to the right, lies on the child and
    // outside the mask.
    MakeImage(panel.Owner(), {0.5f, 0.5f}, {300, 0}, {400, 100}, Palette::Coral, "Sticking out");
    RunFrame();
    EventSystem& events = *EventSystem::Current();

    struct Case
    {
        const char* where;
        Vector2 pixels;
        bool over;
    };
    // A point is the screen's centre (270, 480) plus half the offset in units: the decoration, 600
    // units up, is at 480 + 300 = 780, and the text, 600 down, at 180.
    for (const auto& [where, pixels, over] :
         {Case{"on the panel", {270, 480}, true}, Case{"on a graphic the pointer passes through", {270, 780}, false},
          Case{"on a text", {270, 180}, false}, Case{"on a child outside its mask", {270 + 160, 480}, false},
          Case{"on the scene", {20, 20}, false}})
    {
        SCOPED_TRACE(where);
        Device().TouchDown(1, pixels);
        // The frame has to run between the press and the question, since that is when the finger
        // is matched to the graphics.
        RunFrame();
        EXPECT_EQ(events.IsPointerOverUI(1), over);
        Device().TouchUp(1, pixels);
        RunFrame();
    }
    EXPECT_FALSE(events.IsPointerOverUI(1)) << "a finger that is not down";
}

TEST_F(ControlsTest, AButtonInAListThatTheFingerDragsIsNotClicked)
{
    RectTransform& list = MakeRect(root, {0.5f, 0.5f}, {0, 0}, {600, 300}, "List");
    list.Owner().AddComponent<Image>();
    // The content is 1200 units wider than the list, which gives it room to move to the left.
    RectTransform& content = MakeRect(list.Owner(), {0, 0.5f}, {0, 0}, {1800, 300}, "Content");
    auto& scroll = list.Owner().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.vertical = false;
    int itemClicks = 0;
    Button& item = MakeButton(content.Owner(), {0, 0}, {200, 200}, "Item");
    item.onClick += Callback<>([&itemClicks] { ++itemClicks; });
    RunFrame();
    const Vector2 centre = ScreenCentre(*item.GetComponent<RectTransform>());

    // The finger starts on the item and goes 60 pixels, 120 units, sideways. The press must turn
    // into a scroll and give up its click.
    Drag(centre, centre - Vector2{60, 0}, 4);
    EXPECT_EQ(itemClicks, 0);
    EXPECT_LT(content.anchoredPosition.x, 0) << "the list moved instead";
}

TEST_F(ControlsTest, AToggleTurnsOverOnATapAndTellsOfEveryChange)
{
    Image& box = MakeImage(root, {0.5f, 0.5f}, {0, 0}, {120, 120}, Palette::Cream, "Toggle");
    Image& mark = MakeImage(box.Owner(), {0.5f, 0.5f}, {0, 0}, {80, 80}, Palette::Ink, "Check");
    Toggle& toggle = box.Owner().AddComponent<Toggle>();
    toggle.targetGraphic = &box;
    toggle.graphic = &mark;
    std::vector<bool> told;
    toggle.onValueChanged += Callback<bool>([&told](bool on) { told.push_back(on); });
    RunFrame();
    EXPECT_FALSE(mark.Enabled()) << "the check mark shows only while on";
    const Vector2 centre = ScreenCentre(*box.GetRectTransform());

    Tap(centre);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    Tap(centre);
    EXPECT_FALSE(toggle.IsOn());

    // The taps have told true and false. This call changes nothing, the next turns the toggle on
    // silently, and the last is a real change, which gives the third entry.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false, false})) << "setting the value it has tells nothing";

    // The toggle is off, so a tap that still got through would turn it on.
    toggle.SetInteractable(false);
    Tap(centre);
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(ControlsTest, ASliderKeepsItsValueInRangeAndTellsOnlyOfChanges)
{
    Slider& slider = MakeSlider();
    // The first 4 is told and the second is not; 25 is cut to the maximum and told as 10; the
    // silent 2 changes the value but leaves no entry.
    slider.SetValue(4);
    slider.SetValue(4);
    slider.SetValue(25);
    slider.SetValueWithoutNotify(2);
    EXPECT_EQ(values, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider.Value(), 2);

    slider.wholeNumbers = true;
    slider.SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    // Only the limit is assigned here and no setter follows, so `Value` has to apply the new range
    // when it is read: 7 becomes 8.
    slider.minValue = 8;
    EXPECT_FLOAT_EQ(slider.Value(), 8) << "a new range takes the value with it";
}

TEST_F(ControlsTest, AFingerSetsASliderWhereItPressesAndDragsUnlessItIsLocked)
{
    Slider& slider = MakeSlider();
    RunFrame();
    const Rect bar = slider.GetComponent<RectTransform>()->ScreenRect();
    const float y = bar.Center().y;

    // The last argument leaves the finger down, so value and fill are checked in the middle of the
    // drag. Three quarters of the way along a range from 0 to 10 is 7.5.
    Drag({bar.XMin() + bar.width * 0.25f, y}, {bar.XMin() + bar.width * 0.75f, y}, 4, false);
    EXPECT_NEAR(slider.Value(), 7.5f, 0.05f);
    EXPECT_NEAR(slider.fillRect->anchorMax.x, 0.75f, 0.01f) << "the fill reaches the value";
    EXPECT_NEAR(slider.fillRect->ScreenRect().width, bar.width * 0.75f, 0.5f);
    Device().TouchUp(0, {bar.XMin() + bar.width * 0.75f, y});
    RunFrame();
    // The drag began a quarter of the way along, and the first value told is the 2.5 of that
    // press, before any movement.
    EXPECT_NEAR(values.front(), 2.5f, 0.05f) << "the press set it first";

    slider.SetInteractable(false);
    // Four pixels into a bar 200 pixels wide would set about 0.2 if the slider were not locked.
    Tap({bar.XMin() + 4, y});
    EXPECT_NEAR(slider.Value(), 7.5f, 0.05f);
}

TEST_F(ControlsTest, AnInputFieldTakesTypingOnceTappedAndTellsWhenTheEditEnds)
{
    Image& box = MakeImage(root, {0.5f, 0.5f}, {0, 0}, {500, 100}, Palette::Cream, "Field");
    Text& shown = MakeText(box.Owner(), "", {0, 0}, {480, 90}, 50, Palette::Ink);
    InputField& field = box.Owner().AddComponent<InputField>();
    field.textComponent = &shown;
    field.contentType = InputContentType::IntegerNumber;
    std::vector<std::string> submitted;
    std::vector<std::string> ended;
    field.onSubmit += Callback<std::string>([&submitted](std::string text) { submitted.push_back(text); });
    field.onEndEdit += Callback<std::string>([&ended](std::string text) { ended.push_back(text); });
    RunFrame();

    Device().Type("7");
    RunFrame();
    EXPECT_EQ(field.text, "") << "typing before a tap goes nowhere";

    Tap(ScreenCentre(*box.GetRectTransform()));
    ASSERT_TRUE(field.IsFocused());
    // The `a` is dropped and the digits around it are kept. The 7 typed earlier must not turn up
    // late either.
    Device().Type("12a3");
    RunFrame();
    EXPECT_EQ(field.text, "123") << "a number field keeps the digits";
    // Press and release fall in separate frames, yet one press takes away one character: 123
    // becomes 12.
    Device().PressKey(Key::Backspace);
    RunFrame();
    Device().ReleaseKey(Key::Backspace);
    RunFrame();
    EXPECT_EQ(field.text, "12");
    EXPECT_EQ(shown.text, "12") << "and shows them";

    // Return both submits the text and ends the edit, so each list gets one entry.
    Device().PressKey(Key::Return);
    RunFrame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(submitted, (std::vector<std::string>{"12"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));

    // The key is let go before the field is focused again, so that it does not end the new edit.
    Device().ReleaseKey(Key::Return);
    Tap(ScreenCentre(*box.GetRectTransform()));
    Tap({20, 20});
    EXPECT_FALSE(field.IsFocused()) << "a tap elsewhere takes the keyboard away";
    // The second end comes from losing the focus; the first came from Return.
    EXPECT_EQ(ended.size(), 2u);
}
