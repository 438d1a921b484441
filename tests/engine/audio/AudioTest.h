#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

/// The engine with its real audio system mixing into memory at 48 kHz, which keeps what it is given.
class AudioTest : public EngineTest
{
protected:
    static constexpr int Rate = 48000;
    static constexpr int FrameSamples = 800; ///< At 60 frames a second.

    AudioTest();
    ~AudioTest() override;

    /// Starts a fresh run whose audio system mixes into `output`.
    void RelaunchWithOutput(std::unique_ptr<Engine::AudioOutput> output);

    /// Runs frames and gives the stereo frames that they mixed.
    std::vector<float> MixFrame(double seconds = FrameSeconds);
    std::vector<float> MixFrames(int count);

    /// A source of its own on a new object, not playing yet.
    static Engine::AudioSource& MakeSource(std::shared_ptr<Engine::AudioClip> clip, bool loop = true,
                                           std::string name = "Source");

    /// The game's mixer: Master over Music, Sfx and Ui, with the parameters that the game drives.
    static std::shared_ptr<Engine::AudioMixer> GameMixer();

    // Mono clips made in code.
    static std::shared_ptr<Engine::AudioClip> Constant(float value, float seconds = 1);
    static std::shared_ptr<Engine::AudioClip> Tone(float hertz, float amplitude, float seconds = 1, int rate = Rate);

    static std::vector<float> Channel(std::span<const float> stereo, int channel);
    static float Rms(std::span<const float> samples);
    /// The largest difference between neighbouring samples: a click shows as a jump.
    static float LargestStep(std::span<const float> samples);

    Engine::MemoryAudioOutput* memory = nullptr;
    std::unique_ptr<Engine::AudioSystem> audio;
};
