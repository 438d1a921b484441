#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine
{

namespace
{
/// A place in a clip: frames, with `FractionBits` bits of fraction. Places and rates add exactly, so each frame of
/// a block reads at the same place however the block is split into runs, and a run may step four frames at once.
using Place = std::int64_t;
constexpr int FractionBits = AudioVoice::PositionFractionBits;
constexpr Place OneFrame = Place{1} << FractionBits;
constexpr double FramesPerUnit = 1.0 / static_cast<double>(OneFrame);
/// The part of a frame that one unit of a place is.
constexpr float FractionUnit = 1.0f / static_cast<float>(OneFrame);
/// The farthest a place may be from the start, in frames: far past the end of the longest clip that a file can
/// hold, and clear of overflow when rates and lengths are added to it.
constexpr double FarthestFrames = 0x1p36;
/// The fastest rate, in clip frames for each output frame: far above any pitch that a source reaches.
constexpr double FastestRate = 0x1p12;

/// The place nearest to a position in frames; what is not a number is the start.
Place ToPlace(double frames)
{
    if (!(std::abs(frames) <= FarthestFrames))
        return frames > 0 ? static_cast<Place>(FarthestFrames) * OneFrame
                          : (frames < 0 ? -static_cast<Place>(FarthestFrames) * OneFrame : 0);
    return static_cast<Place>(std::llround(frames * static_cast<double>(OneFrame)));
}

double ToFrames(Place place)
{
    return static_cast<double>(place) * FramesPerUnit;
}

std::int64_t WholeFrame(Place place)
{
    return place >> FractionBits;
}

/// The way from a frame to the next: as many bits as a float holds exactly.
std::int32_t FractionBitsOf(Place place)
{
    return static_cast<std::int32_t>(place & (OneFrame - 1));
}

float Fraction(Place place)
{
    return static_cast<float>(FractionBitsOf(place)) * FractionUnit;
}

/// A rate of playback as a place for each output frame: held from 0 to `FastestRate`, and 0 when not a number.
Place ToRate(double rate)
{
    return rate > 0 ? ToPlace(std::min(rate, FastestRate)) : 0;
}

/// A place inside the clip: wrapped round for a loop, held to the last sample otherwise.
Place PlaceInClip(Place place, const AudioClip& clip, bool loop)
{
    const Place length = clip.LengthSamples() * OneFrame;
    if (!loop)
        return std::clamp(place, Place{0}, length - OneFrame);
    place %= length;
    return place < 0 ? place + length : place;
}

/// How a clip's channels reach the output's, in levels per stored sample.
struct Matrix
{
    float leftToLeft = 0;
    float rightToLeft = 0;
    float leftToRight = 0;
    float rightToRight = 0;

    static Matrix Scaled(const VoiceMix& mix, float scale)
    {
        return {mix.leftToLeft * scale, mix.rightToLeft * scale, mix.leftToRight * scale, mix.rightToRight * scale};
    }
    /// A mono clip's one channel reaches each side through both entries of its row: `leftToLeft` and
    /// `leftToRight` carry it, the others are zero.
    Matrix Mono() const { return {leftToLeft + rightToLeft, 0, leftToRight + rightToRight, 0}; }
    bool IsZero() const { return leftToLeft == 0 && rightToLeft == 0 && leftToRight == 0 && rightToRight == 0; }
};

/// Where a playback reads and how loud, while one block mixes. The place moves on by the rate, and the rate by its
/// step, at every frame. The matrix and the fade's level at a frame of the block follow from the frame's number in
/// the block, so that every way of mixing a frame gets the same numbers: the value at the first frame plus the
/// frame's number times the step.
struct Reading
{
    Place position = 0;
    Place rate = 0;
    Place rateStep = 0;
    Matrix matrix;
    Matrix matrixStep;
    float level = 1;
    float levelStep = 0;

    /// Every product of the block is zero: the matrix is zero and stays so.
    bool IsInaudible() const { return matrix.IsZero() && matrixStep.IsZero(); }
    /// The gain is 1 throughout and the matrix holds still, so a frame needs neither.
    bool IsSteady() const { return levelStep == 0 && level >= 1 && matrixStep.IsZero(); }
    /// The fade's level at frame `k`, unheld.
    float LevelAt(std::size_t k) const { return level + static_cast<float>(k) * levelStep; }
    float GainAt(std::size_t k) const { return std::clamp(LevelAt(k), 0.0f, 1.0f); }
    bool HasFadedOutBy(std::size_t k) const { return levelStep < 0 && LevelAt(k) <= 0; }
    Matrix MatrixAt(std::size_t k) const
    {
        const auto at = static_cast<float>(k);
        return {matrix.leftToLeft + at * matrixStep.leftToLeft, matrix.rightToLeft + at * matrixStep.rightToLeft,
                matrix.leftToRight + at * matrixStep.leftToRight, matrix.rightToRight + at * matrixStep.rightToRight};
    }

    void Advance()
    {
        position += rate;
        rate += rateStep;
    }
    /// Past the clip's end, a loop wraps round; false when a clip played once has ended.
    bool WrapAtEnd(Place length, bool loop)
    {
        if (position < length)
            return true;
        if (!loop)
            return false;
        position %= length;
        return true;
    }
};

/// The samples at hand: all of a clip held whole, a block of one that streams from its file. `first` and `end` are
/// clip frames.
struct Window
{
    std::span<const std::int16_t> samples;
    std::int64_t first = 0;
    std::int64_t end = 0;
};

float Interpolate(std::int16_t at, std::int16_t after, float fraction)
{
    return static_cast<float>(at) + fraction * static_cast<float>(after - at);
}

/// Adds frame `k` of the block, read as `left` and `right` (a mono clip's one channel in `left`), into `out`.
/// A steady reading skips the gain of 1 and the matrix's steps of 0, which change nothing.
template <int Channels, bool Steady>
void AddFrame(const Reading& reading, float* out, std::size_t k, float left, float right)
{
    const float gain = Steady ? 1.0f : reading.GainAt(k);
    const Matrix matrix = Steady ? reading.matrix : reading.MatrixAt(k);
    if constexpr (Channels == 1)
    {
        const float value = Steady ? left : gain * left;
        out[0] += matrix.leftToLeft * value;
        out[1] += matrix.leftToRight * value;
    }
    else
    {
        const float leftValue = Steady ? left : gain * left;
        const float rightValue = Steady ? right : gain * right;
        out[0] += matrix.leftToLeft * leftValue + matrix.rightToLeft * rightValue;
        out[1] += matrix.leftToRight * leftValue + matrix.rightToRight * rightValue;
    }
}

/// Mixes frame `k` as any frame may need: it fetches the window when the frame or the one after it lies outside,
/// and reads the clip's first frame after a looping clip's last. False when the clip has no samples there.
bool MixFrame(Reading& reading, std::span<float> output, std::size_t k, const AudioClip& clip, bool loop,
              Window& window)
{
    const std::int64_t length = clip.LengthSamples();
    const std::int64_t stride = clip.Channels();
    const std::int64_t index = WholeFrame(reading.position);
    const float fraction = Fraction(reading.position);
    const std::int64_t next = index + 1 < length ? index + 1 : (loop ? 0 : index);
    if (index < window.first || index + 1 >= window.end)
    {
        window.samples = clip.FramesFrom(index);
        if (window.samples.empty())
            return false;
        window.first = index;
        window.end = index + static_cast<std::int64_t>(window.samples.size()) / stride;
    }
    const std::int16_t* at = window.samples.data() + (index - window.first) * stride;
    // The next frame is in the window but at the end of a looping clip, where it is the first.
    const std::int16_t* after = next == index ? at : (next > index ? at + stride : clip.FramesFrom(0).data());
    const float left = Interpolate(at[0], after[0], fraction);
    float* out = output.data() + 2 * k;
    if (stride == 1)
        AddFrame<1, false>(reading, out, k, left, left);
    else
        AddFrame<2, false>(reading, out, k, left, Interpolate(at[1], after[1], fraction));
    reading.Advance();
    return true;
}

/// Mixes output frames from `i` on for as long as each reads a frame and the one after it inside the window, and
/// gives the frame it stopped before. The window, the clip's end and a fade's end are left to `MixFrame` and its
/// caller; each frame's arithmetic is that of `MixFrame`, so the sums are the same to the bit.
template <int Channels, bool Steady>
std::size_t MixRun(Reading& reading, float* out, const Window& window, std::size_t i, std::size_t frames)
{
    Reading at = reading;
    const std::int16_t* samples = window.samples.data();
    for (; i < frames; ++i)
    {
        const std::int64_t index = WholeFrame(at.position);
        if (index < window.first || index + 1 >= window.end)
            break;
        const float fraction = Fraction(at.position);
        const std::int16_t* frame = samples + (index - window.first) * Channels;
        const float left = Interpolate(frame[0], frame[Channels], fraction);
        const float right = Channels == 1 ? left : Interpolate(frame[1], frame[Channels + 1], fraction);
        AddFrame<Channels, Steady>(at, out + 2 * i, i, left, right);
        at.Advance();
    }
    reading = at;
    return i;
}

#if defined(__SSE2__)
/// A frame's sample and the next one's, as they lie side by side in a mono window: one 32-bit load.
__m128i FramePair(const Window& window, Place place)
{
    std::int32_t pair = 0;
    std::memcpy(&pair, window.samples.data() + (WholeFrame(place) - window.first), sizeof pair);
    return _mm_cvtsi32_si128(pair);
}

/// A mono window's samples at four places inside it, each between its frame and the next as `Interpolate` puts it,
/// lane by lane.
__m128 ReadFour(const Window& window, Place first, Place second, Place third, Place fourth)
{
    const __m128i pairs = _mm_unpacklo_epi64(_mm_unpacklo_epi32(FramePair(window, first), FramePair(window, second)),
                                             _mm_unpacklo_epi32(FramePair(window, third), FramePair(window, fourth)));
    const __m128 fractions = _mm_mul_ps(_mm_cvtepi32_ps(_mm_setr_epi32(FractionBitsOf(first), FractionBitsOf(second),
                                                                       FractionBitsOf(third), FractionBitsOf(fourth))),
                                        _mm_set1_ps(FractionUnit));
    const __m128i here = _mm_srai_epi32(_mm_slli_epi32(pairs, 16), 16);
    const __m128i next = _mm_srai_epi32(pairs, 16);
    return _mm_add_ps(_mm_cvtepi32_ps(here), _mm_mul_ps(fractions, _mm_cvtepi32_ps(_mm_sub_epi32(next, here))));
}

/// The run of a mono clip, four frames at a time. The places step on one frame at a time in whole numbers, and the
/// rest is `AddFrame`'s arithmetic lane by lane (the packed instructions round as the scalar ones do), so the sums
/// are the same to the bit. The frames left over go the scalar way. `Steady`: the gain is 1 and the matrix holds
/// still; `Fading`: the level moves.
template <bool Steady, bool Fading>
std::size_t MixMonoRun(Reading& reading, float* out, const Window& window, std::size_t i, std::size_t frames)
{
    // Rates are never negative, so places never fall: the fourth frame inside the window means that all four are.
    const std::int64_t last = window.end - 1;
    const Place rateStep = reading.rateStep;
    // The matrix's row for each side, as the output interleaves them: left, right, left, right.
    const __m128 matrix = _mm_setr_ps(reading.matrix.leftToLeft, reading.matrix.leftToRight, reading.matrix.leftToLeft,
                                      reading.matrix.leftToRight);
    const __m128 matrixStep = _mm_setr_ps(reading.matrixStep.leftToLeft, reading.matrixStep.leftToRight,
                                          reading.matrixStep.leftToLeft, reading.matrixStep.leftToRight);
    const __m128 four = _mm_set1_ps(4);
    const __m128 level = _mm_set1_ps(reading.level);
    const __m128 levelStep = _mm_set1_ps(reading.levelStep);
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1);
    const __m128 steadyGain = _mm_min_ps(_mm_max_ps(level, zero), one);
    // The numbers of the four frames from `i`, and each twice as the output interleaves them.
    const auto at = static_cast<float>(i);
    __m128 frameNumbers = _mm_setr_ps(at, at + 1, at + 2, at + 3);
    __m128 firstTwo = _mm_setr_ps(at, at, at + 1, at + 1);
    __m128 lastTwo = _mm_setr_ps(at + 2, at + 2, at + 3, at + 3);

    Place position = reading.position;
    Place rate = reading.rate;
    if (WholeFrame(position) < window.first)
        return MixRun<1, Steady>(reading, out, window, i, frames);
    for (; i + 4 <= frames; i += 4)
    {
        const Place second = position + rate;
        const Place third = second + rate + rateStep;
        const Place fourth = third + rate + 2 * rateStep;
        if (WholeFrame(fourth) >= last)
            break;
        __m128 value = ReadFour(window, position, second, third, fourth);
        if constexpr (Fading)
        {
            value = _mm_mul_ps(
                _mm_min_ps(_mm_max_ps(_mm_add_ps(level, _mm_mul_ps(frameNumbers, levelStep)), zero), one), value);
        }
        else if constexpr (!Steady)
        {
            value = _mm_mul_ps(steadyGain, value);
        }
        __m128 firstMatrix = matrix;
        __m128 lastMatrix = matrix;
        if constexpr (!Steady)
        {
            firstMatrix = _mm_add_ps(matrix, _mm_mul_ps(firstTwo, matrixStep));
            lastMatrix = _mm_add_ps(matrix, _mm_mul_ps(lastTwo, matrixStep));
            firstTwo = _mm_add_ps(firstTwo, four);
            lastTwo = _mm_add_ps(lastTwo, four);
        }
        if constexpr (Fading)
            frameNumbers = _mm_add_ps(frameNumbers, four);
        float* mixed = out + 2 * i;
        _mm_storeu_ps(mixed, _mm_add_ps(_mm_loadu_ps(mixed), _mm_mul_ps(firstMatrix, _mm_unpacklo_ps(value, value))));
        _mm_storeu_ps(mixed + 4,
                      _mm_add_ps(_mm_loadu_ps(mixed + 4), _mm_mul_ps(lastMatrix, _mm_unpackhi_ps(value, value))));
        position = fourth + rate + 3 * rateStep;
        rate += 4 * rateStep;
    }
    reading.position = position;
    reading.rate = rate;
    return MixRun<1, Steady>(reading, out, window, i, frames);
}
#endif

using Run = std::size_t (*)(Reading&, float*, const Window&, std::size_t, std::size_t);

Run RunFor(int channels, bool steady, [[maybe_unused]] bool fading)
{
    if (channels == 1)
    {
#if defined(__SSE2__)
        if (steady)
            return &MixMonoRun<true, false>;
        return fading ? &MixMonoRun<false, true> : &MixMonoRun<false, false>;
#endif
        return steady ? &MixRun<1, true> : &MixRun<1, false>;
    }
    return steady ? &MixRun<2, true> : &MixRun<2, false>;
}

/// Adds a block of a playback into stereo frames. False when the playback ended within it.
bool MixInto(Reading& reading, std::span<float> output, const AudioClip& clip, bool loop)
{
    const Place length = clip.LengthSamples() * OneFrame;
    const std::size_t frames = output.size() / 2;
    const Run run = RunFor(clip.Channels(), reading.IsSteady(), reading.levelStep != 0);
    const bool runs = reading.levelStep >= 0; // No fade can end within a run.
    Window window;
    for (std::size_t i = 0; i < frames;)
    {
        if (!MixFrame(reading, output, i, clip, loop, window))
            return false;
        ++i;
        if (reading.HasFadedOutBy(i))
            return false;
        if (runs)
            i = run(reading, output.data(), window, i, frames);
        if (!reading.WrapAtEnd(length, loop))
            return false;
    }
    return true;
}

/// Moves a block on that adds nothing to the output exactly as mixing it would, without reading a sample. False
/// when the playback ended within it.
bool MoveOn(Reading& reading, std::size_t frames, const AudioClip& clip, bool loop)
{
    const Place length = clip.LengthSamples() * OneFrame;
    const auto count = static_cast<Place>(frames);
    // Sums of places are exact, so a block that reaches no end moves on at once.
    const Place end = reading.position + count * reading.rate + count * (count - 1) / 2 * reading.rateStep;
    if (end < length && !reading.HasFadedOutBy(frames))
    {
        reading.position = end;
        reading.rate += count * reading.rateStep;
        return true;
    }
    for (std::size_t k = 0; k < frames; ++k)
    {
        reading.Advance();
        if (reading.HasFadedOutBy(k + 1) || !reading.WrapAtEnd(length, loop))
            return false;
    }
    return true;
}
} // namespace

