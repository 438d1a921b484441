#pragma once

#include <span>

namespace Engine
{

/// A two-pole low-pass for interleaved stereo, of the trapezoidal state-variable kind: it stays stable at any
/// cut-off and however fast the cut-off moves, so a mixer group can sweep it from 0 Hz to past half the sample
/// rate without a click or a blow-up. At 0 Hz it is silent, even to a constant signal.
class LowPassFilter
{
public:
    /// Filters stereo frames in place while the cut-off glides from `fromHertz` to `toHertz`.
    void Process(std::span<float> stereo, float fromHertz, float toHertz, float sampleRate);
    void Reset();
    /// Its ringing has died away to nothing, so silence in gives silence out and leaves it so.
    bool IsSettled() const;

private:
    // The two integrators of each channel.
    float band[2] = {0, 0};
    float low[2] = {0, 0};
};

} // namespace Engine
