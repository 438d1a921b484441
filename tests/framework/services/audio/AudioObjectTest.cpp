/*
 * Checks the sound objects themselves: the global list they are kept in, how copies separate or
 * share their lists, and how markers and posted events make one sound act on another. A playing
 * sound posts the names of its markers as it passes them, and sounds with a matching listened
 * event then play, stop, mute or unmute. Some tests post events by hand to check the matching and
 * counting. Others let clips run and compare the moments with the marker positions. The last one
 * goes the whole way from a WAV file's cue points to the level that is heard.
 */
#include "framework/services/audio/AudioObject.h"

#include "engine/assets/Assets.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/audio/WaveFileMeta.h"
#include "tests/framework/services/audio/SoundTest.h"

#include <algorithm>

using namespace Engine;
using namespace Maldrek::Audio;
using EventType = AudioObject::EEventType;

namespace
{
/// A component that holds a sound, as the game's sound components do.
class SoundHolder : public Behaviour
{
public:
    static void Describe(auto& fields) { fields("sound", &SoundHolder::sound); }

    AudioObject sound;
};

class AudioObjectTest : public SoundTest
{
protected:
    AudioObjectTest() : manager(PlaceManager()) { RunFrame(); }

    /// A looping sound that plays now.
    AudioObject& Playing(AudioObject& sound, float value = 0.5f)
    {
        SetClip(sound, Constant(value, 1), true);
        manager.PlaySound(sound, 0);
        return sound;
    }

    static bool Listed(const AudioObject& sound)
    {
        // The list holds addresses, so a sound is found by identity and not by equal contents.
        const auto& instances = *AudioObject::sAudioObjectInstances;
        return std::find(instances.begin(), instances.end(), &sound) != instances.end();
    }

    AudioManager& manager;
};
} // namespace

TEST_F(AudioObjectTest, SoundsAreListedWhileTheyLiveAndSharedCopiesNever)
{
    // The audio manager has sounds of its own, so the list is not empty here and the test compares
    // differences from this count.
    const std::size_t before = AudioObject::sAudioObjectInstances->size();
    std::vector<SoundHolder*> holders;
    holders.reserve(5);
    for (int i = 0; i < 5; ++i)
        holders.push_back(&MakeObject("Holder").AddComponent<SoundHolder>());
    EXPECT_EQ(AudioObject::sAudioObjectInstances->size(), before + 5);
    EXPECT_EQ(AudioObject::sAudioObjectInstances->back(), &holders.back()->sound) << "in creation order";

    {
        // Both copies leave at the end of the block. The plain copy must then take itself off the
        // list, or the final count would be one too high.
        const AudioObject copy(holders[0]->sound);
        const AudioObject shared(AudioObject::ShareLists{}, holders[0]->sound);
        EXPECT_TRUE(Listed(copy));
        EXPECT_FALSE(Listed(shared));
    }
    for (SoundHolder* holder : holders)
        Destroy(holder->Owner());
    // The holders' sounds leave the list when their objects are really gone, so a frame is run
    // before counting.
    RunFrame();
    EXPECT_EQ(AudioObject::sAudioObjectInstances->size(), before) << "no level leaves its sounds behind";
}

