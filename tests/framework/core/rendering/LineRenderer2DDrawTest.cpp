/*
 * Checks, by reading rendered pixels, that a line renderer draws its strip over the scene in its
 * own colour, and draws nothing while disabled or without a material. Each test sets up a camera
 * and a line, then compares chosen pixels with the expected colours.
 */
#include "framework/core/FrameworkCore.h"
#include "framework/core/rendering/LineRenderer2D.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;
using Maldrek::Rendering::LineRenderer2D;

namespace
{
class LineRenderer2DDrawTest : public RenderTest
{
protected:
    LineRenderer2DDrawTest() { Maldrek::RegisterFrameworkCoreTypes(); }

    /// A strip across the middle row of pixels, from a tenth of the width to nine tenths.
    LineRenderer2D& MakeLine(Color color)
    {
        auto& line = MakeObject("Line").AddComponent<LineRenderer2D>();
        const int middleRow = Height / 2;
        // The half puts the strip on the centre of the pixel row: with a height of 100, row 50
        // gives 50.5.
        const float row = static_cast<float>(middleRow) + 0.5f;
        line.positions = {{Width * 0.1f, row}, {Width * 0.9f, row}};
        line.color = color;
        return line;
    }
};
} // namespace

TEST_F(LineRenderer2DDrawTest, ItsSegmentsAreDrawnInItsColourOverTheScene)
{
    MakeCamera({0, 0, -10}, Color::Black);
    MakeCube({0, 0, 0}, Color::Green, {20, 20, 1});
    MakeLine(Color::Red);

    EXPECT_TRUE(Near(PixelAt(Width / 2, Height / 2), Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(Width / 2, Height / 4), Color32{0, 255, 0, 255})) << "the scene shows off the line";
    // A twentieth of the width lies left of the strip's start at a tenth.
    EXPECT_TRUE(Near(PixelAt(Width / 20, Height / 2), Color32{0, 255, 0, 255})) << "the strip ends where it ends";
}

TEST_F(LineRenderer2DDrawTest, NothingIsDrawnWithoutAMaterialOrWhileDisabled)
{
    MakeCamera({0, 0, -10}, Color::Black);
    LineRenderer2D& line = MakeLine(Color::White);
    // The start hook makes the material, so a frame must run before the test can take it away.
    RunFrame();
    ASSERT_NE(line.material, nullptr) << "made at the start hook";

    line.SetEnabled(false);
    EXPECT_TRUE(Near(PixelAt(Width / 2, Height / 2), Color32{0, 0, 0, 255}));

    // Enabled again, so that only the missing material can keep the white line off the black
    // background.
    line.SetEnabled(true);
    line.material.reset();
    EXPECT_TRUE(Near(PixelAt(Width / 2, Height / 2), Color32{0, 0, 0, 255}));
}
