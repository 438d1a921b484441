/*
 * Keeps a block of zeroed bytes that the templates in the header fill and read through raw byte
 * copies. Data too long for the block is cut to fit, and releasing it leaves a block of no bytes
 * while count and stride keep their values.
 */
#include "engine/render/ComputeBuffer.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

ComputeBuffer::ComputeBuffer(int count, int stride, ComputeBufferType type)
    : count(std::max(0, count))
    , stride(std::max(0, stride))
    , type(type)
    , bytes(static_cast<std::size_t>(this->count) * static_cast<std::size_t>(this->stride))
{
    if (count <= 0 || stride <= 0)
        Console::Error(fmt::format("A compute buffer of {} elements of {} bytes holds nothing", count, stride));
}

void ComputeBuffer::SetData(std::span<const std::uint8_t> data)
{
    if (data.size() > bytes.size())
        Console::Error(
            fmt::format("A compute buffer of {} bytes was given {}: the rest is left out", bytes.size(), data.size()));
    // With 16 bytes held and 20 given, the first 16 are copied; shorter data leaves the tail as it
    // was.
    std::copy_n(data.begin(), std::min(data.size(), bytes.size()), bytes.begin());
}

void ComputeBuffer::Release()
{
    released = true;
    bytes.clear();
    bytes.shrink_to_fit();
}

} // namespace Engine