TEST_F(AudioObjectTest, ACopiedComponentsSoundsHaveListsOfTheirOwnAndASharedCopySharesThem)
{
    Template original;
    AudioObject& sound = original.CreateRoot("Audio").AddComponent<AudioManager>().menuClick;
    sound.audioClips.push_back(Constant(0.1f, 0.1f));
    sound.listenedAudioEvents.push_back(Listen("Drop", EventType::Mute, 2));
    SoundMarker marker;
    marker.name = "Drop";
    marker.position = 480;
    sound.markers.push_back(marker);
    sound.delayBeforePlaying = 0.25f;

    const auto copied = Template::CopyOf(*original.Root());
    const AudioObject& copy = copied->Root()->GetComponent<AudioManager>()->menuClick;
    // Separate lists matter because listened events carry state, such as the count and whether
    // they still listen; sharing them would let one copy use up the other's events.
    EXPECT_FALSE(copy.markers.SharesWith(sound.markers));
    EXPECT_FALSE(copy.listenedAudioEvents.SharesWith(sound.listenedAudioEvents));
    ASSERT_EQ(copy.markers.size(), 1u);
    EXPECT_EQ(copy.markers[0].position, 480);
    EXPECT_EQ(copy.listenedAudioEvents[0].numberOfEventRequired, 2);
    // The list is separate but the clip in it is the same one; copying a component does not
    // duplicate its audio data.
    EXPECT_EQ(copy.audioClips[0], sound.audioClips[0]);
    EXPECT_FLOAT_EQ(copy.delayBeforePlaying, 0.25f);

    const Data saved = SceneFile::Save(original);
    const auto loaded = SceneFile::LoadTemplate(saved, "templates/Loaded");
    ASSERT_TRUE(loaded);
    // Saving the loaded template again must give identical data, which covers all the saved fields
    // at once rather than just the few named here.
    EXPECT_EQ(SceneFile::Save(*loaded), saved);
    EXPECT_EQ(loaded->Root()->GetComponent<AudioManager>()->menuClick.markers[0].name, "Drop");

    const AudioObject shared(AudioObject::ShareLists{}, sound);
    EXPECT_TRUE(shared.markers.SharesWith(sound.markers));
    EXPECT_TRUE(shared.listenedAudioEvents.SharesWith(sound.listenedAudioEvents));
    EXPECT_TRUE(shared.audioClips.SharesWith(sound.audioClips));
    EXPECT_TRUE(shared.sources.SharesWith(sound.sources));
    // Plain values are copied even in a sharing copy, so it starts with the same delay but can
    // change it alone.
    EXPECT_FLOAT_EQ(shared.delayBeforePlaying, 0.25f);
}

TEST_F(AudioObjectTest, AListenedEventCountsMatchingPostsFiresOnceAndThenStopsListening)
{
    AudioObject bass;
    Playing(bass);
    bass.listenedAudioEvents.push_back(Listen("Drop_Bass", EventType::Mute, 3));
    // Without the override, the type that is posted decides what happens, here Mute.
    bass.listenedAudioEvents[0].overrideEventType = false;
    const ListenedAudioEvent& event = bass.listenedAudioEvents[0];

    // Matching asks whether the listened name contains the posted id. Drop_Bass contains Bass and
    // Drop but not Kick, so the count goes 1, 2, 2 and the next Bass is the third match, which
    // fires.
    AudioObject::PostEvent("Bass", EventType::Mute, 0);
    AudioObject::PostEvent("Drop", EventType::Mute, 0);
    AudioObject::PostEvent("Kick", EventType::Mute, 0);
    EXPECT_EQ(event.ignoredEvent, 2) << "an id that the name contains matches";
    EXPECT_TRUE(event.listeningEnabled);

    AudioObject::PostEvent("Bass", EventType::Mute, 0);
    // Firing resets the count to 0 and switches listening off, so the event has to be armed again
    // before it can act once more.
    EXPECT_EQ(event.ignoredEvent, 0);
    EXPECT_FALSE(event.listeningEnabled);
    // Muting by event goes through a fade, so the mute flag is checked only after that has run
    // out. The volume is then back at 1.
    RunSeconds(0.4);
    EXPECT_TRUE(bass.sources[0]->mute) << "muted after the marker's fade";
    EXPECT_FLOAT_EQ(bass.sources[0]->volume, 1);

    AudioObject::PostEvent("Bass", EventType::Unmute, 0);
    EXPECT_TRUE(bass.sources[0]->mute) << "no longer listening";
}

