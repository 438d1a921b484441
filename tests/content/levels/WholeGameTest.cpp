#include "content/levels/Levels.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/GameTypes.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "partners/Services.h"
#include "tests/content/levels/TouchedGameTest.h"
#include "tools/playtest/Pilot.h"

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
namespace GameEvent = Maldrek::Game::GlobalEvent;
using Maldrek::Game::GlobalGameEvents;

/// The run's frames: the slowest rate that the pilot is measured at, so that the whole game plays in few of them.
constexpr double PlayFrameSeconds = 1.0 / 30.0;
/// Attempts that a level may be lost in before the run counts as failed; a player retries as often.
constexpr int MostLossesOfALevel = 2;
/// Seconds of the run's clock that one level may take, from its scene's request to the press that leaves it:
/// its start screen, at most one minute of riding for each attempt, its end screen and an ad.
constexpr double MostSecondsOfALevel = 90.0 * (MostLossesOfALevel + 1);

/// The game from its first launch (an empty save folder: the consent, then the steering lesson) through every
/// street and on into the loop list, played by the playtest's careful pilot with taps and the touch stick alone.
class WholeGameTest : public TouchedGameTest
{
protected:
    /// One attempt at a level, as the game flow told it.
    struct Attempt
    {
        int level = -1;
        std::string scene;
        bool over = false;
        bool won = false;
    };

    void SetUp() override
    {
        TouchedGameTest::SetUp();
        if (IsSkipped())
            return;
        // The pilot reads the screen from what is laid out, not from pixels.
        LayOutWithoutDrawing();
        GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, onStart);
        GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelWin, onWin);
        GlobalGameEvents::RegisterEvent(GameEvent::Game::LevelLose, onLose);
    }

    void TearDown() override
    {
        GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, onStart);
        GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelWin, onWin);
        GlobalGameEvents::UnregisterEvent(GameEvent::Game::LevelLose, onLose);
        TouchedGameTest::TearDown();
    }

    static int LevelNumber()
    {
        auto* game = Maldrek::IGameManager::CastInstance<GameManager>();
        return game ? game->GetLevelNumber() : -1;
    }

    static std::string SceneOfTheLevel()
    {
        const Level* level = Scenes::FindObjectOfType<Level>();
        return level && level->Owner().OwningScene() ? level->Owner().OwningScene()->Name() : std::string{};
    }

    /// One frame as the player plays it: the pilot looks and moves its finger, the outside services' answers
    /// arrive, and the game runs. What the game logs as an error is kept; the rest of the log goes.
    void Play()
    {
        pilot.Act(Device(), now, static_cast<float>(PlayFrameSeconds));
        Partners::Services::Drain();
        RunFrame(PlayFrameSeconds);
        now += PlayFrameSeconds;
        for (const std::string& error : Errors())
            errors.push_back(error);
        ClearLog();
    }

    /// The attempts that ended in a loss at the given level.
    int LossesAt(int level) const
    {
        int losses = 0;
        for (const Attempt& attempt : attempts)
            losses += attempt.level == level && attempt.over && !attempt.won ? 1 : 0;
        return losses;
    }

    Playtest::Pilot pilot{Playtest::PilotStyle::Careful, 0.25f};
    double now = 0;
    std::vector<Attempt> attempts; ///< Begun at each start of a level, finished by its win or loss.
    std::vector<std::string> errors;

    GlobalGameEvents::GlobalEventCallback onStart{[this] { attempts.push_back({LevelNumber(), SceneOfTheLevel()}); }};
    GlobalGameEvents::GlobalEventCallback onWin{[this] { End(true); }};
    GlobalGameEvents::GlobalEventCallback onLose{[this] { End(false); }};

    void End(bool won)
    {
        if (attempts.empty() || attempts.back().over)
            return;
        attempts.back().over = true;
        attempts.back().won = won;
    }
};
} // namespace

TEST_F(WholeGameTest, AFirstLaunchPlaysThroughEveryStreetIntoTheLoopList)
{
    const std::vector<std::string> levels = Content::LevelSceneNames();
    const std::vector<std::string> loop = Content::LoopLevelSceneNames();
    ASSERT_FALSE(loop.empty());
    const int lastStreet = static_cast<int>(levels.size()) - 1;

    OpenScene("MainScene");
    StartGameLayer();

    // Until the level after the last street, the first of the loop list, has started.
    double levelSince = now;
    int levelInPlay = LevelNumber();
    while (attempts.empty() || attempts.back().level <= lastStreet)
    {
        Play();
        if (LevelNumber() != levelInPlay)
        {
            levelInPlay = LevelNumber();
            levelSince = now;
        }
        ASSERT_LE(LossesAt(levelInPlay), MostLossesOfALevel) << "level " << levelInPlay << " is lost too often";
        ASSERT_LT(now - levelSince, MostSecondsOfALevel)
            << "level " << levelInPlay << " leads nowhere: " << testing::PrintToString(errors);
    }

    // Every level was won, in order, each in its own scene: the lesson first, then each street.
    std::vector<std::string> won;
    for (const Attempt& attempt : attempts)
    {
        if (attempt.won)
        {
            EXPECT_EQ(attempt.level, static_cast<int>(won.size()));
            won.push_back(attempt.scene);
        }
    }
    EXPECT_EQ(won, levels);
    EXPECT_EQ(attempts.back().level, lastStreet + 1);
    EXPECT_EQ(attempts.back().scene, loop.front()) << "after the last street the loop list begins";
    EXPECT_EQ(errors, std::vector<std::string>{});

    std::string losses;
    for (const Attempt& attempt : attempts)
        if (attempt.over && !attempt.won)
            losses += " " + attempt.scene;
    RecordProperty("attempts", static_cast<int>(attempts.size()));
    RecordProperty("lost", losses);
}
