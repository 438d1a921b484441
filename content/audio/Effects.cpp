/*
 * Synthesises the game's sounds from oscillators, filters and envelopes, with fixed seeds, so that
 * a given variant comes out the same each time. A sound is built by mixing layers at their own
 * start times and levels, and those levels matter only against each other, because the finishing
 * step scales the whole to a set peak. Loops are cross-faded first, take any extra layers through
 * the looped mix, and are finished without faded edges. Oscillators and filters carry state from
 * one sample to the next, so separate layers make their own.
 */
#include "content/audio/Effects.h"

#include "content/sound/Envelope.h"
#include "content/sound/Filters.h"
#include "content/sound/Notes.h"
#include "content/sound/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Content::Effects
{

namespace
{
// One full turn in radians; a quarter of it serves as the cross-fade's range.
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

/// A strike that dies away: up in `attack`, then down by e every `decay` seconds.
float Strike(float t, float attack, float decay)
{
    // A strike that has not begun yet is silent, and the exponential below never sees a negative
    // time.
    if (t < 0)
        return 0;
    // The level reaches 1 at t = attack, and the inner maximum holds the exponential at 1 until
    // then. One `decay` later it is about 0.37. `attack` must be above zero, because t = 0 is
    // divided by it.
    return std::min(t / attack, 1.0f) * std::exp(-std::max(t - attack, 0.0f) / decay);
}

/// A small deterministic generator for the places and sizes of debris.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    float Next() ///< From 0 to 1.
    {
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The state advances
        // with each draw, so adding, removing or reordering draws changes all the values after
        // them.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result can be 0 but stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state;
};

/// Band-passed noise whose centre glides, under an envelope, with its airiest top rounded off.
Sound NoiseSweep(float seconds, float fromHz, float toHz, float resonance, Envelope shape, std::uint32_t seed)
{
    constexpr float air = 9000;
    Oscillator noise(Wave::Noise, 0, seed);
    StateVariableFilter band(fromHz, resonance);
    // The low-pass sits at 9000 Hz, or at the sweep's highest centre if that is higher, so it
    // never closes below the band it follows.
    OnePoleFilter round(OnePoleFilter::Pass::Low, std::max({fromHz, toHz, air}));
    const PitchSweep centre{fromHz, toHz, seconds};
    // `seconds` includes the release, which is taken out here: 0.22 s with a release of 0.08 s is
    // held for 0.14 s. A release longer than the sound leaves nothing held rather than a negative
    // time.
    const float held = std::max(seconds - shape.release, 0.0f);
    return Render(shape.Length(held),
                  [&](float t)
                  {
                      // The centre is moved before the sample is filtered, at every sample, so the
                      // glide has no steps.
                      band.SetCutoff(centre.At(t));
                      return round.Process(band.BandPass(noise.Next(0))) * shape.At(t, held);
                  });
}

/// A pitched sweep of one waveform under an envelope, softened above `softness` hertz.
Sound ToneSweep(Wave wave, float seconds, PitchSweep pitch, Envelope shape, float softness = 6000)
{
    Oscillator voice(wave);
    StateVariableFilter soft(softness, 0.05f);
    // As in the noise sweep, the release counts as part of `seconds`.
    const float held = std::max(seconds - shape.release, 0.0f);
    return Render(shape.Length(held),
                  [&](float t) { return soft.LowPass(voice.Next(pitch.At(t))) * shape.At(t, held); });
}

/// A heavy body landing: a sine falling from a thump to a boom.
Sound Thud(float from, float to, float ring)
{
    Oscillator sine(Wave::Sine);
    // The pitch falls during the first 40% of the ring, and the rest sounds as the boom. With a
    // ring of 0.2 s the fall takes 0.08 s and the strike decays by e every 0.05 s, which leaves
    // about 2% of the level at 0.2 s. The extra 0.05 s rendered lets that remainder die away.
    const PitchSweep fall{from, to, ring * 0.4f};
    return Render(ring + 0.05f, [&](float t) { return sine.Next(fall.At(t)) * Strike(t, 0.003f, ring / 4); });
}

/// Metal struck: partials off the harmonic series, the higher ones shorter, and a breath of noise on the hit.
Sound Metal(float fundamental, float ring, std::span<const float> ratios, std::uint32_t seed)
{
    Sound metal(ring + 0.05f);
    for (std::size_t i = 0; i < ratios.size(); ++i)
    {
        Oscillator sine(Wave::Sine, 0.1f * static_cast<float>(i));
        // Each partial fades faster and starts quieter than the one before. For a ring of 0.9 s
        // the decays are 0.225, 0.15 and 0.1125 s, at levels 1, 1/2 and 1/3.
        const float decay = ring / (4 + 2 * static_cast<float>(i));
        const float level = 1 / (1 + static_cast<float>(i));
        metal.Mix(Render(ring, [&](float t) { return sine.Next(fundamental * ratios[i]) * Strike(t, 0.002f, decay); }),
                  0, level);
    }
    // The seed reaches only this noise. The partials depend on the fundamental, the ring and the
    // ratios alone, so two calls that differ in seed differ only in the first instant of the hit.
    metal.Mix(
        NoiseSweep(0.06f, 4000, 2000, 0.2f, {.attack = 0.001f, .decay = 0.03f, .sustain = 0, .release = 0.02f}, seed),
        0, 0.8f);
    return metal;
}

/// Small pieces falling about: `count` ticks of band-passed noise spread over `spread` seconds.
Sound Debris(int count, float spread, float lowHz, float highHz, std::uint32_t seed)
{
    Dice dice(seed);
    // The extra 0.1 s leaves room for a tick of 0.05 s that starts at the very end of the spread.
    Sound debris(spread + 0.1f);
    for (int i = 0; i < count; ++i)
    {
        // The product of two draws crowds the ticks towards the start: two draws of 0.5 with a
        // spread of 0.6 s give 0.15 s, not 0.3 s.
        const float at = spread * dice.Next() * dice.Next();
        const float centre = dice.Between(lowHz, highHz);
        // Later pieces are smaller: the factor falls from 1 at the start to 0.4 at the end of the
        // spread. `spread` must be above zero, since it divides here.
        const float size = dice.Between(0.3f, 1.0f) * (1 - 0.6f * at / spread);
        // Every tick gets its own seed, so that the pieces are not one noise repeated.
        debris.Mix(NoiseSweep(0.05f, centre, centre * 0.8f, 0.5f,
                              {.attack = 0.001f, .decay = 0.015f, .sustain = 0, .release = 0.02f},
                              seed * 31 + static_cast<std::uint32_t>(i)),
                   at, size);
    }
    return debris;
}

/// A sound finished for the game: lowered so that its loudest sample is `peak`, and its edges faded unless it is a
/// loop, whose end joins its start.
Sound Finish(Sound sound, float peak, bool loop = false)
{
    // Fading comes before the peak is measured, so the loudest sample left after the fade is the
    // one that lands on `peak`. On a loop the fade would be heard as a dip at each repeat.
    if (!loop)
        sound.FadeEdges();
    const float loudest = sound.Peak();
    // The gain works both ways: a loudest sample of 1.5 with a peak of 0.3 gives a factor of 0.2,
    // while one of 0.1 gives a factor of 3. Silence is left alone, as there is nothing to divide
    // by.
    if (loudest > 0)
        sound.Gain(peak / loudest);
    return sound;
}

/// A seamless loop of `seconds`: `bed` is made a little longer, and its overlap is cross-faded into the start.
template <typename Make>
Sound SeamlessLoop(float seconds, float overlap, Make bed)
{
    Sound made = bed(seconds + overlap);
    const std::size_t length = SamplesIn(seconds);
    // `bed` must return at least `length` samples, because this subtraction is unsigned. The
    // minimum keeps the cross-fade inside what was made if rounding leaves the overlap a sample
    // short. The overlap must also be no longer than the loop, whose start it is written into.
    const std::size_t tail = std::min(SamplesIn(overlap), made.Length() - length);
    Sound loop(std::vector<float>(made.Samples().begin(), made.Samples().begin() + static_cast<long>(length)));
    for (std::size_t i = 0; i < tail; ++i)
    {
        // Equal power: the tail fades out as the start fades in under it.
        const float share = static_cast<float>(i) / static_cast<float>(tail);
        // At i = 0 the sample is wholly made[length], the one that follows the loop's last sample,
        // so the repeat carries on without a jump. Halfway, both weights are about 0.71 and their
        // squares add up to 1. With no overlap the body does not run, and `tail` is never a zero
        // divisor.
        loop.Samples()[i] =
            loop.Samples()[i] * std::sin(share * TwoPi / 4) + made.Samples()[length + i] * std::cos(share * TwoPi / 4);
    }
    return loop;
}

// The variant wraps round the three values and its sign is ignored: 4 and -1 both pick `b`. Calls
// with the same variant pick the same position, so the properties of one sound change together.
float Variant(int variant, float a, float b, float c)
{
    const std::array<float, 3> values{a, b, c};
    return values[static_cast<std::size_t>(std::abs(variant) % 3)];
}

// Unlike the three-way choice above, this does not wrap: variants 0 and 3 share their pitch but
// get seeds 901 and 1192 from a base of 901. Layers of one sound use different bases so that their
// noises differ.
std::uint32_t Seed(int variant, std::uint32_t base)
{
    return base + 97u * static_cast<std::uint32_t>(std::abs(variant));
}
} // namespace

// ---- The town

Sound TownAmbience()
{
    // The swell repeats every 6 s and the breeze every 4 s, so the loop holds two and three whole
    // cycles. A new length must keep both whole, or the two halves of the cross-fade would meet at
    // different levels.
    constexpr float seconds = 12;
    Sound town = SeamlessLoop(seconds, 0.5f,
                              [](float length)
                              {
                                  // Far traffic: a low rumble that swells and settles over the loop.
                                  Oscillator noise(Wave::Noise, 0, 101);
                                  StateVariableFilter rumble(260, 0.1f);
                                  OnePoleFilter air(OnePoleFilter::Pass::High, 1800);
                                  Oscillator hiss(Wave::Noise, 0, 103);
                                  return Render(length,
                                                [&](float t)
                                                {
                                                    // The swell moves between 0.5 and 1, so the rumble
                                                    // never stops; the breeze below goes down to 0 and
                                                    // lets the hiss vanish.
                                                    const float swell = 0.75f + 0.25f * std::sin(TwoPi * t / 6);
                                                    const float breeze = 0.5f + 0.5f * std::sin(TwoPi * t / 4 + 1);
                                                    return rumble.LowPass(noise.Next(0)) * 1.6f * swell +
                                                           air.Process(hiss.Next(0)) * 0.05f * breeze;
                                                });
                              });
    // Birds: a few quick chirps, far off.
    Dice dice(7);
    // The birds are added after the loop is joined, so the cross-fade cannot thin or double them.
    // The times form a pair, a single chirp and a group of three.
    for (const float at : {1.3f, 1.45f, 5.2f, 8.7f, 8.82f, 8.95f})
    {
        const float from = dice.Between(3200, 4200);
        town.MixLooped(ToneSweep(Wave::Sine, 0.07f, {from, from * 1.35f, 0.06f},
                                 {.attack = 0.01f, .decay = 0.03f, .sustain = 0.3f, .release = 0.02f}),
                       at, 0.05f);
    }
    // A far horn, once a loop, softened by the distance.
    town.MixLooped(ToneSweep(Wave::Square, 0.35f, {370, 365, 0.35f},
                             {.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.1f}, 900),
                   3.6f, 0.04f);
    // The whole town is brought down to a low peak, and the loop flag keeps its joined ends
    // untouched.
    return Finish(town, 0.06f, true);
}

// ---- The interface

Sound MenuClick(int variant)
{
    const float pitch = Variant(variant, 1, 0.94f, 1.07f);
    Oscillator sine(Wave::Sine);
    Oscillator body(Wave::Triangle);
    // The tone drops an octave in 15 ms, from 1700 to 850 Hz for variant 0. The quieter triangle
    // beneath stays at one pitch and fades more slowly, so it is what remains at the end of the
    // click.
    const PitchSweep fall{1700 * pitch, 850 * pitch, 0.015f};
    Sound click = Render(0.09f,
                         [&](float t)
                         {
                             return sine.Next(fall.At(t)) * Strike(t, 0.001f, 0.012f) +
                                    0.5f * body.Next(620 * pitch) * Strike(t, 0.002f, 0.02f);
                         });
    return Finish(click, 0.3f);
}

Sound PanelEnter()
{
    Sound puff =
        NoiseSweep(0.22f, 500, 3200, 0.45f, {.attack = 0.12f, .decay = 0.05f, .sustain = 0.6f, .release = 0.08f}, 211);
    // The tone rises an octave under the noise. It starts 0.04 s late and lasts 0.16 s, so it is
    // over by 0.2 s, within the puff's 0.22 s.
    puff.Mix(ToneSweep(Wave::Sine, 0.16f, {480, 960, 0.14f},
                       {.attack = 0.04f, .decay = 0.06f, .sustain = 0.5f, .release = 0.06f}),
             0.04f, 0.25f);
    return Finish(puff, 0.22f);
}

Sound PanelLeave()
{
    // The entering panel's sweeps run backwards here, with a quick attack in place of the slow
    // one, so the sound starts full and falls away.
    Sound puff =
        NoiseSweep(0.22f, 3200, 500, 0.45f, {.attack = 0.03f, .decay = 0.08f, .sustain = 0.5f, .release = 0.1f}, 223);
    puff.Mix(ToneSweep(Wave::Sine, 0.16f, {960, 480, 0.14f},
                       {.attack = 0.02f, .decay = 0.06f, .sustain = 0.5f, .release = 0.08f}),
             0, 0.25f);
    return Finish(puff, 0.2f);
}

Sound UnlockGauge()
{
    // Up the pentatonic scale, faster as it climbs, over a rising shimmer.
    const Scale scale("C5", Mode::MajorPentatonic);
    Sound gauge;
    float at = 0;
    // Ten degrees of a five-note scale span two octaves. Each note makes its own oscillators and
    // starts afresh, while its level climbs from 0.5 to 0.95.
    for (int degree = 0; degree < 10; ++degree)
    {
        const float frequency = scale.Degree(degree);
        Oscillator sine(Wave::Sine);
        Oscillator upper(Wave::Sine);
        gauge.Mix(Render(0.2f,
                         [&](float t)
                         {
                             return sine.Next(frequency) * Strike(t, 0.002f, 0.06f) +
                                    0.3f * upper.Next(frequency * 3) * Strike(t, 0.002f, 0.02f);
                         }),
                  at, 0.5f + 0.05f * static_cast<float>(degree));
        // The gap shrinks from 0.11 s after the first note to 0.065 s after the last, and the ten
        // gaps add up to 0.875 s.
        at += 0.11f - 0.005f * static_cast<float>(degree);
    }
    // This has to follow the loop, since `at` now holds the run's full length: the shimmer lasts
    // 0.875 s and swells for the first 0.7 s of it.
    gauge.Mix(
        NoiseSweep(at, 2000, 8000, 0.3f, {.attack = at * 0.8f, .decay = 0.05f, .sustain = 1, .release = 0.15f}, 307), 0,
        0.15f);
    return Finish(gauge, 0.28f);
}

Sound Unlocking()
{
    // A chord of small bells, struck one after another, and a sparkle over them.
    Sound unlock;
    constexpr std::array<float, 3> bell{1, 2.76f, 5.4f};
    const std::array<const char*, 4> chord{"C6", "E6", "G6", "C7"};
    // The bells start 0.07 s apart, the last at 0.21 s, and each has its own seed for the noise of
    // its hit.
    for (std::size_t i = 0; i < chord.size(); ++i)
        unlock.Mix(Metal(Note(chord[i]), 1.3f, bell, 401 + static_cast<std::uint32_t>(i)),
                   0.07f * static_cast<float>(i), 0.6f);
    unlock.Mix(Debris(24, 1.0f, 6000, 9000, 409), 0.1f, 0.25f);
    unlock.Mix(ToneSweep(Wave::Triangle, 0.5f, {Note("C5"), Note("C6"), 0.3f},
                         {.attack = 0.05f, .decay = 0.2f, .sustain = 0.4f, .release = 0.2f}),
               0, 0.3f);
    // One filter runs through the finished mix in sample order, because its state links
    // neighbouring samples. It takes the edge off the highest partials, such as the top bell's
    // third at about 11,300 Hz. Filtering changes the peak, so it must come before the finishing
    // step.
    StateVariableFilter soft(9000);
    for (float& sample : unlock.Samples())
        sample = soft.LowPass(sample);
    return Finish(unlock, 0.3f);
}

// ---- The ride's moments

Sound Dodge(int variant)
{
    const float length = Variant(variant, 0.42f, 0.36f, 0.48f);
    const float top = Variant(variant, 2600, 2200, 3000);
    // Attack and release are shares of the length, so the whoosh keeps its shape in all three
    // variants. Variant 1 is both the shortest and the lowest, and variant 2 the longest and the
    // highest.
    Sound whoosh = NoiseSweep(length, 350, top, 0.35f,
                              {.attack = length * 0.45f, .decay = 0.05f, .sustain = 0.8f, .release = length * 0.4f},
                              Seed(variant, 503));
    whoosh.Mix(NoiseSweep(length, 200, 700, 0.1f,
                          {.attack = length * 0.5f, .decay = 0.05f, .sustain = 0.8f, .release = length * 0.35f},
                          Seed(variant, 509)),
               0, 0.6f);
    return Finish(whoosh, 0.3f);
}

Sound OpeningSweep()
{
    constexpr float seconds = 1.6f;
    // The attack takes 1.2 of the 1.6 s, so the sweep is mostly a build-up; the tone beneath
    // climbs three octaves in 1.3 s.
    Sound sweep =
        NoiseSweep(seconds, 200, 6000, 0.4f, {.attack = 1.2f, .decay = 0.1f, .sustain = 0.9f, .release = 0.35f}, 601);
    sweep.Mix(ToneSweep(Wave::Triangle, seconds, {110, 880, 1.3f},
                        {.attack = 1.0f, .decay = 0.1f, .sustain = 0.8f, .release = 0.4f}, 3000),
              0, 0.35f);
    return Finish(sweep, 0.18f);
}

Sound ClosingSweep()
{
    constexpr float seconds = 1.1f;
    // Tone and noise both fall from an almost immediate start, and the release of 0.5 s takes up
    // nearly half the length.
    Sound sweep = ToneSweep(Wave::Saw, seconds, {660, 70, 1.0f},
                            {.attack = 0.01f, .decay = 0.2f, .sustain = 0.7f, .release = 0.5f}, 1800);
    sweep.Mix(
        NoiseSweep(seconds, 3000, 200, 0.3f, {.attack = 0.01f, .decay = 0.3f, .sustain = 0.4f, .release = 0.5f}, 607),
        0, 0.8f);
    return Finish(sweep, 0.2f);
}

// ---- The bicycle

namespace
{
/// A tyre rolling on tarmac, as a seamless loop of `seconds`.
Sound TyreRoll(float seconds)
{
    // `seconds` must hold a whole number of wheel turns for the tread to meet itself at the seam:
    // 2 s at five turns a second makes ten. The seeds are fixed, so both wheels roll on the same
    // noise.
    return SeamlessLoop(seconds, 0.25f,
                        [](float length)
                        {
                            Oscillator noise(Wave::Noise, 0, 701);
                            StateVariableFilter tyre(420, 0.2f);
                            StateVariableFilter grit(1400, 0.3f);
                            Oscillator grain(Wave::Noise, 0, 709);
                            return Render(
                                length,
                                [&](float t)
                                {
                                    // The wheel turns five times a second; the tread swells with it.
                                    const float turn = 0.85f + 0.15f * std::sin(TwoPi * 5 * t);
                                    return (tyre.LowPass(noise.Next(0)) + 0.3f * grit.BandPass(grain.Next(0))) * turn;
                                });
                        });
}
} // namespace

Sound WheelFront()
{
    return Finish(TyreRoll(2), 0.07f, true);
}

Sound WheelBack()
{
    constexpr float seconds = 2;
    constexpr int ticksPerSecond = 16;
    Sound freewheel = TyreRoll(seconds);
    // The bed is set to a peak of 0.049 before the ticks go in at 0.04 to 0.07, which fixes the
    // balance between them. The floor under the divisor guards against a silent bed.
    freewheel.Gain(0.7f / std::max(freewheel.Peak(), 0.001f) * 0.07f);
    Dice dice(719);
    for (int tick = 0; tick < static_cast<int>(seconds) * ticksPerSecond; ++tick)
    {
        // Thirty-two ticks stand 62.5 ms apart, each moved by up to 3 ms so that they do not sound
        // mechanical. The first can land just before zero and is clamped to the start when it is
        // mixed.
        const float at = static_cast<float>(tick) / ticksPerSecond + dice.Between(-0.003f, 0.003f);
        const float centre = dice.Between(3200, 4200);
        freewheel.MixLooped(NoiseSweep(0.012f, centre, centre, 0.6f,
                                       {.attack = 0.0008f, .decay = 0.004f, .sustain = 0, .release = 0.006f},
                                       727 + static_cast<std::uint32_t>(tick)),
                            std::max(at, 0.0f), dice.Between(0.04f, 0.07f));
    }
    return Finish(freewheel, 0.08f, true);
}

Sound KerbUp(int variant)
{
    const float pitch = Variant(variant, 1, 0.9f, 1.1f);
    // The variant's pitch scales the thud and the metal; the debris keeps its range and varies
    // through its seed alone.
    Sound bump = Thud(140 * pitch, 60 * pitch, 0.16f);
    bump.Mix(Debris(6, 0.12f, 2500, 5000, Seed(variant, 801)), 0.02f, 0.35f);
    constexpr std::array<float, 3> bell{1, 2.4f, 4.1f};
    bump.Mix(Metal(1900 * pitch, 0.15f, bell, Seed(variant, 809)), 0.01f, 0.12f);
    return Finish(bump, 0.3f);
}

Sound KerbDown(int variant)
{
    const float pitch = Variant(variant, 1, 0.92f, 1.08f);
    // Lower and longer than the bump up the kerb, with the metal entering almost at once.
    Sound drop = Thud(110 * pitch, 45 * pitch, 0.2f);
    constexpr std::array<float, 3> clank{1, 2.2f, 3.9f};
    drop.Mix(Metal(1200 * pitch, 0.18f, clank, Seed(variant, 811)), 0.005f, 0.15f);
    drop.Mix(Debris(4, 0.1f, 2000, 4000, Seed(variant, 817)), 0.03f, 0.25f);
    return Finish(drop, 0.3f);
}

// ---- Collisions

Sound HitBuilding(int variant)
{
    const float pitch = Variant(variant, 1, 0.9f, 1.12f);
    Sound hit = Thud(90 * pitch, 38 * pitch, 0.45f);
    // With no sustain the noise is only a burst on the impact, while the debris starts 0.05 s in
    // and trails on after it.
    hit.Mix(NoiseSweep(0.35f, 900, 250, 0.2f, {.attack = 0.002f, .decay = 0.12f, .sustain = 0, .release = 0.1f},
                       Seed(variant, 901)),
            0, 0.9f);
    hit.Mix(Debris(14, 0.5f, 900, 3000, Seed(variant, 907)), 0.05f, 0.45f);
    return Finish(hit, 0.4f);
}

Sound HitCarHard(int variant)
{
    const float pitch = Variant(variant, 1, 0.93f, 1.08f);
    constexpr std::array<float, 5> panel{1, 2.32f, 3.71f, 5.13f, 6.9f};
    Sound crash = Metal(310 * pitch, 0.6f, panel, Seed(variant, 1001));
    // The noise is mixed louder than the metal, and the sum may pass 1 here because the finishing
    // step scales it down.
    crash.Mix(NoiseSweep(0.5f, 3000, 1200, 0.25f, {.attack = 0.002f, .decay = 0.15f, .sustain = 0.1f, .release = 0.2f},
                         Seed(variant, 1003)),
              0, 1.2f);
    crash.Mix(Thud(120, 50, 0.3f), 0, 0.8f);
    // Glass and trim settling.
    crash.Mix(Debris(18, 0.6f, 4000, 8000, Seed(variant, 1009)), 0.05f, 0.35f);
    return Finish(crash, 0.42f);
}

Sound HonkLong(int variant)
{
    // Two horns a third apart through the car's grille, held and dipping as the driver lets go.
    const float pitch = Variant(variant, 1, 0.95f, 1.05f);
    constexpr float seconds = 0.8f;
    Oscillator low(Wave::Square);
    Oscillator high(Wave::Square, 0.3f);
    StateVariableFilter grille(1100, 0.35f);
    const Envelope shape{.attack = 0.012f, .decay = 0.08f, .sustain = 0.85f, .release = 0.08f};
    // `seconds` is the held time here, and the release comes after it, unlike in the sweep
    // helpers.
    Sound honk = Render(shape.Length(seconds),
                        [&](float t)
                        {
                            // The pitch sags over the last tenth of a second of the hold: at t =
                            // 0.75 the factor is 0.98, which takes 370 Hz to about 363 Hz. It goes
                            // on sagging through the release.
                            const float droop = t > seconds - 0.1f ? 1 - 0.04f * (t - seconds + 0.1f) / 0.1f : 1;
                            const float voices = low.Next(370 * pitch * droop) + 0.8f * high.Next(466 * pitch * droop);
                            return grille.LowPass(voices) * shape.At(t, seconds);
                        });
    return Finish(honk, 0.32f);
}

Sound HitCarSoft(int variant)
{
    const float pitch = Variant(variant, 1, 0.92f, 1.1f);
    constexpr std::array<float, 3> panel{1, 2.45f, 4.2f};
    Sound bonk = Metal(480 * pitch, 0.3f, panel, Seed(variant, 1101));
    bonk.Mix(Thud(150, 80, 0.12f), 0, 0.6f);
    return Finish(bonk, 0.32f);
}

Sound HonkShort(int variant)
{
    // A double toot: a driver's "hey".
    const float pitch = Variant(variant, 1, 1.06f, 0.95f);
    Sound honk;
    // Each toot makes its own oscillators and filter, so the second starts from the same state as
    // the first and sounds the same. The hold of 0.12 s and the release of 0.04 s end before the
    // second toot at 0.2 s, which keeps them apart.
    for (const float at : {0.0f, 0.2f})
    {
        Oscillator low(Wave::Square);
        Oscillator high(Wave::Square, 0.3f);
        StateVariableFilter grille(1200, 0.3f);
        const Envelope shape{.attack = 0.01f, .decay = 0.05f, .sustain = 0.8f, .release = 0.04f};
        honk.Mix(
            Render(
                shape.Length(0.12f), [&](float t)
                { return grille.LowPass(low.Next(415 * pitch) + 0.8f * high.Next(523 * pitch)) * shape.At(t, 0.12f); }),
            at);
    }
    return Finish(honk, 0.28f);
}

Sound HitGround(int variant)
{
    const float pitch = Variant(variant, 1, 0.9f, 1.1f);
    Sound fall = Thud(100 * pitch, 40 * pitch, 0.35f);
    // The fall comes in stages: the thud at once, the scrape 0.03 s later and the frame's metal at
    // 0.06 s.
    fall.Mix(NoiseSweep(0.5f, 1800, 500, 0.25f, {.attack = 0.02f, .decay = 0.2f, .sustain = 0.3f, .release = 0.2f},
                        Seed(variant, 1201)),
             0.03f, 0.5f);
    constexpr std::array<float, 3> frame{1, 2.6f, 4.4f};
    fall.Mix(Metal(900 * pitch, 0.35f, frame, Seed(variant, 1207)), 0.06f, 0.2f);
    return Finish(fall, 0.4f);
}

Sound HitPasserBy(int variant)
{
    // An "oof": a voice falling through two vowel resonances.
    const float pitch = Variant(variant, 1, 1.15f, 0.88f);
    constexpr float seconds = 0.28f;
    Oscillator voice(Wave::Saw);
    StateVariableFilter first(650, 0.6f);
    StateVariableFilter second(1100, 0.6f);
    const PitchSweep fall{210 * pitch, 140 * pitch, seconds};
    const PitchSweep vowel{700, 420, seconds};
    const Envelope shape{.attack = 0.02f, .decay = 0.1f, .sustain = 0.6f, .release = 0.08f};
    Sound oof = Render(shape.Length(seconds),
                       [&](float t)
                       {
                           // The first resonance glides from 700 to 420 Hz and so replaces the
                           // cutoff it was built with; the second stays at 1100 Hz.
                           first.SetCutoff(vowel.At(t));
                           // One voice sample feeds both filters. Calling Next once for each
                           // filter would step the oscillator twice per sample and raise the
                           // pitch.
                           const float source = voice.Next(fall.At(t));
                           return (first.BandPass(source) + 0.5f * second.BandPass(source)) * shape.At(t, seconds);
                       });
    oof.Mix(Thud(130, 70, 0.12f), 0, 0.4f);
    return Finish(oof, 0.32f);
}

Sound HitPole(int variant)
{
    const float pitch = Variant(variant, 1, 0.89f, 1.12f);
    constexpr std::array<float, 4> pole{1, 2.76f, 5.4f, 8.93f};
    Sound clang = Metal(640 * pitch, 0.9f, pole, Seed(variant, 1301));
    clang.Mix(Thud(160, 90, 0.1f), 0, 0.5f);
    // Softened as a whole and before the peak is set, as the unlocking chord is.
    StateVariableFilter soft(7000);
    for (float& sample : clang.Samples())
        sample = soft.LowPass(sample);
    return Finish(clang, 0.36f);
}

Sound HitPushable(int variant)
{
    // A bin or a cone knocked over: a hollow bonk and its clatter along the pavement.
    const float pitch = Variant(variant, 1, 0.9f, 1.15f);
    Sound clatter = ToneSweep(Wave::Sine, 0.15f, {260 * pitch, 200 * pitch, 0.1f},
                              {.attack = 0.002f, .decay = 0.05f, .sustain = 0.2f, .release = 0.06f});
    // The second tone is not a multiple of the first, which keeps the knock from sounding like a
    // musical note.
    clatter.Mix(ToneSweep(Wave::Triangle, 0.1f, {410 * pitch, 360 * pitch, 0.08f},
                          {.attack = 0.002f, .decay = 0.03f, .sustain = 0.1f, .release = 0.05f}),
                0, 0.5f);
    clatter.Mix(Debris(9, 0.45f, 700, 2200, Seed(variant, 1401)), 0.04f, 0.9f);
    return Finish(clatter, 0.34f);
}

Sound HitFixed(int variant)
{
    // A bench or a hydrant: a dull, solid knock.
    const float pitch = Variant(variant, 1, 0.9f, 1.1f);
    Sound knock = Thud(180 * pitch, 85 * pitch, 0.2f);
    // The noise has no sustain and the debris is only three pieces, so little is left after the
    // knock.
    knock.Mix(NoiseSweep(0.12f, 900, 500, 0.3f, {.attack = 0.001f, .decay = 0.04f, .sustain = 0, .release = 0.05f},
                         Seed(variant, 1501)),
              0, 0.7f);
    knock.Mix(Debris(3, 0.15f, 1200, 2500, Seed(variant, 1507)), 0.03f, 0.3f);
    return Finish(knock, 0.36f);
}

// ---- Traffic

Sound CarEngine(int variant)
{
    // One second of idling: thirty firings a second (a whole number of them, so that the loop joins) over a low
    // hum, each firing a little different.
    constexpr float seconds = 1;
    constexpr int firings = 30;
    // Each hum is a whole number of cycles in the one-second loop, so the overlap meets the start
    // in phase. A new value must be whole too.
    const float hum = Variant(variant, 60, 50, 75);
    Oscillator saw(Wave::Saw);
    StateVariableFilter dark(280, 0.2f);
    Sound engine = SeamlessLoop(seconds, 0.1f, [&](float length)
                                { return Render(length, [&](float) { return dark.LowPass(saw.Next(hum)) * 0.5f; }); });
    Dice dice(Seed(variant, 1601));
    for (int i = 0; i < firings; ++i)
    {
        // Firings start 33 ms apart but last about 40 ms, so each runs into the next. The last
        // begins at 0.967 s and passes the end of the loop, which is why it needs the looped mix.
        engine.MixLooped(NoiseSweep(0.04f, 180, 120, 0.4f,
                                    {.attack = 0.002f, .decay = 0.015f, .sustain = 0, .release = 0.02f},
                                    Seed(variant, 1609) + static_cast<std::uint32_t>(i)),
                         static_cast<float>(i) / firings, dice.Between(0.8f, 1.2f));
    }
    return Finish(engine, 0.3f, true);
}

Sound CarBrake(int variant)
{
    const float pitch = Variant(variant, 1, 0.9f, 1.12f);
    constexpr float seconds = 0.65f;
    Oscillator squeal(Wave::Sine);
    const Envelope shape{.attack = 0.06f, .decay = 0.1f, .sustain = 0.7f, .release = 0.2f};
    Sound brake = Render(shape.Length(seconds),
                         [&](float t)
                         {
                             // The pitch wavers by 1% nine times a second, about 23 Hz either way
                             // at 2300 Hz.
                             const float wobble = 1 + 0.01f * std::sin(TwoPi * 9 * t);
                             return squeal.Next(2300 * pitch * wobble) * shape.At(t, seconds) * 0.5f;
                         });
    // The envelope is shared, but the sweep takes the release out of its length: the noise is held
    // for 0.45 s against the squeal's 0.65 s and fades first. The hiss mixed in at 0.35 s covers
    // the end.
    brake.Mix(NoiseSweep(seconds, 2400 * pitch, 2000 * pitch, 0.6f, shape, Seed(variant, 1701)), 0, 0.5f);
    brake.Mix(NoiseSweep(0.3f, 5000, 4000, 0.1f, {.attack = 0.01f, .decay = 0.1f, .sustain = 0.3f, .release = 0.15f},
                         Seed(variant, 1709)),
              0.35f, 0.4f);
    return Finish(brake, 0.26f);
}

} // namespace Content::Effects
