/*
 * Checks text layout by its numbers, without drawing and without running a frame. Each test makes
 * labels on one canvas, changes their fields and asks CurrentLayout or PreferredSize straight
 * away, so the answer has to follow the fields as they stand at that moment. Positions are
 * measured within the label's own rectangle.
 */
#include "engine/scene/SceneObject.h"
#include "tests/engine/ui/UITest.h"

#include <algorithm>

using namespace Engine;
using namespace UIScene;

namespace
{
class TextTest : public UITest
{
protected:
    TextTest() : root(MakeCanvas().Owner()) {}

    // MakeText centres its text; upper left alignment is set instead so that lines start at x = 0
    // and a glyph's right edge can be compared with the width.
    Text& Label(std::string text, Vector2 size, int fontSize)
    {
        Text& label = MakeText(root, std::move(text), {0, 0}, size, fontSize, Palette::Cream);
        label.alignment = TextAnchor::UpperLeft;
        return label;
    }

    /// The right edge of the widest glyph, in units from the rectangle's left.
    static float RightmostEdge(const TextLayout& layout)
    {
        // A layout without glyphs gives 0.
        float right = 0;
        for (const PlacedGlyph& glyph : layout.glyphs)
            right = std::max(right, glyph.quad.XMax());
        return right;
    }

    SceneObject& root;
};
} // namespace

TEST_F(TextTest, LongLinesWrapBetweenWordsAndChineseBetweenCharacters)
{
    struct Case
    {
        const char* text;
        float width;
    };
    for (const auto& [text, width] : {Case{"The quick brown fox jumps over the lazy dog", 300},
                                      Case{"总分数总分数总分数总分数", 200}, Case{"Dodge 最高速 Small 20 x3", 260}})
    {
        SCOPED_TRACE(text);
        Text& label = Label(text, {width, 600}, 40);
        const TextLayout& layout = label.CurrentLayout();
        EXPECT_GT(layout.lineCount, 1);
        EXPECT_LE(RightmostEdge(layout), width + 2) << "every line stays inside the rectangle";

        label.horizontalOverflow = HorizontalWrapMode::Overflow;
        EXPECT_EQ(label.CurrentLayout().lineCount, 1) << "unless it may overflow";
        EXPECT_GT(label.PreferredSize().x, width);
    }
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFitsItsRectangle)
{
    Text& title = Label("KERBSIDE", {400, 100}, 14);
    title.bestFit = true;
    title.minSize = 10;
    title.maxSize = 200;
    // The size passed in was 14 and the limits are 10 and 200, so a result strictly between 14 and
    // 200 shows that the size was searched for, not taken from one of these numbers.
    const float chosen = title.CurrentLayout().fontSize;
    EXPECT_GT(chosen, 14);
    EXPECT_LT(chosen, 200);

    // The cast drops any fraction, so this label is more than one and at most two sizes above the
    // chosen one: 61.5 would give 63. It has no best fit, so it keeps that size.
    Text& larger = Label("KERBSIDE", {400, 100}, static_cast<int>(chosen) + 2);
    const Vector2 needed = larger.PreferredSize();
    EXPECT_TRUE(needed.x > 400 || needed.y > 100) << "two sizes up it would not fit";
    EXPECT_LE(title.PreferredSize().x, 400 + 1);
}

TEST_F(TextTest, LinesAreAlignedInTheirRectangleAndTheCaretFollowsTheCharacters)
{
    Text& label = Label("abc", {400, 100}, 40);
    // Each call takes a fresh copy of the carets, so the alignment set just before is reflected.
    const auto carets = [&] { return label.CurrentLayout().carets; };
    ASSERT_EQ(carets().size(), 4u) << "before each character and after the last";
    EXPECT_NEAR(carets()[0].position.x, 0, 0.01f);
    EXPECT_LT(carets()[1].position.x, carets()[2].position.x);

    label.alignment = TextAnchor::UpperRight;
    EXPECT_NEAR(carets()[3].position.x, 400, 2.5f);

    label.alignment = TextAnchor::MiddleCenter;
    EXPECT_NEAR(carets()[0].position.x, 400 - carets()[3].position.x, 2.5f);
    EXPECT_NEAR(carets()[0].position.y + carets()[0].height / 2, 50, 2.5f) << "a middle line is centred in height";
}
