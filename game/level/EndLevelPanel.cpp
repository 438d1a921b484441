/*
 * Runs the end-of-level panel from the point credit to the move to the next level. Opening starts
 * a timed credit to the gauge, tracked by pendingCredit, and closing early pays it at once, so the
 * level's points are not credited twice. The rewarded button adds a multiplied credit on top when
 * its advertisement was played. OnClose goes through an interstitial when an ads manager exists,
 * and InterstitialFinished sends the event for the next level.
 */
#include "game/level/EndLevelPanel.h"

#include "framework/core/delays/FunctionHelper.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/flow/IGameManager.h"
#include "game/level/LevelProgressionValue.h"
#include "game/unlocks/UnlockManager.h"
#include "game/unlocks/UnlockSlider.h"

#include <string>

using Maldrek::GameAdsManager;
using Maldrek::Game::GlobalGameEvents;
using Maldrek::Helper::FunctionHelper;
namespace GameEvent = Maldrek::Game::GlobalEvent;

void EndLevelPanel::OnPanelStart()
{
    DefaultEndLevelPanel::OnPanelStart();

    // Without a game manager the level counts as the first, which keeps the offer hidden.
    const bool firstLevel =
        !Maldrek::IGameManager::IsValid() || Maldrek::IGameManager::Instance()->GetLevelNumber() == 0;
    const bool offerReward = !UnlockManager::ProgressionFinished() && !firstLevel;
    if (legacyPanel)
        legacyPanel->SetActive(!offerReward);
    if (rewardPanel)
        rewardPanel->SetActive(offerReward);
    if (!offerReward)
        return;

    if (rewardedNextButton)
        rewardedNextButton->onClick += {this, &Panel::ForceClosePanel};
    if (rewardedButton)
    {
        rewardedButton->onClick += {this, &EndLevelPanel::PlayRewarded};
        if (auto* text = rewardedButton->Owner().GetComponentInChildren<Engine::Text>())
            text->text = "x" + std::to_string(multiplier);
    }
    StartRoutine(WaitForPossibleRewarded(waitBeforeContinueTimer));
}

Engine::Routine EndLevelPanel::WaitForPossibleRewarded(float timer)
{
    if (rewardedNextButton)
        rewardedNextButton->Owner().SetActive(false);
    co_yield Engine::Seconds(timer);
    if (rewardedNextButton)
        rewardedNextButton->Owner().SetActive(true);
}

void EndLevelPanel::OnOpen()
{
    if (!GaugeTakesCredit())
        return;
    if (unlockSlider->incrementText)
        unlockSlider->incrementText->text = "+ " + std::to_string(ProgressionValue());
    pendingCredit = StartRoutine(
        FunctionHelper::WaitForRealtimeAndExecute(timeBeforeSliderUpdate, [this] { CreditLevelPoints(); }));
}

void EndLevelPanel::CreditLevelPoints()
{
    // Cleared before paying, so that OnStartClose finds nothing left to pay.
    pendingCredit = {};
    if (unlockSlider)
        unlockSlider->OnPointsGained(ProgressionValue());
}

void EndLevelPanel::OnStartClose()
{
    // A player who moves on before the credit came still gets it, once, before the gauge goes with the panel.
    if (!pendingCredit)
        return;
    // Stopped first, or the waiting routine could pay the same points again.
    StopRoutine(pendingCredit);
    CreditLevelPoints();
}

void EndLevelPanel::PlayRewarded()
{
    if (!GameAdsManager::IsValid())
        return;
    // The total is worked out now and travels with the request: 20 points and a multiplier of 3
    // carry 60, which come on top of the 20 from the first credit.
    GameAdsManager::Instance()->PlayRewarded({this, &EndLevelPanel::RewardedFinished}, rewardedPlacement,
                                             RewardedMultiplierData{ProgressionValue() * multiplier});
}

void EndLevelPanel::RewardedFinished(bool rewardedPlayed, std::any rewardedData)
{
    if (!rewardedPlayed)
        return;
    // The pointer form of any_cast gives null on another type instead of throwing.
    const auto* data = std::any_cast<RewardedMultiplierData>(&rewardedData);
    if (!data)
        return;
    if (unlockSlider)
        unlockSlider->OnPointsGained(data->points);
    // Hidden once the reward is paid, so that it is not claimed twice; an advertisement that was
    // not played returns above and leaves the button for another try.
    if (rewardedButton)
        rewardedButton->Owner().SetActive(false);
}

void EndLevelPanel::OnClose()
{
    if (GameAdsManager::IsValid())
        GameAdsManager::Instance()->PlayInterstitial({this, &EndLevelPanel::InterstitialFinished});
    else
        InterstitialFinished();
}

void EndLevelPanel::InterstitialFinished()
{
    GlobalGameEvents::DispatchEvent(GameEvent::Game::GoToNextLevel, this);
}

int EndLevelPanel::ProgressionValue() const
{
    return levelProgression ? levelProgression->ProgressionValue() : 0;
}

bool EndLevelPanel::GaugeTakesCredit() const
{
    return unlockSlider && unlockSlider->IsActiveAndEnabled();
}
