#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "framework/services/audio/AudioManager.h"
#include "tests/framework/services/ServicesTest.h"

#include <memory>
#include <string>
#include <vector>

/// A started framework whose audio system mixes into memory at 48 kHz and keeps every sample.
class SoundTest : public ServicesTest
{
protected:
    static constexpr int Rate = 48000;

    SoundTest();
    ~SoundTest() override;

    /// The sound manager on an object of its own, with the game's mixer set before it wakes.
    Maldrek::Audio::AudioManager& PlaceManager();

    /// The game's mixer: Master over Music, Sfx and Ui, with the parameters that the game drives.
    static std::shared_ptr<Engine::AudioMixer> GameMixer();
    /// A mono clip holding one value.
    static std::shared_ptr<Engine::AudioClip> Constant(float value, float seconds, std::string name = "Constant");
    /// A sound of one clip.
    static void SetClip(Maldrek::Audio::AudioObject& sound, std::shared_ptr<Engine::AudioClip> clip, bool loop);

    /// A listened event that is on and acts with `type`, once `required` matching posts have come.
    static Maldrek::Audio::ListenedAudioEvent Listen(std::string markerName,
                                                     Maldrek::Audio::AudioObject::EEventType type, int required = 1);

    /// The loudness (RMS of the left channel) of what was mixed between two times since the run began.
    float Level(double fromSeconds, double toSeconds) const;
    double SecondsMixed() const;

    Engine::MemoryAudioOutput* memory = nullptr;
    std::unique_ptr<Engine::AudioSystem> audio;
    std::shared_ptr<Engine::AudioMixer> mixer;
};
