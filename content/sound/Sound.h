#pragma once

#include "engine/audio/AudioOutput.h"

#include <cstddef>
#include <vector>

namespace Content
{

/// The rate every baked sound is made at, in hertz: the mixer's own, so that nothing is resampled.
inline constexpr int SampleRate = Engine::AudioOutput::DefaultSampleRate;

/// A mono sound being made: samples at `SampleRate`, mixed from notes and effects and shaped before it is
/// written. Mixing past the end makes it longer, so no tail is cut short.
class Sound
{
public:
    /// Peaks stay below this after `SoftLimit`: a decibel under full scale.
    static constexpr float Headroom = 0.89f;
    /// How long `FadeEdges` takes at each end, in seconds; long enough that no edge clicks.
    static constexpr float EdgeFade = 0.004f;

    Sound() = default;
    /// Silence of that length.
    explicit Sound(float seconds);
    explicit Sound(std::vector<float> samples) : samples(std::move(samples)) {}

    std::size_t Length() const { return samples.size(); } ///< In samples.
    float Seconds() const;
    std::vector<float>& Samples() { return samples; }
    const std::vector<float>& Samples() const { return samples; }
    float Peak() const; ///< The loudest sample, as a magnitude.

    /// Adds `other` from `atSeconds` on, scaled by `gain`, growing to fit it.
    Sound& Mix(const Sound& other, float atSeconds = 0, float gain = 1);
    /// Adds `other` from `atSeconds` on, scaled by `gain`; what runs past the end comes round again from the
    /// start, as a loop plays it, so the end joins the start.
    Sound& MixLooped(const Sound& other, float atSeconds, float gain = 1);
    Sound& Gain(float gain);
    /// Fades in over the first and out over the last `seconds`.
    Sound& FadeEdges(float seconds = EdgeFade);
    /// Rounds off loud passages so that no sample passes `ceiling`; quiet ones pass unchanged.
    Sound& SoftLimit(float ceiling = Headroom);

private:
    std::vector<float> samples;
};

/// A length in seconds as a count of samples, rounded to the nearest.
std::size_t SamplesIn(float seconds);

/// Renders `length` seconds, one sample at a time: `sample` is given the time in seconds.
template <typename Voice>
Sound Render(float length, Voice sample)
{
    Sound sound(length);
    for (std::size_t i = 0; i < sound.Length(); ++i)
        sound.Samples()[i] = sample(static_cast<float>(i) / SampleRate);
    return sound;
}

} // namespace Content
