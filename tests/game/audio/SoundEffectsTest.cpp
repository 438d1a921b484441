/*
 * Triggers the causes of the game's sound effects directly and checks which audio sources result.
 * A sound definition's `sources` lists what it is playing now, so the tests count that list, look
 * at whose child a source is, and watch it empty when a one-shot ends or a level is lost. The last
 * test instead counts live sources over the whole run, to catch any left behind between levels.
 */
#include "content/audio/GameSound.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioCar.h"
#include "game/audio/AudioPlayerCollisions.h"
#include "game/audio/AudioUiEvent.h"
#include "game/audio/SpatializedAudioObject.h"
#include "tests/game/audio/GameSoundTest.h"

using namespace Engine;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
class SoundEffectsTest : public GameSoundTest
{
protected:
    SoundEffectsTest()
    {
        PlaceManagers();
        rider = MakeLevel();
        bike = rider.bike->Owner().GetComponent<AudioPlayerBike>();
        crashes = rider.root->GetComponent<AudioPlayerCollisions>();
    }

    Rider rider;
    // These two are looked up once, for the first level's rider; after a restart they would have
    // to be fetched again.
    AudioPlayerBike* bike = nullptr;
    AudioPlayerCollisions* crashes = nullptr;
};
} // namespace

TEST_F(SoundEffectsTest, TheBackWheelRisesWithTheSpeedAndTheWheelsStopOnALossOrTheNextLevel)
{
    // The controller is switched off so that the speeds written below stand.
    rider.bike->SetEnabled(false);
    ASSERT_EQ(bike->spinningWheelBack.sources.size(), 1u);
    ASSERT_EQ(bike->spinningWheelFront.sources.size(), 1u);
    const AudioSource& back = *bike->spinningWheelBack.sources[0];
    // The pitch follows the length of the combined speed: 12 forward and 9 sideways make 15, which
    // gives 1.0 just as 15 straight ahead does. From 5 to 25 the pitch climbs from 0.9 to 1.1.
    for (const auto& [forward, lateral, pitch] :
         {std::tuple{5.0f, 0.0f, 0.9f}, {15.0f, 0.0f, 1.0f}, {12.0f, 9.0f, 1.0f}, {25.0f, 0.0f, 1.1f}})
    {
        rider.bike->forwardSpeed = forward;
        rider.bike->lateralSpeed = lateral;
        RunFrame();
        EXPECT_NEAR(back.pitch, pitch, 1e-4f) << forward << ", " << lateral;
    }
    EXPECT_EQ(bike->spinningWheelFront.sources[0]->pitch, 1) << "the front wheel keeps its pitch";

    rider.climber->OnSidewalkEnter();
    rider.climber->OnSidewalkExit();
    EXPECT_EQ(bike->sidewalkIn.sources.size(), 1u);
    EXPECT_EQ(bike->sidewalkOut.sources.size(), 1u);

    Dispatch(GameEvent::Game::LevelLose);
    // Checked without running a frame: the event itself must empty the lists. `back` refers to one
    // of these sources, so it must not be used from here on.
    EXPECT_TRUE(bike->spinningWheelBack.sources.empty());
    EXPECT_TRUE(bike->spinningWheelFront.sources.empty());
}

TEST_F(SoundEffectsTest, ACarHitSoundsByItsHardnessAndHonksFromTheCarAndAFallThudsOnTheGround)
{
    SceneObject& car = MakeObject("Car");
    car.SetPosition({3, 0, 10});
    Contact contact;
    auto& body = car.AddComponent<BoxCollider>();
    contact.collider = body;

    crashes->CollideWithCar(contact, true);
    EXPECT_EQ(crashes->collisionsCarSoftImpact.sources.size(), 1u);
    ASSERT_EQ(crashes->collisionsCarSoftHonk.sources.size(), 1u);
    EXPECT_EQ(crashes->collisionsCarSoftHonk.sources[0]->Owner().Parent(), &car) << "the honk comes from the car";
    EXPECT_TRUE(crashes->collisionsCarHardImpact.sources.empty());
    EXPECT_FALSE(crashes->collisionsCarSoftHonk.transformOfSource) << "the definition itself stays unplaced";

    crashes->CollideWithCar(contact, false);
    EXPECT_EQ(crashes->collisionsCarHardImpact.sources.size(), 1u);
    ASSERT_EQ(crashes->collisionsCarHardHonk.sources.size(), 1u);
    EXPECT_EQ(crashes->collisionsCarHardHonk.sources[0]->Owner().Parent(), &car);

    level->OnPlayerFall();
    EXPECT_EQ(crashes->collisionsGround.sources.size(), 1u);
    // Long enough for the thud and the honk to finish; the test ran no frame before this, so each
    // list still held its source above.
    RunSeconds(2);
    EXPECT_TRUE(crashes->collisionsGround.sources.empty()) << "a one-shot lets its source go";
    EXPECT_TRUE(crashes->collisionsCarHardHonk.sources.empty());
}

