/*
 * Fills a vector and a fixed array with one value, and checks that an empty vector stays empty.
 */
#include "framework/core/containers/ArrayHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using Maldrek::Helper::ArrayHelper;

TEST(ArrayHelperTest, PopulateFillsEveryCell)
{
    std::vector<float> samples(4, 1.5f);
    ArrayHelper::Populate(samples, 0);
    EXPECT_EQ(samples, (std::vector<float>{0, 0, 0, 0}));

    std::array<std::string, 2> names;
    // The span refers to the array's own cells, so the fill is seen in `names`.
    ArrayHelper::Populate(std::span(names), "none");
    EXPECT_EQ(names, (std::array<std::string, 2>{"none", "none"}));

    std::vector<int> empty;
    ArrayHelper::Populate(empty, 7);
    EXPECT_TRUE(empty.empty());
}
