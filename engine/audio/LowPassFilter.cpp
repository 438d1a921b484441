#include "engine/audio/LowPassFilter.h"

#include "engine/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
/// 1/Q of a Butterworth response: flat up to the cut-off, with no resonant peak.
constexpr float Damping = 1.41421356f;
/// The cut-off is held below half the sample rate, where the filter's warping runs to infinity.
constexpr float HighestCutoffRatio = 0.49f;
/// Below this many hertz the output also fades out, so that a closed filter is silent and not merely dark.
constexpr float SilentBelowHertz = 10;
/// Frames between updates of the coefficients while the cut-off moves.
constexpr int CoefficientInterval = 32;
/// Integrator states smaller than this are cleared, so that a decaying filter never reaches denormals.
constexpr float SmallestState = 1e-20f;

float OpenGain(float hertz)
{
    return std::clamp(hertz / SilentBelowHertz, 0.0f, 1.0f);
}
} // namespace

void LowPassFilter::Process(std::span<float> stereo, float fromHertz, float toHertz, float sampleRate)
{
    const int frames = static_cast<int>(stereo.size() / 2);
    if (frames == 0)
        return;
    const float highest = HighestCutoffRatio * sampleRate;
    fromHertz = std::clamp(fromHertz, 0.0f, highest);
    toHertz = std::clamp(toHertz, 0.0f, highest);

    for (int start = 0; start < frames; start += CoefficientInterval)
    {
        const int end = std::min(start + CoefficientInterval, frames);
        const float middle = static_cast<float>(start + end) / 2 / static_cast<float>(frames);
        const float cutoff = LerpUnclamped(fromHertz, toHertz, middle);
        const float g = std::tan(Pi * cutoff / sampleRate);
        const float a1 = 1 / (1 + g * (g + Damping));
        const float a2 = g * a1;
        const float a3 = g * a2;

        float gain =
            OpenGain(LerpUnclamped(fromHertz, toHertz, static_cast<float>(start) / static_cast<float>(frames)));
        const float gainEnd =
            OpenGain(LerpUnclamped(fromHertz, toHertz, static_cast<float>(end) / static_cast<float>(frames)));
        const float gainStep = (gainEnd - gain) / static_cast<float>(end - start);

        for (int i = start; i < end; ++i)
        {
            for (int channel = 0; channel < 2; ++channel)
            {
                float& sample = stereo[2 * static_cast<std::size_t>(i) + static_cast<std::size_t>(channel)];
                const float v3 = sample - low[channel];
                const float v1 = a1 * band[channel] + a2 * v3;
                const float v2 = low[channel] + a2 * band[channel] + a3 * v3;
                band[channel] = 2 * v1 - band[channel];
                low[channel] = 2 * v2 - low[channel];
                sample = v2 * gain;
            }
            gain += gainStep;
        }
    }

    for (int channel = 0; channel < 2; ++channel)
    {
        if (!std::isfinite(band[channel]) || !std::isfinite(low[channel]))
        {
            Reset();
            return;
        }
        if (std::abs(band[channel]) < SmallestState)
            band[channel] = 0;
        if (std::abs(low[channel]) < SmallestState)
            low[channel] = 0;
    }
}

void LowPassFilter::Reset()
{
    band[0] = band[1] = 0;
    low[0] = low[1] = 0;
}

} // namespace Engine