TEST_F(SoundEffectsTest, AButtonClicksUnlessItsClickIsSwitchedOff)
{
    SceneObject& holder = MakeObject("Button");
    auto& button = holder.AddComponent<Button>();
    Content::AddClickSound(holder);
    auto& click = *holder.GetComponent<AudioUiEvent_Click>();
    RunFrame();

    button.onClick();
    EXPECT_EQ(sound->menuClick.sources.size(), 1u);
    click.DisableListening();
    button.onClick();
    // Still 1, the first click's source: no frame has run to let it go, so the count tells the
    // clicks played, going 1, 1, 2.
    EXPECT_EQ(sound->menuClick.sources.size(), 1u);
    click.EnableListening();
    button.onClick();
    EXPECT_EQ(sound->menuClick.sources.size(), 2u);

    auto& panels = holder.AddComponent<AudioUiEvent>();
    panels.Play_UI_PanelEnter();
    panels.Play_UI_PanelExit();
    EXPECT_EQ(sound->panelEnter.sources.size(), 1u);
    EXPECT_EQ(sound->panelLeave.sources.size(), 1u);
}

TEST_F(SoundEffectsTest, ACarsEngineRunsWhereItDrivesAndGoesWithIt)
{
    SceneObject& car = MakeObject("Car");
    Content::AddCarSounds(car);
    RunFrame();
    auto& sounds = *car.GetComponent<AudioCar>();
    ASSERT_EQ(sounds.carEngine.sources.size(), 1u);
    EXPECT_EQ(sounds.carEngine.sources[0]->Owner().Parent(), &car);
    sounds.PlayBrake();
    ASSERT_EQ(sounds.carBrake.sources.size(), 1u);
    EXPECT_EQ(sounds.carBrake.sources[0]->Owner().Parent(), &car);

    // A flat sound of the scenery plays under the manager, and stops with its object.
    SceneObject& spot = MakeObject("Spot");
    auto& scenery = spot.AddComponent<SpatializedAudioObject>();
    scenery.audioObject = sound->townAmbiance;
    RunFrame();
    EXPECT_EQ(scenery.audioObject.transformOfSource.Get(), &spot);
    ASSERT_EQ(scenery.audioObject.sources.size(), 1u);
    const Ref<AudioSource> flat = scenery.audioObject.sources[0];

    const std::size_t before = LiveSources();
    Destroy(car);
    Destroy(spot);
    RunFrame();
    EXPECT_FALSE(flat);
    // The three are the engine, the brake and the scenery's source; the brake still counts in
    // `before` because it had barely begun.
    EXPECT_EQ(LiveSources(), before - 3);
}

TEST_F(SoundEffectsTest, LiveSourcesDoNotPileUpFromLevelToLevel)
{
    Dispatch(GameEvent::Game::StartLevel);
    RunSeconds(2.5);
    // Taken after 2.5 s so that the opening sound is over and only loops remain: 6 + 2 = 8.
    const std::size_t riding = LiveSources();
    EXPECT_EQ(riding, 8u) << "six layers and two wheels";

    for (int attempt = 0; attempt < 3; ++attempt)
    {
        // A loss and a restart...
        Dispatch(GameEvent::Game::LevelLose);
        RunSeconds(2.5);
        rider = RestartLevel(rider);
        Dispatch(GameEvent::Game::StartLevel);
        RunSeconds(2.5);
        // One source left behind in a round would make this 9.
        EXPECT_EQ(LiveSources(), riding) << "restart " << attempt;

        // ...and a win and the next level.
        Dispatch(GameEvent::Game::LevelWin);
        RunSeconds(2.5);
        // Sent while the won level still exists; LevelLoaded follows only once it is gone, and
        // before the new one is made.
        Dispatch(GameEvent::Game::GoToNextLevel);
        Destroy(level->Owner());
        Destroy(*rider.root);
        RunFrame();
        Dispatch(GameEvent::Game::LevelLoaded);
        rider = MakeLevel();
        Dispatch(GameEvent::Game::StartLevel);
        RunSeconds(2.5);
        EXPECT_EQ(LiveSources(), riding) << "next level " << attempt;
    }
    EXPECT_TRUE(Errors().empty());
}
