/*
 * Compares the rectangles the UI layout produces, in screen pixels, with numbers worked out from
 * anchors, pivots, scales and grid settings in canvas units. Each test builds a small tree under a
 * canvas, runs a frame to lay it out and then reads the results. Rectangles are given by their
 * lower left corner, with y growing upwards. Unless a test sets another screen, a unit is half a
 * pixel.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UITest.h"

using namespace Engine;
using namespace UIScene;

namespace
{
using LayoutTest = UITest;

// `what` goes into the trace, so a failure names the rectangle as well as the number that is off.
// A hundredth of a pixel leaves room for float rounding.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what)
{
    SCOPED_TRACE(what);
    constexpr float pixel = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, pixel);
    EXPECT_NEAR(actual.y, expected.y, pixel);
    EXPECT_NEAR(actual.width, expected.width, pixel);
    EXPECT_NEAR(actual.height, expected.height, pixel);
}
} // namespace

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreenInPortraitTallAndLandscape)
{
    // A reference screen of 1080 x 1920 units, matched between width and height unless a case says otherwise.
    struct Case
    {
        int width;
        int height;
        float match;
        float pixelsPerUnit;
    };
    // The scale blends the two ratios by multiplying powers of them, not by averaging. For 540 x
    // 1260 they are 0.5 and 0.65625, and the root of their product is 0.572822; a plain average
    // would give 0.578125. A match of 0 takes the width's ratio alone, and 1 the height's.
    for (const auto [width, height, match, scale] :
         {Case{540, 960, 0.5f, 0.5f}, Case{1080, 1920, 0.5f, 1}, Case{540, 1260, 0.5f, 0.572822f},
          Case{960, 540, 0.5f, 0.5f}, Case{960, 540, 1, 0.28125f}, Case{960, 540, 0, 0.888889f}})
    {
        SCOPED_TRACE(testing::Message() << width << " x " << height << ", match " << match);
        SetScreen(width, height);
        Canvas& canvas = MakeCanvas(match);
        SceneObject& root = canvas.Owner();
        RectTransform& corner = MakeRect(root, {1, 1}, {-20, -20}, {100, 100}, "Corner");
        RectTransform& centred = MakeRect(root, {0.5f, 0.5f}, {0, 0}, {200, 200}, "Centred");
        RectTransform& strip = MakeRect(root, {0, 0}, {0, 0}, {-40, 120}, "Strip");
        // With the anchors apart, the width is relative to the parent: -40 means 40 units narrower
        // than the canvas, 20 on each side. The height of 120 stays absolute because the anchors
        // do not differ in y.
        strip.anchorMax = {1, 0};
        strip.pivot = {0.5f, 0};
        RunFrame();

        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        EXPECT_NEAR(canvas.ScaleFactor(), scale, 1e-4f);
        // The pivot is the upper right corner, 20 units in from the screen's edges, so the lower
        // left corner lies 20 + 100 = 120 units in.
        ExpectRect(corner.ScreenRect(), {w - 120 * scale, h - 120 * scale, 100 * scale, 100 * scale}, "corner");
        ExpectRect(centred.ScreenRect(), {w / 2 - 100 * scale, h / 2 - 100 * scale, 200 * scale, 200 * scale},
                   "centred");
        ExpectRect(strip.ScreenRect(), {20 * scale, 0, w - 40 * scale, 120 * scale}, "stretched strip");
        EXPECT_NEAR(corner.Owner().Position().x, w - 20 * scale, 0.01f) << "a UI object's position is its pivot";
        EXPECT_NEAR(corner.Owner().Position().y, h - 20 * scale, 0.01f);

        // A frame follows the destruction, so the old canvas is out of the way before the next
        // case builds its own.
        Destroy(root);
        RunFrame();
    }
}

TEST_F(LayoutTest, AnExpandedCanvasHoldsTheWholeReferenceOnEveryShape)
{
    struct Case
    {
        int width;
        int height;
        float pixelsPerUnit;
    };
    // Expand uses the smaller of the two ratios. At 720 x 960 they are 0.667 and 0.5; 0.5 gives a
    // canvas of 1440 x 1920 units, wider than the reference but never too small for it.
    for (const auto [width, height, scale] :
         {Case{540, 1260, 0.5f}, Case{720, 960, 0.5f}, Case{960, 540, 0.28125f}, Case{1080, 1920, 1}})
    {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        SetScreen(width, height);
        Canvas& canvas = MakeCanvas();
        canvas.Owner().GetComponent<CanvasScaler>()->uiScaleMode = ScaleMode::Expand;
        RunFrame();

        EXPECT_NEAR(canvas.ScaleFactor(), scale, 1e-4f);
        EXPECT_GE(canvas.Size().x, 1080 - 0.01f);
        EXPECT_GE(canvas.Size().y, 1920 - 0.01f);

        Destroy(canvas.Owner());
        RunFrame();
    }
}

TEST_F(LayoutTest, MovingTheTransformByCodeMovesTheRectangle)
{
    SceneObject& root = MakeCanvas().Owner();
    RectTransform& badge = MakeRect(root, {0, 1}, {100, -100}, {80, 80}, "Badge");
    RunFrame();

    // Read after a frame, when the position reflects the layout, so the move below starts from the
    // real place.
    const Vector3 start = badge.Owner().Position();
    badge.Owner().SetPosition(start + Vector3{30, -15, 0});
    // The frame has to turn the new position into an anchored one. If it laid out from the old
    // anchored position instead, the badge would jump back.
    RunFrame();

    EXPECT_NEAR(badge.anchoredPosition.x, 100 + 30 / 0.5f, 1e-3f) << "pixels of the screen are two units here";
    EXPECT_NEAR(badge.anchoredPosition.y, -100 - 15 / 0.5f, 1e-3f);
    EXPECT_NEAR(badge.Owner().Position().x, start.x + 30, 1e-3f) << "and the next layout keeps it there";
}

TEST_F(LayoutTest, AScaledPanelShrinksWithWhatItHoldsAboutItsPivot)
{
    SceneObject& root = MakeCanvas().Owner();
    RectTransform& panel = MakeRect(root, {0.5f, 0.5f}, {0, 0}, {600, 400}, "Panel");
    RectTransform& child = MakeRect(panel.Owner(), {1, 1}, {0, 0}, {100, 100}, "Child");
    // The panel's scale multiplies with the canvas scale, so the child's 100 units become 100 *
    // 0.5 * 0.5 = 25 pixels.
    panel.Owner().SetLocalScale({0.5f, 0.5f, 1});
    RunFrame();

    // The panel's centre stays at the screen's centre; its corner child comes half way in, at half size.
    ExpectRect(panel.ScreenRect(), {270 - 75, 480 - 50, 150, 100}, "panel");
    ExpectRect(child.ScreenRect(), {270 + 75 - 25, 480 + 50 - 25, 25, 25}, "child");
}

TEST_F(LayoutTest, AGridPlacesItsActiveChildrenRowByRowInsideItsPadding)
{
    SceneObject& root = MakeCanvas().Owner();
    RectTransform& area = MakeRect(root, {0, 1}, {0, 0}, {400, 600}, "Grid");
    auto& grid = area.Owner().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.padding.left = 30;
    grid.padding.top = 40;
    std::vector<RectTransform*> cells;
    cells.reserve(6);
    // The grid overrules the size and the anchors given here; the cells come out at `cellSize`.
    for (int i = 0; i < 6; ++i)
        cells.push_back(&MakeRect(area.Owner(), {0.5f, 0.5f}, {0, 0}, {10, 10}, "Cell"));
    // Switched off in the middle of the list, so a gap would show if the grid still counted it.
    cells[2]->Owner().SetActive(false);
    RunFrame();

    // Three cells fit a row of 400 - 30 units; the inactive one takes no place. Half a pixel per unit here.
    const Rect top = area.ScreenRect();
    // A column step is 100 + 10 units and a row step 50 + 20. The rows run down from the top while
    // y names the lower edge, hence the added 50: cell (1, 1) starts 140 units or 70 pixels from
    // the left, and its lower edge is 160 units or 80 pixels below the top.
    const auto cellAt = [&](int column, int row)
    {
        const float x = top.XMin() + (30 + 110 * static_cast<float>(column)) * 0.5f;
        const float y = top.YMax() - (40 + 70 * static_cast<float>(row) + 50) * 0.5f;
        return Rect{x, y, 50, 25};
    };
    ExpectRect(cells[0]->ScreenRect(), cellAt(0, 0), "first");
    ExpectRect(cells[1]->ScreenRect(), cellAt(1, 0), "second");
    ExpectRect(cells[3]->ScreenRect(), cellAt(2, 0), "third, after the inactive one");
    ExpectRect(cells[4]->ScreenRect(), cellAt(0, 1), "fourth, on the next row");
    ExpectRect(cells[5]->ScreenRect(), cellAt(1, 1), "fifth");
}

TEST_F(LayoutTest, AGridOfOneRowRunsPastItsRectangleFromAnyCorner)
{
    SceneObject& root = MakeCanvas().Owner();
    RectTransform& area = MakeRect(root, {0, 1}, {0, 0}, {300, 100}, "Row");
    auto& grid = area.Owner().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    // The rectangle has room for three cells of 100, but the fixed row count wins and all five
    // stay in one row.
    grid.constraint = GridConstraint::FixedRowCount;
    grid.constraintCount = 1;
    std::vector<RectTransform*> cells;
    cells.reserve(5);
    for (int i = 0; i < 5; ++i)
        cells.push_back(&MakeRect(area.Owner(), {0.5f, 0.5f}, {0, 0}, {10, 10}, "Cell"));
    RunFrame();
    // Four cells come before the fifth, so it starts at 400 units, beyond the right edge at 300.
    EXPECT_NEAR(cells[4]->ScreenRect().XMin() - area.ScreenRect().XMin(), 400 * 0.5f, 0.01f);

    // The corner turns the order round but leaves the row where it is: it still starts at the left
    // edge and runs past the right one, now with the first cell at its far end.
    grid.startCorner = GridCorner::UpperRight;
    RunFrame();
    EXPECT_NEAR(cells[0]->ScreenRect().XMin() - area.ScreenRect().XMin(), 400 * 0.5f, 0.01f)
        << "from the right, the first cell is the last in the row";
}
