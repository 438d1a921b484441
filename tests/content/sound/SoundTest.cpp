/*
 * Checks the sound code from note names up to stored clips, mostly by measuring samples. Notes and
 * scales are compared with known pitches, instruments and a rendered loop by their peaks and ends,
 * and filters by the loudness they leave of a low and a high sine. The last three tests write a
 * sound with `WriteSound`, load it again by the same name and compare it with the samples put in
 * or with a tone worked out afresh. A write therefore has to succeed before anything after it
 * means something.
 */
#include "content/effects/Chime.h"
#include "content/export/SoundFile.h"
#include "content/sound/Filters.h"
#include "content/sound/Instruments.h"
#include "content/sound/Notes.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Sequencer.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "tests/content/ContentTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Content;

namespace
{
/// The largest change from one sample to the next.
float LargestStep(const Sound& sound)
{
    // Starting at the second sample gives 0 for a sound of one sample or none. The step from the
    // last sample back to the first is not included; the loop test measures that itself.
    float largest = 0;
    for (std::size_t i = 1; i < sound.Length(); ++i)
        largest = std::max(largest, std::abs(sound.Samples()[i] - sound.Samples()[i - 1]));
    return largest;
}

// The root of the mean square: a full-scale sine gives about 0.707. The sum is kept in double so
// that thousands of small squares are not lost to rounding, and an empty sound divides by 1 and
// gives 0.
float Loudness(const Sound& sound)
{
    double sum = 0;
    for (const float sample : sound.Samples())
        sum += double{sample} * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(sound.Length(), 1))));
}

/// Half a second of a sine through a filter.
template <typename Filter>
Sound Filtered(float frequency, Filter filter)
{
    constexpr float seconds = 0.5f;
    Oscillator sine(Wave::Sine);
    Sound sound(seconds);
    for (float& sample : sound.Samples())
        sample = filter(sine.Next(frequency));
    return sound;
}
} // namespace

class SoundTest : public ContentTest
{
};

TEST_F(SoundTest, NotesAreNamedAsMusiciansNameThem)
{
    struct Case
    {
        const char* name;
        float hertz;
    };
    for (const auto [name, hertz] : {Case{"A4", 440}, Case{"C4", 261.626f}, Case{"F#3", 184.997f},
                                     Case{"Bb2", 116.541f}, Case{"E6", 1318.51f}, Case{"C0", 16.3516f}})
    {
        SCOPED_TRACE(name);
        // The tolerance grows with the pitch, as the distance between notes does: 0.0044 Hz at A4,
        // where the next semitone is about 26 Hz away.
        EXPECT_NEAR(Note(name), hertz, hertz * 1e-5f);
    }
    EXPECT_EQ(NoteNumber("C4"), 60);
    // A name needs a capital letter from A to G and an octave of one digit. Anything else gives 0
    // hertz and an error in the log that quotes the name.
    for (const char* notANote : {"H2", "C", "C#", "c4", "C44", ""})
        EXPECT_EQ(Note(notANote), 0) << notANote;
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "\"H2\" is not a note"));

    // Degrees count from 0 and run on past the octave in both directions. A major scale has seven
    // notes, so degree 7 is 60 + 12 = 72 and degree -1 is the B just below, 59. The minor
    // pentatonic on A3 goes A, C, D, which makes its degree 2 a D4.
    EXPECT_EQ(Scale("C4", Mode::Major).NumberOf(7), 72);
    EXPECT_EQ(Scale("C4", Mode::Major).NumberOf(-1), 59);
    EXPECT_EQ(Scale("A3", Mode::MinorPentatonic).NumberOf(2), NoteNumber("D4"));
    EXPECT_NEAR(Scale("A3", Mode::Minor).Degree(7), 440, 1e-3f);
}

