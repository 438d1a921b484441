#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace Maldrek::Helper
{

/// Fills arrays.
class ArrayHelper
{
public:
    /// Writes the value into every cell, from the first to the last.
    template <typename T, std::size_t Extent>
    static void Populate(std::span<T, Extent> array, const std::type_identity_t<T>& value)
    {
        std::fill(array.begin(), array.end(), value);
    }

    template <typename T>
    static void Populate(std::vector<T>& array, const std::type_identity_t<T>& value)
    {
        Populate(std::span<T>(array), value);
    }
};

} // namespace Maldrek::Helper
