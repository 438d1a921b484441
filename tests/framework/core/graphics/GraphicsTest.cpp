#include "framework/core/graphics/Colors.h"
#include "framework/core/graphics/FlippableComputeBuffer.h"
#include "tests/framework/core/FrameworkTest.h"

#include <array>
#include <span>

using Maldrek::Utils::Colors;
using Maldrek::Utils::FlippableBuffer;

namespace
{
class FlippableComputeBufferTest : public FrameworkTest
{
protected:
    static std::array<float, 3> Contents(const Engine::ComputeBuffer& buffer)
    {
        std::array<float, 3> values{};
        buffer.GetData(std::span<float>(values));
        return values;
    }
};
} // namespace

TEST(ColorsTest, HashColorGivesTheCodeWithoutHashOrAlpha)
{
    EXPECT_EQ(Colors::HashColor({1, 0, 0, 0.5f}), "FF0000");
    EXPECT_EQ(Colors::HashColor(Engine::Color::FromHex(Colors::CodeBlueViolet)), "703CBC");
}

TEST_F(FlippableComputeBufferTest, WhatOneStepWritesTheNextReadsAfterAFlip)
{
    FlippableBuffer buffers(3, sizeof(float), Engine::ComputeBufferType::Structured);
    Engine::ComputeBuffer* read = &buffers.ReadBuffer();
    Engine::ComputeBuffer* write = &buffers.WriteBuffer();
    EXPECT_NE(read, write);
    EXPECT_EQ(read->Count(), 3);
    EXPECT_EQ(write->Stride(), 4);

    const std::array<float, 3> start{1, 2, 3};
    buffers.SetData(std::span<const float>(start));
    const std::array<float, 3> stepped{-1, 0.5f, 8};
    buffers.WriteBuffer().SetData(std::span<const float>(stepped));

    buffers.Flip();
    EXPECT_EQ(&buffers.ReadBuffer(), write);
    EXPECT_EQ(&buffers.WriteBuffer(), read);
    EXPECT_EQ(Contents(buffers.ReadBuffer()), stepped);
    EXPECT_EQ(Contents(buffers.WriteBuffer()), start) << "both buffers were filled at the start";

    buffers.Release();
    buffers.Release();
    EXPECT_FALSE(read->IsValid());
    EXPECT_FALSE(write->IsValid());
    EXPECT_TRUE(Errors().empty());
}
