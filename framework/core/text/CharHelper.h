#pragma once

#include <cstdint>
#include <string>

namespace Maldrek::Helper
{

/// Characters from Unicode code points, as UTF-8 text.
class CharHelper
{
public:
    /// Arrows, each valued at its code point.
    enum class ArrowCharacter : std::int32_t
    {
        eArrowThinLeft = 8592,   ///< U+2190 leftwards arrow
        eArrowThinUp = 8593,     ///< U+2191 upwards arrow
        eArrowThinRight = 8594,  ///< U+2192 rightwards arrow
        eArrowThinDown = 8595,   ///< U+2193 downwards arrow
        eArrowThickLeft = 8678,  ///< U+21E6 leftwards white arrow
        eArrowThickUp = 8679,    ///< U+21E7 upwards white arrow
        eArrowThickRight = 8680, ///< U+21E8 rightwards white arrow
        eArrowThickDown = 8681,  ///< U+21E9 downwards white arrow
    };

    /// The character of a code point. A number that is no character (a surrogate, or past U+10FFFF) gives
    /// empty text, after an error.
    static std::string GetCharFromUtf32(std::int32_t character);
    static std::string GetArrowChar(ArrowCharacter arrowCharacter);
};

} // namespace Maldrek::Helper
