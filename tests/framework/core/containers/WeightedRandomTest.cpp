/*
 * Checks weighted picking with fixed numbers between 0 and 1, then with the engine's generator,
 * along with the rules for setting weights. The last test covers a cached variable, which asks its
 * function again until it gets a value and then keeps it.
 */
#include "framework/core/containers/WeightedRandom.h"

#include "framework/core/containers/CachedVariable.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

using Maldrek::Utils::CachedVariable;
using Maldrek::Utils::WeightedRandom;

namespace
{
/// A, B and C with weights 1, 0 and 3: A owns the first quarter of the total, C the rest.
WeightedRandom<std::string> ThreeItems()
{
    // The total is 4, so A covers 0 up to 0.25, B nothing, and C 0.25 up to 1.
    const std::array<WeightedRandom<std::string>::WeightedItem, 3> items{{{"A", 1}, {"B", 0}, {"C", 3}}};
    return WeightedRandom<std::string>(items);
}
} // namespace

TEST(WeightedRandomTest, EachItemOwnsItsShareOfTheTotalWeight)
{
    const auto random = ThreeItems();
    struct Case
    {
        float rand;
        std::optional<std::string> picked;
    };
    // The upper end is open, so 1 and above pick nothing, while numbers below 0 and NaN fall to
    // the first item.
    for (const auto& [rand, picked] : {
             Case{0, "A"},
             Case{0.24f, "A"},
             Case{0.25f, "C"}, // Exactly at the end of A's share; B has none.
             Case{0.99f, "C"},
             Case{1, std::nullopt},
             Case{-5, "A"},
             Case{7, std::nullopt},
             Case{std::numeric_limits<float>::quiet_NaN(), "A"},
         })
    {
        SCOPED_TRACE(rand);
        EXPECT_EQ(random.RetrieveWithRand(rand), picked);
    }
    EXPECT_EQ(WeightedRandom<std::string>().RetrieveWithRand(0.5f), std::nullopt);
}

TEST(WeightedRandomTest, WeightsSetByItemAreNeverNegativeButByIndexAreTakenAsGiven)
{
    WeightedRandom<std::string> random;
    random.AddItem("A", -4);
    random.AddItem("B", 2);
    EXPECT_EQ(random.GetWeight("A"), 0);

    random.SetWeight("B", -1);
    EXPECT_EQ(random.GetWeight("B"), 0);
    // Setting the weight of an unknown item does not add it, and asking for it gives -1.
    random.SetWeight("missing", 5);
    EXPECT_EQ(random.GetWeight("missing"), -1);

    // By index the value is stored unchanged, so -3 stays -3 where the calls by item would give 0.
    random.SetWeightIndex(1, -3);
    EXPECT_EQ(random.GetWeightIndex(1), -3);
    random.SetWeightIndex(2, 9);
    EXPECT_EQ(random.GetWeightIndex(2), -1);
    EXPECT_EQ(random.GetWeightIndex(-1), -1);
}

TEST(WeightedRandomTest, DrawsFromTheEngineGeneratorNeverPickAWeightlessItem)
{
    const auto random = ThreeItems();
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 1000; ++draw)
        ++counts[random.RetrieveWithRand().value_or("none")];

    EXPECT_EQ(counts.count("B"), 0u);
    // About 250 and 750 are expected; the limits lie 100 draws away, some seven standard
    // deviations, so chance will hardly fail them.
    EXPECT_GT(counts["A"], 150);
    EXPECT_GT(counts["C"], 650);
}

TEST(CachedVariableTest, TheFunctionRunsUntilItGivesAValue)
{
    int calls = 0;
    std::shared_ptr<int> next;
    // The function reads `next` by reference, so the test can change what a further call would
    // give.
    CachedVariable<std::shared_ptr<int>> cached(
        [&]
        {
            ++calls;
            return next;
        });

    EXPECT_EQ(cached.Get(), nullptr);
    next = std::make_shared<int>(7);
    // The null result was not kept, so the function runs a second time here; from then on 7 stays.
    EXPECT_EQ(*cached.Var(), 7);
    next = std::make_shared<int>(8);
    EXPECT_EQ(*cached.Get(), 7);
    EXPECT_EQ(calls, 2);
}
