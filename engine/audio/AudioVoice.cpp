#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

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
    const std::int64_t length = clip.LengthSamples();
    const std::int64_t stride = clip.Channels();
    const std::int64_t right = stride - 1; // A mono clip reads its one channel as both.
    const auto lengthFrames = static_cast<double>(length);
    const double clipRate = static_cast<double>(clip.SampleRate()) / sampleRate;

    const std::size_t frames = output.size() / 2;
    const float toEnd = 1 / static_cast<float>(frames);
    const float scale = playback.scale * AudioClip::SampleUnit; // The clip's 16-bit samples to levels.
    float leftToLeft = from.leftToLeft * scale;
    float rightToLeft = from.rightToLeft * scale;
    float leftToRight = from.leftToRight * scale;
    float rightToRight = from.rightToRight * scale;
    const float leftToLeftStep = (to.leftToLeft * scale - leftToLeft) * toEnd;
    const float rightToLeftStep = (to.rightToLeft * scale - rightToLeft) * toEnd;
    const float leftToRightStep = (to.leftToRight * scale - leftToRight) * toEnd;
    const float rightToRightStep = (to.rightToRight * scale - rightToRight) * toEnd;
    double rate = from.pitch * clipRate;
    const double rateStep = (to.pitch * clipRate - rate) / static_cast<double>(frames);
    float level = playback.level;
    const float levelStep = static_cast<float>(playback.fade) * fadeStep;
    double position = playback.position;

    // The samples at hand: all of a clip held whole, a block of one that streams from its file.
    std::span<const std::int16_t> window;
    std::int64_t windowFirst = 0;
    std::int64_t windowEnd = 0;

    float* out = output.data();
    for (std::size_t i = 0; i < frames; ++i)
    {
        const auto index = static_cast<std::int64_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const std::int64_t next = index + 1 < length ? index + 1 : (playback.loop ? 0 : index);
        if (index < windowFirst || index + 1 >= windowEnd)
        {
            window = clip.FramesFrom(index);
            if (window.empty())
            {
                playback.active = false;
                return false;
            }
            windowFirst = index;
            windowEnd = index + static_cast<std::int64_t>(window.size()) / stride;
        }
        const std::int16_t* at = window.data() + (index - windowFirst) * stride;
        // The next frame is in the window but at the end of a looping clip, where it is the first.
        const std::int16_t* after = next == index ? at : (next > index ? at + stride : clip.FramesFrom(0).data());
        const auto left = static_cast<float>(at[0]) + fraction * static_cast<float>(after[0] - at[0]);
        const auto rightSample =
            static_cast<float>(at[right]) + fraction * static_cast<float>(after[right] - at[right]);
        const float gain = std::clamp(level, 0.0f, 1.0f);
        out[2 * i] += gain * (leftToLeft * left + rightToLeft * rightSample);
        out[2 * i + 1] += gain * (leftToRight * left + rightToRight * rightSample);

        leftToLeft += leftToLeftStep;
        rightToLeft += rightToLeftStep;
        leftToRight += leftToRightStep;
        rightToRight += rightToRightStep;
        level += levelStep;
        position += rate;
        rate += rateStep;
        if (levelStep < 0 && level <= 0)
        {
            playback.active = false;
            return false;
        }
        if (position >= lengthFrames)
        {
            if (!playback.loop)
            {
                playback.active = false;
                return false;
            }
            position = std::fmod(position, lengthFrames);
        }
    }

    playback.position = position;
    playback.level = std::clamp(level, 0.0f, 1.0f);
    if (playback.fade > 0 && playback.level >= 1)
        playback.fade = 0;
    return true;
}

} // namespace Engine
