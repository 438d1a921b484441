#pragma once

#include "content/audio/GameSound.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "framework/services/audio/AudioManager.h"
#include "game/audio/AudioPlayerBike.h"
#include "game/audio/IntroOutroAudio.h"
#include "game/audio/MusicManager.h"
#include "game/level/GameManager.h"
#include "tests/game/RideTest.h"

#include <memory>
#include <string>
#include <vector>

/// A ride whose sound is mixed into memory at 48 kHz, with the game's baked sounds and the persistent managers as
/// the persistent scene holds them: the sound manager, the game manager, the music and the level's filters.
class GameSoundTest : public RideTest
{
protected:
    static constexpr int Rate = 48000;

    GameSoundTest();
    ~GameSoundTest() override;

    /// Writes a stand-in for one of the music's files: `sound` looped, with the base's markers on every beat.
    static void WriteMusic(const char* path, const std::vector<float>& samples);
    /// Seeded noise of that many seconds, from -`level` to `level`.
    static std::vector<float> Noise(float seconds, float level, unsigned seed);
    static std::vector<float> Negated(std::vector<float> samples);
    static std::vector<float> Silence(float seconds);

    /// The persistent managers, placed as the bake places them, then woken.
    void PlaceManagers();
    /// A level of its own scene part: a `Level` and a rider, known to the game manager as its current level.
    Rider MakeLevel();
    /// Ends the level as a loss and a restart do: the level and its rider go, and a new one is loaded.
    Rider RestartLevel(const Rider& old);

    /// The loudness (RMS of the left channel) of what was mixed between two sample frames of the run.
    float Loudness(std::size_t from, std::size_t to) const;
    /// The same over the last `seconds` mixed.
    float RecentLevel(double seconds) const;
    /// The loudness of the change from sample to sample over the last `seconds`: what lies high in the spectrum.
    float RecentBrightness(double seconds) const;
    std::size_t FramesMixed() const { return memory->Samples().size() / 2; }
    float MixerValue(std::string_view parameter) const;
    /// Every audio source of every scene, kept objects included.
    static std::size_t LiveSources();

    Engine::MemoryAudioOutput* memory = nullptr;
    std::unique_ptr<Engine::AudioSystem> audio;
    Engine::SceneObject* managers = nullptr;
    Maldrek::Audio::AudioManager* sound = nullptr;
    GameManager* game = nullptr;
    MusicManager* music = nullptr;
    IntroOutroAudio* filters = nullptr;
    Level* level = nullptr;
};
