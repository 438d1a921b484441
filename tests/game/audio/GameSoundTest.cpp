/*
 * Mixes the game's sound into memory and measures what came out. The constructor puts an audio
 * system over a memory output and makes the baked sounds; PlaceManagers must then run before
 * MakeLevel, which hands its level to the game manager. The loudness measures read the left
 * channel of the kept samples, so they cover only time for which samples were being kept.
 */
#include "tests/game/audio/GameSoundTest.h"

#include "content/audio/Music.h"
#include "content/export/SoundFile.h"
#include "engine/scene/Scenes.h"
#include "game/audio/AudioPlayerBike.h"

#include <cmath>
#include <random>

using namespace Engine;

GameSoundTest::GameSoundTest()
{
    auto output = std::make_unique<MemoryAudioOutput>(Rate);
    // The audio system takes ownership two lines down, so this plain pointer is good only while
    // `audio` lives.
    memory = output.get();
    memory->KeepSamples(true);
    audio = std::make_unique<AudioSystem>(std::move(output));
    App().AddSystem(*audio);
    Content::MakeGameSounds();
}

GameSoundTest::~GameSoundTest()
{
    // Done in the destructor's body because `audio`, which the application was given, is destroyed
    // right after it.
    Quit();
}

void GameSoundTest::WriteMusic(const char* path, const std::vector<float>& samples)
{
    std::vector<Content::SoundCue> cues;
    const double seconds = static_cast<double>(samples.size()) / Rate;
    // Markers at or past the end are dropped: 192000 samples last 4 s, so a cue at 4.0 is left
    // out.
    for (const Content::SoundCue& cue : Content::MusicCues())
        if (cue.atSeconds < seconds)
            cues.push_back(cue);
    Content::WriteSound(path, Content::Sound(samples),
                        path == std::string(Content::MusicPath::Base) ? std::span<const Content::SoundCue>(cues)
                                                                      : std::span<const Content::SoundCue>());
}

std::vector<float> GameSoundTest::Noise(float seconds, float level, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> value(-level, level);
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    for (float& sample : samples)
        sample = value(generator);
    return samples;
}

std::vector<float> GameSoundTest::Negated(std::vector<float> samples)
{
    for (float& sample : samples)
        sample = -sample;
    return samples;
}

std::vector<float> GameSoundTest::Silence(float seconds)
{
    return std::vector<float>(static_cast<std::size_t>(seconds * Rate), 0.0f);
}

void GameSoundTest::PlaceManagers()
{
    managers = &MakeObject("Managers");
    // Kept inactive while it is put together, so that components wake with their fields set and
    // their neighbours present.
    managers->SetActive(false);
    game = &managers->AddComponent<GameManager>();
    game->clearPrefsOnStart = false;
    // The test loads no scenes: it makes and ends its levels itself.
    game->autoConnectToEvents = false;
    Content::PlaceGameSound(*managers);
    sound = managers->GetComponent<Maldrek::Audio::AudioManager>();
    music = managers->GetComponentInChildren<MusicManager>(true);
    filters = managers->GetComponentInChildren<IntroOutroAudio>(true);
    managers->SetActive(true);
    RunFrame();
}

Rider GameSoundTest::MakeLevel()
{
    SceneObject& holder = MakeObject("Level");
    holder.SetActive(false);
    level = &holder.AddComponent<Level>();
    Rider rider = MakeRider();
    Content::AddRiderSounds(*rider.root, rider.bike->Owner());
    game->currentLevel = level;
    holder.SetActive(true);
    RunFrame();
    return rider;
}

Rider GameSoundTest::RestartLevel(const Rider& old)
{
    Dispatch(Maldrek::Game::GlobalEvent::Game::LevelRestart);
    // The restart event has gone out while the old level still existed. From here the old rider's
    // pointers are on their way out, and the caller must take the returned one.
    Destroy(level->Owner());
    Destroy(*old.root);
    RunFrame();
    Dispatch(Maldrek::Game::GlobalEvent::Game::LevelLoaded);
    return MakeLevel();
}

float GameSoundTest::Loudness(std::size_t from, std::size_t to) const
{
    const auto& samples = memory->Samples();
    // Samples are stereo pairs, so half their number is the frame count. A range that ends up
    // empty gives 0 below instead of dividing by zero.
    to = std::min(to, samples.size() / 2);
    double sum = 0;
    for (std::size_t frame = from; frame < to; ++frame)
        sum += static_cast<double>(samples[2 * frame]) * samples[2 * frame];
    return to <= from ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

float GameSoundTest::RecentLevel(double seconds) const
{
    const auto frames = static_cast<std::size_t>(seconds * Rate);
    const std::size_t end = FramesMixed();
    return Loudness(end > frames ? end - frames : 0, end);
}

float GameSoundTest::RecentBrightness(double seconds) const
{
    const auto& samples = memory->Samples();
    const std::size_t end = samples.size() / 2;
    // Starts at frame 1 at the earliest, since each step reads the frame before: with 100 frames
    // and a window of 1 s, `from` is 100 - 99 = 1.
    const std::size_t from = end - std::min(end - 1, static_cast<std::size_t>(seconds * Rate));
    double sum = 0;
    for (std::size_t frame = from; frame < end; ++frame)
    {
        const double step = samples[2 * frame] - samples[2 * frame - 2];
        sum += step * step;
    }
    return end <= from ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(end - from)));
}

float GameSoundTest::MixerValue(std::string_view parameter) const
{
    // The caller gets this number back if GetFloat leaves it untouched.
    float value = -1234;
    sound->mainAudioMixer->GetFloat(parameter, value);
    return value;
}

std::size_t GameSoundTest::LiveSources()
{
    return Scenes::FindObjectsOfType<AudioSource>(true).size();
}
