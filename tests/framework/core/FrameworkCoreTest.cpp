/*
 * Passes when the core types can be registered twice without failing.
 */
#include "framework/core/FrameworkCore.h"

#include <gtest/gtest.h>

TEST(FrameworkCoreTest, RegisteringTwiceChangesNothing)
{
    Maldrek::RegisterFrameworkCoreTypes();
    Maldrek::RegisterFrameworkCoreTypes();
    SUCCEED();
}
