/*
 * Checks how the audio manager plays, fades, mutes and releases sounds. The tests play sounds
 * through the manager, let simulated time pass, and then look at the sources, at the level of the
 * mixed output or at the mixer's parameters. A sound's list of sources is what the manager works
 * on: playing adds to it, and stopping or running out removes from it. The later tests reach the
 * manager indirectly, through global events, saved preferences and the ads facade's events.
 */
#include "framework/services/audio/AudioManager.h"

#include "engine/scene/Schedule.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/prefs/PrefsData.h"
#include "framework/services/ads/GameAdsManager.h"
#include "tests/framework/services/DefaultBackEnds.h"
#include "tests/framework/services/audio/SoundTest.h"

#include <algorithm>
#include <any>
#include <set>
#include <vector>

using namespace Engine;
using namespace Maldrek::Audio;
using Maldrek::GameAdsManager;
using Maldrek::Game::GlobalGameEvents;
namespace GlobalEvent = Maldrek::Game::GlobalEvent;

namespace
{
class AudioManagerTest : public SoundTest
{
protected:
    // The manager is placed and given one frame, so that each test begins with it already running.
    AudioManagerTest() : manager(PlaceManager()) { RunFrame(); }

    float MixerValue(std::string_view parameter) const
    {
        // A start value that no test expects: if the mixer does not know the parameter and leaves
        // the variable alone, the comparison fails instead of passing on a plausible 0.
        float value = 1234;
        mixer->GetFloat(parameter, value);
        return value;
    }

    // Some tests destroy this manager or its owner. After that the reference must not be used; the
    // tests go on with the mixer or a newly placed manager.
    AudioManager& manager;
};
} // namespace

TEST_F(AudioManagerTest, ADelayedSoundStartsLateAndIsReleasedOnceItsClipAndDelayHavePassed)
{
    AudioObject sound;
    // A clip of 2 s after a delay of 0.5 s puts the release at 2.5 s. The checks below sit on both
    // sides of each moment: 0.45 and 0.55 s for the start, 2.4 and 2.6 s for the release.
    SetClip(sound, Constant(0.5f, 2), false);
    sound.delayBeforePlaying = 0.5f;
    sound.useMarkers = true;
    SoundMarker marker;
    marker.name = "Ping";
    sound.markers.push_back(marker);
    AudioObject listener;
    listener.listenedAudioEvents.push_back(Listen("Ping", AudioObject::EEventType::Play));

    const Ref<AudioSource> source = manager.PlaySound(sound, 0);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Owner().Name(), "AudioSource");
    EXPECT_EQ(source->Owner().Parent(), &manager.Owner()) << "a flat sound stays with the manager";
    EXPECT_FALSE(source->IsPlaying());
    // The source is listed from the call on, even though it is still waiting to play.
    ASSERT_EQ(sound.sources.size(), 1u);
    EXPECT_EQ(sound.sources[0], source);

    const double start = SecondsMixed();
    RunSeconds(0.45);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(Level(start, start + 0.45), 0.001f);
    EXPECT_GT(Level(start + 0.52, start + 0.55), 0.1f);

    RunSeconds(1.85); // 2.4 s after the call.
    EXPECT_TRUE(source);
    EXPECT_EQ(sound.sources.size(), 1u);
    RunSeconds(0.2);
    EXPECT_FALSE(source) << "released at 2.5 s";
    EXPECT_TRUE(sound.sources.empty());
    // An event that has fired stops listening, so one that still listens shows that Ping was never
    // posted.
    EXPECT_TRUE(listener.listenedAudioEvents[0].listeningEnabled) << "a delayed sound posts no marker";
}

