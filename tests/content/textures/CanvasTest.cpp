/*
 * Draws shapes, stripes, noise and road markings into a Canvas and checks single pixels of the
 * result, then writes a canvas as an image and loads it back as a texture. The drawing tests work
 * in memory; the image test goes through WriteImage and Assets. The repeat tests compare colours
 * with Difference, and StepsBetweenRows builds on it to judge the seam between the last row and
 * the first.
 */
#include "content/textures/Canvas.h"

#include "content/export/ImageFile.h"
#include "content/paint/Palette.h"
#include "content/textures/RoadMarkings.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "tests/content/ContentTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Content;
using Engine::Color;

namespace
{
/// How far apart two colours look, by channel as they show (weighted by their alpha).
float Difference(const Color& a, const Color& b)
{
    // Each channel is multiplied by its own alpha first, so two fully clear pixels count as equal
    // whatever colour they hold. Alpha is compared as well: black at alpha 1 against black at
    // alpha 0 differs by 1, though the weighted channels are all 0.
    return std::max({std::abs(a.r * a.a - b.r * b.a), std::abs(a.g * a.a - b.g * b.a), std::abs(a.b * a.a - b.b * b.a),
                     std::abs(a.a - b.a)});
}

/// The largest change from one row to the next, within the image and across its top and bottom edges.
struct RowSteps
{
    float within = 0;
    float acrossEdge = 0;
};

RowSteps StepsBetweenRows(const Canvas& canvas)
{
    RowSteps steps;
    for (int x = 0; x < canvas.Width(); ++x)
    {
        for (int y = 0; y + 1 < canvas.Height(); ++y)
            steps.within = std::max(steps.within, Difference(canvas.Pixel(x, y), canvas.Pixel(x, y + 1)));
        steps.acrossEdge =
            std::max(steps.acrossEdge, Difference(canvas.Pixel(x, canvas.Height() - 1), canvas.Pixel(x, 0)));
    }
    return steps;
}
} // namespace

TEST(CanvasTest, AShapesEdgeIsSmoothedOverAboutAPixel)
{
    constexpr float radius = 10;
    Canvas canvas(32, 32);
    canvas.Circle({16, 16}, radius, Palette::Coral);

    EXPECT_EQ(canvas.Pixel(16, 16), Palette::Coral);
    EXPECT_EQ(canvas.Pixel(16, 30).a, 0);
    // Along a row through the middle, the edge is partly covered in a pixel or two on each side.
    int partial = 0;
    for (int x = 0; x < canvas.Width(); ++x)
        if (canvas.Pixel(x, 16).a > 0 && canvas.Pixel(x, 16).a < 1)
            ++partial;
    EXPECT_GE(partial, 2);
    EXPECT_LE(partial, 4);
    // Coverage follows the distance to the edge: a pixel whose centre lies on it is half covered.
    Canvas exact(8, 8);
    // The right edge lies at x = 4.5, the centre of pixel 4, hence one half. Pixel 3 has its
    // centre at 3.5, a whole pixel inside, and is full.
    exact.RoundedRect({0, 0, 4.5f, 8}, 0, Palette::Ink);
    EXPECT_NEAR(exact.Pixel(4, 4).a, 0.5f, 1e-5f);
    EXPECT_EQ(exact.Pixel(3, 4).a, 1);
}

TEST(CanvasTest, StripesRepeatByTheirPeriodAtTheirAngle)
{
    constexpr float period = 8;
    Canvas upright(32, 32);
    upright.Stripes(Palette::Sun, 4, period, 0);
    Canvas level(32, 32);
    level.Stripes(Palette::Sun, 4, period, 90);

    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x + static_cast<int>(period) < 32; ++x)
        {
            EXPECT_LT(Difference(upright.Pixel(x, y), upright.Pixel(x + static_cast<int>(period), y)), 1e-4f);
            EXPECT_LT(Difference(upright.Pixel(x, y), upright.Pixel(x, 0)), 1e-4f);
            // The coordinates are swapped for the level stripes: here x runs over the rows, so the
            // period is looked for vertically.
            EXPECT_LT(Difference(level.Pixel(y, x), level.Pixel(y, x + static_cast<int>(period))), 1e-4f);
            EXPECT_LT(Difference(level.Pixel(y, x), level.Pixel(0, x)), 1e-4f);
        }
    }
    EXPECT_EQ(upright.Pixel(0, 0).a, 1) << "a band is centred on each whole period";
    // Bands 4 wide centred on 0 and 8 end at 2 and start at 6, so the pixel centre at 4.5 is clear
    // of both.
    EXPECT_EQ(upright.Pixel(4, 0).a, 0);
}

TEST(CanvasTest, NoiseAndRoadMarkingsRepeatWithoutASeam)
{
    Canvas noise(64, 48, Palette::Sidewalk);
    noise.SoftNoise(0.6f, 12, 5);
    const RowSteps noiseSteps = StepsBetweenRows(noise);
    // A flat canvas would pass the seam check with 0 on both sides, so some variation has to exist
    // first.
    EXPECT_GT(noiseSteps.within, 0);
    EXPECT_LE(noiseSteps.acrossEdge, noiseSteps.within);

    const Canvas road = RoadMarkings();
    const RowSteps roadSteps = StepsBetweenRows(road);
    EXPECT_LE(roadSteps.acrossEdge, roadSteps.within);
    EXPECT_GT(road.Pixel(road.Width() / 2, road.Height() / 4).r, 0.8f) << "a dash down the middle";
    EXPECT_LT(road.Pixel(road.Width() / 2, 0).r, 0.5f) << "and a gap between dashes at the tile's edge";
}

class ImageFileTest : public ContentTest
{
};

TEST_F(ImageFileTest, AnImageReadsBackAsATextureTheSameWayUp)
{
    Canvas canvas(8, 4, Palette::Cream);
    // Marks a single corner pixel, so an image turned over would show the mark in row 3.
    canvas.RoundedRect({0, 0, 1, 1}, 0, Palette::Coral);

    ASSERT_TRUE(WriteImage("textures/Corner", canvas));
    const auto texture = Engine::Assets::Load<Engine::Texture>("textures/Corner");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->GetPixel(0, 0).ToColor32(), Palette::Coral.ToColor32()) << "the bottom left";
    EXPECT_EQ(texture->GetPixel(0, 3).ToColor32(), Palette::Cream.ToColor32());
    EXPECT_TRUE(Errors().empty());
}