void AudioVoice::Play(std::shared_ptr<const AudioClip> clip, bool loop)
{
    if (!clip || clip->LengthSamples() == 0)
        return;
    if (!IsSounding())
        fresh = true;
    if (state != State::Stopped)
    {
        FadeOutHead();
        head.position = 0;
    }
    head.clip = std::move(clip);
    head.loop = loop;
    head.active = true;
    head.position = PlaceInClip(head.position, *head.clip, loop);
    head.fade = head.position > 0 ? 1 : 0;
    head.level = head.position > 0 ? 0.0f : 1.0f;
    state = State::Playing;
}

void AudioVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    if (!clip || clip->LengthSamples() == 0)
        return;
    if (!IsSounding())
        fresh = true;
    Playback shot;
    shot.clip = std::move(clip);
    shot.scale = std::max(volumeScale, 0.0f);
    shot.active = true;
    oneShots.push_back(std::move(shot));
}

void AudioVoice::Stop()
{
    FadeOutHead();
    for (Playback& shot : oneShots)
        shot.fade = -1;
    state = State::Stopped;
    head.active = false;
    head.position = 0;
}

void AudioVoice::Pause()
{
    if (state != State::Playing)
        return;
    FadeOutHead();
    for (Playback& shot : oneShots)
        shot.fade = -1;
    state = State::Paused;
}

