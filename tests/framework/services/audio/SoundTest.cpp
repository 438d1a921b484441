/*
 * Runs a framework whose mixed sound lands in memory, so that tests can measure what would have
 * been heard. Tests place a manager with the game's mixer, give sounds clips of known loudness,
 * run frames, and then read the result by time. Level and SecondsMixed read the kept samples as
 * interleaved stereo at Rate, so two floats make one frame.
 */
#include "tests/framework/services/audio/SoundTest.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using Maldrek::Audio::AudioManager;
using Maldrek::Audio::AudioObject;

SoundTest::SoundTest()
{
    StartFramework();
    auto output = std::make_unique<MemoryAudioOutput>(Rate);
    // Taken before the move below, which leaves `output` null; the object itself stays where it is
    // and is owned from then on through `audio`.
    memory = output.get();
    memory->KeepSamples(true);
    audio = std::make_unique<AudioSystem>(std::move(output));
    App().AddSystem(*audio);
}

SoundTest::~SoundTest()
{
    Quit();
}

AudioManager& SoundTest::PlaceManager()
{
    SceneObject& holder = MakeObject("Audio");
    holder.SetActive(false);
    auto& manager = holder.AddComponent<AudioManager>();
    mixer = GameMixer();
    manager.mainAudioMixer = mixer;
    holder.SetActive(true);
    return manager;
}

std::shared_ptr<AudioMixer> SoundTest::GameMixer()
{
    auto made = std::make_shared<AudioMixer>();
    made->AddGroup("Master");
    made->AddGroup("Music", "Master");
    made->AddGroup("Sfx", "Master");
    made->AddGroup("Ui", "Master");
    made->Expose("masterVolume", "Master", MixerProperty::Volume);
    made->Expose("musicVolume", "Music", MixerProperty::Volume);
    made->Expose("sfxVolume", "Sfx", MixerProperty::Volume);
    made->Expose("uiVolume", "Ui", MixerProperty::Volume);
    made->Expose("sfxLP", "Sfx", MixerProperty::LowPassCutoff);
    made->Expose("musicLP", "Music", MixerProperty::LowPassCutoff);
    made->Expose("globalPitch", "Master", MixerProperty::Pitch);
    return made;
}

std::shared_ptr<AudioClip> SoundTest::Constant(float value, float seconds, std::string name)
{
    // The cast drops a fraction of a frame: 0.5 s gives 24000 frames, and with one channel that is
    // also the number of values.
    const auto frames = static_cast<std::size_t>(seconds * Rate);
    return AudioClip::Create(std::move(name), 1, Rate, std::vector<float>(frames, value));
}

void SoundTest::SetClip(AudioObject& sound, std::shared_ptr<AudioClip> clip, bool loop)
{
    sound.audioClips.clear();
    sound.audioClips.push_back(std::move(clip));
    sound.loop = loop;
}

Maldrek::Audio::ListenedAudioEvent SoundTest::Listen(std::string markerName, AudioObject::EEventType type, int required)
{
    Maldrek::Audio::ListenedAudioEvent event;
    event.markerName = std::move(markerName);
    event.numberOfEventRequired = required;
    event.listeningEnabled = true;
    event.overrideEventType = true;
    event.eventType = type;
    return event;
}

float SoundTest::Level(double fromSeconds, double toSeconds) const
{
    const auto& samples = memory->Samples();
    // Times past the end of the mix are cut to its last frame, so no sample beyond the buffer is
    // read. 0.5 s is frame 24000, whose left sample stands at index 48000.
    const auto frameAt = [&](double seconds)
    { return std::min(static_cast<std::size_t>(seconds * Rate), samples.size() / 2); };
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t frame = frameAt(fromSeconds); frame < frameAt(toSeconds); ++frame, ++count)
        sum += static_cast<double>(samples[2 * frame]) * samples[2 * frame];
    // An empty range, or one wholly past the mix, counts as silence instead of dividing by zero.
    return count == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

double SoundTest::SecondsMixed() const
{
    const std::size_t frames = memory->Samples().size() / 2; // two channels
    return static_cast<double>(frames) / Rate;
}
