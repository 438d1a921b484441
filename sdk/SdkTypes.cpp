#include "sdk/SdkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/core/VorlaSDKManager.h"
#include "sdk/core/VorlaSDKSettings.h"

namespace VorlaInternal
{

void RegisterSdkTypes()
{
    Engine::TypeRegistry::AddData<VorlaSDKSettings>("VorlaSDKSettings");
    Engine::TypeRegistry::AddComponent<VorlaSDKManager>("VorlaSDKManager");
    Engine::TypeRegistry::AddComponent<VorlaABTestManager>("VorlaABTestManager");
    RegisterAnalyticsRatingAndEmulationTypes();
}

} // namespace VorlaInternal