TEST_F(AudioManagerTest, APickRepeatsOnlyWhenTheSecondDrawRepeatsTooAndRangesAreDrawnEachTime)
{
    // With 400 plays the standard deviation of the repeat rate is about 0.022 to 0.025, so the
    // tolerance of 0.07 is roughly three of them. The accepted bands, 0.18 to 0.32 and 0.43 to
    // 0.57, do not overlap, so the two modes cannot be mistaken for each other.
    constexpr int plays = 400;
    for (const bool noRepeat : {true, false})
    {
        SCOPED_TRACE(noRepeat);
        AudioObject sound;
        sound.audioClips.push_back(Constant(0.1f, 0.1f, "A"));
        sound.audioClips.push_back(Constant(0.1f, 0.1f, "B"));
        sound.randomNoRepeat = noRepeat;
        sound.volume = {0.2f, 0.4f};
        sound.pitch = {0.9f, 1.1f};

        int repeats = 0;
        std::set<float> volumes;
        // Starts as null, so the first play never counts as a repeat.
        std::shared_ptr<AudioClip> last;
        for (int play = 0; play < plays; ++play)
        {
            const Ref<AudioSource> source = manager.PlaySound(sound, 0);
            EXPECT_EQ(source->clip, sound.lastClipPlayed);
            repeats += source->clip == last ? 1 : 0;
            last = source->clip;
            volumes.insert(source->volume);
            EXPECT_GE(source->volume, 0.2f);
            EXPECT_LE(source->volume, 0.4f);
            EXPECT_GE(source->pitch, 0.9f);
            EXPECT_LE(source->pitch, 1.1f);
            // Stops the sound on each turn, so that 400 sources do not pile up in its list.
            manager.StopSound(sound);
        }
        // Half of the first draws repeat; with the second draw, half of those repeat again.
        const float expected = noRepeat ? 0.25f : 0.5f;
        EXPECT_NEAR(static_cast<float>(repeats) / plays, expected, 0.07f);
        // Requires more than 200 different volumes, which shows a new draw for each play while
        // leaving room for equal values.
        EXPECT_GT(volumes.size(), plays / 2u);
        RunFrame();
    }
}

TEST_F(AudioManagerTest, APositionalSoundPlaysAtItsTransformAndLeavesItsSourcesWhenThatGoes)
{
    SceneObject& car = MakeObject("Car");
    car.SetPosition({5, 0, 3});
    SceneObject& truck = MakeObject("Truck");
    truck.SetPosition({-4, 0, 8});
    AudioObject engine;
    SetClip(engine, Constant(0.2f, 1), true);
    engine.playIn3D = true;
    engine.transformOfSource = car;
    engine.spatialBlend = 0.7f;
    engine.minDistance = 2;
    engine.maxDistance = 30;
    engine.dopplerLevel = 0.5f;

    const Ref<AudioSource> atCar = manager.PlaySound(engine, 0);
    // The source hangs below the car, so it moves with the car and also goes when the car is
    // destroyed.
    EXPECT_EQ(atCar->Owner().Parent(), &car);
    EXPECT_EQ(atCar->Owner().Position(), Vector3(5, 0, 3));
    EXPECT_FLOAT_EQ(atCar->spatialBlend, 0.7f);
    EXPECT_FLOAT_EQ(atCar->minDistance, 2);
    EXPECT_FLOAT_EQ(atCar->maxDistance, 30);
    EXPECT_FLOAT_EQ(atCar->dopplerLevel, 0.5f);

    // A copy heard from another place shares the original's sources.
    AudioObject atTruck(AudioObject::ShareLists{}, engine);
    // Only the copy's own field changes; the lists stay common to both, which is why the honk
    // shows up in engine.sources.
    atTruck.transformOfSource = truck;
    const Ref<AudioSource> honk = manager.PlaySound(atTruck, 0);
    EXPECT_EQ(honk->Owner().Parent(), &truck);
    EXPECT_EQ(engine.sources.size(), 2u);
    EXPECT_EQ(atTruck.lastClipPlayed, engine.audioClips[0]);

    Destroy(car);
    RunFrame();
    EXPECT_FALSE(atCar);
    // Playing again drops the dead entry before the count is taken: the car's source and the honk
    // make two, the car's goes, and the new source brings the list back to two. Kept, the dead one
    // would make three.
    manager.PlaySound(atTruck, 0);
    EXPECT_EQ(engine.sources.size(), 2u) << "the source that went with the car is not kept";

    // Stopping the original also stops what the copy started, because there is just one list of
    // sources.
    manager.StopSound(engine);
    EXPECT_TRUE(atTruck.sources.empty());
    RunFrame();
    EXPECT_EQ(truck.ChildCount(), 0u);
}

