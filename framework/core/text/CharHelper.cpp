/*
 * Turns a code point into UTF-8 text in two steps: a check that refuses anything but a Unicode
 * scalar value, then an encoder that relies on that check and makes none of its own. Arrows take
 * the same path, since each enumerator's value is its code point.
 */
#include "framework/core/text/CharHelper.h"

#include "framework/core/log/Log.h"

namespace Maldrek::Helper
{

namespace
{
constexpr std::int32_t LastCodePoint = 0x10FFFF;
constexpr std::int32_t FirstSurrogate = 0xD800;
constexpr std::int32_t LastSurrogate = 0xDFFF;

bool IsScalarValue(std::int32_t character)
{
    // The surrogate bounds are themselves refused: 0xD7FF and 0xE000 pass, 0xD800 and 0xDFFF do
    // not.
    return character >= 0 && character <= LastCodePoint && (character < FirstSurrogate || character > LastSurrogate);
}

char Byte(std::uint32_t bits)
{
    return static_cast<char>(static_cast<unsigned char>(bits));
}

/// The UTF-8 bytes of a scalar value: its bits spread over one to four bytes, six to each continuation byte.
std::string EncodeUtf8(std::uint32_t code)
{
    constexpr std::uint32_t continuation = 0x80;
    constexpr std::uint32_t low6 = 0x3F;
    // Code 0 gives a string of one zero byte, not an empty one, so empty text can only mean a
    // refused number.
    if (code < 0x80)
        return {Byte(code)};
    if (code < 0x800)
        return {Byte(0xC0 | (code >> 6)), Byte(continuation | (code & low6))};
    if (code < 0x10000)
    {
        // U+2190 gives 0xE0 | 0x02, 0x80 | 0x06 and 0x80 | 0x10: the bytes E2 86 90.
        return {Byte(0xE0 | (code >> 12)), Byte(continuation | ((code >> 6) & low6)),
                Byte(continuation | (code & low6))};
    }
    return {Byte(0xF0 | (code >> 18)), Byte(continuation | ((code >> 12) & low6)),
            Byte(continuation | ((code >> 6) & low6)), Byte(continuation | (code & low6))};
}
} // namespace

std::string CharHelper::GetCharFromUtf32(std::int32_t character)
{
    if (!IsScalarValue(character))
    {
        Log::LogMsg(Log::EMsgType::eError, "CharHelper",
                    "Unable to make a character of the code point " + std::to_string(character) +
                        " [Not a Unicode scalar value]");
        return {};
    }
    return EncodeUtf8(static_cast<std::uint32_t>(character));
}

std::string CharHelper::GetArrowChar(ArrowCharacter arrowCharacter)
{
    return GetCharFromUtf32(static_cast<std::int32_t>(arrowCharacter));
}

} // namespace Maldrek::Helper
