#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace Engine
{
class Text;
}
namespace Maldrek::Game::GlobalEvent
{
class GlobalEventStruct;
}

/// A walk through a level's events by taps, for scenes without a level: each tap of the first finger sends the next
/// event of the level's road (start, win, finished, the interstitial, the next level), and an optional text shows
/// where the walk is.
class SceneFlowDebug : public Engine::Behaviour
{
public:
    enum class FlowTest : std::int32_t
    {
        eWaiting = 0,
        ePlaying = 1,
        eWon = 2,
        eFinished = 3,
        eInterstitial = 4, ///< Waiting for the interstitial to end.
        eNextLevel = 5,
    };

    static void Describe(auto& fields)
    {
        fields("currentFlow", &SceneFlowDebug::currentFlow);
        fields("displayedText", &SceneFlowDebug::displayedText);
    }

    FlowTest currentFlow = FlowTest::eWaiting;
    Engine::Ref<Engine::Text> displayedText;

    /// The state's name, or its number past the last state.
    static std::string FlowName(FlowTest flow);

protected:
    void OnFrame() override;

private:
    void TakeStep();
    void SendAndAdvance(const Maldrek::Game::GlobalEvent::GlobalEventStruct& event);
    void Advance();
    void PlayInterstitial();
    void InterstitialEnded();
};
