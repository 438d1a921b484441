#pragma once

#include <cstdint>

namespace Content
{

/// The gentlest filter, 6 dB an octave: a low-pass softens what lies above its cut-off, a high-pass thins
/// what lies below it.
class OnePoleFilter
{
public:
    enum class Pass : std::uint8_t
    {
        Low,
        High,
    };

    OnePoleFilter(Pass pass, float cutoff);

    void SetCutoff(float hertz);
    float Process(float sample);

private:
    Pass pass;
    float coefficient = 1;
    float state = 0;
};

/// A resonant filter with low-pass, band-pass and high-pass outputs from one state, 12 dB an octave. Its
/// cut-off can sweep every sample without it going unstable.
class StateVariableFilter
{
public:
    struct Outputs
    {
        float low = 0;
        float band = 0;
        float high = 0;
    };

    /// `resonance` from 0 (none) toward 1 (ringing at the cut-off).
    explicit StateVariableFilter(float cutoff, float resonance = 0);

    void SetCutoff(float hertz);
    Outputs Process(float sample);
    float LowPass(float sample) { return Process(sample).low; }
    float BandPass(float sample) { return Process(sample).band; }
    float HighPass(float sample) { return Process(sample).high; }

private:
    float damping;
    float gain = 0;
    float first = 0;
    float second = 0;
};

} // namespace Content
