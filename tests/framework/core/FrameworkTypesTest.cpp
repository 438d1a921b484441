/*
 * Sends the registered types through a round trip and expects no logged errors.
 */
#include "tests/framework/core/FrameworkTest.h"
#include "tests/support/TypeRoundTrip.h"

TEST_F(FrameworkTest, EveryFrameworkCoreTypeSurvivesSavingLoadingAndCopying)
{
    ExpectRegisteredTypesRoundTrip();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
