/*
 * Converts colours between float channels, bytes, hex text, HSV and linear light, and gives them
 * channel-wise arithmetic. Hex text passes through Color32 both ways: FromHex packs the digits
 * into bytes and widens them, while ToHex first narrows with ToColor32, so a channel brighter than
 * 1 is written as FF. The arithmetic does no clamping and treats alpha like the other channels;
 * the curve conversions leave alpha alone. No function here keeps state.
 */
#include "engine/core/Color.h"

#include "engine/core/Maths.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine
{

namespace
{
constexpr float ByteMax = 255;

std::uint8_t ToByte(float channel)
{
    // Clamping comes before the cast because a float outside a byte's range has no defined
    // conversion: 1.7 becomes 1, then 255.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * ByteMax));
}

// The sRGB transfer curve: a short straight segment near black, then a power of 2.4.
float SrgbToLinear(float c)
{
    // The two pieces meet at the threshold, as 0.04045 / 12.92 is about 0.0031308, where
    // LinearToSrgb switches. An input of 0.5 gives about 0.214.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float c)
{
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}
} // namespace

Color Color32::ToColor() const
{
    const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / ByteMax; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Color Color::FromHex(std::string_view hex)
{
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    // The length is checked after the '#' is gone, so three-digit shorthand is refused too.
    if (hex.size() != 6 && hex.size() != 8)
        return Black;

    std::uint32_t bits = 0;
    const char* first = hex.data();
    const char* end = first + hex.size();
    const auto [parsed, error] = std::from_chars(first, end, bits, 16);
    // from_chars stops without an error at the first character that is not a digit, so "12G456" is
    // caught by the end pointer alone.
    if (error != std::errc{} || parsed != end)
        return Black;

    constexpr std::uint32_t opaque = 0xFF;
    // Six digits move up to make room for the alpha byte: FF6B57 becomes FF6B57FF, and the shifts
    // below then serve both lengths.
    if (hex.size() == 6)
        bits = (bits << 8) | opaque;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>((bits >> shift) & 0xFF); };
    return Color32{byte(24), byte(16), byte(8), byte(0)}.ToColor();
}

Color::HSV Color::RGBToHSV(const Color& rgb)
{
    const float max = std::max({rgb.r, rgb.g, rgb.b});
    const float range = max - std::min({rgb.r, rgb.g, rgb.b});
    // A grey has no hue, and the divisions by `range` below would be by zero.
    if (range <= 0)
        return {0, 0, max};

    // Which sixth of the wheel, counted from the largest channel, and how far into it.
    float sixths = 0;
    if (max == rgb.r)
    {
        // Negative when blue exceeds green: (1, 0, 0.5) gives -0.5, which Repeat brings round to
        // 5.5, a hue of about 0.917.
        sixths = (rgb.g - rgb.b) / range;
    }
    else if (max == rgb.g)
    {
        sixths = 2 + (rgb.b - rgb.r) / range;
    }
    else
    {
        sixths = 4 + (rgb.r - rgb.g) / range;
    }

    constexpr float sixthsInTurn = 6;
    return {Repeat(sixths, sixthsInTurn) / sixthsInTurn, max > 0 ? range / max : 0, max};
}

Color Color::HSVToRGB(float h, float s, float v)
{
    // Each channel is full inside its third of the wheel and falls off linearly over the sixths either side.
    const auto channel = [h, s, v](float offset)
    {
        // The offsets 5, 3 and 1 place the three channels a third of a turn apart. For h = 1/3 and
        // full saturation, red gets k = 1 and green k = 5, so red falls to 0 and green stays at
        // `v`.
        const float k = Repeat(offset + h * 6, 6);
        const float fall = Clamp(std::min(k, 4 - k), 0.0f, 1.0f);
        return v - v * s * fall;
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::string Color::ToHex(bool withAlpha) const
{
    const Color32 bytes = ToColor32();
    if (withAlpha)
        return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Color32 Color::ToColor32() const
{
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

float Color::Grayscale() const
{
    // The weights add up to 1, so a grey keeps its level. They are applied to the channels as
    // stored, with no conversion to linear light.
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

Color Color::Linear() const
{
    return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a};
}

Color Color::Gamma() const
{
    return {LinearToSrgb(r), LinearToSrgb(g), LinearToSrgb(b), a};
}

Color operator+(const Color& x, const Color& y)
{
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

Color operator-(const Color& x, const Color& y)
{
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}

Color operator*(const Color& x, const Color& y)
{
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

Color operator*(const Color& color, float scale)
{
    return {color.r * scale, color.g * scale, color.b * scale, color.a * scale};
}

Color operator*(float scale, const Color& color)
{
    return color * scale;
}

Color Lerp(const Color& a, const Color& b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}

Color LerpUnclamped(const Color& a, const Color& b, float t)
{
    // A `t` outside 0 to 1 carries on past the ends; Lerp clamps it before calling this.
    return a + (b - a) * t;
}

} // namespace Engine
