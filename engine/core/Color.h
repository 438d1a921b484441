#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

struct Color;

/// A colour as four bytes, as images and vertex buffers store it.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    Color ToColor() const;

    bool operator==(const Color32&) const = default;
};

/// A colour with channels from 0 to 1 (brighter values are allowed) and an alpha where 1 is opaque. The
/// channels are sRGB-encoded, as colour pickers and hex text give them, unless a name says otherwise.
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// Hue as a fraction of the colour wheel in [0, 1), from red; saturation and value in [0, 1].
    struct HSV
    {
        float h = 0;
        float s = 0;
        float v = 0;
    };

    /// Reads "#RRGGBB" or "#RRGGBBAA", the '#' optional, in either case. Anything else gives opaque black.
    static Color FromHex(std::string_view hex);

    /// Bytes from 0xRRGGBB, for colours written into the code.
    static constexpr Color FromRgb24(std::uint32_t rgb)
    {
        constexpr float byteMax = 255;
        return {static_cast<float>((rgb >> 16) & 0xFF) / byteMax, static_cast<float>((rgb >> 8) & 0xFF) / byteMax,
                static_cast<float>(rgb & 0xFF) / byteMax, 1};
    }

    static HSV RGBToHSV(const Color& rgb);
    static Color HSVToRGB(float h, float s, float v); ///< Opaque; `h` wraps round the wheel.

    std::string ToHex(bool withAlpha = false) const; ///< Upper case "#RRGGBB", or "#RRGGBBAA" with alpha.
    Color32 ToColor32() const;                       ///< Clamps each channel and rounds it to the nearest byte.
    float Grayscale() const;                         ///< Perceived brightness, by the broadcast weights.
    Color Linear() const;                            ///< From the sRGB curve to linear light; alpha unchanged.
    Color Gamma() const;                             ///< From linear light to the sRGB curve; alpha unchanged.

    bool operator==(const Color&) const = default;

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;
    static const Color Grey;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};

Color operator+(const Color& x, const Color& y);
Color operator-(const Color& x, const Color& y);
Color operator*(const Color& x, const Color& y);  ///< Channel by channel, alpha too.
Color operator*(const Color& color, float scale); ///< Alpha too.
Color operator*(float scale, const Color& color);

Color Lerp(const Color& a, const Color& b, float t); ///< `t` is clamped to [0, 1].
Color LerpUnclamped(const Color& a, const Color& b, float t);

/// The game's colours: light is warm and shade is cool, never black or grey.
namespace Palette
{
inline constexpr Color Ink = Color::FromRgb24(0x232946);      ///< Outlines, tyres, text on light cards.
inline constexpr Color Cream = Color::FromRgb24(0xFFF6E5);    ///< Cards, road markings, text on the scene.
inline constexpr Color Coral = Color::FromRgb24(0xFF6B57);    ///< The main button, the rider's top.
inline constexpr Color Sun = Color::FromRgb24(0xFFC53D);      ///< Progress, points, notification dots.
inline constexpr Color Teal = Color::FromRgb24(0x19B8A6);     ///< Accents, cars, trees.
inline constexpr Color Violet = Color::FromRgb24(0x8B7BE8);   ///< Accents, cars, trees.
inline constexpr Color Leaf = Color::FromRgb24(0x62C370);     ///< Accents, cars, trees.
inline constexpr Color Sky = Color::FromRgb24(0x5BB8F5);      ///< The zenith.
inline constexpr Color Haze = Color::FromRgb24(0xFFE3C2);     ///< The horizon; distance fades to it.
inline constexpr Color Road = Color::FromRgb24(0x4A5170);     ///< Ground.
inline constexpr Color Sidewalk = Color::FromRgb24(0xE9DCCB); ///< Ground.

/// Building fronts.
inline constexpr std::array<Color, 7> Walls{
    Color::FromRgb24(0xF28F79), Color::FromRgb24(0xF7C873), Color::FromRgb24(0x8FD0C4), Color::FromRgb24(0x9DB4F0),
    Color::FromRgb24(0xF4B6C2), Color::FromRgb24(0xF3E9D2), Color::FromRgb24(0xC98B6B),
};
} // namespace Palette

} // namespace Engine
