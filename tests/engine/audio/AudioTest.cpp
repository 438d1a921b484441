/*
 * Runs the engine with an audio system that the fixture owns, and builds the clips, sources and
 * measurements for audio tests. RelaunchWithOutput hands the output to a new system and keeps a
 * plain pointer to it if it mixes into memory. MixFrame and MixFrames clear that memory, run
 * frames and return what was mixed, so they may be called only while that pointer is set.
 */
#include "tests/engine/audio/AudioTest.h"

#include "engine/EngineTypes.h"
#include "engine/core/Maths.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

AudioTest::AudioTest()
{
    RegisterEngineTypes();
    RelaunchWithOutput(std::make_unique<MemoryAudioOutput>(Rate));
}

AudioTest::~AudioTest()
{
    // The body runs before the members are destroyed, so the app quits while the audio system it
    // was given by reference still exists.
    Quit();
}

void AudioTest::RelaunchWithOutput(std::unique_ptr<AudioOutput> output)
{
    // This comes before the assignment to `audio` below, which destroys the system that the
    // previous run was given.
    Relaunch();
    // Taken before the move, since `output` is empty afterwards; the object keeps its address. It
    // is null for an output of another kind.
    memory = dynamic_cast<MemoryAudioOutput*>(output.get());
    if (memory)
        memory->KeepSamples(true);
    audio = std::make_unique<AudioSystem>(std::move(output));
    App().AddSystem(*audio);
}

std::vector<float> AudioTest::MixFrame(double seconds)
{
    memory->ClearSamples();
    RunFrame(seconds);
    return memory->Samples();
}

std::vector<float> AudioTest::MixFrames(int count)
{
    memory->ClearSamples();
    RunFrames(count);
    return memory->Samples();
}

AudioSource& AudioTest::MakeSource(std::shared_ptr<AudioClip> clip, bool loop, std::string name)
{
    auto& source = MakeObject(std::move(name)).AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = std::move(clip);
    source.loop = loop;
    return source;
}

std::shared_ptr<AudioMixer> AudioTest::GameMixer()
{
    auto mixer = std::make_shared<AudioMixer>();
    mixer->AddGroup("Master");
    mixer->AddGroup("Music", "Master");
    mixer->AddGroup("Sfx", "Master");
    mixer->AddGroup("Ui", "Master");
    mixer->Expose("masterVolume", "Master", MixerProperty::Volume);
    mixer->Expose("musicVolume", "Music", MixerProperty::Volume);
    mixer->Expose("sfxVolume", "Sfx", MixerProperty::Volume);
    mixer->Expose("uiVolume", "Ui", MixerProperty::Volume);
    mixer->Expose("sfxLP", "Sfx", MixerProperty::LowPassCutoff);
    mixer->Expose("musicLP", "Music", MixerProperty::LowPassCutoff);
    mixer->Expose("globalPitch", "Master", MixerProperty::Pitch);
    return mixer;
}

std::shared_ptr<AudioClip> AudioTest::Constant(float value, float seconds)
{
    // The fraction is cut off: 0.5 s gives 24000 samples, and less than one sample's time gives
    // none.
    const auto frames = static_cast<std::size_t>(seconds * Rate);
    return AudioClip::Create("Constant", 1, Rate, std::vector<float>(frames, value));
}

std::shared_ptr<AudioClip> AudioTest::Tone(float hertz, float amplitude, float seconds, int rate)
{
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = amplitude * std::sin(2 * Pi * hertz * static_cast<float>(i) / static_cast<float>(rate));
    return AudioClip::Create("Tone", 1, rate, std::move(samples));
}

std::vector<float> AudioTest::Channel(std::span<const float> stereo, int channel)
{
    std::vector<float> samples;
    // Left and right alternate, so channel 1 of L0 R0 L1 R1 starts at index 1 and yields R0 R1.
    for (auto i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2)
        samples.push_back(stereo[i]);
    return samples;
}

float AudioTest::Rms(std::span<const float> samples)
{
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    // Empty input gives 0 instead of a division by zero. A constant 0.5 gives 0.5, and whole
    // cycles of a sine of that amplitude about 0.354.
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float AudioTest::LargestStep(std::span<const float> samples)
{
    float largest = 0;
    // Expects one channel, as interleaved stereo would compare left with right. Fewer than two
    // samples give 0.
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}
