/*
 * Turns sound definitions into temporary audio sources and drives the mixer's volumes. PlaySound
 * builds a source on its own object, adds it to the definition's `sources`, and starts the
 * routines that delay it, release it or read its markers; stopping and fading work through that
 * same shared list. Markers end in AudioObject::PostEvent, which may call back into the manager to
 * play, mute or stop other sounds. The bus and the advertisement events drive the mixer from awake
 * until destruction.
 */
#include "framework/services/audio/AudioManager.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/prefs/PrefsData.h"
#include "framework/services/ads/GameAdsManager.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Maldrek::Audio
{

namespace
{
using Engine::AudioSource;
using Engine::Ref;
using Engine::Routine;
using Game::GlobalGameEvents;
namespace GlobalEvent = Game::GlobalEvent;

using SourceList = SharedList<Ref<AudioSource>>;

// Removes the entries whose source is gone from the list itself, so all holders of the shared list
// see it pruned. The reference must not be kept across a yield, as the list may change in between.
std::vector<Ref<AudioSource>>& Live(const SourceList& sources)
{
    auto& live = sources.Items();
    std::erase_if(live, [](const Ref<AudioSource>& source) { return !source; });
    return live;
}

void StopAndDestroy(AudioSource& source)
{
    source.Stop();
    Engine::Destroy(source.Owner());
}
} // namespace

// ---- Life

void AudioManager::SingletonAwake()
{
    RegisterEvents();

    // Both default to true, so a player without saved settings hears everything; only a disabled
    // switch touches the mixer.
    Data::PrefsBool musicEnabled("MusicEnabled", true);
    Data::PrefsBool soundEnabled("SoundEnabled", true);
    if (!musicEnabled.value)
        MuteMusic();
    if (!soundEnabled.value)
        MuteSFX();
    musicEnabled.Release();
    soundEnabled.Release();
}

void AudioManager::OnComponentDestroyed()
{
    UnregisterEvents();
}

// Each subscription here has its twin in UnregisterEvents. A new one belongs in both, or the event
// would go on calling a destroyed manager.
void AudioManager::RegisterEvents()
{
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartGame, {this, &AudioManager::OnGameStart});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::StartLevel, {this, &AudioManager::OnLevelStart});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelRestart, {this, &AudioManager::OnLevelRestart});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelWin, {this, &AudioManager::OnLevelWin});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Game::LevelLose, {this, &AudioManager::OnLevelLoose});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Settings::SwitchOnSounds, {this, &AudioManager::UnMuteSFX});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Settings::SwitchOffSounds, {this, &AudioManager::MuteSFX});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Settings::SwitchOnMusic, {this, &AudioManager::UnMuteMusic});
    GlobalGameEvents::RegisterEvent(GlobalEvent::Settings::SwitchOffMusic, {this, &AudioManager::MuteMusic});
    GameAdsManager::OnInterstitialStart->Add(this, &AudioManager::MuteForAds);
    GameAdsManager::OnRewardedStart->Add(this, &AudioManager::MuteForAds);
    GameAdsManager::OnInterstitialEnd->Add<AudioManager>(this, &AudioManager::UnMuteForAds);
    GameAdsManager::OnRewardedEnd->Add<AudioManager>(this, &AudioManager::UnMuteForAds);
    registered = true;
}

void AudioManager::UnregisterEvents()
{
    if (!registered)
        return;
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartGame, {this, &AudioManager::OnGameStart});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::StartLevel, {this, &AudioManager::OnLevelStart});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelRestart, {this, &AudioManager::OnLevelRestart});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelWin, {this, &AudioManager::OnLevelWin});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Game::LevelLose, {this, &AudioManager::OnLevelLoose});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Settings::SwitchOnSounds, {this, &AudioManager::UnMuteSFX});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Settings::SwitchOffSounds, {this, &AudioManager::MuteSFX});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Settings::SwitchOnMusic, {this, &AudioManager::UnMuteMusic});
    GlobalGameEvents::UnregisterEvent(GlobalEvent::Settings::SwitchOffMusic, {this, &AudioManager::MuteMusic});
    GameAdsManager::OnInterstitialStart->Remove(this, &AudioManager::MuteForAds);
    GameAdsManager::OnRewardedStart->Remove(this, &AudioManager::MuteForAds);
    GameAdsManager::OnInterstitialEnd->Remove<AudioManager>(this, &AudioManager::UnMuteForAds);
    GameAdsManager::OnRewardedEnd->Remove<AudioManager>(this, &AudioManager::UnMuteForAds);
    registered = false;
}

void AudioManager::OnGameStart()
{
    PlaySound(townAmbiance, 0);
}

void AudioManager::OnLevelStart() {}

void AudioManager::OnLevelRestart() {}

void AudioManager::OnLevelWin() {}

void AudioManager::OnLevelLoose() {}

// ---- Playing

