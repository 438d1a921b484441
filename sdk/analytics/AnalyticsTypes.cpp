/*
 * Ties the component classes of analytics, rating and emulation to text names in the engine's type
 * registry, with one call per class. The single function here keeps nothing itself: the registry
 * holds the result. A new component class in this group needs its own call here to be registered
 * along with the others.
 */
#include "sdk/analytics/AnalyticsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/analytics/AttributionManager.h"
#include "sdk/analytics/CloudAnalyticsManager.h"
#include "sdk/analytics/CloudServiceManager.h"
#include "sdk/analytics/SocialSdkManager.h"
#include "sdk/analytics/VorlaAnalyticsManager.h"
#include "sdk/emulation/VorlaAdsEmulation.h"
#include "sdk/emulation/VorlaAdsEmulationManager.h"
#include "sdk/emulation/VorlaAnalyticsEmulationManager.h"
#include "sdk/emulation/VorlaEmulatedElement.h"
#include "sdk/rating/VorlaRatingManager.h"

namespace VorlaInternal
{

void RegisterAnalyticsRatingAndEmulationTypes()
{
    using Engine::TypeRegistry;
    // Each name is written out by hand next to its class and is not derived from the template
    // argument. Renaming a class therefore leaves the text as it was, and the two have to be kept
    // in step by hand.
    TypeRegistry::AddComponent<VorlaAnalyticsManager>("VorlaAnalyticsManager");
    TypeRegistry::AddComponent<AttributionManager>("AttributionManager");
    TypeRegistry::AddComponent<CloudAnalyticsManager>("CloudAnalyticsManager");
    TypeRegistry::AddComponent<CloudServiceManager>("CloudServiceManager");
    TypeRegistry::AddComponent<SocialSdkManager>("SocialSdkManager");

    TypeRegistry::AddComponent<VorlaRatingManager>("VorlaRatingManager");

    TypeRegistry::AddComponent<VorlaAdsEmulation>("VorlaAdsEmulation");
    TypeRegistry::AddComponent<VorlaAdsEmulationManager>("VorlaAdsEmulationManager");
    TypeRegistry::AddComponent<VorlaAnalyticsEmulationManager>("VorlaAnalyticsEmulationManager");
    TypeRegistry::AddComponent<VorlaEmulatedElement>("VorlaEmulatedElement");
    TypeRegistry::AddComponent<VorlaEmulatedBanner>("VorlaEmulatedBanner");
    TypeRegistry::AddComponent<VorlaEmulatedInterstitial>("VorlaEmulatedInterstitial");
    TypeRegistry::AddComponent<VorlaEmulatedRewarded>("VorlaEmulatedRewarded");
}

} // namespace VorlaInternal
