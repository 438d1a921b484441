// Prints how many times faster than real time the mixer renders a busy street: 30 sounds, some placed and
// moving, some resampled or pitched, through groups whose low-pass sweeps all the time.

#include "engine/EngineTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Console.h"
#include "engine/device/Application.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;

namespace
{
constexpr int Sounds = 30;
constexpr double GameSeconds = 60;
constexpr double FrameSeconds = 1.0 / 60;

std::shared_ptr<AudioClip> Noise(int channels, int rate, float seconds)
{
    // Whole frames are counted before multiplying by channels, so the buffer never ends in a
    // partial frame: 2 channels at 48000 for 8 s give 384000 frames, 768000 samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)) *
                               static_cast<std::size_t>(channels));
    // The fixed seed gives the same noise on every run, which keeps timings comparable.
    std::uint32_t state = 12345;
    for (float& sample : samples)
    {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and scale to roughly -0.1 to 0.1; a state of 2^31
        // gives 0.5, then 0.
        sample = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 0.2f - 0.1f;
    }
    return AudioClip::Create("Noise", channels, rate, std::move(samples));
}

std::shared_ptr<AudioMixer> StreetMixer()
{
    auto mixer = std::make_shared<AudioMixer>();
    mixer->AddGroup("Master");
    mixer->AddGroup("Music", "Master");
    mixer->AddGroup("Sfx", "Master");
    // MixTheStreet sets the cutoffs by these same strings, so rename them in both places.
    mixer->Expose("sfxLP", "Sfx", MixerProperty::LowPassCutoff);
    mixer->Expose("musicLP", "Music", MixerProperty::LowPassCutoff);
    mixer->Expose("globalPitch", "Master", MixerProperty::Pitch);
    return mixer;
}

/// Runs the street for `GameSeconds` and gives the real seconds that it took.
double MixTheStreet(const std::filesystem::path& folder)
{
    HeadlessDevice device;
    ApplicationSettings settings;
    settings.dataFolder = folder / "data";
    settings.saveFolder = folder / "save";
    Application application(device, settings);
    Console::Capture(true);
    RegisterEngineTypes();
    AudioSystem audio(std::make_unique<MemoryAudioOutput>());
    application.AddSystem(audio);

    const auto mixer = StreetMixer();
    // Three different rates, so at most one can match the output's without resampling.
    const std::shared_ptr<AudioClip> clips[] = {Noise(2, 48000, 8), Noise(1, 44100, 3), Noise(1, 22050, 1)};
    SceneObject::Create("Ears").AddComponent<AudioListener>();
    std::vector<SceneObject*> movers;
    for (int i = 0; i < Sounds; ++i)
    {
        SceneObject& object = SceneObject::Create("Sound");
        object.SetPosition({static_cast<float>(i % 7) - 3, 0, static_cast<float>(i)});
        auto& source = object.AddComponent<AudioSource>();
        source.clip = clips[i % 3];
        // The longest clip lasts 8 s at normal pitch, far less than the run, so without looping
        // the load would fade away.
        source.loop = true;
        // Pitch climbs from 0.8 to 1.38 and is about 1 only for sound 10.
        source.pitch = 0.8f + 0.02f * static_cast<float>(i);
        source.spatialBlend = i % 2 == 0 ? 1.0f : 0.0f;
        source.outputGroup = AudioMixerGroup(mixer, i < 5 ? "Music" : "Sfx");
        source.Play();
        movers.push_back(&object);
    }

    const int frames = static_cast<int>(GameSeconds / FrameSeconds);
    // Timing starts here to leave out making the clips and the scene.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame)
    {
        // A full sweep takes about 126 frames, or 2.1 s of game time; sfxLP runs between 1000 and
        // 21000, musicLP between 100 and 1900.
        const float phase = static_cast<float>(frame) * 0.05f;
        mixer->SetFloat("sfxLP", 11000 + 10000 * std::sin(phase));
        mixer->SetFloat("musicLP", 1000 + 900 * std::cos(phase));
        for (SceneObject* mover : movers)
            mover->Translate({0, 0, -0.2f}, true);
        // Game time moves by a fixed step however fast the loop runs, so 3600 frames always stand
        // for 60 s.
        device.Advance(FrameSeconds);
        application.StepFrame();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}
} // namespace

int main()
{
    // The process id keeps runs at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kerbside-audio-benchmark-{}", getpid());
    const double seconds = MixTheStreet(folder);
    // The application was a local of MixTheStreet, so it is already destroyed when its folders go.
    std::filesystem::remove_all(folder);
    // If the 60 s took 0.5 s to mix, this prints 120 times real time and 500.0 ms.
    fmt::print("{} sounds mix at {:.0f} times real time ({:.1f} ms for {} s of sound)\n", Sounds, GameSeconds / seconds,
               seconds * 1000, GameSeconds);
    return 0;
}
