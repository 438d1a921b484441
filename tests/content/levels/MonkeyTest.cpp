#include "engine/scene/Scenes.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "game/GameTypes.h"
#include "game/level/Level.h"
#include "game/rider/PlayerController.h"
#include "partners/Services.h"
#include "partners/mediation/StandInAdMediation.h"
#include "tests/content/levels/TouchedGameTest.h"
#include "tools/playtest/Pilot.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
namespace GameEvent = Maldrek::Game::GlobalEvent;
using Maldrek::Game::GlobalGameEvents;

/// The monkey's seed; KERBSIDE_MONKEY_SEED gives another, to look for more trouble by hand.
std::uint64_t MonkeySeed()
{
    const char* given = std::getenv("KERBSIDE_MONKEY_SEED");
    return given ? std::strtoull(given, nullptr, 10) : 5150;
}
constexpr double FrameSeconds30 = 1.0 / 30.0;
/// Seconds of the run's clock that the game is played for, by the monkey and by the pilot in turn.
constexpr double PlaySeconds = 20 * 60;
/// Each stretch of play goes to the monkey or to the pilot, for this long.
constexpr double StretchSeconds = 30;
/// Seconds that the pilot may take, once the monkey has gone, to be riding again.
constexpr double BackToRidingSeconds = 120;

/// The keys the monkey hits: the ones the game and the UI listen to, and some that nothing does.
constexpr std::array Keys{Key::LeftArrow, Key::RightArrow, Key::UpArrow,   Key::DownArrow, Key::Space,
                          Key::Return,    Key::Escape,     Key::Backspace, Key::Tab,       Key::A,
                          Key::D,         Key::P,          Key::R};

/// The screens a phone or a desktop window might be: portrait ones, landscape, square, tiny, and a notch.
struct Shape
{
    int width;
    int height;
    Vector4 safeArea;
};
constexpr std::array Shapes{Shape{540, 960, {0, 0, 540, 960}}, Shape{1080, 2340, {0, 60, 1080, 2200}},
                            Shape{960, 540, {0, 0, 960, 540}}, Shape{600, 600, {0, 0, 600, 600}},
                            Shape{120, 200, {0, 0, 120, 200}}, Shape{768, 1024, {0, 0, 768, 1024}},
                            Shape{1, 1, {0, 0, 1, 1}}};

/// The shipped game from a first launch, played for twenty minutes of its clock by a monkey (random taps, drags,
/// keys, pauses, resizes, long frames, ads that fail to load or to show) in turn with the careful pilot, then by
/// the pilot alone, who must be riding again soon after.
class MonkeyTest : public TouchedGameTest
{
protected:
    void SetUp() override
    {
        TouchedGameTest::SetUp();
        if (IsSkipped())
            return;
        LayOutWithoutDrawing();
        GlobalGameEvents::RegisterEvent(GameEvent::Game::StartLevel, onStart);
        ads =
            &Partners::Services::Install(std::make_unique<Partners::StandInAdMediation>(Partners::Services::Thread()));
    }

    void TearDown() override
    {
        GlobalGameEvents::UnregisterEvent(GameEvent::Game::StartLevel, onStart);
        TouchedGameTest::TearDown();
    }

    float Chance() { return std::uniform_real_distribution<float>(0, 1)(random); }
    Vector2 SomewhereOnScreen()
    {
        const ScreenInfo screen = Device().Screen();
        return {std::uniform_real_distribution<float>(-20, static_cast<float>(screen.width) + 20)(random),
                std::uniform_real_distribution<float>(-20, static_cast<float>(screen.height) + 20)(random)};
    }

    /// One frame of the monkey's hands: fingers down, sliding and up, keys, the window, the ads, the clock.
    void MonkeyFrame()
    {
        for (int finger = 1; finger < static_cast<int>(fingers.size()); ++finger)
        {
            std::optional<Vector2>& at = fingers[static_cast<std::size_t>(finger)];
            if (!at && Chance() < 0.03f)
            {
                at = SomewhereOnScreen();
                Device().TouchDown(finger, *at);
            }
            else if (at && Chance() < 0.2f)
            {
                Device().TouchUp(finger, *at);
                at.reset();
            }
            else if (at && Chance() < 0.5f)
            {
                *at += Vector2{std::normal_distribution<float>(0, 40)(random),
                               std::normal_distribution<float>(0, 40)(random)};
                Device().TouchMove(finger, *at);
            }
        }
        if (Chance() < 0.02f)
        {
            const Key key = Keys[random() % Keys.size()];
            Device().PressKey(key);
            heldKeys.push_back(key);
        }
        if (!heldKeys.empty() && Chance() < 0.1f)
        {
            Device().ReleaseKey(heldKeys.back());
            heldKeys.pop_back();
        }
        if (Chance() < (paused ? 0.02f : 0.002f))
        {
            // Focus lost, and found again some frames later.
            paused = !paused;
            Device().SetPaused(paused);
        }
        if (Chance() < 0.001f)
        {
            const Shape& shape = Shapes[random() % Shapes.size()];
            ScreenInfo screen = Device().Screen();
            screen.width = shape.width;
            screen.height = shape.height;
            screen.safeArea = shape.safeArea;
            screen.orientation =
                shape.width > shape.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
            Device().SetScreen(screen);
        }
        if (Chance() < 0.002f)
        {
            Partners::MediationScript& script = ads->Script();
            script.interstitialFailures = static_cast<int>(random() % 4) - 1;
            script.rewardedFailures = static_cast<int>(random() % 4) - 1;
            script.bannerFailures = static_cast<int>(random() % 3) - 1;
            script.interstitialDisplayFails = Chance() < 0.5f;
            script.rewardedDisplayFails = Chance() < 0.5f;
        }
    }

