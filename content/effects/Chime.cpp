#include "content/effects/Chime.h"

#include "content/export/SoundFile.h"
#include "content/sound/Envelope.h"
#include "content/sound/Filters.h"
#include "content/sound/Notes.h"
#include "content/sound/Oscillator.h"

#include <array>

namespace Content
{

namespace
{
/// A bell's overtones lie off the harmonic series; these are a small bell's, each quieter and shorter.
struct Overtone
{
    float ratio;
    float level;
    float ring; ///< As a share of the bell's ring.
};
constexpr std::array<Overtone, 4> BellOvertones{
    Overtone{1, 1, 1}, {2.76f, 0.45f, 0.5f}, {5.4f, 0.25f, 0.3f}, {8.93f, 0.05f, 0.15f}};

/// A struck bell that rings for `seconds`, softened so that its highest overtones do not sting.
Sound Bell(float frequency, float seconds)
{
    constexpr float strike = 0.002f;
    constexpr float softness = 8000;

    Sound bell(seconds);
    for (const Overtone& overtone : BellOvertones)
    {
        const Envelope shape{.attack = strike, .decay = seconds * overtone.ring, .sustain = 0, .release = 0.05f};
        Oscillator sine(Wave::Sine);
        Sound partial(shape.Length(seconds * overtone.ring));
        for (std::size_t i = 0; i < partial.Length(); ++i)
        {
            const float t = static_cast<float>(i) / SampleRate;
            partial.Samples()[i] = sine.Next(frequency * overtone.ratio) * shape.At(t, seconds * overtone.ring);
        }
        bell.Mix(partial, 0, overtone.level);
    }
    StateVariableFilter soft(softness);
    for (float& sample : bell.Samples())
        sample = soft.LowPass(sample);
    return bell;
}
} // namespace

Sound Chime()
{
    constexpr float ring = 0.8f;
    constexpr float secondStrikeAt = 0.09f;
    // Quiet enough that the two bells together stay clear of the limiter, which would muddy them.
    constexpr float firstLevel = 0.26f;
    constexpr float secondLevel = 0.22f;

    Sound chime;
    chime.Mix(Bell(Note("E6"), ring), 0, firstLevel);
    chime.Mix(Bell(Note("B6"), ring), secondStrikeAt, secondLevel);
    return chime.FadeEdges().SoftLimit();
}

void MakeChime()
{
    WriteSound("sounds/Chime", Chime(), {}, StoredSampleRate);
}

} // namespace Content
