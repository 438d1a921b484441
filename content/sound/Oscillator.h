#pragma once

#include <cstdint>

namespace Content
{

enum class Wave : std::uint8_t
{
    Sine,
    Triangle,
    Saw,    ///< Band-limited: its jump is rounded off, so high notes do not alias into hiss.
    Square, ///< Band-limited, as the saw.
    Noise,  ///< White, from a seed, the same every time.
};

/// One waveform, stepped a sample at a time so that its pitch can move while it plays.
class Oscillator
{
public:
    /// `phase` is where in its cycle it starts, from 0 to 1.
    explicit Oscillator(Wave wave, float phase = 0, std::uint32_t seed = 1);

    /// The next sample, from -1 to 1, at `frequency` hertz.
    float Next(float frequency);

private:
    float Noise();

    Wave wave;
    double phase;
    std::uint32_t noise;
};

} // namespace Content
