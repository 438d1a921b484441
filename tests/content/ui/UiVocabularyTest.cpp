/*
 * Builds screens, buttons, switches, bars and sliders with the Ui helpers, lays them out on a
 * headless window and checks them by their screen rectangles and their answers to touches. A test
 * places its widgets and calls RunFrame so that the layout is up to date, and only then reads
 * rectangles or presses; Press and Release each run a frame of their own. The icon test stands
 * apart, comparing drawn pixels without the fixture.
 */
#include "content/ui/Icons.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/EngineTypes.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Content;
using Engine::Rect;
using Engine::Vector2;

namespace
{
/// A running game's UI, laid out and touched on a headless window, with the UI's pictures in its data folder.
class UiVocabularyTest : public EngineTest
{
protected:
    UiVocabularyTest()
    {
        Engine::RegisterEngineTypes();
        Relaunch();
        Ui::MakeUiPictures();
        SetScreen(540, 960);
        App().AddSystem(ui);
    }

    // The ui member is destroyed before the EngineTest base, so it is taken out of the app first;
    // otherwise the app would still list a system that is gone.
    ~UiVocabularyTest() override { App().RemoveSystem(ui); }

    void SetScreen(int width, int height)
    {
        Engine::ScreenInfo screen;
        screen.width = width;
        screen.height = height;
        // The safe area is the whole window, so no notch or rounded corner narrows the layout in
        // these tests.
        screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        Device().SetScreen(screen);
    }

    void Press(Vector2 at)
    {
        // Finger 0 goes down here and comes up in Release. The frame after each lets the UI act on
        // the touch before the test looks at the result.
        Device().TouchDown(0, at);
        RunFrame();
    }

    void Release(Vector2 at)
    {
        Device().TouchUp(0, at);
        RunFrame();
    }

    static Vector2 Centre(const Engine::RectTransform& rect) { return rect.ScreenRect().Center(); }

    static bool Inside(const Rect& inner, const Rect& outer)
    {
        // Half a pixel of slack on each side keeps rounding in the layout from failing the check.
        constexpr float pixel = 0.5f;
        return inner.XMin() >= outer.XMin() - pixel && inner.YMin() >= outer.YMin() - pixel &&
               inner.XMax() <= outer.XMax() + pixel && inner.YMax() <= outer.YMax() + pixel;
    }

    static bool Overlap(const Rect& a, const Rect& b)
    {
        // The comparisons are strict, so rectangles that only share an edge do not overlap: one
        // ending at x = 10 and one starting there are apart.
        return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
    }

    Engine::UISystem ui;
};
} // namespace

TEST_F(UiVocabularyTest, AStartScreenStaysWholeAboveTheBannerOnEveryWindowShape)
{
    struct Case
    {
        int width;
        int height;
    };
    for (const auto [width, height] : {Case{540, 1260}, Case{540, 960}, Case{720, 960}, Case{960, 540}})
    {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        SetScreen(width, height);
        Engine::RectTransform& canvas = Ui::MakeCanvas("Start");
        Engine::RectTransform& safe = Ui::SafeArea(canvas);
        Engine::RectTransform& title = Ui::Place(safe, "Title", Ui::Anchor::Top, {1000, 220}, {0, -150});
        Ui::Label(title, "KERBSIDE", Ui::LabelStyle::Title, 150);
        Engine::RectTransform& gear = Ui::Place(safe, "Settings", Ui::Anchor::TopRight, {120, 120});
        Ui::IconButton(gear, Ui::Icon::Gear);
        Engine::RectTransform& ride = Ui::Place(safe, "Ride", Ui::Anchor::Bottom, {440, 160});
        Ui::PushButton(ride, "RIDE");
        RunFrame();

        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        const float scale = canvas.Owner().GetComponent<Engine::Canvas>()->ScaleFactor();
        // Banner height and margin are in canvas units and the rectangles in pixels, hence the
        // scale: 200 units at a scale of 0.5 take 100 pixels off the bottom. The height shrinks by
        // the same amount, which keeps the upper edge at the top of the screen.
        const Rect aboveBanner{0, (Ui::BannerHeight + Ui::ScreenMargin) * scale, screen.width,
                               screen.height - (Ui::BannerHeight + Ui::ScreenMargin) * scale};
        for (const Engine::RectTransform* rect : {&title, &gear, &ride})
            EXPECT_TRUE(Inside(rect->ScreenRect(), aboveBanner)) << rect->Owner().Name();
        EXPECT_FALSE(Overlap(title.ScreenRect(), ride.ScreenRect()));
        EXPECT_FALSE(Overlap(title.ScreenRect(), gear.ScreenRect()));

        // Removes this window's canvas at once, so the next shape is laid out without it.
        Engine::DestroyImmediately(canvas.Owner());
    }
}

