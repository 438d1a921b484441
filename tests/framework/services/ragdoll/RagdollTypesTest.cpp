/*
 * Round-trips the registered types, then expects an empty error list, whose first entry is read
 * only on failure.
 */
#include "tests/framework/services/ServicesTest.h"
#include "tests/support/TypeRoundTrip.h"

class RagdollTypesTest : public ServicesTest
{
};

TEST_F(RagdollTypesTest, EveryRegisteredTypeSurvivesSavingLoadingAndCopying)
{
    ExpectRegisteredTypesRoundTrip();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
