/*
 * Turns a text into its MD5 digest, written as hexadecimal text so that it can be stored and
 * compared like other strings.
 */
#include "game/unlocks/HashString.h"

#include <md5.h>

#include <array>
#include <cstdint>

std::string HashString::Hash(std::string_view data)
{
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5Final(digest.data(), &context);

    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest)
    {
        // The high half goes first and small bytes keep their zero: 0x0A gives "0A".
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}