TEST_F(UiVocabularyTest, AButtonSinksOntoItsLipWhilePressedAndClicksWhenLetGo)
{
    Engine::RectTransform& safe = Ui::SafeArea(Ui::MakeCanvas("Panel"));
    Engine::RectTransform& rect = Ui::Place(safe, "Ride", Ui::Anchor::Center, {440, 160});
    Engine::Button& button = Ui::PushButton(rect, "RIDE", Engine::Palette::Coral, Ui::Icon::Play);
    int clicks = 0;
    button.onClick += [&clicks] { ++clicks; };
    RunFrame();
    const Engine::RectTransform& face = Ui::Face(button);
    // A copy, because the face itself moves when pressed; the last check compares against this
    // resting place.
    const Rect raised = face.ScreenRect();
    const float scale = rect.RootCanvas()->ScaleFactor();
    // The lip is the strip between the bottom of the button and the bottom of its raised face. A
    // lip 12 units deep at a scale of 0.5 would show as 6 pixels.
    EXPECT_NEAR(raised.YMin() - rect.ScreenRect().YMin(), Ui::LipDepth * scale, 0.5f) << "the lip shows under the face";

    Press(Centre(face));
    EXPECT_NEAR(face.ScreenRect().YMin(), rect.ScreenRect().YMin(), 0.5f) << "pressed, the face covers its lip";
    EXPECT_EQ(clicks, 0);

    Release(raised.Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(face.ScreenRect().YMin(), raised.YMin(), 0.5f) << "and rises again";
}

TEST_F(UiVocabularyTest, ASwitchTurnsOverAtATapAndShowsWhichWayItIs)
{
    Engine::RectTransform& safe = Ui::SafeArea(Ui::MakeCanvas("Settings"));
    Engine::RectTransform& rect = Ui::Place(safe, "Music", Ui::Anchor::Center, Ui::SwitchSize);
    Engine::Toggle& music = Ui::Switch(rect, true);
    // Listening starts after the switch was made with its first value, so the list holds just the
    // two taps. A change reported twice, or not at all, fails the final comparison.
    std::vector<bool> told;
    music.onValueChanged += [&told](bool on) { told.push_back(on); };
    RunFrame();
    ASSERT_NE(music.graphic.Get(), nullptr);
    EXPECT_TRUE(music.graphic.Get()->Enabled());

    for (const bool expected : {false, true})
    {
        Press(Centre(rect));
        Release(Centre(rect));
        EXPECT_EQ(music.IsOn(), expected);
        EXPECT_EQ(music.graphic.Get()->Enabled(), expected) << "the teal face shows only while it is on";
    }
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(UiVocabularyTest, AProgressBarFillsToItsValueAndIgnoresFingersWhileASliderFollowsThem)
{
    Engine::RectTransform& safe = Ui::SafeArea(Ui::MakeCanvas("Level"));
    Engine::RectTransform& barRect = Ui::Place(safe, "Progress", Ui::Anchor::Top, {700, 60});
    Engine::Slider& bar = Ui::ProgressBar(barRect);
    bar.SetValue(0.25f);
    Engine::RectTransform& sliderRect = Ui::Place(safe, "Volume", Ui::Anchor::Center, {700, 40});
    Engine::Slider& volume = Ui::ValueSlider(sliderRect, 0.5f);
    RunFrame();

    const Rect track = barRect.ScreenRect();
    EXPECT_NEAR(bar.fillRect.Get()->ScreenRect().width, track.width * 0.25f, 1);
    // The centre plus 0.4 of the width is 0.9 of the way along, far from 0.25, so a bar that
    // followed the finger would be noticed.
    Press(track.Center() + Vector2{track.width * 0.4f, 0});
    Release(track.Center() + Vector2{track.width * 0.4f, 0});
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);

    const Rect along = sliderRect.ScreenRect();
    Press({along.XMin() + along.width * 0.8f, along.Center().y});
    Release({along.XMin() + along.width * 0.8f, along.Center().y});
    // The touch is at 0.8 of the width and the slider started at 0.5, so it has to have moved. A
    // tenth either way leaves room for a handle or inset that shifts the value a little.
    EXPECT_GT(volume.Value(), 0.7f);
    EXPECT_LT(volume.Value(), 0.9f);
}

TEST(UiIcons, EveryIconIsADrawnShapeOfItsOwnOnAClearGround)
{
    std::vector<std::vector<Engine::Color>> drawn;
    // The cast below relies on the icons being numbered from 0 without gaps up to IconCount.
    for (int index = 0; index < Ui::IconCount; ++index)
    {
        const auto icon = static_cast<Ui::Icon>(index);
        SCOPED_TRACE(Ui::IconPath(icon));
        const Canvas canvas = Ui::DrawIcon(icon);
        int covered = 0;
        for (const Engine::Color& pixel : canvas.Pixels())
            covered += pixel.a > 0.5f ? 1 : 0;
        const float share = static_cast<float>(covered) / static_cast<float>(canvas.Pixels().size());
        EXPECT_GT(share, 0.08f) << "bold enough to read small";
        EXPECT_LT(share, 0.6f) << "a shape, not a block";
        for (const auto& [x, y] : {std::pair{0, 0}, {Ui::IconPixels - 1, 0}, {0, Ui::IconPixels - 1}})
            EXPECT_EQ(canvas.Pixel(x, y).a, 0) << "clear at the corners";
        drawn.push_back(canvas.Pixels());
    }
    for (std::size_t a = 0; a < drawn.size(); ++a)
    {
        // Starting at a + 1 compares each pair once and never an icon with itself.
        for (std::size_t b = a + 1; b < drawn.size(); ++b)
        {
            int differing = 0;
            // Only the outline counts: a pixel differs when one icon covers it and the other does
            // not, so a change of colour alone does not set two icons apart. Both are indexed
            // alike, which needs icons of equal size.
            for (std::size_t i = 0; i < drawn[a].size(); ++i)
                differing += (drawn[a][i].a > 0.5f) != (drawn[b][i].a > 0.5f) ? 1 : 0;
            // More than a twentieth of the picture has to differ: for a side of 100 pixels, over
            // 500 of the 10,000.
            EXPECT_GT(differing, Ui::IconPixels * Ui::IconPixels / 20) << a << " and " << b << " look alike";
        }
    }
}