TEST_F(AudioObjectTest, WhatAPostDoesDependsOnItsTypeAndOnWhatTheSoundPlays)
{
    struct Case
    {
        const char* name;
        EventType posted;
        bool overrideType;
        // Takes effect only when overrideType is set; then it replaces the posted type.
        EventType listenedType;
        bool playing;
        // Applies only together with playing, because there has to be a source to mute.
        bool mutedFirst;
        bool ignoreIfMuted;
        // Whether the post is accepted. With one match required, an accepted post fires at once
        // and ends the listening, which is how the test reads it back.
        bool counted;
        std::size_t sourcesAfter;
        bool mutedAfter;
    };
    for (const Case& test : {
             // The first two cases play nothing beforehand. A mute is then not counted at all,
             // while a play is counted but starts no source; only a sound that already has a
             // source gets a second one.
             Case{"mute without a source", EventType::Mute, false, EventType::None, false, false, false, false, 0,
                  false},
             Case{"play without a source", EventType::Play, false, EventType::None, false, false, false, true, 0,
                  false},
             Case{"play beside a source", EventType::Play, false, EventType::None, true, false, false, true, 2, false},
             Case{"unmute", EventType::Unmute, false, EventType::None, true, true, false, true, 1, false},
             Case{"ignored while muted", EventType::Unmute, false, EventType::None, true, true, true, false, 1, true},
             Case{"stop", EventType::Stop, false, EventType::None, true, false, false, true, 0, false},
             Case{"overridden to stop", EventType::Play, true, EventType::Stop, true, false, false, true, 0, false},
             Case{"none", EventType::None, false, EventType::None, true, false, false, true, 1, false},
         })
    {
        SCOPED_TRACE(test.name);
        AudioObject sound;
        SetClip(sound, Constant(0.5f, 1), true);
        if (test.playing)
            manager.PlaySound(sound, 0)->mute = test.mutedFirst;
        ListenedAudioEvent event = Listen("Layer", test.listenedType, 1);
        event.overrideEventType = test.overrideType;
        event.ignoreIfMuted = test.ignoreIfMuted;
        sound.listenedAudioEvents.push_back(event);

        AudioObject::PostEvent("Layer", test.posted, 0);
        EXPECT_EQ(!sound.listenedAudioEvents[0].listeningEnabled, test.counted);
        EXPECT_EQ(sound.sources.size(), test.sourcesAfter);
        if (!sound.sources.empty())
        {
            EXPECT_EQ(sound.sources[0]->mute, test.mutedAfter);
        }
        // Ends the looping sources while the local sound still exists, so that nothing plays on
        // into the next case.
        manager.StopSound(sound);
        RunFrame();
    }
}

TEST_F(AudioObjectTest, ALoopingSoundPostsEveryIdOfItsMarkersOnEveryLoop)
{
    AudioObject drums;
    SetClip(drums, Constant(0.1f, 0.5f), true);
    drums.useMarkers = true;
    SoundMarker beat;
    // Semicolons separate the ids: this gives Beat and Kick with empty ones between and behind
    // them. As every name contains the empty text, an empty id that was not skipped would be
    // counted by Snare as well.
    beat.name = "Beat;;Kick;";
    beat.position = Rate / 10;
    drums.markers.push_back(beat);

    AudioObject counter;
    // The high required number keeps these events from firing, so ignoredEvent works as a plain
    // counter of matches.
    for (const char* name : {"Beat", "Drum_Kick_Loop", "Snare"})
        counter.listenedAudioEvents.push_back(Listen(name, EventType::Play, 1000));

    manager.PlaySound(drums, 0);
    // The clip lasts 0.5 s and its marker lies at 0.1 s, so it is passed at 0.1, 0.6, 1.1 and 1.6
    // s. The fifth pass would come at 2.1 s, after the run ends.
    RunSeconds(1.95);
    EXPECT_EQ(counter.listenedAudioEvents[0].ignoredEvent, 4);
    EXPECT_EQ(counter.listenedAudioEvents[1].ignoredEvent, 4);
    EXPECT_EQ(counter.listenedAudioEvents[2].ignoredEvent, 0) << "an empty id matches nothing";
}