void AudioVoice::Resume()
{
    if (state != State::Paused)
        return;
    if (!IsSounding())
        fresh = true;
    head.fade = 1;
    head.level = 0;
    state = State::Playing;
}

void AudioVoice::Seek(double position)
{
    if (state == State::Stopped || !head.clip)
    {
        // Kept for the next `Play`, which fits it to the clip it plays.
        head.position = std::max(ToPlace(position), Place{0});
        return;
    }
    const Place target = PlaceInClip(ToPlace(position), *head.clip, head.loop);
    if (WholeFrame(head.position) * OneFrame == target)
        return; // A copy of the whole-sample position it has: keep the fraction that the clip's rate left.
    if (state == State::Paused || std::abs(target - head.position) < OneFrame)
    {
        head.position = target;
        return;
    }
    FadeOutHead();
    head.position = target;
    head.fade = 1;
    head.level = 0;
}

double AudioVoice::Position() const
{
    return ToFrames(head.position);
}

bool AudioVoice::IsSounding() const
{
    if (state == State::Playing && head.active)
        return true;
    return !oneShots.empty() ||
           std::any_of(fading.begin(), fading.end(), [](const Playback& playback) { return playback.active; });
}

void AudioVoice::FadeOutHead()
{
    if (state != State::Playing || !head.active)
        return;
    // A free slot, or else the quietest fade, which is nearly over.
    Playback* slot = &fading[0];
    for (Playback& candidate : fading)
    {
        if (!candidate.active)
        {
            slot = &candidate;
            break;
        }
        if (candidate.level < slot->level)
            slot = &candidate;
    }
    *slot = head;
    slot->fade = -1;
}

