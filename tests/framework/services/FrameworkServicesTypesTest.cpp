/*
 * Puts the services' types, picked by name, through the shared round-trip check and expects no
 * logged error.
 */
#include "engine/core/TypeRegistry.h"
#include "tests/framework/services/ServicesTest.h"
#include "tests/support/TypeRoundTrip.h"

TEST_F(ServicesTest, EveryFrameworkServicesTypeSurvivesSavingLoadingAndCopying)
{
    for (const char* name :
         {"IGameManager", "GameAdsManager", "GameAnalyticsManager", "HapticsManager", "HapticsButton"})
    {
        SCOPED_TRACE(name);
        ExpectRegisteredTypesRoundTrip(name);
    }
    // The message is built only on failure, so `front()` is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
