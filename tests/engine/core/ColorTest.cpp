/*
 * Checks colour conversions to and from hex text, bytes, HSV and linear light, and the arithmetic
 * on channels. Conversions are compared with known values, and several are also run back to the
 * start to show that the two directions agree. Byte and text results must match exactly, while
 * most computed channels go through ExpectNear with a tolerance.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace
{
void ExpectNear(const Color& actual, const Color& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}
} // namespace

TEST(ColorTest, HexTextReadsAsThePaletteAndWritesBack)
{
    EXPECT_EQ(Color::FromHex("#FF6B57"), Palette::Coral);
    EXPECT_EQ(Color::FromHex("ff6b57"), Palette::Coral);
    EXPECT_EQ(Palette::Coral.ToHex(), "#FF6B57");
    EXPECT_EQ(Palette::Walls.front().ToHex(), "#F28F79");
    EXPECT_EQ(Palette::Walls.back().ToHex(), "#C98B6B");

    // Eight digits carry alpha last: hex 80 is 128, so alpha is 128/255, about 0.502. ToHex writes
    // alpha here because it is asked to.
    const Color halfCoral = Color::FromHex("#FF6B5780");
    EXPECT_NEAR(halfCoral.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(halfCoral.ToHex(true), "#FF6B5780");
}

TEST(ColorTest, BadHexTextGivesOpaqueBlack)
{
    // Covers wrong lengths, digits outside hex, a prefix other than # and spaces. "#12 456" has
    // the right length, so counting characters alone would let it through.
    for (const std::string text : {"", "#", "#12345", "#1234567", "#GG0000", "#12 456", "#FF6B57 ", "0x12345678"})
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(Color::FromHex(text), Color::Black);
    }
}

TEST(ColorTest, BytesRoundToTheNearestAndClamp)
{
    // 0.5 * 255 is 127.5, which rounds up to 128; 1.2 and -0.1 clamp to 255 and 0.
    EXPECT_EQ((Color{1.2f, -0.1f, 0.5f, 1}.ToColor32()), (Color32{255, 0, 128, 255}));
    EXPECT_EQ((Color32{255, 0, 128, 64}.ToColor()), (Color{1, 0, 128 / 255.0f, 64 / 255.0f}));
    EXPECT_EQ((Color{1.2f, -0.1f, 0.5f, 1}.ToHex()), "#FF0080");
}

TEST(ColorTest, HsvMatchesTheColourWheelAndRoundTrips)
{
    ExpectNear(Color::HSVToRGB(0, 1, 1), Color::Red);
    ExpectNear(Color::HSVToRGB(1 / 3.0f, 1, 1), Color::Green);
    ExpectNear(Color::HSVToRGB(2 / 3.0f, 1, 0.5f), {0, 0, 0.5f, 1});
    // Hue counts turns of the wheel, so 1.5 wraps to 0.5, which is cyan.
    ExpectNear(Color::HSVToRGB(1.5f, 1, 1), Color::Cyan);

    for (const Color& colour : {Palette::Coral, Palette::Teal, Palette::Violet, Palette::Ink, Color::Magenta})
    {
        SCOPED_TRACE(colour.ToHex());
        const auto [h, s, v] = Color::RGBToHSV(colour);
        EXPECT_GE(h, 0);
        EXPECT_LT(h, 1);
        ExpectNear(Color::HSVToRGB(h, s, v), colour);
    }

    // Equal channels leave no hue to find, so just saturation and value are checked.
    const auto grey = Color::RGBToHSV(Color::Grey);
    EXPECT_EQ(grey.s, 0);
    EXPECT_EQ(grey.v, 0.5f);
}

TEST(ColorTest, LinearAndGammaFollowTheSrgbCurve)
{
    const Color linear = Color{0.5f, 0.02f, 1, 0.3f}.Linear();

    // 0.02 lies on the straight part of the sRGB curve, giving 0.02 / 12.92, while 0.5 lies on the
    // power part. Alpha passes through unchanged.
    ExpectNear(linear, {0.21404f, 0.0015480f, 1, 0.3f}, 1e-5f);
    ExpectNear(linear.Gamma(), {0.5f, 0.02f, 1, 0.3f}, 1e-5f);
}

TEST(ColorTest, ArithmeticWorksOnEveryChannel)
{
    const Color a{0.2f, 0.4f, 0.6f, 1};
    const Color b{0.4f, 0.2f, 0, 0.5f};

    // Sums and differences are not clamped: alpha reaches 1.5 here, and red falls to -0.2 below.
    ExpectNear(a + b, {0.6f, 0.6f, 0.6f, 1.5f});
    ExpectNear(a - b, {-0.2f, 0.2f, 0.6f, 0.5f});
    ExpectNear(a * b, {0.08f, 0.08f, 0, 0.5f});
    ExpectNear(2 * a, {0.4f, 0.8f, 1.2f, 2});
    ExpectNear(Lerp(a, b, 0.5f), {0.3f, 0.3f, 0.3f, 0.75f});
    // Lerp clamps its factor, so 4 acts as 1 and gives b. LerpUnclamped goes on past b: red at 2
    // is 0.2 + 2 * 0.2 = 0.6.
    ExpectNear(Lerp(a, b, 4), b);
    ExpectNear(LerpUnclamped(a, b, 2), {0.6f, 0, -0.6f, 0});
    EXPECT_NEAR(Color::White.Grayscale(), 1, 1e-6f);
    EXPECT_NEAR(Color::Green.Grayscale(), 0.587f, 1e-6f);
}