    /// Takes the monkey's hands off: fingers up, keys released, the window back to the game's, focus back.
    void MonkeyGone()
    {
        for (int finger = 1; finger < static_cast<int>(fingers.size()); ++finger)
        {
            if (auto& at = fingers[static_cast<std::size_t>(finger)])
            {
                Device().TouchUp(finger, *at);
                at.reset();
            }
        }
        for (const Key key : heldKeys)
            Device().ReleaseKey(key);
        heldKeys.clear();
        paused = false;
        Device().SetPaused(false);
        ScreenInfo screen = Device().Screen();
        screen.width = GameWidth;
        screen.height = GameHeight;
        screen.safeArea = {0, 0, GameWidth, GameHeight};
        screen.orientation = ScreenOrientation::Portrait;
        Device().SetScreen(screen);
    }

    /// A frame's time: mostly the rate the pilot is measured at, sometimes a frame that took far longer.
    double FrameTime()
    {
        if (Chance() < 0.003f)
            return std::uniform_real_distribution<double>(0.2, 4.0)(random);
        return FrameSeconds30;
    }

    void Step(bool monkey)
    {
        const double seconds = monkey ? FrameTime() : FrameSeconds30;
        if (monkey)
            MonkeyFrame();
        else
            pilot->Act(Device(), now, static_cast<float>(seconds));
        Partners::Services::Drain();
        RunFrame(seconds);
        now += seconds;
        for (const std::string& error : Errors())
            errors.push_back(error);
        ClearLog();
    }

    /// A fresh pilot, as a player who picks the phone up again: it starts from what the screen shows.
    void NewPilot() { pilot = std::make_unique<Playtest::Pilot>(Playtest::PilotStyle::Careful, 0.25f); }

    static bool Riding()
    {
        const Level* level = Scenes::FindObjectOfType<Level>();
        return level && level->currentLevelState == Level::e_levelState::Playing &&
               Scenes::FindObjectOfType<PlayerController>() != nullptr;
    }

    Partners::StandInAdMediation* ads = nullptr;
    const std::uint64_t seed = MonkeySeed();
    std::mt19937_64 random{seed};
    std::unique_ptr<Playtest::Pilot> pilot;
    std::array<std::optional<Vector2>, 5> fingers; ///< The monkey's, from 1: the pilot's finger is 0.
    std::vector<Key> heldKeys;
    bool paused = false;
    double now = 0;
    int starts = 0;
    std::vector<std::string> errors;

    GlobalGameEvents::GlobalEventCallback onStart{[this] { ++starts; }};
};
} // namespace

TEST_F(MonkeyTest, TwentyMinutesOfRandomHandsNeverStopAPlayerFromRidingAgain)
{
    std::cout << "seed " << seed << "\n";
    RecordProperty("seed", std::to_string(seed));
    OpenScene("MainScene");
    StartGameLayer();

    int monkeyStretches = 0;
    while (now < PlaySeconds)
    {
        const bool monkey = Chance() < 0.6f;
        monkeyStretches += monkey ? 1 : 0;
        if (monkey)
        {
            // The pilot's finger leaves the glass to the monkey.
            Device().TouchUp(0, {GameWidth / 2.0f, GameHeight / 4.0f});
        }
        else
        {
            MonkeyGone();
            NewPilot();
        }
        for (const double end = now + StretchSeconds; now < end;)
            Step(monkey);
        ASSERT_FALSE(App().QuitRequested()) << "the game quit at " << now << " s";
    }
    const int startsWhilePlayed = starts;

    // From wherever the monkey left it, the pilot alone gets back to riding.
    MonkeyGone();
    NewPilot();
    const int startsBefore = starts;
    const double since = now;
    while (now - since < BackToRidingSeconds && !(starts > startsBefore && Riding()))
        Step(false);
    EXPECT_TRUE(starts > startsBefore && Riding())
        << "no ride within " << BackToRidingSeconds << " s of the monkey's leaving";

    RecordProperty("monkeyStretches", monkeyStretches);
    RecordProperty("levelStarts", startsWhilePlayed);
    std::cout << monkeyStretches << " of the stretches were the monkey's; " << startsWhilePlayed
              << " levels were started; " << errors.size() << " errors were logged\n";
    for (const std::string& error : errors)
        std::cout << "  " << error << "\n";
    EXPECT_EQ(errors, std::vector<std::string>{});
}
