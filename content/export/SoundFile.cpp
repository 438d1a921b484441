#include "content/export/SoundFile.h"

#include "content/sound/Sound.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Console.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Content
{

namespace
{
/// Appends a cue point for each cue to `points`; false, after an error, when one lies outside the sound.
bool CuePoints(const std::string& name, std::size_t length, int rate, std::span<const SoundCue> cues,
               std::vector<Engine::WavCuePoint>& points)
{
    std::uint32_t id = 1;
    for (const SoundCue& cue : cues)
    {
        const auto position = static_cast<std::size_t>(std::lround(static_cast<double>(cue.atSeconds) * rate));
        if (cue.atSeconds < 0 || position >= length)
        {
            Engine::Console::Error(
                fmt::format("Unable to place the cue \"{}\" of the sound {} at {} s [It lies outside the sound]",
                            cue.name, name, cue.atSeconds));
            return false;
        }
        points.push_back({id++, static_cast<std::uint32_t>(position), cue.name});
    }
    return true;
}

/// The windowed sinc's weights of the taps from `first` to `last`, for an output sample at `at`, into `weights`;
/// gives their sum. The sines and cosines step from tap to tap by rotation rather than being worked out afresh.
double Weights(double at, std::int64_t first, std::int64_t last, double cutoff, double reach,
               std::vector<double>& weights)
{
    constexpr double pi = std::numbers::pi;
    const double start = static_cast<double>(first) - at;
    // The sinc's angle, pi * 2 * cutoff * u, and the window's, pi * u / reach, with their steps for one tap.
    const double sincStep = 2 * pi * cutoff;
    const double windowStep = pi / reach;
    double sincSin = std::sin(sincStep * start);
    double sincCos = std::cos(sincStep * start);
    double windowSin = std::sin(windowStep * start);
    double windowCos = std::cos(windowStep * start);
    const double sincStepSin = std::sin(sincStep);
    const double sincStepCos = std::cos(sincStep);
    const double windowStepSin = std::sin(windowStep);
    const double windowStepCos = std::cos(windowStep);

    weights.clear();
    double sum = 0;
    for (std::int64_t k = first; k <= last; ++k)
    {
        const double x = 2 * cutoff * (static_cast<double>(k) - at);
        const double sinc = x == 0 ? 1 : sincSin / (pi * x);
        const double window = 0.42 + 0.5 * windowCos + 0.08 * (2 * windowCos * windowCos - 1); // Blackman.
        weights.push_back(sinc * window);
        sum += weights.back();

        const double nextSincSin = sincSin * sincStepCos + sincCos * sincStepSin;
        sincCos = sincCos * sincStepCos - sincSin * sincStepSin;
        sincSin = nextSincSin;
        const double nextWindowSin = windowSin * windowStepCos + windowCos * windowStepSin;
        windowCos = windowCos * windowStepCos - windowSin * windowStepSin;
        windowSin = nextWindowSin;
    }
    return sum;
}

/// How many output samples the taps' offsets take to come round again, when the step is a multiple of a power of
/// two's reciprocal (a sound whose length divides evenly), so that each output's position is exact; 0 otherwise.
std::int64_t PhaseCount(double step, std::int64_t count)
{
    constexpr std::int64_t mostPhases = 64;
    constexpr auto exactBelow = static_cast<double>(std::int64_t{1} << 40);
    for (std::int64_t phases = 1; phases <= mostPhases; phases *= 2)
    {
        const double whole = step * static_cast<double>(phases);
        if (whole == std::floor(whole) && static_cast<double>(count) * step < exactBelow)
            return phases;
    }
    return 0;
}

/// Samples of a sound made at `SampleRate`, at a lower `rate`: a windowed sinc below 0.45 of the new rate, read
/// round the sound as a loop. The step is the exact ratio of the two lengths, so the loop closes on itself.
/// Where the step repeats its taps' offsets every few outputs, each offset's weights are worked out once.
std::vector<float> Resampled(const std::vector<float>& samples, int rate)
{
    constexpr int halfWidth = 32; // Taps on each side, in samples of the new rate.
    const auto length = static_cast<std::int64_t>(samples.size());
    const auto count = static_cast<std::int64_t>(std::llround(static_cast<double>(length) * rate / SampleRate));
    std::vector<float> out(static_cast<std::size_t>(count));
    if (count == 0)
        return out;
    const double step = static_cast<double>(length) / static_cast<double>(count);
    const double cutoff = 0.45 / step; // In cycles per input sample.
    const double reach = halfWidth * step;
    const std::int64_t phases = PhaseCount(step, count);

    struct Phase
    {
        std::vector<double> weights;
        double sum = 0;
    };
    std::vector<Phase> kept(static_cast<std::size_t>(phases));
    std::vector<double> fresh;
    for (std::int64_t n = 0; n < count; ++n)
    {
        const double at = static_cast<double>(n) * step;
        const auto first = static_cast<std::int64_t>(std::ceil(at - reach));
        const auto last = static_cast<std::int64_t>(std::floor(at + reach));
        const std::vector<double>* weights = &fresh;
        double weightSum = 0;
        if (phases > 0 && n >= phases)
        {
            // Exact positions: this output's taps lie where those of output n % phases lay, a whole step on.
            const Phase& phase = kept[static_cast<std::size_t>(n % phases)];
            weights = &phase.weights;
            weightSum = phase.sum;
        }
        else
        {
            weightSum = Weights(at, first, last, cutoff, reach, fresh);
            if (phases > 0)
                kept[static_cast<std::size_t>(n)] = {fresh, weightSum};
        }

        double sum = 0;
        auto index = ((first % length) + length) % length;
        for (const double weight : *weights)
        {
            sum += weight * samples[static_cast<std::size_t>(index)];
            if (++index == length)
                index = 0;
        }
        out[static_cast<std::size_t>(n)] = static_cast<float>(sum / weightSum);
    }
    return out;
}
} // namespace

int FittedSampleRate(const Sound& sound)
{
    const auto meanSquare = [](const std::vector<float>& samples)
    {
        double sum = 0;
        for (const float sample : samples)
            sum += static_cast<double>(sample) * sample;
        return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
    };
    const double whole = meanSquare(sound.Samples());
    if (whole == 0)
        return LowSampleRate;
    // What the low-pass keeps, per second, against the whole: the rest lay above it.
    const double kept = meanSquare(Resampled(sound.Samples(), LowSampleRate));
    return 1 - kept / whole < 1e-4 ? LowSampleRate : StoredSampleRate;
}

std::vector<std::uint8_t> EncodeSound(const std::string& name, const Sound& sound, std::span<const SoundCue> cues,
                                      int rate)
{
    if (rate <= 0 || rate > SampleRate)
    {
        Engine::Console::Error(
            fmt::format("The sound {} cannot be kept at {} Hz; it is made at {} Hz", name, rate, SampleRate));
        return {};
    }
    const std::vector<float> samples = rate == SampleRate ? sound.Samples() : Resampled(sound.Samples(), rate);
    std::vector<Engine::WavCuePoint> points;
    if (!CuePoints(name, samples.size(), rate, cues, points))
        return {};
    const auto clip = Engine::AudioClip::Create(name, 1, rate, samples);
    return clip ? Engine::EncodeWav(*clip, points) : std::vector<std::uint8_t>{};
}

bool WriteSound(const std::string& path, const Sound& sound, std::span<const SoundCue> cues, int rate)
{
    const std::vector<std::uint8_t> bytes = EncodeSound(path.substr(path.find_last_of('/') + 1), sound, cues, rate);
    return !bytes.empty() && Engine::Assets::WriteBytes(path + ".wav", bytes);
}

} // namespace Content
