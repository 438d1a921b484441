#pragma once

#include "engine/render/ComputeBuffer.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Maldrek::Utils
{

/// Two GPU compute buffers of the same shape used as a read buffer and a write buffer that swap roles, so
/// that a step can read what the last one wrote. `Buffer` is the device's compute buffer: made from an element
/// count, a stride in bytes and a kind, filled with `SetData` and freed with `Release`, which may be called
/// more than once.
template <typename Buffer>
class FlippableComputeBuffer
{
public:
    template <typename Kind>
    FlippableComputeBuffer(int count, int stride, Kind type)
        : computeBuffers{Buffer(count, stride, type), Buffer(count, stride, type)}
        , bufferCount(count)
        , bufferStride(stride)
    {
    }

    FlippableComputeBuffer(const FlippableComputeBuffer&) = delete;
    FlippableComputeBuffer& operator=(const FlippableComputeBuffer&) = delete;

    ~FlippableComputeBuffer() { Release(); }

    Buffer& ReadBuffer() { return computeBuffers[read]; }
    Buffer& WriteBuffer() { return computeBuffers[write]; }
    int Count() const { return bufferCount; }
    int Stride() const { return bufferStride; }

    void Flip() { std::swap(read, write); }

    /// Writes the same data into both buffers.
    template <typename Data>
    void SetData(const Data& data)
    {
        for (Buffer& buffer : computeBuffers)
            buffer.SetData(data);
    }

    void Release()
    {
        for (Buffer& buffer : computeBuffers)
            buffer.Release();
    }

private:
    std::array<Buffer, 2> computeBuffers;
    std::size_t read = 1;
    std::size_t write = 0;
    int bufferCount = 0;
    int bufferStride = 0;
};

/// The pair over the engine's compute buffer, which is what the game uses.
using FlippableBuffer = FlippableComputeBuffer<Engine::ComputeBuffer>;

} // namespace Maldrek::Utils
