/*
 * Fills the engine's type registry with the SDK's types by calling one registration function per
 * area. The ads and analytics areas have functions of their own, while the core and sample types
 * are registered here.
 */
#include "sdk/SdkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/abtest/VorlaABTestManager.h"
#include "sdk/ads/AdsTypes.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/core/VorlaSDKManager.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/sample/SampleButtons.h"
#include "sdk/sample/VorlaCheatCodeManager.h"
#include "sdk/sample/VorlaSDKDebug.h"

namespace VorlaInternal
{

namespace
{
// The string, not the C++ name, is what scenes and data refer to: after renaming a class, keep its
// old string or the data that uses it no longer finds the type. None of these types passes a run
// order, so each takes the registry's default.
void RegisterSampleTypes()
{
    using namespace VorlaSDKSample;
    Engine::TypeRegistry::AddComponent<Button_ShowBanner>("Button_ShowBanner");
    Engine::TypeRegistry::AddComponent<Button_HideBanner>("Button_HideBanner");
    Engine::TypeRegistry::AddComponent<Button_NotifyGameStart>("Button_NotifyGameStart");
    Engine::TypeRegistry::AddComponent<Button_NotifyGameEnd>("Button_NotifyGameEnd");
    Engine::TypeRegistry::AddComponent<Button_NotifyInterstitialOpportunity>("Button_NotifyInterstitialOpportunity");
    Engine::TypeRegistry::AddComponent<Button_ShowRewarded>("Button_ShowRewarded");
    Engine::TypeRegistry::AddComponent<Button_ShowPrivacySettings>("Button_ShowPrivacySettings");
    Engine::TypeRegistry::AddComponent<Button_ShowMediationTestSuite>("Button_ShowMediationTestSuite");
    Engine::TypeRegistry::AddComponent<Button_SimulateCrash>("Button_SimulateCrash");
    Engine::TypeRegistry::AddComponent<Button_Reload>("Button_Reload");
    Engine::TypeRegistry::AddComponent<Button_BestScore>("Button_BestScore");
    Engine::TypeRegistry::AddComponent<SampleABTestVariantIDDisplay>("SampleABTestVariantIDDisplay");
    Engine::TypeRegistry::AddComponent<Rotate>("Rotate");
    Engine::TypeRegistry::AddComponent<VorlaSDKDebug>("VorlaSDKDebug");
    Engine::TypeRegistry::AddComponent<VorlaSDKInternalTest>("VorlaSDKInternalTest");
    Engine::TypeRegistry::AddComponent<VorlaCheatCodeManager>("VorlaCheatCodeManager");
}
} // namespace

// Call this before loading anything that names these types. A new component of the SDK must be
// added here or in one of the functions called below to be found by name.
void RegisterSdkTypes()
{
    // The settings are a data type rather than a component, hence `AddData`: they are not attached
    // to a scene object.
    Engine::TypeRegistry::AddData<VorlaSDKSettings>("VorlaSDKSettings");
    Engine::TypeRegistry::AddComponent<VorlaSDKManager>("VorlaSDKManager");
    Engine::TypeRegistry::AddComponent<VorlaABTestManager>("VorlaABTestManager");
    RegisterAdsAndPrivacyTypes();
    RegisterAnalyticsRatingAndEmulationTypes();
    RegisterSampleTypes();
}

} // namespace VorlaInternal
