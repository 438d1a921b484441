#include "engine/audio/LowPassFilter.h"

#include "engine/core/Maths.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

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

struct Coefficients
{
    float a1 = 0;
    float a2 = 0;
    float a3 = 0;
};

Coefficients CoefficientsFor(float cutoff, float sampleRate)
{
    const float g = std::tan(Pi * cutoff / sampleRate);
    Coefficients coefficients;
    coefficients.a1 = 1 / (1 + g * (g + Damping));
    coefficients.a2 = g * coefficients.a1;
    coefficients.a3 = g * coefficients.a2;
    return coefficients;
}

/// Filters the frames from `start` to `end` with the integrators in locals, which the samples cannot overwrite.
/// `Open`: the gain stays at exactly 1, so it need not be applied.
template <bool Open>
void FilterFrames(float* stereo, int start, int end, Coefficients c, float gain, float gainStep, float (&band)[2],
                  float (&low)[2])
{
#if defined(__SSE2__)
    // Both channels at once, in the low two lanes: the packed instructions round as the scalar ones do.
    const __m128 a1 = _mm_set1_ps(c.a1);
    const __m128 a2 = _mm_set1_ps(c.a2);
    const __m128 a3 = _mm_set1_ps(c.a3);
    const __m128 silence = _mm_setzero_ps();
    __m128 bands = _mm_setr_ps(band[0], band[1], 0, 0);
    __m128 lows = _mm_setr_ps(low[0], low[1], 0, 0);
    for (int i = start; i < end; ++i)
    {
        auto* frame = reinterpret_cast<__m64*>(stereo + 2 * static_cast<std::size_t>(i));
        const __m128 v3 = _mm_sub_ps(_mm_loadl_pi(silence, frame), lows);
        const __m128 v1 = _mm_add_ps(_mm_mul_ps(a1, bands), _mm_mul_ps(a2, v3));
        const __m128 v2 = _mm_add_ps(_mm_add_ps(lows, _mm_mul_ps(a2, bands)), _mm_mul_ps(a3, v3));
        bands = _mm_sub_ps(_mm_add_ps(v1, v1), bands);
        lows = _mm_sub_ps(_mm_add_ps(v2, v2), lows);
        if constexpr (Open)
        {
            _mm_storel_pi(frame, v2);
        }
        else
        {
            _mm_storel_pi(frame, _mm_mul_ps(v2, _mm_set1_ps(gain)));
            gain += gainStep;
        }
    }
    alignas(16) std::array<float, 4> lanes{};
    _mm_store_ps(lanes.data(), bands);
    band[0] = lanes[0];
    band[1] = lanes[1];
    _mm_store_ps(lanes.data(), lows);
    low[0] = lanes[0];
    low[1] = lanes[1];
#else
    float bands[2] = {band[0], band[1]};
    float lows[2] = {low[0], low[1]};
    for (int i = start; i < end; ++i)
    {
        for (int channel = 0; channel < 2; ++channel)
        {
            float& sample = stereo[2 * static_cast<std::size_t>(i) + static_cast<std::size_t>(channel)];
            const float v3 = sample - lows[channel];
            const float v1 = c.a1 * bands[channel] + c.a2 * v3;
            const float v2 = lows[channel] + c.a2 * bands[channel] + c.a3 * v3;
            bands[channel] = 2 * v1 - bands[channel];
            lows[channel] = 2 * v2 - lows[channel];
            sample = Open ? v2 : v2 * gain;
        }
        if constexpr (!Open)
            gain += gainStep;
    }
    band[0] = bands[0];
    band[1] = bands[1];
    low[0] = lows[0];
    low[1] = lows[1];
#endif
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

    // A cut-off that holds still gives every stretch the same coefficients and gain, so one stretch does.
    const int interval = fromHertz == toHertz ? frames : CoefficientInterval;
    float lastCutoff = -1;
    Coefficients coefficients;
    for (int start = 0; start < frames; start += interval)
    {
        const int end = std::min(start + interval, frames);
        const float middle = static_cast<float>(start + end) / 2 / static_cast<float>(frames);
        const float cutoff = LerpUnclamped(fromHertz, toHertz, middle);
        if (cutoff != lastCutoff)
            coefficients = CoefficientsFor(cutoff, sampleRate);
        lastCutoff = cutoff;

        const float gain =
            OpenGain(LerpUnclamped(fromHertz, toHertz, static_cast<float>(start) / static_cast<float>(frames)));
        const float gainEnd =
            OpenGain(LerpUnclamped(fromHertz, toHertz, static_cast<float>(end) / static_cast<float>(frames)));
        const float gainStep = (gainEnd - gain) / static_cast<float>(end - start);
        if (gain == 1 && gainStep == 0)
            FilterFrames<true>(stereo.data(), start, end, coefficients, gain, gainStep, band, low);
        else
            FilterFrames<false>(stereo.data(), start, end, coefficients, gain, gainStep, band, low);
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

bool LowPassFilter::IsSettled() const
{
    return band[0] == 0 && band[1] == 0 && low[0] == 0 && low[1] == 0;
}

void LowPassFilter::Reset()
{
    band[0] = band[1] = 0;
    low[0] = low[1] = 0;
}

} // namespace Engine
