/*
 * Sends game events on the bus and checks the level's filters by the mixer's parameters and by the
 * loudness, brightness or speed of what is played. Every test begins with the managers and a level
 * placed but StartLevel not yet sent. The waits are tuned to the fades, ending either partway or
 * just past their end, so a change to a fade's length must be carried into them.
 */
#include "framework/services/ads/GameAdsManager.h"
#include "tests/game/audio/GameSoundTest.h"

using namespace Engine;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
class IntroOutroAudioTest : public GameSoundTest
{
protected:
    IntroOutroAudioTest()
    {
        PlaceManagers();
        rider = MakeLevel();
    }

    /// Samples that the base track moved on by over `seconds` of play.
    double MusicSpeed(double seconds)
    {
        const std::int64_t before = music->musicBase.sources[0]->TimeSamples();
        RunSeconds(seconds);
        const std::int64_t after = music->musicBase.sources[0]->TimeSamples();
        const std::int64_t length = music->musicBase.sources[0]->clip->LengthSamples();
        const int rate = music->musicBase.sources[0]->clip->SampleRate(); // The music's own, not the output's.
        // Adding the length before the remainder covers a loop: from 900 to 100 in a track of 1000
        // gives 200. It holds only while less than one whole loop passes.
        return static_cast<double>((after - before + length) % length) / (seconds * rate);
    }

    // Assign the result of RestartLevel here, or it keeps pointing at destroyed objects.
    Rider rider;
};
} // namespace

TEST_F(IntroOutroAudioTest, TheFiltersOpenAsTheLevelStartsAndCloseAtItsEndWhileTheInterfaceStaysClear)
{
    EXPECT_FLOAT_EQ(MixerValue("sfxLP"), 0);
    EXPECT_FLOAT_EQ(MixerValue("musicLP"), 1000);

    // In the menus the wheels are shut out and the music dull; a click is clear.
    Dispatch(GameEvent::Settings::SwitchOffMusic);
    // With the music off only the wheels could be heard, and the next check shows that their
    // source exists, so the silence is the filter's doing.
    RunSeconds(0.5);
    ASSERT_EQ(rider.bike->Owner().GetComponent<AudioPlayerBike>()->spinningWheelBack.sources.size(), 1u);
    EXPECT_LT(RecentLevel(0.3), 1e-5f) << "the wheels are behind the closed filter";
    sound->PlayUiClick();
    RunSeconds(0.05);
    EXPECT_GT(RecentLevel(0.05), 0.01f);
    Dispatch(GameEvent::Settings::SwitchOnMusic);
    RunSeconds(0.3);
    // Taken with the filter still closed, as the yardstick for the open filter below.
    const float dull = RecentBrightness(0.2);

    Dispatch(GameEvent::Game::StartLevel);
    EXPECT_EQ(filters->openingSfx.sources.size(), 1u);
    RunSeconds(1);
    const float halfway = MixerValue("sfxLP");
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 22100);
    // By 2.05 s after the start the opening must be complete; the closing further down gets only
    // 0.55 s.
    RunSeconds(1.05);
    EXPECT_FLOAT_EQ(MixerValue("sfxLP"), 22100);
    EXPECT_FLOAT_EQ(MixerValue("musicLP"), 22100);
    RunSeconds(0.5);
    // Against a 1 kHz cut-off; the music itself is kept below 14.4 kHz, which the step measure weighs most.
    EXPECT_GT(RecentBrightness(0.3), 2.5f * dull) << "the music's brightness comes through";
    Dispatch(GameEvent::Settings::SwitchOffMusic);
    RunSeconds(0.3);
    EXPECT_GT(RecentLevel(0.2), 1e-3f) << "and the wheels";
    Dispatch(GameEvent::Settings::SwitchOnMusic);

    Dispatch(GameEvent::Game::LevelWin);
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(MixerValue("sfxLP"), 0);
    EXPECT_FLOAT_EQ(MixerValue("musicLP"), 1000);
    EXPECT_EQ(music->jingleWin.sources.size(), 1u);
}