TEST_F(AudioObjectTest, APlayEventStartsTheListenerAgainInStepWithTheMarker)
{
    AudioObject base;
    SetClip(base, Constant(0.1f, 1), true);
    base.useMarkers = true;
    SoundMarker cue;
    cue.name = "Echo";
    cue.position = Rate / 2;
    base.markers.push_back(cue);
    AudioObject echo;
    Playing(echo, 0.2f);
    echo.listenedAudioEvents.push_back(Listen("Echo", EventType::Play));

    manager.PlaySound(base, 0);
    RunSeconds(0.6);
    // The source that was already playing stays and the event adds another.
    ASSERT_EQ(echo.sources.size(), 2u);
    // How far the base has moved past its marker, about 0.1 s. Both echo sources must be there
    // too: the older one would be near 0.6 s had it not been started again.
    const std::int64_t baseAt = base.sources[0]->TimeSamples() - Rate / 2;
    for (const auto& source : echo.sources.Items())
    {
        EXPECT_GE(source->TimeSamples(), 0);
        EXPECT_NEAR(static_cast<double>(source->TimeSamples()), static_cast<double>(baseAt), 2.0);
    }
}

TEST_F(AudioObjectTest, ALoopingWavWithCuePointsMutesAndUnmutesAnotherSoundOnItsMarkers)
{
    // The music and its cue points as the sound tool leaves them; the labels name the layer's events.
    const auto silence = Constant(0, 1, "Music");
    const std::vector<WavCuePoint> cues{{1, Rate / 4, "Drop"}, {2, 3 * Rate / 4, "Return"}};
    Assets::WriteBytes("Sounds/Music.wav", EncodeWav(*silence, cues));
    const WaveFileMeta file(DataFolder().Path() / "Sounds/Music.wav");
    // Stops the test here if the file cannot be read, since the markers are dereferenced below.
    ASSERT_TRUE(file.IsValid());

    AudioObject music;
    SetClip(music, Assets::Load<AudioClip>("Sounds/Music"), true);
    music.useMarkers = true;
    for (int i = 0; i < file.MarkerCount(); ++i)
        music.markers.push_back(*file.GetMarker(i));
    AudioObject layer;
    SetClip(layer, Constant(0.5f, 1), true);
    layer.listenedAudioEvents.push_back(Listen("Drop", EventType::Mute));
    // Each action needs an event of its own, and each of them stops listening after it has fired
    // once.
    layer.listenedAudioEvents.push_back(Listen("Return", EventType::Unmute));

    const double start = SecondsMixed();
    manager.PlaySound(music, 0);
    manager.PlaySound(layer, 0);
    RunSeconds(1.1);
    const float full = Level(start + 0.05, start + 0.2);
    EXPECT_NEAR(full, 0.5f, 0.01f);
    // The drop is at 0.25 s, and the window begins 0.4 s later to leave the fade out of it. It
    // closes at 0.74 s, just before the return at 0.75 s.
    EXPECT_LT(Level(start + 0.65, start + 0.74), 0.001f) << "muted from the drop, after its fade";
    EXPECT_NEAR(Level(start + 0.8, start + 1.1), full, 0.01f) << "back at the return";

    // A fired event waits to be armed again; armed, it acts at the music's next drop.
    layer.listenedAudioEvents[0].listeningEnabled = true;
    // In the second loop the drop falls at 1.25 s and the return at 1.75 s. The level is therefore
    // full up to 1.25 s and silent after the fade, and it stays silent past 1.75 s because only
    // the drop was armed.
    RunSeconds(1);
    EXPECT_NEAR(Level(start + 1.1, start + 1.25), full, 0.01f);
    EXPECT_LT(Level(start + 1.65, start + 1.74), 0.001f);
    EXPECT_LT(Level(start + 1.8, start + 2.1), 0.001f) << "the return was not armed again";
}
