#include "content/audio/GameSound.h"
#include "game/rider/BikeController.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreInterLanes.h"
#include "tests/game/audio/GameSoundTest.h"

using namespace Engine;
namespace MusicPath = Content::MusicPath;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr std::int64_t Beat = 48000 / 2; // 120 beats a minute at 48 kHz.
constexpr std::int64_t Bar = 4 * Beat;

/// Music whose layers are copies of the base's noise at other gains, so that what is heard tells which layers
/// play, and a layer that has slipped by a single sample no longer cancels the base.
class MusicManagerTest : public GameSoundTest
{
protected:
    static constexpr float Loud = 0.2f;

    void WriteLayers(float interlineOn, float interlineOff, float sidewalk, float dodge)
    {
        const std::vector<float> base = Noise(2 * static_cast<float>(Bar) / Rate, Loud, 5);
        const auto scaled = [&](float gain)
        {
            std::vector<float> layer = base;
            for (float& sample : layer)
                sample *= gain;
            return layer;
        };
        WriteMusic(MusicPath::Base, base);
        WriteMusic(MusicPath::InterlineOn, scaled(interlineOn));
        WriteMusic(MusicPath::InterlineOff, scaled(interlineOff));
        WriteMusic(MusicPath::Sidewalk, scaled(sidewalk));
        WriteMusic(MusicPath::Dodge, scaled(dodge));
        WriteMusic(MusicPath::NearMaxAngle, Silence(2 * static_cast<float>(Bar) / Rate));
    }

    std::int64_t BasePosition() const { return music->musicBase.sources[0]->TimeSamples(); }

    /// Runs until the next beat is at least `margin` seconds away, and gives the mix's frame where it falls.
    std::size_t NextBeat(double margin = 0.1)
    {
        while (Beat - BasePosition() % Beat < static_cast<std::int64_t>(margin * Rate))
            RunFrame();
        return FramesMixed() + static_cast<std::size_t>(Beat - BasePosition() % Beat);
    }

    /// The loudness over one beat from `frame`, leaving out its first 40 ms, as a share of the base's own.
    float ShareAfter(std::size_t frame) const
    {
        return Loudness(frame + Rate / 25, frame + static_cast<std::size_t>(Beat) - Rate / 50) / BaseLevel();
    }

    float BaseLevel() const { return Loud / std::sqrt(3.0f) * MusicThrough(); }

    /// The base's noise, dulled by the menus' closed filter, keeps about this share of its level.
    float MusicThrough() const { return through; }

    void MeasureBase()
    {
        RunSeconds(0.3);
        through = 1;
        through = RecentLevel(0.25) / (Loud / std::sqrt(3.0f));
    }

    float through = 1;
};
} // namespace

TEST_F(MusicManagerTest, TheSidewalkLayerComesInOnTheBeatAfterTheClimbAndStaysAlignedThroughMinutesAndARestart)
{
    WriteLayers(0, 0, -1, 0);
    PlaceManagers();
    Rider rider = MakeLevel();

    // Five minutes with the layer muted, then a loss and a new level.
    memory->KeepSamples(false);
    RunSeconds(300, 0.05);
    Dispatch(GameEvent::Game::LevelLose);
    RunSeconds(2);
    rider = RestartLevel(rider);
    RunSeconds(1);
    memory->ClearSamples();
    memory->KeepSamples(true);
    MeasureBase();
    ASSERT_GT(MusicThrough(), 0.1f);
    ASSERT_EQ(music->musicSidewalkOn.sources.size(), 1u);
    EXPECT_EQ(music->musicSidewalkOn.sources[0]->TimeSamples(), BasePosition());

    // Up and straight down again before the beat: the arming is replaced before it fires.
    std::size_t beat = NextBeat();
    rider.climber->OnSidewalkEnter();
    RunFrame();
    rider.climber->OnSidewalkExit();
    RunSeconds(0.7);
    EXPECT_GT(ShareAfter(beat), 0.9f) << "the layer stayed out";

    beat = NextBeat();
    const std::size_t entered = FramesMixed();
    rider.climber->OnSidewalkEnter();
    RunSeconds(0.7);
    EXPECT_GT(Loudness(entered, beat - Rate / 100), 0.9f * BaseLevel()) << "nothing changes before the beat";
    EXPECT_LT(ShareAfter(beat), 0.01f) << "in on the beat, cancelling the base sample for sample";

    beat = NextBeat();
    rider.climber->OnSidewalkExit();
    RunSeconds(1.2);
    EXPECT_LT(Loudness(beat - Rate / 5, beat - Rate / 50) / BaseLevel(), 0.01f) << "still in until the beat";
    const float fading = ShareAfter(beat);
    EXPECT_GT(fading, 0.2f);
    EXPECT_LT(fading, 0.9f) << "out from the beat, fading";
    EXPECT_GT(ShareAfter(beat + static_cast<std::size_t>(Beat)), 0.9f);
}

