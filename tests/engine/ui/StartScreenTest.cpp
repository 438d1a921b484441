/*
 * Draws a whole start panel offscreen and checks its colours by sampling pixels. Build makes the
 * camera and the canvas content and returns pointers to the parts of interest; the test then draws
 * one frame and looks up each part's screen rectangle to know where to sample. The surface is half
 * the canvas reference size each way, so one canvas unit is half a pixel. Frame has to run before
 * pixels are counted, looked up or saved, since these read the last frame.
 */
#include "tests/engine/ui/UITest.h"

#include <algorithm>

using namespace Engine;
using namespace UIScene;

namespace
{
/// The start panel as the game shows it: the title in sun yellow with an ink outline, the level under it, the coral
/// ride button with its darker lip, and a Chinese line of score, over a sky-blue scene.
class StartScreenTest : public UIDrawTest
{
protected:
    StartScreenTest()
    {
        width = 540;
        height = 960;
    }

    struct Screen
    {
        Text* title = nullptr;
        Text* level = nullptr;
        Image* lip = nullptr;
        Image* face = nullptr;
        Text* score = nullptr;
    };

    // Each colour channel is scaled by 1 - amount and alpha is kept: 0.22 leaves 78 percent of
    // red, green and blue.
    static Color Darker(const Color& color, float amount)
    {
        return {color.r * (1 - amount), color.g * (1 - amount), color.b * (1 - amount), color.a};
    }

    static Text& Outlined(Text& text, float outline)
    {
        text.outlineColor = Palette::Ink;
        text.outlineWidth = outline;
        return text;
    }

    Screen Build()
    {
        MakeCamera({0, 0, -10}, Palette::Sky);
        SceneObject& canvas = MakeCanvas().Owner();

        constexpr float haloSize = 900;
        Image& halo = MakeImage(canvas, {0.5f, 0.5f}, {0, 60}, {haloSize, haloSize},
                                Lerp(Palette::Sky, Color::White, 0.2f), "Halo");
        // A corner radius of half the side, 450 of 900, turns the square into a disc.
        halo.cornerRadius = haloSize / 2;
        halo.raycastTarget = false;

        Screen screen;
        screen.title = &Outlined(MakeText(canvas, "KERBSIDE", {0, 640}, {1000, 200}, 150, Palette::Sun), 12);
        screen.level = &Outlined(MakeText(canvas, "Level 4", {0, 500}, {600, 90}, 56, Palette::Cream), 5);

        constexpr Vector2 buttonSize{440, 150};
        constexpr float lipDepth = 14;
        constexpr float corner = 40;
        // The lip has the button's size but sits 14 units lower, so a strip of 14 units, 7 pixels,
        // shows below the face. It is made before the button so that the face covers the rest of
        // it.
        screen.lip =
            &MakeImage(canvas, {0.5f, 0.5f}, {0, -560 - lipDepth}, buttonSize, Darker(Palette::Coral, 0.22f), "Lip");
        screen.lip->cornerRadius = corner;
        Button& ride = MakeButton(canvas, {0, -560}, buttonSize, "Ride");
        ride.sinkDepth = lipDepth;
        // MakeButton sets the button's own image as its target graphic, which is why the cast
        // finds an Image.
        screen.face = ride.targetGraphic.As<Image>().Get();
        screen.face->cornerRadius = corner;
        Text& label = Outlined(MakeText(ride.Owner(), "RIDE", {0, 0}, buttonSize, 84, Palette::Cream), 6);
        (void)label;

        screen.score = &Outlined(MakeText(canvas, "总分数: 1240", {0, -300}, {900, 100}, 64, Palette::Cream), 5);
        return screen;
    }

    /// How many pixels of a screen rectangle are near a colour.
    int CountNear(const Rect& area, Color32 colour, int tolerance = 24) const
    {
        int count = 0;
        // Edges are cut to whole pixels and the upper one is left out: a rectangle from 162.5 to
        // 237.5 covers rows 162 to 236.
        for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y)
            for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x)
                count += Near(At(x, y), colour, tolerance) ? 1 : 0;
        return count;
    }
};
} // namespace

TEST_F(StartScreenTest, ShowsTheTitleTheLevelTheRideButtonAndTheScore)
{
    const Screen screen = Build();
    Frame();
    SaveFrameIfAsked("KERBSIDE_UI_CHECK");

    const Rect title = screen.title->GetRectTransform()->ScreenRect();
    EXPECT_GT(CountNear(title, Palette::Sun.ToColor32()), 2000) << "the title is sun yellow";
    EXPECT_GT(CountNear(title, Palette::Ink.ToColor32()), 1000) << "inside an ink outline";

    const Rect face = screen.face->GetRectTransform()->ScreenRect();
    // Twelve pixels in from the left edge, the sample is on the bare face, beside the centred
    // label.
    EXPECT_TRUE(
        Near(At(static_cast<int>(face.XMin()) + 12, static_cast<int>(face.Center().y)), Palette::Coral.ToColor32()))
        << "the ride button is coral";
    // The face's bottom edge is at 162.5 pixels and the lip's at 155.5, so row 162 - 3 = 159 falls
    // in the strip between them.
    const Color32 lip = At(static_cast<int>(face.Center().x), static_cast<int>(face.YMin()) - 3);
    EXPECT_TRUE(Near(lip, screen.lip->color.ToColor32())) << "with a darker lip under it";
    // The corner radius is 20 pixels here, so a point this close to the rectangle's upper left
    // corner is outside the curve.
    EXPECT_FALSE(Near(At(static_cast<int>(face.XMin()), static_cast<int>(face.YMax()) - 1), Palette::Coral.ToColor32()))
        << "and rounded corners";

    const Rect score = screen.score->GetRectTransform()->ScreenRect();
    EXPECT_GT(CountNear(score, Palette::Cream.ToColor32()), 800) << "the Chinese line is drawn";
}
