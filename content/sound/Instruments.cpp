/*
 * Synthesises single notes and drum hits, each into a new Sound. Every instrument sets up its
 * oscillators, and filters where it has them, then hands Render a function that makes one sample
 * from them, shaped by an envelope and scaled by a fixed level and the hit's velocity. The
 * oscillators and filters carry state from one sample to the next, so they are made afresh for
 * each hit and must be stepped exactly once per sample, in time order. The length comes from the
 * envelope, so the release is rendered in full.
 */
#include "content/sound/Instruments.h"

#include "content/sound/Envelope.h"
#include "content/sound/Filters.h"
#include "content/sound/Oscillator.h"

#include <cmath>

namespace Content
{

namespace
{
/// A ratio of frequencies `cents` hundredths of a semitone apart.
float Detuned(float cents)
{
    constexpr float centsInOctave = 1200;
    return std::pow(2.0f, cents / centsInOctave);
}
} // namespace

Sound Pluck(const Hit& hit)
{
    constexpr Envelope shape{.attack = 0.003f, .decay = 0.35f, .sustain = 0.25f, .release = 0.12f};
    constexpr float brightness = 6;   ///< The filter opens this many times the note's frequency...
    constexpr float closesIn = 0.15f; ///< ...and closes to the note itself over this many seconds.
    constexpr float level = 0.35f;

    Oscillator saw(Wave::Saw);
    StateVariableFilter tone(hit.frequency * brightness, 0.2f);
    // For a 440 Hz note the cut-off glides from 2640 Hz to 660 Hz. It follows the note, so high
    // and low notes keep the same character; the filter itself limits cut-offs too near the top of
    // the sample rate.
    const PitchSweep cutoff{hit.frequency * brightness, hit.frequency * 1.5f, closesIn};
    return Render(shape.Length(hit.seconds),
                  [&](float t)
                  {
                      tone.SetCutoff(cutoff.At(t));
                      return tone.LowPass(saw.Next(hit.frequency)) * shape.At(t, hit.seconds) * level * hit.velocity;
                  });
}

Sound Pad(const Hit& hit)
{
    constexpr Envelope shape{.attack = 0.3f, .decay = 0.4f, .sustain = 0.8f, .release = 0.6f};
    constexpr float spreadCents = 8;
    constexpr float cutoff = 1400;
    constexpr float level = 0.16f;

    Oscillator low(Wave::Saw, 0);
    // Starting at another point in the cycle keeps the jumps of the two saws from landing together
    // at the start.
    Oscillator high(Wave::Saw, 0.37f);
    StateVariableFilter soft(cutoff, 0.1f);
    // One voice goes down and the other up by the same ratio, so the pair stays centred on the
    // note. At 440 Hz they lie near 438 and 442 Hz and beat about four times a second.
    const float lowFrequency = hit.frequency / Detuned(spreadCents);
    const float highFrequency = hit.frequency * Detuned(spreadCents);
    return Render(shape.Length(hit.seconds),
                  [&](float t)
                  {
                      const float voices = low.Next(lowFrequency) + high.Next(highFrequency);
                      return soft.LowPass(voices) * shape.At(t, hit.seconds) * level * hit.velocity;
                  });
}

Sound Bass(const Hit& hit)
{
    constexpr Envelope shape{.attack = 0.004f, .decay = 0.2f, .sustain = 0.7f, .release = 0.06f};
    constexpr float cutoff = 500;
    constexpr float subLevel = 0.6f;
    constexpr float level = 0.22f;

    Oscillator square(Wave::Square);
    Oscillator sub(Wave::Sine);
    OnePoleFilter dark(OnePoleFilter::Pass::Low, cutoff);
    return Render(shape.Length(hit.seconds),
                  [&](float t)
                  {
                      // Only the square goes through the filter; the sine an octave below is added
                      // after it and keeps its full strength.
                      const float body =
                          dark.Process(square.Next(hit.frequency)) + subLevel * sub.Next(hit.frequency / 2);
                      return body * shape.At(t, hit.seconds) * level * hit.velocity;
                  });
}

Sound Kick(const Hit& hit)
{
    constexpr Envelope shape{.attack = 0.002f, .decay = 0.3f, .sustain = 0, .release = 0.05f};
    constexpr PitchSweep drop{.from = 160, .to = 48, .seconds = 0.09f};
    // Stands in for the held time, so the hit's length and pitch change nothing here; only its
    // velocity does. The decay has all but reached silence by then.
    constexpr float ring = 0.3f;
    constexpr float level = 0.5f;

    Oscillator sine(Wave::Sine);
    // The oscillator adds up its phase sample by sample, so the falling pitch bends the wave
    // without breaks.
    return Render(shape.Length(ring),
                  [&](float t) { return sine.Next(drop.At(t)) * shape.At(t, ring) * level * hit.velocity; });
}

Sound Snare(const Hit& hit)
{
    constexpr Envelope rattle{.attack = 0.002f, .decay = 0.16f, .sustain = 0, .release = 0.04f};
    constexpr Envelope body{.attack = 0.002f, .decay = 0.07f, .sustain = 0, .release = 0.02f};
    constexpr float ring = 0.16f;
    constexpr float rattleCentre = 2200;
    constexpr float bodyPitch = 190;
    constexpr float level = 0.26f;

    // The fixed seed makes every snare identical. The hat uses another seed, so the two do not
    // share the same noise.
    Oscillator noise(Wave::Noise, 0, 7);
    Oscillator tone(Wave::Triangle);
    StateVariableFilter band(rattleCentre, 0.3f);
    // The rattle has the longer release, so its length covers the body too: 0.16 + 0.04 = 0.2
    // seconds.
    return Render(rattle.Length(ring),
                  [&](float t)
                  {
                      const float wires = band.BandPass(noise.Next(0)) * 2 * rattle.At(t, ring);
                      const float shell = tone.Next(bodyPitch) * body.At(t, ring);
                      return (wires + shell) * level * hit.velocity;
                  });
}

Sound Hat(const Hit& hit)
{
    constexpr float shortest = 0.03f;
    constexpr float longest = 0.3f;
    constexpr float cutoff = 7000;
    constexpr float level = 0.2f;

    // A quarter of the held time, kept within limits: 0.25 seconds held rings for 0.0625, anything
    // under 0.12 gives 0.03, and anything over 1.2 gives 0.3.
    const float ring = std::min(std::max(hit.seconds / 4, shortest), longest);
    const Envelope shape{.attack = 0.002f, .decay = ring, .sustain = 0, .release = 0.02f};
    Oscillator noise(Wave::Noise, 0, 11);
    StateVariableFilter thin(cutoff, 0.2f);
    return Render(shape.Length(ring),
                  [&](float t) { return thin.HighPass(noise.Next(0)) * shape.At(t, ring) * level * hit.velocity; });
}

} // namespace Content