void AudioVoice::Render(std::span<float> output, const VoiceMix& mix, int sampleRate)
{
    if (output.empty())
        return;
    const VoiceMix& from = fresh ? mix : last;
    const float fadeStep = 1 / (FadeSeconds * static_cast<float>(sampleRate));

    if (state == State::Playing && head.active && !Mix(head, output, from, mix, fadeStep, sampleRate))
    {
        state = State::Stopped;
        head.position = 0;
    }
    for (Playback& playback : fading)
    {
        if (playback.active)
            Mix(playback, output, from, mix, fadeStep, sampleRate);
    }
    for (Playback& shot : oneShots)
        Mix(shot, output, from, mix, fadeStep, sampleRate);
    std::erase_if(oneShots, [](const Playback& shot) { return !shot.active; });

    last = mix;
    fresh = false;
}

bool AudioVoice::Mix(Playback& playback, std::span<float> output, const VoiceMix& from, const VoiceMix& to,
                     float fadeStep, int sampleRate)
{
    const AudioClip& clip = *playback.clip;
    const double clipRate = static_cast<double>(clip.SampleRate()) / sampleRate;
    const std::size_t frames = output.size() / 2;
    const float toEnd = 1 / static_cast<float>(frames);
    const float scale = playback.scale * AudioClip::SampleUnit; // The clip's 16-bit samples to levels.

    Matrix start = Matrix::Scaled(from, scale);
    Matrix end = Matrix::Scaled(to, scale);
    if (clip.Channels() == 1)
    {
        start = start.Mono();
        end = end.Mono();
    }
    Reading reading;
    reading.matrix = start;
    reading.matrixStep = {(end.leftToLeft - start.leftToLeft) * toEnd, (end.rightToLeft - start.rightToLeft) * toEnd,
                          (end.leftToRight - start.leftToRight) * toEnd,
                          (end.rightToRight - start.rightToRight) * toEnd};
    // The step is cut toward zero, so that the rate stays between the two and never falls below zero.
    reading.rate = ToRate(from.pitch * clipRate);
    reading.rateStep = (ToRate(to.pitch * clipRate) - reading.rate) / static_cast<Place>(frames);
    reading.level = playback.level;
    reading.levelStep = static_cast<float>(playback.fade) * fadeStep;
    reading.position = playback.position;

    const bool going = reading.IsInaudible() ? MoveOn(reading, frames, clip, playback.loop)
                                             : MixInto(reading, output, clip, playback.loop);
    if (!going)
    {
        playback.active = false;
        return false;
    }
    playback.position = reading.position;
    playback.level = reading.GainAt(frames);
    if (playback.fade > 0 && playback.level >= 1)
        playback.fade = 0;
    return true;
}

} // namespace Engine
