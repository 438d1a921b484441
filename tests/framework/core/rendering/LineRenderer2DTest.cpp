/*
 * Checks how a line's points become screen segments: neighbouring points are joined, a loop adds a
 * closing segment, and pixel positions are divided by the screen size.
 */
#include "framework/core/rendering/LineRenderer2D.h"

#include "tests/framework/core/FrameworkTest.h"

using Engine::Vector2;
using Maldrek::Rendering::LineRenderer2D;

namespace
{
using Segments = std::vector<LineRenderer2D::Segment>;

class LineRenderer2DTest : public FrameworkTest
{
protected:
    LineRenderer2D& line = MakeObject("Line").AddComponent<LineRenderer2D>();
    const Vector2 screen{200, 100};
};
} // namespace

TEST_F(LineRenderer2DTest, AStripNeedsTwoPointsAndALoopClosesIt)
{
    line.worldSpace = LineRenderer2D::EWorldSpace::eNormal;
    line.positions = {{0.1f, 0.1f}};
    line.loop = true;
    EXPECT_TRUE(line.Segments(screen).empty());

    // Three points give two segments, and the loop adds the third from {1, 1} back to {0, 0}.
    line.positions = {{0, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(line.Segments(screen), (Segments{{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 0}}}));
    line.loop = false;
    EXPECT_EQ(line.Segments(screen).size(), 2u);
}

TEST_F(LineRenderer2DTest, PixelPositionsAreNormalisedToTheScreen)
{
    // worldSpace keeps its default here, so {100, 50} on a 200 by 100 screen becomes {0.5, 0.5}.
    line.positions = {{0, 0}, {100, 50}};
    EXPECT_EQ(line.Segments(screen), (Segments{{{0, 0}, {0.5f, 0.5f}}}));
}
