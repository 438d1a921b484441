/*
 * Checks how a ScrollRect turns set positions, drags and flings into an offset of its content. The
 * fixture builds the view and runs one frame; each test then works the ScrollRect or the touch
 * device, lets frames pass and reads the content's anchored x. In these tests x rests between 0,
 * the start of the row, and -400, its end. Touches are sent in pixels while offsets are read in
 * canvas units, so drag distances go through PixelsPerUnit.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UITest.h"

using namespace Engine;
using namespace UIScene;

namespace
{
/// A window of 400 x 200 units onto a row of eight cells of 100 units: 400 units of it hidden.
class ScrollViewTest : public UITest
{
protected:
    ScrollViewTest()
    {
        SceneObject& root = MakeCanvas().Owner();
        RectTransform& window = MakeRect(root, {0.5f, 0.5f}, {0, 0}, {400, 200}, "Scroll View");
        window.Owner().AddComponent<Image>();
        window.Owner().AddComponent<Mask>();
        // Anchor and pivot sit on the left edge, so an x of 0 puts the row's start at the window's
        // left edge. The size given here only equals the window; the range to scroll comes from
        // the cells, 8 x 100 - 400 = 400 units.
        content = &MakeRect(window.Owner(), {0, 0.5f}, {0, 0}, {400, 200}, "Content");
        auto& grid = content->Owner().AddComponent<GridLayoutGroup>();
        grid.cellSize = {100, 200};
        grid.constraint = GridConstraint::FixedRowCount;
        grid.constraintCount = 1;
        for (int i = 0; i < 8; ++i)
            MakeImage(content->Owner(), {0.5f, 0.5f}, {0, 0}, {10, 10}, Palette::Teal, "Cell");
        scroll = &window.Owner().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        RunFrame();
        centre = ScreenCentre(window);
    }

    /// Units of the canvas are half a pixel here.
    static constexpr float PixelsPerUnit = 0.5f;

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Vector2 centre{0, 0};
};
} // namespace

TEST_F(ScrollViewTest, AHorizontalPositionPutsTheContentsEdgesAtTheWindowsEdges)
{
    struct Case
    {
        float position;
        float contentX;
    };
    // The expected x is -400 times the position, so 0.25 gives -100.
    for (const auto [position, contentX] : {Case{1, -400}, Case{0, 0}, Case{0.5f, -200}, Case{0.25f, -100}})
    {
        SCOPED_TRACE(position);
        scroll->SetHorizontalNormalizedPosition(position);
        RunFrame();
        EXPECT_NEAR(content->anchoredPosition.x, contentX, 0.01f);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), position, 1e-4f);
    }
}

TEST_F(ScrollViewTest, AClampedListStopsAtItsEnds)
{
    scroll->movementType = MovementType::Clamped;
    // 600 units are 300 pixels of finger travel, 200 units more than the row has hidden, so the
    // list has to stop short of the finger.
    Drag(centre, centre - Vector2{600 * PixelsPerUnit, 0}, 6);
    RunSeconds(1);
    EXPECT_NEAR(content->anchoredPosition.x, -400, 0.01f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-4f);

    Drag(centre, centre + Vector2{900 * PixelsPerUnit, 0}, 6);
    RunSeconds(1);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 0.01f);
}

TEST_F(ScrollViewTest, AnElasticListGivesPastItsEndAndSpringsBack)
{
    // The movement type is left at its default here. The finger stays down after the drag, so the
    // stretch can be read before the list springs back.
    Drag(centre, centre + Vector2{200 * PixelsPerUnit, 0}, 4, false);
    const float stretched = content->anchoredPosition.x;
    EXPECT_GT(stretched, 0) << "it follows the finger past its edge";
    EXPECT_LT(stretched, 200) << "but less far than the finger went";

    Device().TouchUp(0, centre + Vector2{200 * PixelsPerUnit, 0});
    RunSeconds(1);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 0.5f);
}

TEST_F(ScrollViewTest, AFlungListGlidesOnAndSlowsToAStop)
{
    Drag(centre, centre - Vector2{100 * PixelsPerUnit, 0}, 2);
    const float released = content->anchoredPosition.x;
    RunFrames(5);
    const float gliding = content->anchoredPosition.x;
    EXPECT_LT(gliding, released) << "it goes on after the finger has gone";

    RunSeconds(4);
    // The comparison is exact: the glide has to end at zero, not just become slow.
    EXPECT_EQ(scroll->Velocity(), Vector2Zero);
    EXPECT_GE(content->anchoredPosition.x, -400.5f) << "and comes to rest inside its ends";
}

TEST_F(ScrollViewTest, ContentThatFitsTheWindowDoesNotMove)
{
    // The index is compared before it is decremented, so children 7 down to 3 are switched off.
    // Three cells stay, 300 units in a window of 400, which leaves nothing to scroll.
    for (std::size_t i = content->Owner().ChildCount(); i-- > 3;)
        content->Owner().Child(i)->SetActive(false);
    RunFrame();
    scroll->SetHorizontalNormalizedPosition(1);
    Drag(centre, centre - Vector2{150 * PixelsPerUnit, 0}, 4);
    RunSeconds(1);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 0.5f);
}
