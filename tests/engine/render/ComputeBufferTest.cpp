/*
 * Writes arrays into a compute buffer and reads them back, covering an exact fit, too much data,
 * and a released buffer.
 */
#include "engine/render/ComputeBuffer.h"

#include "tests/support/EngineTest.h"

#include <array>

using namespace Engine;

class ComputeBufferTest : public EngineTest
{
};

TEST_F(ComputeBufferTest, DataComesOutAsItWentIn)
{
    ComputeBuffer buffer(3, sizeof(float), ComputeBufferType::Structured);
    const std::array<float, 3> written{1.5f, -2, 8};
    buffer.SetData(std::span<const float>(written));
    std::array<float, 3> read{};
    buffer.GetData(std::span<float>(read));
    EXPECT_EQ(read, written);
    EXPECT_EQ(buffer.Count(), 3);
    EXPECT_EQ(buffer.Stride(), 4);
}

TEST_F(ComputeBufferTest, WhatDoesNotFitIsLeftOutWithAnError)
{
    ComputeBuffer buffer(2, sizeof(int));
    const std::array<int, 3> written{1, 2, 3};
    buffer.SetData(std::span<const int>(written));
    std::array<int, 3> read{};
    buffer.GetData(std::span<int>(read));
    EXPECT_EQ(read, (std::array<int, 3>{1, 2, 0}));
    // Both the write and the read ask for three values where two fit, yet together they leave one
    // error.
    EXPECT_EQ(Errors().size(), 1u);

    buffer.Release();
    EXPECT_FALSE(buffer.IsValid());
    buffer.GetData(std::span<int>(read));
    // Reading after the release must leave the destination alone, so the values from the earlier
    // read are still there.
    EXPECT_EQ(read, (std::array<int, 3>{1, 2, 0}));
}