TEST_F(AudioManagerTest, PlayingASoundWithoutClipsIsAnErrorAndMakesNothing)
{
    AudioObject silent;
    // Counted beforehand, so that a source object created before the error was noticed would show
    // up.
    const std::size_t children = manager.Owner().ChildCount();

    EXPECT_FALSE(manager.PlaySound(silent, 0));
    EXPECT_EQ(manager.Owner().ChildCount(), children);
    EXPECT_TRUE(silent.sources.empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{"Unable to play a sound [It has no audio clips]"});
}

TEST_F(AudioManagerTest, AMuteFadeEndsMutedAtTheStartingVolumeAndAStopFadeRemovesTheSources)
{
    AudioObject music;
    SetClip(music, Constant(0.5f, 1), true);
    music.volume = {0.8f, 0.8f};
    const Ref<AudioSource> first = manager.PlaySound(music, 0);
    const Ref<AudioSource> second = manager.PlaySound(music, 0);

    manager.MuteWithFadeOut(music, 0.35f);
    // Half of the 0.35 s fade has passed, so the volume should be half of 0.8. The sources are not
    // muted yet, as that happens at the end.
    RunSeconds(0.175);
    EXPECT_NEAR(first->volume, 0.4f, 0.05f);
    EXPECT_FLOAT_EQ(second->volume, first->volume);
    EXPECT_FALSE(first->mute);
    RunSeconds(0.25);
    EXPECT_TRUE(first->mute);
    EXPECT_TRUE(second->mute);
    // The fade puts the volume back to its starting value once the source is muted. Otherwise a
    // later unmute would bring back a silent source.
    EXPECT_FLOAT_EQ(first->volume, 0.8f);
    EXPECT_FLOAT_EQ(second->volume, 0.8f);

    music.ReceiveEvent(AudioObject::EEventType::Unmute, 0);
    EXPECT_FALSE(first->mute);
    const double unmuted = SecondsMixed();
    RunSeconds(0.1);
    EXPECT_NEAR(Level(unmuted + 0.02, unmuted + 0.1), 2 * 0.5f * 0.8f, 0.05f) << "two sources at full level";

    // The list is emptied within the call, while the source objects themselves are checked only
    // after a frame.
    manager.StopWithFadeOut(music, 0);
    EXPECT_TRUE(music.sources.empty()) << "a fade of no time ends at once";
    RunFrame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);

    // Both calls now find an empty list. They warn and do nothing else, so fading a sound that is
    // not playing is allowed.
    manager.StopWithFadeOut(music, 1);
    manager.MuteWithFadeOut(music, 1);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Trying to stop AudioObject, but its not playing",
                                                    "Trying to mute AudioObject, but its not playing"}));
}

