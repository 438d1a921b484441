#include "game/debug/SceneFlowDebug.h"

#include "engine/core/Console.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GlobalEvent.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/input/MobileInput.h"

#include <string>

using Maldrek::Game::GlobalGameEvents;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr int FirstFinger = 0;
} // namespace

std::string SceneFlowDebug::FlowName(FlowTest flow)
{
    switch (flow)
    {
    case FlowTest::eWaiting:
        return "eWaiting";
    case FlowTest::ePlaying:
        return "ePlaying";
    case FlowTest::eWon:
        return "eWon";
    case FlowTest::eFinished:
        return "eFinished";
    case FlowTest::eInterstitial:
        return "eInterstitial";
    case FlowTest::eNextLevel:
        return "eNextLevel";
    }
    return std::to_string(static_cast<std::int32_t>(flow));
}

void SceneFlowDebug::OnFrame()
{
    if (Maldrek::Mobile::MobileInput::IsFingerFramePressed(FirstFinger))
        TakeStep();

    if (displayedText)
        displayedText->text = FlowName(currentFlow);
}

void SceneFlowDebug::TakeStep()
{
    switch (currentFlow)
    {
    case FlowTest::eWaiting:
        return SendAndAdvance(GameEvent::Game::StartLevel);
    case FlowTest::ePlaying:
        return SendAndAdvance(GameEvent::Game::LevelWin);
    case FlowTest::eWon:
        return SendAndAdvance(GameEvent::Game::LevelFinished);
    case FlowTest::eFinished:
        // Advanced first, so that an interstitial that is over at once moves the walk on past it.
        Advance();
        return PlayInterstitial();
    case FlowTest::eNextLevel:
        return SendAndAdvance(GameEvent::Game::GoToNextLevel);
    case FlowTest::eInterstitial:
        return; // The interstitial's end moves the walk on.
    }
}

void SceneFlowDebug::SendAndAdvance(const GameEvent::GlobalEventStruct& event)
{
    GlobalGameEvents::DispatchEvent(event, this);
    Advance();
}

void SceneFlowDebug::Advance()
{
    currentFlow = static_cast<FlowTest>(static_cast<std::int32_t>(currentFlow) + 1);
}

void SceneFlowDebug::PlayInterstitial()
{
    // Without an ads facade no interstitial would ever end, and the walk would stop here for good: a scene without
    // ads skips it.
    if (!Maldrek::GameAdsManager::IsValid())
    {
        Engine::Console::Log("No ads facade: the interstitial is skipped", this);
        InterstitialEnded();
        return;
    }
    Maldrek::GameAdsManager::Instance()->PlayInterstitial({this, &SceneFlowDebug::InterstitialEnded});
}

void SceneFlowDebug::InterstitialEnded()
{
    Advance();
}