TEST_F(IntroOutroAudioTest, ALossDropsThePitchOfEverythingAndARestartRaisesItAgainWhileTheLevelIsReloaded)
{
    Dispatch(GameEvent::Game::StartLevel);
    RunSeconds(2.1);
    EXPECT_NEAR(MusicSpeed(0.5), 1, 0.01);

    Dispatch(GameEvent::Game::LevelLose);
    EXPECT_EQ(filters->closingSfx.sources.size(), 1u);
    RunSeconds(0.5);
    const float falling = MixerValue("globalPitch");
    EXPECT_GT(falling, 0.4f);
    EXPECT_LT(falling, 1);
    // This makes 1.05 s in all since the loss. At pitch 0.4 a track at 48 kHz moves on by 9600
    // samples in 0.5 s instead of 24000, which MusicSpeed gives as 0.4.
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(MixerValue("globalPitch"), 0.4f);
    EXPECT_NEAR(MusicSpeed(0.5), 0.4, 0.01) << "the music plays slower";

    // The restart's handlers run as the level scene goes.
    rider = RestartLevel(rider);
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(MixerValue("globalPitch"), 1);
    EXPECT_NEAR(MusicSpeed(0.5), 1, 0.01);

    // A loss while the pitch is still coming back starts down from where it stands.
    Dispatch(GameEvent::Game::LevelRestart);
    // Both events fall between two frames, so the rise gets no time to run, and the loss must win.
    Dispatch(GameEvent::Game::LevelLose);
    RunFrame();
    EXPECT_LE(MixerValue("globalPitch"), 1);
    RunSeconds(1.05);
    EXPECT_FLOAT_EQ(MixerValue("globalPitch"), 0.4f);
}

TEST_F(IntroOutroAudioTest, AnAdvertisementSilencesEverythingUntilItEnds)
{
    Dispatch(GameEvent::Game::StartLevel);
    RunSeconds(2.1);
    ASSERT_GT(RecentLevel(0.3), 0.01f);

    (*Maldrek::GameAdsManager::OnInterstitialStart)();
    // A click begun during the advertisement has to be silent too, not just sounds already
    // playing.
    sound->PlayUiClick();
    RunSeconds(0.3);
    EXPECT_LT(RecentLevel(0.25), 1e-6f);
    (*Maldrek::GameAdsManager::OnInterstitialEnd)();
    RunSeconds(0.3);
    EXPECT_GT(RecentLevel(0.25), 0.01f);
}

TEST_F(IntroOutroAudioTest, EachSettingsSwitchSilencesItsOwnGroups)
{
    Dispatch(GameEvent::Game::StartLevel);
    RunSeconds(2.1);
    // Measures less than it runs, so the first 0.05 s after a switch does not count.
    const auto heard = [&]
    {
        RunSeconds(0.3);
        return RecentLevel(0.25) > 1e-4f;
    };
    const auto clicked = [&]
    {
        sound->PlayUiClick();
        RunSeconds(0.06);
        return RecentLevel(0.06) > 1e-4f;
    };

    // Music off: the wheels and the clicks go on.
    Dispatch(GameEvent::Settings::SwitchOffMusic);
    EXPECT_TRUE(heard());
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), -96);
    // Sounds off too: nothing.
    Dispatch(GameEvent::Settings::SwitchOffSounds);
    EXPECT_FALSE(heard());
    EXPECT_FALSE(clicked()) << "the interface is a sound";
    // Music back alone.
    Dispatch(GameEvent::Settings::SwitchOnMusic);
    EXPECT_TRUE(heard());
    EXPECT_FLOAT_EQ(MixerValue("sfxVolume"), -96);
    // The sounds switch governs both the effects and the interface, while the music plays on.
    EXPECT_FLOAT_EQ(MixerValue("uiVolume"), -96);
    Dispatch(GameEvent::Settings::SwitchOffMusic);
    Dispatch(GameEvent::Settings::SwitchOnSounds);
    EXPECT_TRUE(clicked());
}
