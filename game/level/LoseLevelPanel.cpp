/*
 * Turns the closing of the lose panel into a LevelRestart event, with AdsFinished as the common
 * way out whether or not an interstitial is played.
 */
#include "game/level/LoseLevelPanel.h"

#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/ads/GameAdsManager.h"
#include "sdk/facade/VorlaSDK.h"

using Maldrek::GameAdsManager;
using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void LoseLevelPanel::OnClose()
{
    // Without an ads manager, variant 1 restarts at once too.
    if (Vorla::VorlaSDK::ABTestCohortVariantIndex() == interstitialCohortVariant && GameAdsManager::IsValid())
        GameAdsManager::Instance()->PlayInterstitial({this, &LoseLevelPanel::AdsFinished});
    else
        AdsFinished();
}

void LoseLevelPanel::AdsFinished()
{
    GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelRestart, this);
}
