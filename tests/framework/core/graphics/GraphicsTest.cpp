#include "framework/core/graphics/Colors.h"
#include "framework/core/graphics/FlippableComputeBuffer.h"

#include <gtest/gtest.h>

#include <vector>

using Maldrek::Utils::Colors;
using Maldrek::Utils::FlippableComputeBuffer;

namespace
{
/// Stands in for the device's compute buffer, and counts what is done to it.
struct FakeBuffer
{
    enum class Kind
    {
        Structured,
    };

    FakeBuffer(int count, int stride, Kind) : count(count), stride(stride) {}

    void SetData(const std::vector<float>& values) { data = values; }
    void Release() { ++releases; }

    int count;
    int stride;
    std::vector<float> data;
    int releases = 0;
};
} // namespace

TEST(ColorsTest, HashColorGivesTheCodeWithoutHashOrAlpha)
{
    EXPECT_EQ(Colors::HashColor({1, 0, 0, 0.5f}), "FF0000");
    EXPECT_EQ(Colors::HashColor(Engine::Color::FromHex(Colors::CodeBlueViolet)), "703CBC");
}

TEST(FlippableComputeBufferTest, TheTwoBuffersSwapRolesAndShareTheirData)
{
    FlippableComputeBuffer<FakeBuffer> buffers(64, 16, FakeBuffer::Kind::Structured);
    FakeBuffer* read = &buffers.ReadBuffer();
    FakeBuffer* write = &buffers.WriteBuffer();
    EXPECT_NE(read, write);
    EXPECT_EQ(read->count, 64);
    EXPECT_EQ(write->stride, 16);

    buffers.Flip();
    EXPECT_EQ(&buffers.ReadBuffer(), write);
    EXPECT_EQ(&buffers.WriteBuffer(), read);

    buffers.SetData(std::vector<float>{1, 2});
    EXPECT_EQ(read->data, write->data);
    EXPECT_EQ(read->data.size(), 2u);

    buffers.Release();
    EXPECT_EQ(read->releases, 1);
    EXPECT_EQ(write->releases, 1);
}