TEST_F(SoundTest, ALoopJoinsItsEndToItsStartAndStaysBelowFullScale)
{
    constexpr float tempo = 120;
    constexpr int bars = 2;
    Sequencer groove(tempo, bars);
    groove.Track(&Kick, "x . . . x . . . x . . . x . x .")
        .Track(&Snare, ". . . . x . . . . . . . x . . .")
        .Track(&Hat, "x x x x x x x x x x x x x x x -", 0.8f)
        .Track(&Bass, "C2 - . C2 . . G1 - . . C2 . A1 - G1 .")
        .Track(&Pluck, "E5 . G5 . C6 . G5 . E5 . G5 . B5 - - .", 0.7f)
        // The last chord rings on past the end of the loop.
        .Track(&Pad, ". . . . . . . . . . . . . . . . . . . . . . . . . . . . C4 - - -");
    const Sound loop = groove.Render();

    // The length is exactly that of the bars, so what still sounds at the end must be mixed in at
    // the start and not appended. With four beats to a bar it is 2 * 4 * 60 / 120 = 4 seconds.
    EXPECT_EQ(loop.Length(), SamplesIn(bars * Sequencer::BeatsPerBar * 60 / tempo));
    EXPECT_LT(loop.Peak(), 1);
    EXPECT_LE(loop.Peak(), Sound::Headroom);
    // When the loop repeats, the first sample follows the last. A step there larger than any
    // inside the loop would be heard as a click.
    const float join = std::abs(loop.Samples().front() - loop.Samples().back());
    EXPECT_LT(join, 0.05f);
    EXPECT_LE(join, LargestStep(loop));
    EXPECT_GT(std::abs(loop.Samples()[SamplesIn(0.01f)]), 0) << "the pad's tail came round to the start";
}

TEST_F(SoundTest, EveryInstrumentAndTheChimeStartAndEndInSilence)
{
    struct Case
    {
        const char* name;
        Sound sound;
    };
    const Hit hit{Note("A3"), 0.3f, 1};
    const Case cases[] = {{"pluck", Pluck(hit)}, {"pad", Pad(hit)}, {"bass", Bass(hit)}, {"kick", Kick(hit)},
                          {"snare", Snare(hit)}, {"hat", Hat(hit)}, {"chime", Chime()}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Stops here on an empty sound, because `front` and `back` below need at least one sample.
        ASSERT_GT(c.sound.Length(), 0u);
        // Without a least peak, a sound of nothing but zeros would pass the checks on its ends.
        EXPECT_GT(c.sound.Peak(), 0.05f);
        EXPECT_LT(c.sound.Peak(), 1);
        EXPECT_LT(std::abs(c.sound.Samples().front()), 0.01f);
        EXPECT_LT(std::abs(c.sound.Samples().back()), 0.01f);
    }
}

TEST_F(SoundTest, FiltersSoftenWhatLiesBeyondTheirCutOff)
{
    constexpr float cutoff = 500;
    constexpr float low = 100;
    constexpr float high = 5000;

    StateVariableFilter lowPass(cutoff);
    StateVariableFilter highPass(cutoff);
    OnePoleFilter gentle(OnePoleFilter::Pass::Low, cutoff);
    // `Filtered` copies the lambda but not the filter, which is held by reference. Both tones of a
    // comparison so run through one filter, and the second starts from the state the first left.
    // High and low pass have a filter each.
    auto svfLow = [&](float x) { return lowPass.LowPass(x); };
    auto svfHigh = [&](float x) { return highPass.HighPass(x); };
    auto onePole = [&](float x) { return gentle.Process(x); };

    // A filter of second order weakens by the square of the distance from its cut-off: 5000 Hz is
    // ten times 500 and falls to about 1/100, 100 Hz is a fifth and falls to about 1/25 in the
    // high pass. Both clear the factor of 10.
    EXPECT_GT(Loudness(Filtered(low, svfLow)), 10 * Loudness(Filtered(high, svfLow)));
    EXPECT_GT(Loudness(Filtered(high, svfHigh)), 10 * Loudness(Filtered(low, svfHigh)));
    // A single pole weakens only in proportion, to about 1/10 at 5000 Hz, so the bound here is 5
    // and not 10.
    EXPECT_GT(Loudness(Filtered(low, onePole)), 5 * Loudness(Filtered(high, onePole)));
}

TEST_F(SoundTest, ASoundReadsBackAsAClipWithinAQuantisationStep)
{
    const Sound chime = Chime();
    ASSERT_TRUE(WriteSound("sounds/Ding", chime));

    const auto clip = Engine::Assets::Load<Engine::AudioClip>("sounds/Ding");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), SampleRate);
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(static_cast<std::size_t>(clip->LengthSamples()), chime.Length());
    // Samples are stored as whole numbers and scaled back by `SampleUnit`. One step of 16 bits is
    // 1/32768, the most that rounding may cost.
    for (std::size_t i = 0; i < chime.Length(); ++i)
        ASSERT_NEAR(clip->Samples()[i] * Engine::AudioClip::SampleUnit, chime.Samples()[i], 1.0f / 32768) << i;
}