TEST_F(AudioManagerTest, TheSwitchesAndAdvertisementsDriveTheirOwnMixerParameters)
{
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), 0);
    GlobalGameEvents::DispatchEvent(GlobalEvent::Settings::SwitchOffMusic);
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), -96);

    // Advertisements use the master parameter and the switches use their own, so ending an ad
    // cannot turn music back on that the player switched off.
    manager.MuteForAds();
    EXPECT_FLOAT_EQ(MixerValue("masterVolume"), -96);
    manager.UnMuteForAds(false);
    EXPECT_FLOAT_EQ(MixerValue("masterVolume"), 0);
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), -96) << "the music stays off";

    GlobalGameEvents::DispatchEvent(GlobalEvent::Settings::SwitchOffSounds);
    EXPECT_FLOAT_EQ(MixerValue("sfxVolume"), -96);
    EXPECT_FLOAT_EQ(MixerValue("uiVolume"), -96);
    GlobalGameEvents::DispatchEvent(GlobalEvent::Settings::SwitchOnSounds);
    GlobalGameEvents::DispatchEvent(GlobalEvent::Settings::SwitchOnMusic);
    EXPECT_FLOAT_EQ(MixerValue("sfxVolume"), 0);
    EXPECT_FLOAT_EQ(MixerValue("uiVolume"), 0);
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), 0);

    // The manager plays this sound by itself at StartGame, and a sound without clips would only
    // log an error, so it gets one first.
    SetClip(manager.townAmbiance, Constant(0.1f, 1), true);
    GlobalGameEvents::DispatchEvent(GlobalEvent::Game::StartGame);
    EXPECT_EQ(manager.townAmbiance.sources.size(), 1u);

    Destroy(manager);
    RunFrame();
    // The parameter is 0 at this point, so a listener left behind would show itself by setting it
    // to -96.
    GlobalGameEvents::DispatchEvent(GlobalEvent::Settings::SwitchOffMusic);
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), 0) << "a destroyed manager hears nothing";
}

TEST_F(AudioManagerTest, TheSavedSwitchesMuteAtWakingAndLeaveTheirNamesFree)
{
    // The first manager has to be gone before the preference is written, since the test is about a
    // manager that finds the saved value when it wakes.
    Destroy(manager.Owner());
    RunFrame();
    Preferences::SetInt("MusicEnabled", 0);

    const AudioManager& second = PlaceManager();
    EXPECT_EQ(AudioManager::Instance(), &second);
    // No frame has run since the manager was placed, so the mute must already be applied during
    // waking.
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), -96);
    EXPECT_FLOAT_EQ(MixerValue("sfxVolume"), 0);

    // The default is true, so reading false proves that the stored 0 was found.
    Maldrek::Data::PrefsBool music("MusicEnabled", true);
    EXPECT_FALSE(music.value) << "the manager released the name";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AudioManagerTest, AnAdvertisementMutesEverythingFromItsStartUntilItsRequestIsOver)
{
    auto& ads = MakeObject("Ads").AddComponent<DefaultBackEndAdsManager>();
    RunFrame();
    std::vector<float> heard;
    const auto hear = [&] { heard.push_back(MixerValue("masterVolume")); };
    // Kept in a variable because the same callback must be removed again before the events can be
    // checked for being empty.
    Engine::Callback<> atStart(hear);
    *GameAdsManager::OnInterstitialStart += atStart;
    *GameAdsManager::OnRewardedStart += atStart;

    ads.PlayInterstitial(hear);
    ads.PlayRewarded([&](bool, const std::any&) { hear(); }, "Multiplier", {});
    hear();
    // The four muted entries are the interstitial's start and requester, then the rewarded ad's
    // start and requester. The fifth is read after both calls have returned, so the sound comes
    // back only after the requester has been answered.
    EXPECT_EQ(heard, (std::vector<float>{-96, -96, -96, -96, 0})) << "muted at each start and in each requester";

    GlobalGameEvents::DispatchEvent(GlobalEvent::Settings::SwitchOffMusic);
    // An empty requester is accepted, and the request still ends with the master unmuted.
    ads.PlayInterstitial({});
    EXPECT_FLOAT_EQ(MixerValue("masterVolume"), 0);
    EXPECT_FLOAT_EQ(MixerValue("musicVolume"), -96) << "the end of an ad leaves the music switch alone";

    // A manager that goes takes its four listeners with it.
    *GameAdsManager::OnInterstitialStart -= atStart;
    *GameAdsManager::OnRewardedStart -= atStart;
    Destroy(manager.Owner());
    RunFrame();
    EXPECT_TRUE(GameAdsManager::OnInterstitialStart->Empty());
    EXPECT_TRUE(GameAdsManager::OnInterstitialEnd->Empty());
    EXPECT_TRUE(GameAdsManager::OnRewardedStart->Empty());
    EXPECT_TRUE(GameAdsManager::OnRewardedEnd->Empty());
}
