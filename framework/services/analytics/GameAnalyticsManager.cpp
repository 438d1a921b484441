/*
 * Turns game events from the global bus into calls on one analytics back-end. SingletonAwake picks
 * and initializes the back-end, then subscribes. The bus handlers add level number and score from
 * the game manager where needed and pass them to forwarders, which check the kind of event against
 * the analyticsEvents mask before calling the back-end. Destruction reports the game end and takes
 * the subscriptions back.
 */
#include "framework/services/analytics/GameAnalyticsManager.h"

#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/log/Log.h"
#include "framework/services/analytics/VorlaSdkAnalyticsHandler.h"
#include "framework/services/flow/IGameManager.h"

namespace Maldrek
{

using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

namespace
{
constexpr std::string_view HandlerLogTag = "AnalyticsHandler";

/// Without a game manager, a level end carries this score.
constexpr std::int32_t NoScore = 0;
// Sent as the level number, or as the score at game end, when there is no game manager to ask.
constexpr std::int32_t NoNumber = -1;

void LogCall(const std::string& text)
{
    Log::LogMsg(Log::EMsgType::eMsg, HandlerLogTag, text);
}

/// The game manager, which gives the numbers; none, silently, when there is none.
IGameManager* GameManager()
{
    return IGameManager::IsValid() ? IGameManager::Instance() : nullptr;
}

std::string BoolText(bool value)
{
    return value ? "True" : "False";
}
} // namespace

// The default back-end

void GameAnalyticsManager::DefaultAnalyticsHandler::Initialize()
{
    LogCall("Initialize()");
}

void GameAnalyticsManager::DefaultAnalyticsHandler::OnGameStarted()
{
    LogCall("OnGameStarted()");
}

void GameAnalyticsManager::DefaultAnalyticsHandler::OnGameEnded(std::int32_t score)
{
    LogCall("Score(" + std::to_string(score) + ")");
}

void GameAnalyticsManager::DefaultAnalyticsHandler::OnLevelStart(std::int32_t levelNumber)
{
    LogCall("OnLevelStart(" + std::to_string(levelNumber) + ")");
}

void GameAnalyticsManager::DefaultAnalyticsHandler::OnLevelEnd(std::int32_t levelNumber, std::int32_t, bool isFinished)
{
    // The score is left out of the log: level 3 finished with 120 points gives "OnLevelEnd(3,
    // True)".
    LogCall("OnLevelEnd(" + std::to_string(levelNumber) + ", " + BoolText(isFinished) + ")");
}

void GameAnalyticsManager::DefaultAnalyticsHandler::CustomEvent(const std::string& eventName)
{
    LogCall("CustomEvent(" + eventName + ")");
}

// Set-up and destruction

std::unique_ptr<AnalyticsHandler> GameAnalyticsManager::MakeHandler()
{
    return std::make_unique<VorlaSdkAnalyticsHandler>();
}

void GameAnalyticsManager::SingletonAwake()
{
    handler = MakeHandler();
    if (!handler)
    {
        Log::LogMsg(Log::EMsgType::eWarning, "GameAnalyticsManager",
                    "Unable to initialize a valid handler, use a default Analytics Handler instead\n"
                    "(There will be no handler events triggered)");
        handler = std::make_unique<DefaultAnalyticsHandler>();
    }
    // The back-end is initialized before the subscriptions below, so that no bus event reaches it
    // unprepared.
    handler->Initialize();

    if (!registerToGameEvents)
        return;
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartGame, {this, &GameAnalyticsManager::Event_OnGameStart});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, {this, &GameAnalyticsManager::Event_OnLevelStart});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelLose, {this, &GameAnalyticsManager::Event_OnLevelLose});
    // Moving on to the next level is what counts as completing one; LevelLose reports the other
    // outcome. Each pair of event and method registered here needs its match in
    // OnComponentDestroyed, or the bus keeps a handler for a destroyed object.
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::GoToNextLevel, {this, &GameAnalyticsManager::Event_OnLevelEnd});
}

void GameAnalyticsManager::OnComponentDestroyed()
{
    // A copy that lost to the instance was never set up, and reports nothing.
    if (!handler || !registerToGameEvents)
        return;

    // None of the subscriptions covers the end of the game, so destruction stands for it. If the
    // game manager has gone by then, the score sent is -1.
    Event_OnGameEnd();
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartGame, {this, &GameAnalyticsManager::Event_OnGameStart});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartLevel, {this, &GameAnalyticsManager::Event_OnLevelStart});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelLose, {this, &GameAnalyticsManager::Event_OnLevelLose});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::GoToNextLevel,
                                      {this, &GameAnalyticsManager::Event_OnLevelEnd});
}

// Filtered forwarders

bool GameAnalyticsManager::Reports(EAnalyticsDefaultType kind) const
{
    // A kind passes when its bit is set in the mask: with a mask of 5, a kind of 4 passes (5 & 4 =
    // 4) and a kind of 2 does not (5 & 2 = 0). A missing handler gives false, and the forwarders
    // rely on that as their null check.
    return handler && (static_cast<std::int32_t>(analyticsEvents) & static_cast<std::int32_t>(kind)) != 0;
}

void GameAnalyticsManager::GameStartEvent()
{
    if (Reports(EAnalyticsDefaultType::eGameEvents))
        handler->OnGameStarted();
}

void GameAnalyticsManager::GameEndEvent(std::int32_t userScore)
{
    if (Reports(EAnalyticsDefaultType::eGameEvents))
        handler->OnGameEnded(userScore);
}

void GameAnalyticsManager::LevelStartEvent(std::int32_t levelNumber)
{
    if (Reports(EAnalyticsDefaultType::eLevelEvents))
        handler->OnLevelStart(levelNumber);
}

void GameAnalyticsManager::LevelEndEvent(std::int32_t levelNumber, std::int32_t score, bool completed)
{
    if (Reports(EAnalyticsDefaultType::eLevelEvents))
        handler->OnLevelEnd(levelNumber, score, completed);
}

void GameAnalyticsManager::CustomEvent(const std::string& customEvent)
{
    if (Reports(EAnalyticsDefaultType::eCustomEvents))
        handler->CustomEvent(customEvent);
}

// Bus handlers

void GameAnalyticsManager::Event_OnGameStart()
{
    GameStartEvent();
}

void GameAnalyticsManager::Event_OnGameEnd()
{
    IGameManager* game = GameManager();
    // Unlike a level end, which falls back to a score of 0, the game end falls back to -1.
    GameEndEvent(game ? game->GetUserScore() : NoNumber);
}

void GameAnalyticsManager::Event_OnLevelStart()
{
    IGameManager* game = GameManager();
    LevelStartEvent(game ? game->GetLevelNumber() : NoNumber);
}

void GameAnalyticsManager::Event_OnLevelEnd()
{
    IGameManager* game = GameManager();
    if (!game)
    {
        LevelEndEvent(NoNumber, NoScore, true);
        return;
    }
    // Number and score are read as the event arrives, so they are whatever the game manager holds
    // at that moment.
    LevelEndEvent(game->GetLevelNumber(), game->GetUserScore(), true);
}

void GameAnalyticsManager::Event_OnLevelLose()
{
    IGameManager* game = GameManager();
    if (!game)
    {
        // Without a game manager the loss still goes to the forwarder, as level -1 with score 0
        // and completed false.
        LevelEndEvent(NoNumber, NoScore, false);
        return;
    }
    LevelEndEvent(game->GetLevelNumber(), game->GetUserScore(), false);
}

} // namespace Maldrek
