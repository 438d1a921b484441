/*
 * Turns a source's settings, position and motion into four channel gains and a pitch, with which
 * its voice renders into a bus. Play, UnPause and PlayOneShot put the source in the shared list of
 * sounding sources. Each mixed frame then calls Mix, which derives the velocity, takes the gains
 * from MixFor and renders. Once the voice is silent Mix returns false, and the audio system drops
 * the source from the list.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixing.h"
#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
/// The nearest that a minimum distance can be, in metres, so that attenuation never divides by zero.
constexpr float ShortestDistance = 0.01f;

// Gives the ratio of the pitch heard to the pitch played. Positive speeds run from source to
// listener, so an approaching source sounds higher: at 34.3 metres per second towards a still
// listener it is 343 / 308.7, about 1.11. With both speeds held within 171.5, the ratio stays
// between 1/3 and 3.
float Doppler(float level, Vector3 offset, float distance, Vector3 sourceVelocity, Vector3 listenerVelocity)
{
    if (level <= 0 || distance <= Epsilon)
        return 1;
    // Speeds along the line from the source to the listener, held below the speed of sound, so that a jump of
    // the transform cannot stop or reverse the sound.
    const Vector3 toListener = -offset / distance;
    constexpr float limit = AudioSource::SpeedOfSound / 2;
    const float sourceSpeed = Clamp(Dot(sourceVelocity, toListener) * level, -limit, limit);
    const float listenerSpeed = Clamp(Dot(listenerVelocity, toListener) * level, -limit, limit);
    return (AudioSource::SpeedOfSound - listenerSpeed) / (AudioSource::SpeedOfSound - sourceSpeed);
}
} // namespace

AudioSource::~AudioSource()
{
    // The list holds raw pointers, so a source destroyed while listed must take itself out.
    if (sounding)
        std::erase(Detail::Audio().sounding, this);
}

void AudioSource::OnEnabled()
{
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisabled()
{
    Stop();
}

void AudioSource::Play()
{
    if (!clip)
    {
        Console::Warning(fmt::format("The sound source on {} has no clip to play", Owner().Name()), this);
        return;
    }
    // A silent source may have been moved since it last sounded; forgetting the old position keeps
    // that move from counting as speed.
    if (!voice.IsSounding())
        hasLastPosition = false;
    voice.Play(clip, loop);
    StartSounding();
}

void AudioSource::Stop()
{
    voice.Stop();
}

void AudioSource::Pause()
{
    voice.Pause();
}

void AudioSource::UnPause()
{
    voice.Resume();
    StartSounding();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale)
{
    if (!oneShot)
        return;
    voice.PlayOneShot(std::move(oneShot), volumeScale);
    StartSounding();
}

std::int64_t AudioSource::TimeSamples() const
{
    return static_cast<std::int64_t>(std::floor(voice.Position()));
}

void AudioSource::SetTimeSamples(std::int64_t samples)
{
    voice.Seek(static_cast<double>(samples));
}

float AudioSource::Time() const
{
    const int rate = ClipRate();
    return rate > 0 ? static_cast<float>(voice.Position() / rate) : 0.0f;
}

void AudioSource::SetTime(float seconds)
{
    voice.Seek(static_cast<double>(seconds) * ClipRate());
}

int AudioSource::ClipRate() const
{
    // The clip field can be changed while the voice still plays the earlier clip, so the voice's
    // own clip decides the rate.
    if (const AudioClip* playing = voice.Clip(); playing && (voice.IsPlaying() || voice.IsPaused()))
        return playing->SampleRate();
    return clip ? clip->SampleRate() : 0;
}

void AudioSource::StartSounding()
{
    // The flag keeps the source from being listed, and so mixed, twice in a frame.
    if (sounding || !voice.IsSounding())
        return;
    Detail::Audio().sounding.push_back(this);
    sounding = true;
}

bool AudioSource::Mix(const Detail::AudioFrame& frame)
{
    voice.SetLoop(loop);
    const Vector3 position = Owner().Position();
    Vector3 velocity{0, 0, 0};
    if (hasLastPosition && frame.seconds > 0)
        velocity = (position - lastPosition) / frame.seconds;
    lastPosition = position;
    hasLastPosition = true;

    VoiceMix mix = MixFor(frame, position, velocity);
    std::span<float> bus = frame.output;
    if (outputGroup)
    {
        bus = outputGroup.Mixer()->Bus(outputGroup.Index());
        mix.pitch *= outputGroup.Mixer()->Pitch(outputGroup.Index());
        // A mixer that is not in a mix has an empty bus; the voice then renders its block where
        // nobody hears it.
        if (bus.empty())
            bus = frame.discard;
    }
    voice.Render(bus, mix, frame.sampleRate);
    sounding = voice.IsSounding();
    return sounding;
}

VoiceMix AudioSource::MixFor(const Detail::AudioFrame& frame, Vector3 position, Vector3 velocity) const
{
    const float blend = Clamp01(spatialBlend);
    VoiceMix mix;
    mix.leftToLeft = 1 - blend;
    mix.rightToRight = 1 - blend;
    mix.rightToLeft = 0;
    mix.leftToRight = 0;
    mix.pitch = Clamp(pitch, 0.0f, HighestPitch);

    if (blend > 0)
    {
        // A placed sound is heard as mono, panned with constant power, at full level straight ahead.
        const Vector3 offset = position - frame.listener.position;
        const float distance = Magnitude(offset);
        const float pan = distance > Epsilon ? Clamp(Dot(offset, frame.listener.right) / distance, -1.0f, 1.0f) : 0;
        // The half averages left and right into mono. Straight ahead, pan is 0 and each ear gets
        // 0.5 of both channels; hard right, pan is 1 and the right ear gets 0.5 * 1.414, about
        // 0.71, the left none.
        const float placed = blend * Attenuation(distance) / 2;
        const float left = placed * std::sqrt(1 - pan);
        const float right = placed * std::sqrt(1 + pan);
        mix.leftToLeft += left;
        mix.rightToLeft += left;
        mix.leftToRight += right;
        mix.rightToRight += right;
        mix.pitch *= Doppler(dopplerLevel, offset, distance, velocity, frame.listener.velocity);
    }

    const float level = mute ? 0.0f : Clamp01(volume);
    mix.leftToLeft *= level;
    mix.rightToLeft *= level;
    mix.leftToRight *= level;
    mix.rightToRight *= level;
    return mix;
}

// With a minimum of 1, logarithmic gives 1 / 4 = 0.25 at 4 metres; linear with a maximum of 5
// gives 0.75 at 2 metres.
float AudioSource::Attenuation(float distance) const
{
    const float nearest = std::max(minDistance, ShortestDistance);
    const float farthest = std::max(maxDistance, nearest);
    if (rolloff == AudioRolloff::Logarithmic)
        return nearest / Clamp(distance, nearest, farthest);
    // An empty range would divide by zero below, so the fade becomes a step at the minimum
    // distance.
    if (farthest <= nearest)
        return distance <= nearest ? 1.0f : 0.0f;
    return 1 - Clamp01((distance - nearest) / (farthest - nearest));
}

} // namespace Engine
