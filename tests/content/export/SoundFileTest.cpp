#include "content/export/SoundFile.h"

#include "content/sound/Sound.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/audio/WaveFileMeta.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Content;
using Maldrek::Audio::AudioManager;
using Maldrek::Audio::AudioObject;
using Maldrek::Audio::ListenedAudioEvent;
using Maldrek::Audio::SoundMarker;
using Maldrek::Audio::WaveFileMeta;
using EventType = AudioObject::EEventType;

namespace
{
// One physics step to a frame, so that a marker is read in the first block mixed after playback passes it.
constexpr double StepSeconds = 0.02;
constexpr auto Block = static_cast<std::int64_t>(StepSeconds * SampleRate); ///< Sample frames mixed in one frame.

constexpr float LoopSeconds = 2;
constexpr float MusicLevel = 0.2f;
constexpr float DrumLevel = 0.4f;
constexpr float IntroAt = 0.1f;
constexpr float ReturnAt = 0.4f;
constexpr float BreakAt = 1.2f;
constexpr float MuteFadeSeconds = 0.35f; ///< How long a marker's mute fades for.

/// Runs the game's sound engine, as a started run does, into a memory output that keeps every sample.
class SoundFileTest : public EngineTest
{
protected:
    SoundFileTest()
    {
        Engine::RegisterEngineTypes();
        Maldrek::RegisterFrameworkCoreTypes();
        Maldrek::RegisterFrameworkServicesTypes();
        Maldrek::StartFrameworkCore();
        auto output = std::make_unique<Engine::MemoryAudioOutput>(SampleRate);
        memory = output.get();
        memory->KeepSamples(true);
        audio = std::make_unique<Engine::AudioSystem>(std::move(output));
        App().AddSystem(*audio);
    }

    ~SoundFileTest() override { Quit(); }

    static std::shared_ptr<Engine::AudioClip> Clip(const std::string& path)
    {
        return Engine::Assets::Load<Engine::AudioClip>(path);
    }

    /// The markers of a baked file, as a sound's author takes them in: each given the type its name asks for.
    std::vector<SoundMarker> MarkersOf(const std::string& path) const
    {
        const WaveFileMeta file(DataFolder().Path() / (path + ".wav"));
        std::vector<SoundMarker> markers;
        for (int i = 0; i < file.MarkerCount(); ++i)
        {
            SoundMarker marker = *file.GetMarker(i);
            if (marker.name.starts_with("Break"))
                marker.eventType = EventType::Mute;
            if (marker.name == "Return")
                marker.eventType = EventType::Unmute;
            markers.push_back(marker);
        }
        return markers;
    }

    static ListenedAudioEvent Listen(std::string markerName, int required)
    {
        ListenedAudioEvent event;
        event.markerName = std::move(markerName);
        event.numberOfEventRequired = required;
        event.listeningEnabled = true;
        return event;
    }

    /// The drums' share of the left channel, 0 (silent) to 1 (full), at a sample frame counted from `start`.
    float Drums(std::int64_t frame) const
    {
        const auto left = memory->Samples()[2 * static_cast<std::size_t>(start + frame)];
        return (left - music) / drums;
    }

    /// Checks the drums' share over sample frames [from, to) of the ride, with a name for the failures.
    void ExpectDrums(std::int64_t from, std::int64_t to, float share, const char* what) const
    {
        ASSERT_LE(start + to, static_cast<std::int64_t>(memory->Samples().size() / 2)) << what;
        for (std::int64_t frame = from; frame < to; ++frame)
            ASSERT_NEAR(Drums(frame), share, 0.002f) << what << ", at " << frame;
    }

    Engine::MemoryAudioOutput* memory = nullptr;
    std::unique_ptr<Engine::AudioSystem> audio;
    std::int64_t start = 0; ///< The first sample frame of the ride.
    float music = 0;        ///< The music's sample, as read back from its file.
    float drums = 0;        ///< Likewise for the drums.
};

std::int64_t At(double seconds)
{
    return static_cast<std::int64_t>(SamplesIn(static_cast<float>(seconds)));
}
} // namespace

TEST_F(SoundFileTest, TheCuesOfABakedLoopMuteAndUnmuteAnotherSoundAtTheirSamplesAcrossTheLoopPoint)
{
    const std::vector<SoundCue> cues{{"Intro", IntroAt}, {"Return", ReturnAt}, {"Break;Fill", BreakAt}};
    ASSERT_TRUE(WriteSound("sounds/Groove", Sound(std::vector<float>(At(LoopSeconds), MusicLevel)), cues));
    ASSERT_TRUE(WriteSound("sounds/Drums", Sound(std::vector<float>(At(0.5), DrumLevel))));

    auto& manager = MakeObject("Audio").AddComponent<AudioManager>();
    RunFrame(StepSeconds);
    AudioObject groove;
    groove.audioClips.push_back(Clip("sounds/Groove"));
    groove.loop = true;
    groove.useMarkers = true;
    for (const SoundMarker& marker : MarkersOf("sounds/Groove"))
        groove.markers.push_back(marker);
    ASSERT_EQ(groove.markers.size(), 3u);
    EXPECT_EQ(groove.markers[2].name, "Break;Fill");
    EXPECT_EQ(groove.markers[2].position, At(BreakAt));

    // The drums drop out at the break, and come back at the second "Return": the first passes before the break.
    AudioObject drumLoop;
    drumLoop.audioClips.push_back(Clip("sounds/Drums"));
    drumLoop.loop = true;
    drumLoop.listenedAudioEvents.push_back(Listen("Break", 1));
    drumLoop.listenedAudioEvents.push_back(Listen("Return", 2));
    music = static_cast<float>(groove.audioClips[0]->Samples()[0]) * Engine::AudioClip::SampleUnit;
    drums = static_cast<float>(drumLoop.audioClips[0]->Samples()[0]) * Engine::AudioClip::SampleUnit;

    start = static_cast<std::int64_t>(memory->Samples().size() / 2);
    manager.PlaySound(drumLoop, 0);
    manager.PlaySound(groove, 0);
    RunSeconds(2.5 * LoopSeconds, StepSeconds);

    // A marker is read within a block of playback passing it, and what it changes is ramped over the next block
    // mixed. A mute's fade moves in whole frames, so it ends on the frame after its time has run out.
    const auto fadeBlocks = static_cast<std::int64_t>(std::ceil(MuteFadeSeconds / StepSeconds));
    const std::int64_t loop = At(LoopSeconds);
    ExpectDrums(0, At(BreakAt), 1, "full until the break");
    EXPECT_GT(Drums(At(BreakAt + MuteFadeSeconds / 2)), 0.3f) << "fading";
    EXPECT_LT(Drums(At(BreakAt + MuteFadeSeconds / 2)), 0.7f) << "fading";
    ExpectDrums(At(BreakAt) + (fadeBlocks + 2) * Block, loop + At(ReturnAt), 0, "silent through the loop point");
    ExpectDrums(loop + At(ReturnAt) + 2 * Block, 2 * loop + At(ReturnAt), 1,
                "full from the second return, and the break, heard once, mutes no more");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SoundFileTest, ACueOutsideItsSoundIsAnErrorAndWritesNothing)
{
    const Sound beat(std::vector<float>(At(1), MusicLevel));
    for (const float at : {-0.1f, 1.0f})
    {
        SCOPED_TRACE(at);
        const std::vector<SoundCue> cues{{"Late", at}};
        EXPECT_FALSE(WriteSound("sounds/Beat", beat, cues));
    }
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(DataFolder().Path() / "sounds/Beat.wav"));
}
