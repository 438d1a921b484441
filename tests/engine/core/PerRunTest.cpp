/*
 * Checks that ResetPerRunState puts a default-built map and an int with its own initialiser back
 * to their starting values.
 */
#include "engine/core/PerRun.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
Engine::PerRun<std::map<std::string, int>> sCounts;
Engine::PerRun<int> sStartsAtSeven([] { return 7; });
} // namespace

TEST(PerRunTest, ResetGivesEveryValueItsInitialStateAgain)
{
    (*sCounts)["jumps"] = 3;
    *sStartsAtSeven = 12;

    Engine::ResetPerRunState();

    EXPECT_TRUE(sCounts->empty());
    EXPECT_EQ(*sStartsAtSeven, 7);
}
