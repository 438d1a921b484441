#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace Engine
{

enum class ComputeBufferType : std::uint8_t
{
    Default,
    Raw,
    Append,
    Counter,
    Structured,
};

/// A buffer of `count` elements of `stride` bytes for compute work. Nothing in the game runs compute
/// shaders, so it is kept in memory: data goes in and comes out as it went in.
class ComputeBuffer
{
public:
    ComputeBuffer(int count, int stride, ComputeBufferType type = ComputeBufferType::Default);

    int Count() const { return count; }
    int Stride() const { return stride; }
    ComputeBufferType Type() const { return type; }
    bool IsValid() const { return !released; }

    /// Writes from the start; what does not fit is left out, with an error.
    void SetData(std::span<const std::uint8_t> bytes);
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void SetData(std::span<const T> values)
    {
        SetData(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()));
    }

    /// Reads from the start into `values`, as many as fit in both.
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void GetData(std::span<T> values) const
    {
        const std::size_t size = std::min(values.size_bytes(), bytes.size());
        if (size > 0)
            std::memcpy(values.data(), bytes.data(), size);
    }

    /// Frees the memory; the buffer is empty from then on.
    void Release();

private:
    int count;
    int stride;
    ComputeBufferType type;
    bool released = false;
    std::vector<std::uint8_t> bytes;
};

} // namespace Engine
