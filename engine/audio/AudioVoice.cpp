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
/// A position inside the clip: wrapped round for a loop, held to the last sample otherwise.
double PlaceInClip(double position, const AudioClip& clip, bool loop)
{
    const auto length = static_cast<double>(clip.LengthSamples());
    if (!loop)
        return std::clamp(position, 0.0, length - 1);
    position = std::fmod(position, length);
    return position < 0 ? position + length : position;
}

/// Where a playback reads and how loud, while one block mixes: each moves on by its step at every frame. The
/// matrix is in levels per stored sample.
struct Reading
{
    double position = 0;
    double rate = 0; ///< Clip frames for each frame of output.
    double rateStep = 0;
    float leftToLeft = 0;
    float rightToLeft = 0;
    float leftToRight = 0;
    float rightToRight = 0;
    float leftToLeftStep = 0;
    float rightToLeftStep = 0;
    float leftToRightStep = 0;
    float rightToRightStep = 0;
    float level = 1;
    float levelStep = 0;

    /// Every product of the block is zero: the matrix is zero and stays so, and the rate is a number.
    bool IsInaudible() const
    {
        return leftToLeft == 0 && rightToLeft == 0 && leftToRight == 0 && rightToRight == 0 && leftToLeftStep == 0 &&
               rightToLeftStep == 0 && leftToRightStep == 0 && rightToRightStep == 0 && std::isfinite(rate) &&
               std::isfinite(rateStep);
    }
    /// The gain is 1 throughout and the matrix holds still, so a frame needs neither.
    bool IsSteady() const
    {
        return levelStep == 0 && level >= 1 && leftToLeftStep == 0 && rightToLeftStep == 0 && leftToRightStep == 0 &&
               rightToRightStep == 0;
    }
    bool HasFadedOut() const { return levelStep < 0 && level <= 0; }

