/*
 * Holds compile-time colour constants in two independent forms, engine colours with float channels
 * and hex strings, plus a conversion that turns an engine colour into hex digits at run time.
 */
#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

namespace Maldrek::Utils
{

/// Named colours (opaque) and HTML colour codes, for development drawing and quick tints.
class Colors
{
public:
    static constexpr Engine::Color BlueViolet{0.44f, 0.25f, 0.74f, 1};
    static constexpr Engine::Color Mustard{0.88f, 0.63f, 0.11f, 1};
    static constexpr Engine::Color DarkGreen{0.06f, 0.34f, 0.05f, 1};
    static constexpr Engine::Color Indigo{0.17f, 0.05f, 0.5f, 1};
    static constexpr Engine::Color Maroon{0.55f, 0.03f, 0.04f, 1};
    static constexpr Engine::Color Lime{0.46f, 1, 0.02f, 1};
    static constexpr Engine::Color Peach{0.99f, 0.66f, 0.55f, 1};
    static constexpr Engine::Color Amber{0.97f, 0.76f, 0, 1};
    static constexpr Engine::Color PeaGreen{0.33f, 0.58f, 0.04f, 1};
    static constexpr Engine::Color Navy{0.05f, 0.21f, 0.36f, 1};
    static constexpr Engine::Color Carmine{0.7f, 0.16f, 0.16f, 1};

    // These codes keep the leading #, which HashColor strips from its result, so both need the
    // same prefix before they are compared or joined.
    static constexpr std::string_view CodeRed = "#FF0000";
    static constexpr std::string_view CodeGreen = "#00FF00";
    static constexpr std::string_view CodeBlue = "#0000FF";
    static constexpr std::string_view CodeWhite = "#FFFFFF";
    static constexpr std::string_view CodeGrey = "#808080";
    // The bytes 0x70, 0x3C and 0xBC are 112, 60 and 188 out of 255, about 0.44, 0.24 and 0.74.
    static constexpr std::string_view CodeBlueViolet = "#703CBC";

    /// The colour's "RRGGBB" code, without "#" and without alpha.
    static std::string HashColor(const Engine::Color& color) { return color.ToHex().substr(1); }
};

} // namespace Maldrek::Utils
