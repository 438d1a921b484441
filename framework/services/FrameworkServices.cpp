#include "framework/services/FrameworkServices.h"

#include "engine/core/TypeRegistry.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/flow/IGameManager.h"
#include "framework/services/haptics/HapticsButton.h"
#include "framework/services/haptics/HapticsManager.h"

namespace Maldrek
{

void RegisterFrameworkServicesTypes()
{
    Engine::TypeRegistry::AddComponent<IGameManager>("IGameManager");
    Engine::TypeRegistry::AddComponent<GameAdsManager>("GameAdsManager");
    Engine::TypeRegistry::AddComponent<GameAnalyticsManager>("GameAnalyticsManager");
    Engine::TypeRegistry::AddComponent<HapticsManager>("HapticsManager");
    Engine::TypeRegistry::AddComponent<HapticsButton>("HapticsButton");
}

} // namespace Maldrek
