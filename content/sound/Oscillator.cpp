#include "content/sound/Oscillator.h"

#include "content/sound/Sound.h"
#include "engine/core/Maths.h"

#include <cmath>

namespace Content
{

namespace
{
/// The step that smooths a jump of a waveform over the sample either side of it, where the cycle is at
/// `t` and moves `step` of a cycle a sample.
float JumpCorrection(float t, float step)
{
    if (t < step)
    {
        t /= step;
        return t + t - t * t - 1;
    }
    if (t > 1 - step)
    {
        t = (t - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}
} // namespace

Oscillator::Oscillator(Wave wave, float phase, std::uint32_t seed)
    : wave(wave)
    , phase(phase - std::floor(phase))
    , noise(seed == 0 ? 1 : seed)
{
}

float Oscillator::Noise()
{
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    constexpr float largest = 4294967295.0f;
    return static_cast<float>(noise) / largest * 2 - 1;
}

float Oscillator::Next(float frequency)
{
    const auto t = static_cast<float>(phase);
    const float step = std::min(std::abs(frequency) / SampleRate, 0.5f);
    float value = 0;
    switch (wave)
    {
    case Wave::Sine:
        value = std::sin(2 * Engine::Pi * t);
        break;
    case Wave::Triangle:
        value = 1 - 4 * std::abs(t - 0.5f);
        break;
    case Wave::Saw:
        value = 2 * t - 1 - JumpCorrection(t, step);
        break;
    case Wave::Square:
    {
        const float later = t + 0.5f >= 1 ? t - 0.5f : t + 0.5f;
        value = (t < 0.5f ? 1.0f : -1.0f) + JumpCorrection(t, step) - JumpCorrection(later, step);
        break;
    }
    case Wave::Noise:
        value = Noise();
        break;
    }
    phase += step;
    phase -= std::floor(phase);
    return value;
}

} // namespace Content