std::shared_ptr<Engine::AudioClip> AudioManager::PickClip(AudioObject& a)
{
    // The list must not be empty, which PlaySound checks first. With 3 different, equally likely
    // clips, the second draw below lowers the chance of a repeat from 1 in 3 to 1 in 9.
    const auto& clips = a.audioClips.Items();
    const int count = static_cast<int>(clips.size());
    auto clip = clips[static_cast<std::size_t>(Engine::Random::Range(0, count))];
    // One more draw, which may repeat again.
    if (clip == a.lastClipPlayed && a.randomNoRepeat && count > 1)
        clip = clips[static_cast<std::size_t>(Engine::Random::Range(0, count))];
    a.lastClipPlayed = clip;
    return clip;
}

Ref<AudioSource> AudioManager::PlaySound(AudioObject& a, int startSample)
{
    if (a.audioClips.empty())
    {
        Engine::Console::Error("Unable to play a sound [It has no audio clips]", this);
        return nullptr;
    }

    Engine::SceneObject* parent = a.playIn3D ? a.transformOfSource.Get() : &Owner();
    Engine::SceneObject& holder = Engine::SceneObject::Create("AudioSource", parent);
    holder.SetLocalPosition(Engine::Vector3Zero);
    AudioSource& source = holder.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = PickClip(a);
    source.volume = Engine::Random::Range(a.volume.x, a.volume.y);
    source.pitch = Engine::Random::Range(a.pitch.x, a.pitch.y);
    source.outputGroup = a.mixerGroup;
    source.loop = a.loop;
    source.SetTimeSamples(startSample);
    if (a.playIn3D)
    {
        source.spatialBlend = a.spatialBlend;
        source.minDistance = a.minDistance;
        source.maxDistance = a.maxDistance;
        source.dopplerLevel = a.dopplerLevel;
    }

    // Listed before it starts, so that StopSound also reaches a source still waiting for its
    // delay.
    Live(a.sources).push_back(source);
    if (a.delayBeforePlaying > 0)
        StartRoutine(PlayAfterDelay(source, a.delayBeforePlaying));
    else
        source.Play();

    // A looping source gets no release routine: it stays until it is stopped, faded out with
    // removal, or destroyed with its parent.
    if (!a.loop)
    {
        // A 2-second clip with a 0.5-second delay is held for 2.5 seconds. Without a clip only the
        // delay counts.
        const float length = source.clip ? source.clip->LengthSeconds() : 0.0f;
        StartRoutine(ReleaseAtEnd(a.sources, source, length + a.delayBeforePlaying));
    }
    if (a.useMarkers)
        StartRoutine(ListenToMarkers(a.markers, source));
    return source;
}

Routine AudioManager::PlayAfterDelay(Ref<AudioSource> source, float delay)
{
    co_yield Engine::Seconds(delay);
    if (source)
        source->Play();
}

// The list is taken by value: the copy shares the sound's entries, so the routine can finish its
// clean-up even when the AudioObject itself is gone.
Routine AudioManager::ReleaseAtEnd(SourceList sources, Ref<AudioSource> source, float duration)
{
    // The wait ignores the pitch: a source played faster is released when the clip's length has passed.
    float elapsed = 0;
    while (elapsed < duration && source)
    {
        elapsed += Engine::Time::DeltaTime();
        co_yield Engine::NextFrame();
    }
    std::erase(sources.Items(), source);
    std::erase_if(sources.Items(), [](const Ref<AudioSource>& live) { return !live; });
    if (source)
        Engine::DestroyImmediately(source->Owner());
}

// Polls the playback position once per physics step and fires at most one marker each time, so two
// markers close together fire on successive steps. Only the next marker is compared, which is why
// the list must be in ascending order.
Routine AudioManager::ListenToMarkers(SharedList<SoundMarker> markers, Ref<AudioSource> source)
{
    std::vector<SoundMarker> toRead = markers.Items();
    std::size_t next = 0;
    std::int64_t lastSample = 0;
    while (source && source->IsPlaying())
    {
        const std::int64_t now = source->TimeSamples();
        // `lastSample` is where playback stood when a marker last fired. If that was 40000, a
        // position of 300 is taken as a new pass.
        if (now < lastSample)
        {
            // The loop wrapped: its markers come round again.
            toRead = markers.Items();
            next = 0;
            lastSample = 0;
        }
        if (next < toRead.size() && now >= toRead[next].position)
        {
            ReadAudioMarker(toRead[next], static_cast<int>(now), *source);
            ++next;
            lastSample = now;
        }
        co_yield Engine::NextPhysicsStep();
    }
}

