#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace Engine
{

namespace Detail
{
struct AudioFrame;
}

/// How a positional sound fades with distance.
enum class AudioRolloff : std::uint8_t
{
    Logarithmic, ///< As in the open air: half as loud at twice the minimum distance; no quieter past the maximum.
    Linear,      ///< Evenly from the minimum distance to silence at the maximum.
};

/// Plays a clip into a mixer group, or straight to the output: flat (2D), or placed at its object and heard from
/// the listener with distance, panning and the Doppler shift of their motion (3D), or a blend of both. Its
/// playback position is exact to the sample and moves with the frame's real time, so sources started together
/// stay together; setting the position of a playing source cross-fades, so a seek does not click.
class AudioSource : public Component
{
public:
    static void Describe(auto& fields)
    {
        fields("clip", &AudioSource::clip);
        fields("outputGroup", &AudioSource::outputGroup);
        fields("volume", &AudioSource::volume);
        fields("pitch", &AudioSource::pitch);
        fields("loop", &AudioSource::loop);
        fields("mute", &AudioSource::mute);
        fields("playOnAwake", &AudioSource::playOnAwake);
        fields("spatialBlend", &AudioSource::spatialBlend);
        fields("minDistance", &AudioSource::minDistance);
        fields("maxDistance", &AudioSource::maxDistance);
        fields("rolloff", &AudioSource::rolloff);
        fields("dopplerLevel", &AudioSource::dopplerLevel);
        fields.Method("Play", &AudioSource::Play);
        fields.Method("Stop", &AudioSource::Stop);
        fields.Method("Pause", &AudioSource::Pause);
        fields.Method("UnPause", &AudioSource::UnPause);
    }

    static constexpr float HighestPitch = 3;
    static constexpr float SpeedOfSound = 343; ///< Metres per second, for the Doppler shift.

    std::shared_ptr<AudioClip> clip;
    AudioMixerGroup outputGroup; ///< None: straight to the output.
    float volume = 1;            ///< Linear, 0 to 1.
    float pitch = 1;             ///< A ratio of the clip's rate, 0 to `HighestPitch`.
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true; ///< Plays the clip whenever the source is enabled.
    float spatialBlend = 0;  ///< 0: flat, 1: fully positional.
    float minDistance = 1;   ///< Metres within which a positional sound is at full volume.
    float maxDistance = 500; ///< Metres where it stops fading (logarithmic) or falls silent (linear).
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float dopplerLevel = 1; ///< Scales the pitch shift of relative motion; 0 turns it off.

    /// Plays `clip` from the position set while stopped (the start by default); a source that plays already
    /// starts again from the beginning.
    void Play();
    void Stop(); ///< Fades out over a few milliseconds and goes back to the start.
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever the source plays, with its settings and `volumeScale` on its volume.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

    bool IsPlaying() const { return voice.IsPlaying(); }
    bool IsPaused() const { return voice.IsPaused(); }

    /// The playback position in sample frames of the clip, and in seconds. Set while playing, the old position
    /// cross-fades into the new one; set while stopped, it is where the next `Play` starts.
    std::int64_t TimeSamples() const;
    void SetTimeSamples(std::int64_t samples);
    float Time() const;
    void SetTime(float seconds);

    ~AudioSource() override;

private:
    friend class AudioSystem;

    void OnEnabled() override;
    void OnDisabled() override;

    void StartSounding();
    /// Adds this frame's block to the source's bus; false when the source has fallen silent.
    bool Mix(const Detail::AudioFrame& frame);
    VoiceMix MixFor(const Detail::AudioFrame& frame, Vector3 position, Vector3 velocity) const;
    float Attenuation(float distance) const;
    int ClipRate() const;

    AudioVoice voice;
    Vector3 lastPosition{0, 0, 0};
    bool hasLastPosition = false;
    bool sounding = false; ///< In the run's list of sources to mix.
};

} // namespace Engine
