#pragma once

#include <vector>

namespace VorlaInternal
{

using BitArray = std::vector<bool>;

/// Packing integers into bit arrays and back.
class BitUtility
{
public:
    /// Every bit of the arrays, array after array, each in index order.
    static BitArray Combine(const std::vector<BitArray>& bitArrays);
    /// `length` bits of the value, least significant first; all set when the value does not fit. A negative
    /// length gives no bits; lengths above 31 are taken as 31, the bits of a non-negative int.
    static BitArray GetBitsFromInt(int value, int length);
    /// The sum of 2^i over the set bits among the first 31.
    static int GetIntFromBit(const BitArray& bits);
};

} // namespace VorlaInternal
