/*
 * Turns integers into bit arrays, least significant bit first, and back, and joins arrays end to
 * end.
 */
#include "sdk/prefs/BitUtility.h"

#include <algorithm>

namespace VorlaInternal
{

namespace
{
constexpr int intBits = 31; ///< The bits of a non-negative int.
}

BitArray BitUtility::Combine(const std::vector<BitArray>& bitArrays)
{
    BitArray combined;
    for (const BitArray& bits : bitArrays)
        combined.insert(combined.end(), bits.begin(), bits.end());
    return combined;
}

BitArray BitUtility::GetBitsFromInt(int value, int length)
{
    length = std::clamp(length, 0, intBits);
    // A 64-bit limit, since 2^31 for length 31 does not fit an int.
    const long long limit = 1LL << length;
    BitArray bits(static_cast<std::size_t>(length), true);
    // With length 3 the limit is 8: a value of 9 gives three set bits, which read back as 7, the
    // largest that fits.
    if (value >= limit)
        return bits;
    for (int i = 0; i < length; ++i)
        bits[static_cast<std::size_t>(i)] = ((static_cast<unsigned>(value) >> i) & 1U) != 0;
    return bits;
}

int BitUtility::GetIntFromBit(const BitArray& bits)
{
    int value = 0;
    const int count = std::min(static_cast<int>(bits.size()), intBits);
    for (int i = 0; i < count; ++i)
        if (bits[static_cast<std::size_t>(i)])
            value += 1 << i;
    return value;
}

} // namespace VorlaInternal
