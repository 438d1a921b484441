#include "tests/framework/services/ServicesTest.h"
#include "tests/support/TypeRoundTrip.h"

TEST_F(ServicesTest, EveryFrameworkServicesTypeSurvivesSavingLoadingAndCopying)
{
    ExpectRegisteredTypesRoundTrip();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