    void Glide()
    {
        leftToLeft += leftToLeftStep;
        rightToLeft += rightToLeftStep;
        leftToRight += leftToRightStep;
        rightToRight += rightToRightStep;
        level += levelStep;
    }
    void Advance()
    {
        position += rate;
        rate += rateStep;
    }
    /// Past the clip's end, a loop wraps round; false when a clip played once has ended.
    bool WrapAtEnd(double length, bool loop)
    {
        if (position < length)
            return true;
        if (!loop)
            return false;
        position = std::fmod(position, length);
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

/// Mixes one output frame as any frame may need: it fetches the window when the frame or the one after it lies
/// outside, and reads the clip's first frame after a looping clip's last. False when the clip has no samples there.
bool MixFrame(Reading& reading, float* out, const AudioClip& clip, bool loop, Window& window)
{
    const std::int64_t length = clip.LengthSamples();
    const std::int64_t stride = clip.Channels();
    const std::int64_t right = stride - 1; // A mono clip reads its one channel as both.
    const auto index = static_cast<std::int64_t>(reading.position);
    const auto fraction = static_cast<float>(reading.position - static_cast<double>(index));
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
    const float rightSample = Interpolate(at[right], after[right], fraction);
    const float gain = std::clamp(reading.level, 0.0f, 1.0f);
    out[0] += gain * (reading.leftToLeft * left + reading.rightToLeft * rightSample);
    out[1] += gain * (reading.leftToRight * left + reading.rightToRight * rightSample);
    reading.Glide();
    reading.Advance();
    return true;
}

/// Mixes output frames from `i` on for as long as each reads a frame and the one after it inside the window, and
/// gives the frame it stopped before. The window, the clip's end and a fade's end are left to `MixFrame` and its
/// caller, so the run is that frame's arithmetic in the same order, less what a steady block does not need: the
/// gain at 1 and the steps of a matrix that holds still. Each sum is the same to the bit.
template <int Channels, bool Steady>
std::size_t MixRun(Reading& reading, float* out, const Window& window, std::size_t i, std::size_t frames)
{
    Reading at = reading;
    const auto lowest = static_cast<double>(window.first);
    const auto highest = static_cast<double>(window.end - 1); // Below it, the next frame is in the window too.
    const std::int16_t* samples = window.samples.data();
    for (; i < frames && at.position >= lowest && at.position < highest; ++i)
    {
        const auto index = static_cast<std::int64_t>(at.position);
        const auto fraction = static_cast<float>(at.position - static_cast<double>(index));
        const std::int16_t* frame = samples + (index - window.first) * Channels;
        const float left = Interpolate(frame[0], frame[Channels], fraction);
        const float right = Channels == 1 ? left : Interpolate(frame[1], frame[Channels + 1], fraction);
        if constexpr (Steady)
        {
            out[2 * i] += at.leftToLeft * left + at.rightToLeft * right;
            out[2 * i + 1] += at.leftToRight * left + at.rightToRight * right;
        }
        else
        {
            const float gain = std::clamp(at.level, 0.0f, 1.0f);
            out[2 * i] += gain * (at.leftToLeft * left + at.rightToLeft * right);
            out[2 * i + 1] += gain * (at.leftToRight * left + at.rightToRight * right);
            at.Glide();
        }
        at.Advance();
    }
    reading = at;
    return i;
}

#if defined(__SSE2__)
/// A frame's sample and the next one's, as they lie side by side in a mono window: one 32-bit load.
__m128i FramePair(const std::int16_t* samples, std::int32_t index)
{
    std::int32_t pair = 0;
    std::memcpy(&pair, samples + index, sizeof pair);
    return _mm_cvtsi32_si128(pair);
}

/// Whether the four positions lie from `lowest` up to below `highest`.
bool AllInside(__m128d firstTwo, __m128d lastTwo, __m128d lowest, __m128d highest)
{
    const __m128d firstInside = _mm_and_pd(_mm_cmpge_pd(firstTwo, lowest), _mm_cmplt_pd(firstTwo, highest));
    const __m128d lastInside = _mm_and_pd(_mm_cmpge_pd(lastTwo, lowest), _mm_cmplt_pd(lastTwo, highest));
    return (_mm_movemask_pd(firstInside) & _mm_movemask_pd(lastInside)) == 3;
}

/// A mono window's samples at four positions inside it, each between its frame and the next as `Interpolate` puts
/// it, lane by lane.
__m128 ReadFour(__m128d firstTwo, __m128d lastTwo, const std::int16_t* samples, __m128i windowFirst)
{
    const __m128i firstIndices = _mm_cvttpd_epi32(firstTwo);
    const __m128i lastIndices = _mm_cvttpd_epi32(lastTwo);
    const __m128 fractions = _mm_movelh_ps(_mm_cvtpd_ps(_mm_sub_pd(firstTwo, _mm_cvtepi32_pd(firstIndices))),
                                           _mm_cvtpd_ps(_mm_sub_pd(lastTwo, _mm_cvtepi32_pd(lastIndices))));
    alignas(16) std::array<std::int32_t, 4> indices{};
    _mm_store_si128(reinterpret_cast<__m128i*>(indices.data()),
                    _mm_sub_epi32(_mm_unpacklo_epi64(firstIndices, lastIndices), windowFirst));
    const __m128i pairs =
        _mm_unpacklo_epi64(_mm_unpacklo_epi32(FramePair(samples, indices[0]), FramePair(samples, indices[1])),
                           _mm_unpacklo_epi32(FramePair(samples, indices[2]), FramePair(samples, indices[3])));
    const __m128i here = _mm_srai_epi32(_mm_slli_epi32(pairs, 16), 16);
    const __m128i next = _mm_srai_epi32(pairs, 16);
    return _mm_add_ps(_mm_cvtepi32_ps(here), _mm_mul_ps(fractions, _mm_cvtepi32_ps(_mm_sub_epi32(next, here))));
}

/// The steady run of a mono clip, four frames at a time: the positions are summed one by one as ever, and the rest is
/// the scalar run's arithmetic lane by lane (the packed instructions round as the scalar ones do), so the sums are the
/// same to the bit. The frames left over, and those of a window too long for 32-bit indices, go the scalar way.
/// `Climbing`: the rate holds still and is not negative, so the positions never fall, and the fourth frame inside
/// the window means that all four are.
template <bool Climbing>
std::size_t MixMonoSteadyRun(Reading& reading, float* out, const Window& window, std::size_t i, std::size_t frames)
{
    if (window.end > std::numeric_limits<std::int32_t>::max())
        return MixRun<1, true>(reading, out, window, i, frames);
    const auto lowestPosition = static_cast<double>(window.first);
    const auto highestPosition = static_cast<double>(window.end - 1);
    const __m128d lowest = _mm_set1_pd(lowestPosition);
    const __m128d highest = _mm_set1_pd(highestPosition);
    const __m128i windowFirst = _mm_set1_epi32(static_cast<std::int32_t>(window.first));
    const __m128 leftToLeft = _mm_set1_ps(reading.leftToLeft);
    const __m128 rightToLeft = _mm_set1_ps(reading.rightToLeft);
    const __m128 leftToRight = _mm_set1_ps(reading.leftToRight);
    const __m128 rightToRight = _mm_set1_ps(reading.rightToRight);
    const std::int16_t* samples = window.samples.data();
    const double rateStep = reading.rateStep;

    double position = reading.position;
    double rate = reading.rate;
    for (; i + 4 <= frames; i += 4)
    {
        std::array<double, 5> positions{position};
        double nextRate = rate;
        for (std::size_t k = 1; k < positions.size(); ++k)
        {
            positions[k] = positions[k - 1] + nextRate;
            if constexpr (!Climbing)
                nextRate += rateStep;
        }
        const __m128d firstTwo = _mm_set_pd(positions[1], positions[0]);
        const __m128d lastTwo = _mm_set_pd(positions[3], positions[2]);
        if constexpr (Climbing)
        {
            if (!(positions[0] >= lowestPosition && positions[3] < highestPosition))
                break;
        }
        else
        {
            if (!AllInside(firstTwo, lastTwo, lowest, highest))
                break;
        }

        const __m128 value = ReadFour(firstTwo, lastTwo, samples, windowFirst);

        const __m128 left = _mm_add_ps(_mm_mul_ps(leftToLeft, value), _mm_mul_ps(rightToLeft, value));
        const __m128 right = _mm_add_ps(_mm_mul_ps(leftToRight, value), _mm_mul_ps(rightToRight, value));
        float* mixed = out + 2 * i;
        _mm_storeu_ps(mixed, _mm_add_ps(_mm_loadu_ps(mixed), _mm_unpacklo_ps(left, right)));
        _mm_storeu_ps(mixed + 4, _mm_add_ps(_mm_loadu_ps(mixed + 4), _mm_unpackhi_ps(left, right)));
        position = positions[4];
        rate = nextRate;
    }
    reading.position = position;
    reading.rate = rate;
    return MixRun<1, true>(reading, out, window, i, frames);
}

/// The four frames' gains, from a level that steps on at each frame as the scalar run steps it, held as
/// `std::clamp(level, 0, 1)` holds it (the levels a fade gives are numbers, never below zero's sign). `level` ends
/// at the fifth frame's.
template <bool Fading>
__m128 FourGains(float& level, float levelStep)
{
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1);
    if constexpr (!Fading)
        return _mm_min_ps(_mm_max_ps(_mm_set1_ps(level), zero), one);
    const float first = level;
    const float second = first + levelStep;
    const float third = second + levelStep;
    const float fourth = third + levelStep;
    level = fourth + levelStep;
    return _mm_min_ps(_mm_max_ps(_mm_setr_ps(first, second, third, fourth), zero), one);
}

/// The run of a mono clip whose gain or matrix moves (a placed source on the move), four frames at a time. The
/// positions and the level step on one frame at a time as ever; the four entries of the matrix step together, one
/// frame at a time, and are turned round so that each lane is a frame. The rest is the scalar run's arithmetic lane
/// by lane, so the sums are the same to the bit. The frames left over go the scalar way. `Fading`: the level moves.
template <bool Fading>
std::size_t MixMonoGlidingRun(Reading& reading, float* out, const Window& window, std::size_t i, std::size_t frames)
{
    if (window.end > std::numeric_limits<std::int32_t>::max())
        return MixRun<1, false>(reading, out, window, i, frames);
    const __m128d lowest = _mm_set1_pd(static_cast<double>(window.first));
    const __m128d highest = _mm_set1_pd(static_cast<double>(window.end - 1));
    const __m128i windowFirst = _mm_set1_epi32(static_cast<std::int32_t>(window.first));
    const std::int16_t* samples = window.samples.data();
    const double rateStep = reading.rateStep;
    const float levelStep = reading.levelStep;
    const __m128 matrixStep =
        _mm_setr_ps(reading.leftToLeftStep, reading.rightToLeftStep, reading.leftToRightStep, reading.rightToRightStep);

    double position = reading.position;
    double rate = reading.rate;
    __m128 matrix = _mm_setr_ps(reading.leftToLeft, reading.rightToLeft, reading.leftToRight, reading.rightToRight);
    float level = reading.level;
    for (; i + 4 <= frames; i += 4)
    {
        const double second = position + rate;
        const double secondRate = rate + rateStep;
        const double third = second + secondRate;
        const double thirdRate = secondRate + rateStep;
        const double fourth = third + thirdRate;
        const double fourthRate = thirdRate + rateStep;
        const __m128d firstTwo = _mm_set_pd(second, position);
        const __m128d lastTwo = _mm_set_pd(fourth, third);
        if (!AllInside(firstTwo, lastTwo, lowest, highest))
            break;

        const __m128 value = ReadFour(firstTwo, lastTwo, samples, windowFirst);
        const __m128 gain = FourGains<Fading>(level, levelStep);
        // Row by row the matrix at each frame; turned round, each entry at the four frames.
        __m128 leftToLeft = matrix;
        __m128 rightToLeft = _mm_add_ps(leftToLeft, matrixStep);
        __m128 leftToRight = _mm_add_ps(rightToLeft, matrixStep);
        __m128 rightToRight = _mm_add_ps(leftToRight, matrixStep);
        matrix = _mm_add_ps(rightToRight, matrixStep);
        _MM_TRANSPOSE4_PS(leftToLeft, rightToLeft, leftToRight, rightToRight);

        const __m128 left = _mm_mul_ps(gain, _mm_add_ps(_mm_mul_ps(leftToLeft, value), _mm_mul_ps(rightToLeft, value)));
        const __m128 right =
            _mm_mul_ps(gain, _mm_add_ps(_mm_mul_ps(leftToRight, value), _mm_mul_ps(rightToRight, value)));
        float* mixed = out + 2 * i;
        _mm_storeu_ps(mixed, _mm_add_ps(_mm_loadu_ps(mixed), _mm_unpacklo_ps(left, right)));
        _mm_storeu_ps(mixed + 4, _mm_add_ps(_mm_loadu_ps(mixed + 4), _mm_unpackhi_ps(left, right)));
        position = fourth + fourthRate;
        rate = fourthRate + rateStep;
    }
    alignas(16) std::array<float, 4> entries{};
    _mm_store_ps(entries.data(), matrix);
    reading.position = position;
    reading.rate = rate;
    reading.leftToLeft = entries[0];
    reading.rightToLeft = entries[1];
    reading.leftToRight = entries[2];
    reading.rightToRight = entries[3];
    reading.level = level;
    return MixRun<1, false>(reading, out, window, i, frames);
}
#endif

using Run = std::size_t (*)(Reading&, float*, const Window&, std::size_t, std::size_t);

Run RunFor(int channels, bool steady, bool climbing, [[maybe_unused]] bool fading)
{
    if (channels == 1)
    {
#if defined(__SSE2__)
        if (steady)
            return climbing ? &MixMonoSteadyRun<true> : &MixMonoSteadyRun<false>;
        return fading ? &MixMonoGlidingRun<true> : &MixMonoGlidingRun<false>;
#endif
        return steady ? &MixRun<1, true> : &MixRun<1, false>;
    }
    return steady ? &MixRun<2, true> : &MixRun<2, false>;
}

/// Adds a block of a playback into stereo frames. False when the playback ended within it.
bool MixInto(Reading& reading, std::span<float> output, const AudioClip& clip, bool loop)
{
    const auto length = static_cast<double>(clip.LengthSamples());
    const std::size_t frames = output.size() / 2;
    const Run run =
        RunFor(clip.Channels(), reading.IsSteady(), reading.rateStep == 0 && reading.rate >= 0, reading.levelStep != 0);
    const bool runs = reading.levelStep >= 0; // No fade can end within a run.
    Window window;
    for (std::size_t i = 0; i < frames;)
    {
        if (!MixFrame(reading, output.data() + 2 * i, clip, loop, window))
            return false;
        ++i;
        if (reading.HasFadedOut())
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
    const auto length = static_cast<double>(clip.LengthSamples());
    if (reading.levelStep == 0 && reading.rateStep == 0)
    {
        // Nothing but the position moves.
        for (std::size_t i = 0; i < frames; ++i)
        {
            reading.position += reading.rate;
            if (!reading.WrapAtEnd(length, loop))
                return false;
        }
        return true;
    }
    for (std::size_t i = 0; i < frames; ++i)
    {
        reading.level += reading.levelStep;
        reading.Advance();
        if (reading.HasFadedOut() || !reading.WrapAtEnd(length, loop))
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
        head.position = std::max(position, 0.0);
        return;
    }
    const double target = PlaceInClip(position, *head.clip, head.loop);
    if (std::floor(head.position) == target)
        return; // A copy of the whole-sample position it has: keep the fraction that the clip's rate left.
    if (state == State::Paused || std::abs(target - head.position) < 1)
    {
        head.position = target;
        return;
    }
    FadeOutHead();
    head.position = target;
    head.fade = 1;
    head.level = 0;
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

    Reading reading;
    reading.leftToLeft = from.leftToLeft * scale;
    reading.rightToLeft = from.rightToLeft * scale;
    reading.leftToRight = from.leftToRight * scale;
    reading.rightToRight = from.rightToRight * scale;
    reading.leftToLeftStep = (to.leftToLeft * scale - reading.leftToLeft) * toEnd;
    reading.rightToLeftStep = (to.rightToLeft * scale - reading.rightToLeft) * toEnd;
    reading.leftToRightStep = (to.leftToRight * scale - reading.leftToRight) * toEnd;
    reading.rightToRightStep = (to.rightToRight * scale - reading.rightToRight) * toEnd;
    reading.rate = from.pitch * clipRate;
    reading.rateStep = (to.pitch * clipRate - reading.rate) / static_cast<double>(frames);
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
    playback.level = std::clamp(reading.level, 0.0f, 1.0f);
    if (playback.fade > 0 && playback.level >= 1)
        playback.fade = 0;
    return true;
}

} // namespace Engine
