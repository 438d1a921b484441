#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "framework/core/singletons/SingletonBehavior.h"
#include "framework/services/audio/AudioObject.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Maldrek::Audio
{

/// The persistent sound manager: it plays sound definitions on fresh, temporary sources, stops and fades them, and
/// drives the mixer: the music and sound switches of the settings, and a full mute while an advertisement shows.
/// Nothing else in the game plays audio directly.
class AudioManager : public Utils::SingletonBehavior<AudioManager>
{
public:
    static void Describe(auto& fields)
    {
        SingletonBehavior::Describe(fields);
        fields("mainAudioMixer", &AudioManager::mainAudioMixer);
        fields("townAmbiance", &AudioManager::townAmbiance);
        fields("menuClick", &AudioManager::menuClick);
        fields("panelEnter", &AudioManager::panelEnter);
        fields("panelLeave", &AudioManager::panelLeave);
        fields("unlockGauge", &AudioManager::unlockGauge);
        fields("unlocking", &AudioManager::unlocking);
    }

    static constexpr float mutedVolume = -96; ///< Decibels: silence.
    static constexpr float fullVolume = 0;    ///< Decibels.

    std::shared_ptr<Engine::AudioMixer> mainAudioMixer;
    AudioObject townAmbiance; ///< Started with the game.
    AudioObject menuClick;
    AudioObject panelEnter;
    AudioObject panelLeave;
    AudioObject unlockGauge;
    AudioObject unlocking;

    /// Plays the sound on a new source, from `startSample`: a flat one under the manager, or a positional one at
    /// the sound's transform. None, after an error, for a sound without clips.
    Engine::Ref<Engine::AudioSource> PlaySound(AudioObject& a, int startSample);
    /// Stops and removes every live source of the sound.
    void StopSound(AudioObject& a);
    /// Fades the live sources out over `duration` seconds of game time, then removes them.
    void StopWithFadeOut(AudioObject& a, float duration);
    /// Fades the live sources out over `duration` seconds of game time, then mutes them at their first volume.
    void MuteWithFadeOut(AudioObject& a, float duration);

    void MuteAudio();
    void UnMuteAudio();
    void MuteSFX();
    void UnMuteSFX();
    void MuteMusic();
    void UnMuteMusic();
    void MuteForAds();
    void UnMuteForAds(bool validated); ///< Whether the advertisement was watched makes no difference.
    void UnMuteForAds();

    void PlayUiClick();
    void PlayUiPanelEnter();
    void PlayUiPanelExit();
    void PlayUnlockGauge();
    void PlayUnlocking();

    /// Posts the marker's event ids with the samples that playback has passed since it.
    void ReadAudioMarker(const SoundMarker& marker, int currentSample, Engine::AudioSource& source);

private:
    void SingletonAwake() override;
    void OnComponentDestroyed() override;

    void RegisterEvents();
    void UnregisterEvents();
    void SetMixerVolume(std::string_view parameter, float decibels);

    void OnGameStart();
    void OnLevelStart();
    void OnLevelRestart();
    void OnLevelWin();
    void OnLevelLoose();

    static std::shared_ptr<Engine::AudioClip> PickClip(AudioObject& a);

    Engine::Routine PlayAfterDelay(Engine::Ref<Engine::AudioSource> source, float delay);
    Engine::Routine ReleaseAtEnd(SharedList<Engine::Ref<Engine::AudioSource>> sources,
                                 Engine::Ref<Engine::AudioSource> source, float duration);
    Engine::Routine ListenToMarkers(SharedList<SoundMarker> markers, Engine::Ref<Engine::AudioSource> source);
    Engine::Routine FadeOut(SharedList<Engine::Ref<Engine::AudioSource>> sources, float duration, bool stop);

    bool registered = false;
};

} // namespace Maldrek::Audio