TEST_F(SoundTest, ASoundKeptAtALowerRateKeepsItsToneLoopAndCuesAndLosesWhatLiesAboveHalfTheRate)
{
    // Half a second of a 1 kHz tone under an 18 kHz one, which 32 kHz cannot hold and must not fold back.
    std::vector<float> samples(SamplesIn(0.5f));
    // At 32 kHz nothing above 16 kHz can be held; left in, the 18 kHz tone would come back as one
    // of 32 - 18 = 14 kHz. The two amplitudes add up to 0.7, so nothing is clipped.
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const double t = static_cast<double>(i) / SampleRate;
        samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 1000 * t) +
                                        0.2 * std::sin(2 * std::numbers::pi * 18000 * t));
    }
    EXPECT_EQ(FittedSampleRate(Sound(samples)), StoredSampleRate) << "what lies high needs the higher rate";
    std::vector<float> low(samples.size());
    for (std::size_t i = 0; i < low.size(); ++i)
        low[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(i) / SampleRate));
    EXPECT_EQ(FittedSampleRate(Sound(low)), LowSampleRate) << "a low tone fits the lower one";
    ASSERT_TRUE(WriteSound("sounds/Kept", Sound(samples), std::vector<SoundCue>{{"Beat", 0.25f}}, StoredSampleRate));

    const auto clip = Engine::Assets::Load<Engine::AudioClip>("sounds/Kept");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), StoredSampleRate);
    ASSERT_EQ(clip->LengthSamples(), StoredSampleRate / 2);
    float worst = 0;
    for (std::int64_t i = 0; i < clip->LengthSamples(); ++i)
    {
        // Read round the loop: the first and last samples are as close to the tone as the middle ones.
        const double t = static_cast<double>(i) / StoredSampleRate;
        const auto expected = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 1000 * t));
        worst = std::max(worst, std::abs(static_cast<float>(clip->Samples()[static_cast<std::size_t>(i)]) *
                                             Engine::AudioClip::SampleUnit -
                                         expected));
    }
    // An 18 kHz tone that got through would alone be off by up to 0.2, so the limit leaves it less
    // than a sixtieth of its strength.
    EXPECT_LT(worst, 0.003f) << "the low tone is kept and the high one filtered out, without a seam";

    const auto bytes = Engine::Assets::ReadBytes("sounds/Kept.wav");
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    const auto cue = text.find("cue ");
    ASSERT_NE(cue, std::string::npos);
    // After the chunk's name, size and count, four bytes each, comes the first cue's number and
    // then its position, at byte 16. It is stored lowest byte first: 0x40, 0x1F, 0, 0 is 8000, a
    // quarter of a second at 32 kHz.
    const auto position = static_cast<std::uint32_t>((*bytes)[cue + 16] | (*bytes)[cue + 17] << 8 |
                                                     (*bytes)[cue + 18] << 16 | (*bytes)[cue + 19] << 24);
    EXPECT_EQ(position, StoredSampleRate / 4u) << "a cue is placed in samples of the kept rate";
}

TEST_F(SoundTest, ASoundWhoseLengthTheLowerRateDoesNotDivideKeepsItsToneRoundTheLoop)
{
    // 500 whole cycles in 24,001 samples: the step between the kept samples is no simple fraction, so no two of
    // them sit alike among the taps.
    constexpr std::size_t length = 24001;
    constexpr double cycles = 500;
    std::vector<float> samples(length);
    for (std::size_t i = 0; i < length; ++i)
        samples[i] =
            static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * cycles * static_cast<double>(i) / length));
    ASSERT_TRUE(WriteSound("sounds/Odd", Sound(samples), {}, StoredSampleRate));

    const auto clip = Engine::Assets::Load<Engine::AudioClip>("sounds/Odd");
    ASSERT_NE(clip, nullptr);
    const std::int64_t kept = clip->LengthSamples();
    // Two samples are kept of every three, which gives 16,000.67 here, and the length has to be
    // whole.
    ASSERT_EQ(kept, 16001);
    float worst = 0;
    for (std::int64_t i = 0; i < kept; ++i)
    {
        // The phase goes by the kept length and not by the rate, since the 500 cycles must still
        // fill the loop exactly. Stepping by the rate alone would drift by about 0.01 of a cycle
        // by the end, an error near 0.03 and ten times the limit.
        const auto expected = static_cast<float>(
            0.5 * std::sin(2 * std::numbers::pi * cycles * static_cast<double>(i) / static_cast<double>(kept)));
        worst = std::max(worst, std::abs(static_cast<float>(clip->Samples()[static_cast<std::size_t>(i)]) *
                                             Engine::AudioClip::SampleUnit -
                                         expected));
    }
    EXPECT_LT(worst, 0.003f);
}
