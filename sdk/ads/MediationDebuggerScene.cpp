/*
 * Hides the banner on creation, before the test suite is first asked for on start; each request
 * goes through the ads manager and opens nothing when there is none.
 */
#include "sdk/ads/MediationDebuggerScene.h"

#include "engine/ui/Button.h"
#include "sdk/ads/VorlaAdsManager.h"
#include "sdk/facade/VorlaSDK.h"
#include "sdk/prefs/VorlaSDKLog.h"

namespace VorlaInternal
{

void MediationDebuggerScene::OnComponentCreated()
{
    Vorla::VorlaSDK::HideBanner();
}

void MediationDebuggerScene::OnComponentStarted()
{
    // Optional: without it the suite still opens once.
    if (reCallDebuggerButton)
        reCallDebuggerButton->onClick.Add(this, &MediationDebuggerScene::ShowDebugger);
    ShowDebugger();
}

void MediationDebuggerScene::ShowDebugger()
{
    VorlaSDKLog::Log("Call");
    if (VorlaAdsManager* manager = VorlaAdsManager::Instance())
        manager->ShowMediationTestSuite();
}

} // namespace VorlaInternal
