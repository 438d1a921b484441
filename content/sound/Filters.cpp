#include "content/sound/Filters.h"

#include "content/sound/Sound.h"
#include "engine/core/Maths.h"

#include <cmath>

namespace Content
{

namespace
{
/// Cut-offs are kept below this share of the sample rate, short of where the filters fold over.
constexpr float HighestCutoffShare = 0.45f;
constexpr float LowestCutoff = 1;
/// Resonance stops short of 1, where the filter would ring for ever.
constexpr float MostResonance = 0.98f;

float SafeCutoff(float hertz)
{
    return Engine::Clamp(hertz, LowestCutoff, HighestCutoffShare * SampleRate);
}
} // namespace

OnePoleFilter::OnePoleFilter(Pass pass, float cutoff) : pass(pass)
{
    SetCutoff(cutoff);
}

void OnePoleFilter::SetCutoff(float hertz)
{
    coefficient = 1 - std::exp(-2 * Engine::Pi * SafeCutoff(hertz) / SampleRate);
}

float OnePoleFilter::Process(float sample)
{
    state += coefficient * (sample - state);
    return pass == Pass::Low ? state : sample - state;
}

StateVariableFilter::StateVariableFilter(float cutoff, float resonance)
    : damping(2 - 2 * Engine::Clamp(resonance, 0.0f, MostResonance))
{
    SetCutoff(cutoff);
}

void StateVariableFilter::SetCutoff(float hertz)
{
    gain = std::tan(Engine::Pi * SafeCutoff(hertz) / SampleRate);
}

StateVariableFilter::Outputs StateVariableFilter::Process(float sample)
{
    // Two integrators solved together for each sample (trapezoidal), which keeps a swept filter stable.
    const float a1 = 1 / (1 + gain * (gain + damping));
    const float a2 = gain * a1;
    const float a3 = gain * a2;
    const float v3 = sample - second;
    const float v1 = a1 * first + a2 * v3;
    const float v2 = second + a2 * first + a3 * v3;
    first = 2 * v1 - first;
    second = 2 * v2 - second;
    return {v2, v1, sample - damping * v1 - v2};
}

} // namespace Content
