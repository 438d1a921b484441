#include "content/sound/Sound.h"

#include "engine/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace Content
{

namespace
{
/// Below this share of the ceiling, `SoftLimit` changes nothing; above it, it bends smoothly toward it.
constexpr float LimiterKnee = 0.6f;
} // namespace

std::size_t SamplesIn(float seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * SampleRate));
}

Sound::Sound(float seconds) : samples(SamplesIn(seconds), 0.0f) {}

float Sound::Seconds() const
{
    return static_cast<float>(samples.size()) / SampleRate;
}

float Sound::Peak() const
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Sound& Sound::Mix(const Sound& other, float atSeconds, float gain)
{
    const std::size_t start = SamplesIn(atSeconds);
    if (samples.size() < start + other.Length())
        samples.resize(start + other.Length(), 0.0f);
    for (std::size_t i = 0; i < other.Length(); ++i)
        samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::MixLooped(const Sound& other, float atSeconds, float gain)
{
    if (samples.empty())
        return *this;
    const std::size_t start = SamplesIn(atSeconds);
    for (std::size_t i = 0; i < other.Length(); ++i)
        samples[(start + i) % samples.size()] += other.samples[i] * gain;
    return *this;
}

Sound& Sound::Gain(float gain)
{
    for (float& sample : samples)
        sample *= gain;
    return *this;
}

Sound& Sound::FadeEdges(float seconds)
{
    const std::size_t fade = std::min(SamplesIn(seconds), samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i)
    {
        // A quarter sine: it starts and ends without a corner.
        const float level = std::sin(Engine::Pi / 2 * static_cast<float>(i) / static_cast<float>(fade));
        samples[i] *= level;
        samples[samples.size() - 1 - i] *= level;
    }
    return *this;
}

Sound& Sound::SoftLimit(float ceiling)
{
    const float knee = LimiterKnee * ceiling;
    const float room = ceiling - knee;
    for (float& sample : samples)
    {
        const float magnitude = std::abs(sample);
        if (magnitude <= knee)
            continue;
        // Meets the straight line at the knee with the same slope, and never reaches the ceiling.
        sample = std::copysign(knee + room * std::tanh((magnitude - knee) / room), sample);
    }
    return *this;
}

} // namespace Content