TEST_F(MusicManagerTest, BetweenVehiclesTheLayersFollowTheLastSwitchWithoutFlutterAndANewLevelStartsInOrdinaryRiding)
{
    // Only the ordinary layer: 1.5 x the base; only the between-vehicles one: silence.
    WriteLayers(-1, 0.5f, 0, 0);
    PlaceManagers();
    Rider rider = MakeLevel();
    RunSeconds(0.3);
    const float ordinary = RecentLevel(0.25);
    ASSERT_GT(ordinary, 0.01f);

    const std::size_t beat = NextBeat(0.2);
    music->StartInterlineMusic();
    music->StopInterlineMusic();
    music->StartInterlineMusic();
    RunSeconds(2.2);
    // The ordinary layer fades out over the first beat; then only the layer between vehicles plays.
    for (int later = 1; later < 4; ++later)
    {
        const std::size_t from = beat + static_cast<std::size_t>(later * Beat);
        EXPECT_LT(Loudness(from, from + static_cast<std::size_t>(Beat)) / ordinary, 0.01f) << "beat " << later;
    }

    // The level ends between two vehicles; the next one begins in ordinary riding at once.
    Dispatch(GameEvent::Game::LevelWin);
    RunSeconds(2.5); // The jingle.
    Destroy(level->Owner());
    Destroy(*rider.root);
    RunFrame();
    rider = MakeLevel();
    EXPECT_FALSE(music->interlaneOn);
    RunSeconds(0.3);
    EXPECT_NEAR(RecentLevel(0.25) / ordinary, 1, 0.05f);
    EXPECT_EQ(music->bikeController.Get(), rider.bike);
}

TEST_F(MusicManagerTest, ADodgePlaysItsWhooshAtOnceAndItsFillFromTheNextBeatToTheSecondBarLine)
{
    WriteLayers(0, 0, 0, -1);
    PlaceManagers();
    MakeLevel();
    MeasureBase();

    const std::size_t beat = NextBeat();
    const std::int64_t beatInBar = (BasePosition() + Beat - BasePosition() % Beat) % Bar;
    const std::size_t dodged = FramesMixed();
    music->PlayDodgeMusic();
    EXPECT_EQ(music->sfxDodge.sources.size(), 1u);
    RunSeconds(6);

    // The fill ends at the second bar line it hears: a beat that is itself a bar line counts as the first.
    const auto end = beat + static_cast<std::size_t>(beatInBar == 0 ? Bar : 2 * Bar - beatInBar);
    // The whoosh sounds over the base at once.
    EXPECT_GT(Loudness(dodged, beat), BaseLevel());
    EXPECT_LT(Loudness(beat + Rate / 25, end - Rate / 50) / BaseLevel(), 0.02f) << "the fill cancels the base";
    EXPECT_GT(Loudness(end + Rate / 2, end + 2 * static_cast<std::size_t>(Bar)) / BaseLevel(), 0.95f)
        << "and then stays out";
}

TEST_F(MusicManagerTest, TheLeanLayerFollowsTheLeanAndStaysSilentAfterALossUntilTheNextLevel)
{
    WriteLayers(0, 0, 0, 0);
    PlaceManagers();
    Rider rider = MakeLevel();
    AudioSource& lean = *music->musicNearMaxAngle.sources[0];
    Dispatch(GameEvent::Game::StartLevel);
    // The test leans the bicycle itself.
    rider.bike->SetEnabled(false);

    for (const auto& [share, volume] : {std::pair{0.0f, 0.0f}, {0.3f, 0.0f}, {0.95f, 1.0f}, {-0.95f, 1.0f}})
    {
        rider.bike->currentAngle = share * rider.bike->maxLateralAngle;
        RunFrame();
        EXPECT_NEAR(lean.volume, volume, 1e-4f) << share;
    }
    rider.bike->currentAngle = 0.675f * rider.bike->maxLateralAngle;
    RunFrame();
    EXPECT_NEAR(lean.volume, 0.5f, 0.02f) << "halfway up the curve";

    rider.bike->currentAngle = 0.95f * rider.bike->maxLateralAngle;
    Dispatch(GameEvent::Game::LevelLose);
    RunSeconds(0.5);
    EXPECT_EQ(lean.volume, 0);
    EXPECT_EQ(music->jingleLoose.sources.size(), 1u);

    rider = RestartLevel(rider);
    rider.bike->SetEnabled(false);
    rider.bike->currentAngle = 0.95f * rider.bike->maxLateralAngle;
    RunFrame();
    EXPECT_NEAR(lean.volume, 1, 1e-4f);

    // Between two levels there is no rider to read.
    Destroy(level->Owner());
    Destroy(*rider.root);
    game->currentLevel = nullptr;
    RunSeconds(0.2);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MusicManagerTest, TheRidersTrickDetectorsSwitchTheBetweenLanesLayersFadeItAndCueTheDodge)
{
    WriteLayers(-1, 0.5f, 0, 0);
    PlaceManagers();
    SceneObject& holder = MakeObject("Level");
    holder.SetActive(false);
    level = &holder.AddComponent<Level>();
    const Rider rider = MakeRider();
    auto& lanes = rider.root->AddComponent<ScoreInterLanes>();
    auto& dodge = rider.root->AddComponent<ScoreDodge>();
    game->currentLevel = level;
    holder.SetActive(true);
    RunFrame();
    ASSERT_EQ(music->scoreInterLanes.Get(), &lanes);
    ASSERT_EQ(music->scoreDodge.Get(), &dodge);

    lanes.OnInterlaneStart();
    EXPECT_TRUE(music->interlaneOn);
    // Half the grace time out of the gap: the layer between vehicles is at half its volume.
    lanes.timeSpentInTolerance = lanes.raycastDetectionTolerance / 2;
    RunFrame();
    EXPECT_FLOAT_EQ(music->musicInterlineOn.sources[0]->volume, 0.5f);
    lanes.OnInterLaneStop();
    EXPECT_FALSE(music->interlaneOn);

    ASSERT_TRUE(music->sfxDodge.sources.empty());
    dodge.OnDodge();
    EXPECT_EQ(music->sfxDodge.sources.size(), 1u) << "the whoosh plays";
}