void AudioManager::ReadAudioMarker(const SoundMarker& marker, int currentSample, AudioSource& source)
{
    if (marker.name.empty())
        return;

    // Usually a plain difference. A position before the marker means that playback wrapped, so the
    // clip's length is added: marker 44000, position 500 and length 48000 give 4500.
    std::int64_t samplePassed = currentSample - marker.position;
    if (currentSample < marker.position)
        samplePassed += source.clip ? source.clip->LengthSamples() : 0;

    const std::string_view name = marker.name;
    std::size_t start = 0;
    // One name may hold several ids: "a;b" posts a, then b. After the last id there is no
    // separator, so `end` becomes the name's length, `start` moves past it and the loop stops.
    while (start <= name.size())
    {
        const std::size_t end = std::min(name.find(';', start), name.size());
        const std::string id(name.substr(start, end - start));
        // An empty id would be contained in every listened name.
        if (!id.empty())
            AudioObject::PostEvent(id, marker.eventType, static_cast<int>(samplePassed));
        start = end + 1;
    }
}

// ---- Stopping and fading

void AudioManager::StopSound(AudioObject& a)
{
    for (const auto& source : Live(a.sources))
        StopAndDestroy(*source);
    a.sources.clear();
}

void AudioManager::StopWithFadeOut(AudioObject& a, float duration)
{
    if (Live(a.sources).empty())
    {
        Engine::Console::Warning("Trying to stop AudioObject, but its not playing", this);
        return;
    }
    // The routine works on the shared list, so a source that is started during the fade is faded
    // and removed with the others.
    StartRoutine(FadeOut(a.sources, duration, true));
}

void AudioManager::MuteWithFadeOut(AudioObject& a, float duration)
{
    if (Live(a.sources).empty())
    {
        Engine::Console::Warning("Trying to mute AudioObject, but its not playing", this);
        return;
    }
    StartRoutine(FadeOut(a.sources, duration, false));
}

Routine AudioManager::FadeOut(SourceList sources, float duration, bool stop)
{
    const auto& first = Live(sources);
    // The first live source sets the level for all of them. From 0.8 over 2 seconds, the volume at
    // 0.5 seconds is 0.8 * (1 - 0.25) = 0.6.
    const float startVolume = first.empty() ? 1.0f : first.front()->volume;
    float elapsed = 0;
    // A duration of zero skips the loop, and with it the division by zero, and goes straight to
    // the final step.
    while (elapsed < duration)
    {
        for (const auto& source : Live(sources))
            source->volume = startVolume * (1 - elapsed / duration);
        elapsed += Engine::Time::DeltaTime();
        co_yield Engine::NextFrame();
    }

    for (const auto& source : Live(sources))
    {
        if (stop)
        {
            StopAndDestroy(*source);
            continue;
        }
        // Muted before the volume comes back, so the source stays silent, and clearing `mute`
        // later is enough to hear it again.
        source->mute = true;
        source->volume = startVolume;
    }
    if (stop)
        sources.clear();
}

// ---- The mixer

void AudioManager::SetMixerVolume(std::string_view parameter, float decibels)
{
    if (mainAudioMixer)
        mainAudioMixer->SetFloat(parameter, decibels);
}

// The master volume is a separate parameter from those of music and effects, so unmuting after an
// advertisement does not undo a switch that the player turned off.
void AudioManager::MuteAudio()
{
    SetMixerVolume("masterVolume", mutedVolume);
}

void AudioManager::UnMuteAudio()
{
    SetMixerVolume("masterVolume", fullVolume);
}

// The one sound switch of the settings covers effects and interface sounds, so both parameters
// change together, here and in UnMuteSFX.
void AudioManager::MuteSFX()
{
    SetMixerVolume("sfxVolume", mutedVolume);
    SetMixerVolume("uiVolume", mutedVolume);
}

void AudioManager::UnMuteSFX()
{
    SetMixerVolume("sfxVolume", fullVolume);
    SetMixerVolume("uiVolume", fullVolume);
}

void AudioManager::MuteMusic()
{
    SetMixerVolume("musicVolume", mutedVolume);
}

void AudioManager::UnMuteMusic()
{
    SetMixerVolume("musicVolume", fullVolume);
}

void AudioManager::MuteForAds()
{
    MuteAudio();
}

void AudioManager::UnMuteForAds(bool)
{
    UnMuteAudio();
}

void AudioManager::UnMuteForAds()
{
    UnMuteAudio();
}

// ---- The game's own sounds

void AudioManager::PlayUiClick()
{
    // The returned source can be dropped, here and in the methods below, because a sound that does
    // not loop is released by its own routine.
    PlaySound(menuClick, 0);
}

void AudioManager::PlayUiPanelEnter()
{
    PlaySound(panelEnter, 0);
}

void AudioManager::PlayUiPanelExit()
{
    PlaySound(panelLeave, 0);
}

void AudioManager::PlayUnlockGauge()
{
    PlaySound(unlockGauge, 0);
}

void AudioManager::PlayUnlocking()
{
    PlaySound(unlocking, 0);
}

} // namespace Maldrek::Audio
