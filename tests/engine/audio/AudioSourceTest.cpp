/*
 * Checks that sources keep exact time and sound right when they loop, seek, pause, change pitch or
 * move. Each test starts sources on clips of known shape, runs frames, and compares either the
 * playback position or the mixed samples with values worked out by hand. Clicks are found by
 * measuring the largest step between neighbouring samples against the step of the tone itself.
 * Several tests play a clip with its upside-down twin, so that the slightest difference in
 * position leaves a sound where there should be silence. Sources still playing are mixed together,
 * so cases destroy theirs before the next begins.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Time.h"
#include "engine/scene/Schedule.h"
#include "tests/engine/audio/AudioTest.h"

#include <cmath>

using namespace Engine;

namespace
{
/// Copies the base's playback position to the layers every frame, as the game's layered music does.
class LayerLock : public Behaviour
{
public:
    static void Describe(auto&) {}

    // Plain pointers that this class does not own, so the lock must be destroyed before the
    // sources it names.
    AudioSource* base = nullptr;
    std::vector<AudioSource*> layers;

protected:
    void OnFrame() override
    {
        // Sets the position on every frame, even when a layer already stands there. Such a seek
        // must not disturb the sound, which is what the layer test relies on.
        for (AudioSource* layer : layers)
            layer->SetTimeSamples(base->TimeSamples());
    }
};

/// A mono clip whose samples count up, so that every output sample names the clip sample it came from.
std::shared_ptr<AudioClip> Ramp(int frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames));
    // The values run from 0 to just below 1. With 1000 frames each step is about 33 units of the
    // 16-bit range, so neighbours stay distinct after rounding.
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(frames);
    return AudioClip::Create("Ramp", 1, 48000, std::move(samples));
}

/// The same clip upside down, so that the two played in step cancel to exact silence.
std::shared_ptr<AudioClip> UpsideDown(const AudioClip& clip)
{
    std::vector<float> samples;
    // Works from the stored 16-bit samples, so the negated values round to exact opposites. The
    // clip must be held in memory, as a streamed one gives no samples here, and must stay below
    // full scale, because -32768 has no opposite in 16 bits.
    for (const std::int16_t sample : clip.Samples())
        samples.push_back(-static_cast<float>(sample) * AudioClip::SampleUnit);
    return AudioClip::Create("UpsideDown", clip.Channels(), clip.SampleRate(), samples);
}

using AudioSourceTest = AudioTest;
} // namespace

TEST_F(AudioSourceTest, TheTimeMovesByExactlyTheSamplesOfEachFrame)
{
    // Ten seconds of tone are far longer than the frames run here, so the position does not wrap
    // and plain differences give the advance.
    AudioSource& source = MakeSource(Tone(200, 0.1f, 10));
    source.Play();
    struct Case
    {
        double seconds;
        float samples;
    };
    for (const auto [seconds, samples] : {Case{1.0 / 60, 800}, Case{1.0 / 30, 1600}, Case{0.0123, 590.4f},
                                          Case{0.2, 2400}}) // A long frame is capped at 0.05 s.
    {
        SCOPED_TRACE(seconds);
        for (int frame = 0; frame < 5; ++frame)
        {
            const auto before = source.TimeSamples();
            RunFrame(seconds);
            EXPECT_EQ(source.TimeSamples() - before, audio->LastFrameSamples());
            // A frame of 0.0123 s is worth 590.4 samples, but whole samples are mixed, so a single
            // frame may be off by up to one.
            EXPECT_NEAR(audio->LastFrameSamples(), samples, 1);
        }
    }

    Time::SetTimeScale(0.25f);
    auto before = source.TimeSamples();
    RunFrame();
    EXPECT_EQ(source.TimeSamples() - before, FrameSamples) << "the game's time scale does not slow the sound";

    Device().SetPaused(true);
    before = source.TimeSamples();
    const auto written = memory->FramesWritten();
    RunFrames(3);
    EXPECT_EQ(source.TimeSamples(), before) << "a paused game holds its sounds";
    EXPECT_EQ(memory->FramesWritten(), written);
    Device().SetPaused(false);
    RunFrame();
    // Compared with the position from before the pause: the three paused frames are not made up
    // for afterwards.
    EXPECT_EQ(source.TimeSamples() - before, FrameSamples);
}

TEST_F(AudioSourceTest, ManyUnevenFramesMixTheSamplesOfTheirWholeTime)
{
    AudioSource& source = MakeSource(Tone(200, 0.1f, 10));
    source.Play();
    const auto written = memory->FramesWritten();
    for (int frame = 0; frame < 100; ++frame)
        RunFrame(0.0123);
    // 100 frames of 590.4 samples make 59040. Dropping the 0.4 in each frame would end 40 samples
    // short, so the fraction must be carried from frame to frame.
    EXPECT_NEAR(static_cast<double>(memory->FramesWritten() - written), 1.23 * Rate, 1);
    // At the output's own rate and pitch 1, one clip sample is read for each frame written.
    EXPECT_EQ(source.TimeSamples(), memory->FramesWritten() - written);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsWithoutASeamAndAOneOffClipEnds)
{
    const auto ramp = Ramp(1000);
    AudioSource& looping = MakeSource(ramp);
    looping.Play();
    // Five frames are 4000 samples, four full passes through the clip. Equality from the first
    // sample on also shows that Play starts at full level, without a fade.
    const auto left = Channel(MixFrames(5), 0);
    for (std::size_t i = 0; i < left.size(); ++i)
        ASSERT_EQ(left[i], ramp->Samples()[i % 1000] * AudioClip::SampleUnit) << i;
    DestroyImmediately(looping.Owner());

    AudioSource& once = MakeSource(ramp, false);
    once.Play();
    MixFrame();
    const auto end = Channel(MixFrame(), 0);
    // The first frame took 800 of the 1000 samples, so the last one falls at index 199 of the
    // second.
    EXPECT_EQ(end[199], ramp->Samples()[999] * AudioClip::SampleUnit);
    EXPECT_EQ(end[200], 0) << "nothing after the clip's end";
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.TimeSamples(), 0);
}

TEST_F(AudioSourceTest, AClipOfAnotherRateOrPitchIsReadBetweenItsSamples)
{
    struct Case
    {
        int clipRate;
        float pitch;
        int channels;
    };
    for (const auto [clipRate, pitch, channels] :
         {Case{36000, 1, 1}, Case{32000, 1.3f, 1}, Case{48000, 0.5f, 1}, Case{22050, 1.1f, 2}})
    {
        SCOPED_TRACE(std::to_string(clipRate) + " Hz at " + std::to_string(pitch));
        // A ramp up in the left channel (and the mono clip), down in the right.
        constexpr int frames = 3000;
        // The highest rate here is 32000 / 48000 * 1.3 = 0.867, so two frames read fewer than 1400
        // of the 3000 clip frames, and the neighbour looked up below exists.
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i)
        {
            samples.push_back(static_cast<float>(i) / frames);
            if (channels == 2)
                samples.push_back(-static_cast<float>(i) / frames);
        }
        const auto clip = AudioClip::Create("Ramp", channels, clipRate, samples);
        AudioSource& source = MakeSource(clip, false);
        source.pitch = pitch;
        source.Play();
        const auto mixed = MixFrames(2);

        const double rate = static_cast<double>(clipRate) / Rate * pitch;
        const auto stored = clip->Samples();
        for (std::size_t i = 0; i < mixed.size() / 2; ++i)
        {
            // At 36000 Hz and pitch 1 the rate is 0.75. Output sample 5 then lies at 3.75, which
            // is a quarter of clip sample 3 and three quarters of sample 4.
            const double position = static_cast<double>(i) * rate;
            const auto index = static_cast<std::size_t>(position);
            const double fraction = position - static_cast<double>(index);
            for (int channel = 0; channel < 2; ++channel)
            {
                // Stereo samples are interleaved, so a frame's right sample follows its left one
                // and the next frame is two further on. A mono clip gives the same sample to both
                // outputs.
                const std::size_t at =
                    index * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channels == 2 ? channel : 0);
                const double expected =
                    (stored[at] + fraction * (stored[at + static_cast<std::size_t>(channels)] - stored[at])) *
                    AudioClip::SampleUnit;
                ASSERT_NEAR(mixed[2 * i + static_cast<std::size_t>(channel)], expected, 1e-6) << i;
            }
        }
        DestroyImmediately(source.Owner());
    }
}

TEST_F(AudioSourceTest, ASeekEveryFrameReadsBackAtOnceAndDoesNotClick)
{
    const auto tone = Tone(200, 0.5f);
    for (const double seconds : {FrameSeconds, 0.003}) // The second is shorter than the cross-fade.
    {
        SCOPED_TRACE(seconds);
        AudioSource& source = MakeSource(tone);
        source.Play();
        std::vector<float> left;
        for (int frame = 0; frame < 60; ++frame)
        {
            // Scatters the targets over the clip without random numbers, so that a failure
            // repeats. The remainder keeps each target inside the clip.
            const std::int64_t target = std::int64_t{frame} * 7919 * 13 % tone->LengthSamples();
            source.SetTimeSamples(target);
            // Read before mixing: a seek must show in the position at once, not after the next
            // block.
            EXPECT_EQ(source.TimeSamples(), target);
            const auto block = Channel(MixFrame(seconds), 0);
            left.insert(left.end(), block.begin(), block.end());
        }
        // The tone itself steps by up to 0.013 a sample; a jump to another phase would step by up to 1.
        EXPECT_LT(LargestStep(left), 0.02f);
        DestroyImmediately(source.Owner());
    }
}

TEST_F(AudioSourceTest, LayersLockedToABaseEveryFrameStaySampleExact)
{
    // The layers play the base's tone upside down at a quarter of its volume each: locked to the sample, the
    // five cancel to silence (but for rounding), even between the samples of a clip of another rate. Half a
    // sample apart, they would leave 0.005.
    struct Case
    {
        int clipRate;
        int framesAhead; ///< How long the base plays before the layers start; they are locked two frames later.
    };
    for (const auto [clipRate, framesAhead] : {Case{48000, 3}, Case{44100, 0}})
    {
        SCOPED_TRACE(clipRate);
        const auto tone = Tone(310, 0.4f, 2, clipRate);
        std::vector<float> upsideDown;
        for (const std::int16_t sample : tone->Samples())
            upsideDown.push_back(-static_cast<float>(sample) * AudioClip::SampleUnit);
        const auto inverse = AudioClip::Create("Inverse", 1, clipRate, upsideDown);

        AudioSource& base = MakeSource(tone, true, "Base");
        base.Play();
        // With no frames ahead this mixes nothing, and the base and the layers start together.
        auto mixed = MixFrames(framesAhead);
        std::vector<AudioSource*> layers;
        for (int i = 0; i < 4; ++i)
        {
            // The layers start at 0 while the base may already be 3 * 800 = 2400 samples on, so
            // the first case needs a real jump when the lock comes in.
            layers.push_back(&MakeSource(inverse, true, "Layer"));
            layers.back()->volume = 0.25f;
            layers.back()->Play();
        }
        // Two frames apart let the first case hear the layers out of step. The second case skips
        // them and must be silent from its very first block.
        const int unlockedFrames = framesAhead > 0 ? 2 : 0;
        const auto unlocked = MixFrames(unlockedFrames);
        mixed.insert(mixed.end(), unlocked.begin(), unlocked.end());

        auto& lock = MakeObject("Lock").AddComponent<LayerLock>();
        lock.base = &base;
        lock.layers = layers;
        for (int frame = 0; frame < 30; ++frame)
        {
            const auto block = MixFrame();
            mixed.insert(mixed.end(), block.begin(), block.end());
            // A frame of 800 samples moves a 44100 Hz clip by exactly 735, so whole-number
            // positions lose no fraction at the frame's end. Between those ends the clip is still
            // read at fractional positions.
            for (const AudioSource* layer : lock.layers)
                ASSERT_EQ(layer->TimeSamples(), base.TimeSamples());
            if (frame > 0 || unlockedFrames == 0) // Layers that played apart cross-fade in the first frame.
            {
                ASSERT_LT(Rms(block), 1e-7f) << frame;
            }
        }
        // In phase, the five step by up to 0.033 a sample; the layers jumping half a period would step by 0.8.
        EXPECT_LT(LargestStep(Channel(mixed, 0)), 0.05f);
        // The lock goes first, since it holds pointers to the sources destroyed after it.
        DestroyImmediately(lock.Owner());
        DestroyImmediately(base.Owner());
        for (AudioSource* layer : layers)
            DestroyImmediately(layer->Owner());
    }
}

TEST_F(AudioSourceTest, PauseStopAndPlayFadeWithoutAClickAndKeepTheirPositions)
{
    AudioSource& source = MakeSource(Tone(200, 0.5f, 4));
    source.Play();
    // The output of each stage is joined to this one, so that the step check at the end also
    // covers the seams between them.
    auto left = Channel(MixFrames(3), 0);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // The position stands still from the call on, although the sound still fades out for a moment
    // in the frames that follow.
    const auto pausedAt = source.TimeSamples();
    auto held = Channel(MixFrames(3), 0);
    EXPECT_EQ(source.TimeSamples(), pausedAt);
    // The fade may take up some of the earlier frames, but the last one has to be wholly silent.
    EXPECT_EQ(Rms(std::span(held).last(FrameSamples)), 0);
    left.insert(left.end(), held.begin(), held.end());

    source.UnPause();
    auto resumed = Channel(MixFrame(), 0);
    EXPECT_EQ(source.TimeSamples(), pausedAt + FrameSamples);
    left.insert(left.end(), resumed.begin(), resumed.end());

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
    auto stopped = Channel(MixFrames(2), 0);
    EXPECT_EQ(Rms(std::span(stopped).last(FrameSamples)), 0);
    left.insert(left.end(), stopped.begin(), stopped.end());

    // The tone's period is 240 samples, so 12000 is 50 whole periods, the same point of the wave
    // as position 0.
    source.SetTimeSamples(12000);
    source.Play();
    auto restarted = Channel(MixFrame(), 0);
    EXPECT_EQ(source.TimeSamples(), 12000 + FrameSamples) << "a position set while stopped is where play starts";
    left.insert(left.end(), restarted.begin(), restarted.end());

    // The tone steps by up to 0.013 a sample; cutting it off would step by up to 0.5.
    EXPECT_LT(LargestStep(left), 0.02f);
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipAtItsVolumeScale)
{
    AudioSource& source = MakeSource(Constant(0.25f));
    source.Play();
    // 0.01 s are 480 samples, and the volume scale brings 0.5 down to 0.25. The sum is 0.5 up to
    // sample 479, and from 480 on the clip's own 0.25 remains.
    source.PlayOneShot(Constant(0.5f, 0.01f), 0.5f);

    const auto left = Channel(MixFrame(), 0);
    EXPECT_FLOAT_EQ(left[0], 0.5f);
    EXPECT_FLOAT_EQ(left[479], 0.5f);
    EXPECT_FLOAT_EQ(left[480], 0.25f);
    EXPECT_EQ(source.TimeSamples(), FrameSamples) << "a one-shot leaves the source's position alone";
}

TEST_F(AudioSourceTest, APlacedSoundIsPannedAndFadedAsTheListenerHearsIt)
{
    SceneObject& ears = MakeObject("Ears");
    ears.AddComponent<AudioListener>();
    const float hard = 0.5f * 0.5f * std::sqrt(2.0f); // Half the level at twice the minimum distance, all to one side.
    struct Case
    {
        Vector3 position;
        float listenerYaw;
        AudioRolloff rolloff;
        float left;
        float right;
    };
    // Logarithmic rolloff is the minimum distance over the distance, held between the two limits:
    // 0.5 away stays at full level, and 20 away counts as 10, giving 0.5 / 10 = 0.05. Linear
    // rolloff at 5.5 gives (10 - 5.5) / (10 - 1) = 0.5, and nothing beyond 10. A turn of the
    // listener by 180 degrees swaps the sides.
    for (const auto [position, yaw, rolloff, left, right] : {
             Case{{0, 0, 2}, 0, AudioRolloff::Logarithmic, 0.25f, 0.25f},
             Case{{2, 0, 0}, 0, AudioRolloff::Logarithmic, 0, hard},
             Case{{2, 0, 0}, 180, AudioRolloff::Logarithmic, hard, 0},
             Case{{0, 0, 0.5f}, 0, AudioRolloff::Logarithmic, 0.5f, 0.5f},
             Case{{0, 0, 20}, 0, AudioRolloff::Logarithmic, 0.05f, 0.05f},
             Case{{0, 0, 5.5f}, 0, AudioRolloff::Linear, 0.25f, 0.25f},
             Case{{0, 0, 20}, 0, AudioRolloff::Linear, 0, 0},
         })
    {
        SCOPED_TRACE(std::to_string(position.x) + ", " + std::to_string(position.z) + " yaw " + std::to_string(yaw));
        ears.SetEulerAngles({0, yaw, 0});
        AudioSource& source = MakeSource(Constant(0.5f));
        source.Owner().SetPosition(position);
        source.spatialBlend = 1;
        source.minDistance = 1;
        source.maxDistance = 10;
        source.rolloff = rolloff;
        source.Play();
        const auto mixed = MixFrame();
        EXPECT_NEAR(mixed[0], left, 1e-5f);
        EXPECT_NEAR(mixed[1], right, 1e-5f);
        DestroyImmediately(source.Owner());
    }

    // The 2000 values are 1000 stereo frames, enough for the one frame mixed. The blend is left at
    // its default, so the position beside the listener must not matter.
    AudioSource& flat = MakeSource(AudioClip::Create("Stereo", 2, Rate, std::vector<float>(2000, 0.5f)));
    flat.Owner().SetPosition({5, 0, 0});
    flat.Play();
    const auto mixed = MixFrame();
    EXPECT_FLOAT_EQ(mixed[0], 0.5f) << "a flat source keeps its channels wherever it is";
    EXPECT_FLOAT_EQ(mixed[1], 0.5f);
}

TEST_F(AudioSourceTest, DopplerRaisesThePitchOfAnApproachAndLowersItOfARetreat)
{
    constexpr float speed = AudioSource::SpeedOfSound / 10;
    struct Case
    {
        float sourceSpeed;   ///< Along z; the source starts ahead of the listener.
        float listenerSpeed; ///< Along z.
        float dopplerLevel;
        float ratio;
    };
    // With a tenth of the speed of sound, a moving source gives 1 / (1 - 0.1) or 1 / (1 + 0.1),
    // while a moving listener gives 1 + 0.1. The level scales the speed before that, so twice the
    // speed at level 0.5 equals the first case, and level 0 leaves the pitch alone.
    for (const auto [sourceSpeed, listenerSpeed, dopplerLevel, ratio] :
         {Case{-speed, 0, 1, 1 / 0.9f}, Case{speed, 0, 1, 1 / 1.1f}, Case{0, speed, 1, 1.1f}, Case{-speed, 0, 0, 1},
          Case{-2 * speed, 0, 0.5f, 1 / 0.9f}})
    {
        SCOPED_TRACE(std::to_string(sourceSpeed) + " " + std::to_string(listenerSpeed) + " " +
                     std::to_string(dopplerLevel));
        SceneObject& ears = MakeObject("Ears");
        ears.AddComponent<AudioListener>();
        AudioSource& source = MakeSource(Tone(200, 0.1f, 4));
        source.Owner().SetPosition({0, 0, 50});
        source.spatialBlend = 1;
        source.dopplerLevel = dopplerLevel;
        source.Play();

        std::int64_t advance = 0;
        for (int frame = 0; frame < 6; ++frame)
        {
            const auto before = source.TimeSamples();
            RunFrame();
            // Overwritten each frame, so the last one counts, when the movement has been going on
            // for several frames. An approach at ratio 1 / 0.9 reads about 889 clip samples
            // instead of 800.
            advance = source.TimeSamples() - before;
            // Moved after the frame has run, so the first frame sees both standing still.
            source.Owner().Translate({0, 0, sourceSpeed * static_cast<float>(FrameSeconds)}, true);
            ears.Translate({0, 0, listenerSpeed * static_cast<float>(FrameSeconds)}, true);
        }
        EXPECT_NEAR(static_cast<float>(advance) / FrameSamples, ratio, 0.003f);
        DestroyImmediately(source.Owner());
        DestroyImmediately(ears);
    }
}

TEST_F(AudioSourceTest, ASourceThatCannotBeHeardMovesOnExactlyAsAHeardOne)
{
    // A muted (or silent) source mixes nothing but must be where a heard one would be when it comes back: then it
    // cancels its upside-down twin, which played all along, to exact silence. The short clips loop round while
    // unheard; the long one streams from its file, across several of its blocks.
    struct Case
    {
        const char* name;
        int clipRate;
        float seconds;
        float pitch;
        float pitchStep; ///< Added every frame, so the rate glides within each block.
        bool silentByVolume;
        bool streamed;
    };
    for (const auto [name, clipRate, seconds, pitch, pitchStep, silentByVolume, streamed] :
         {Case{"output's rate", Rate, 0.3f, 1, 0, false, false}, Case{"music's rate", 32000, 0.3f, 1, 0, false, false},
          Case{"pitched", 44100, 0.21f, 0.93f, 0, true, false},
          Case{"gliding", 22050, 0.3f, 0.8f, 0.013f, false, false}, Case{"streamed", 32000, 9, 1.07f, 0, false, true}})
    {
        SCOPED_TRACE(name);
        auto tone = Tone(310, 0.4f, seconds, clipRate);
        // Made while the tone is still held in memory, since the streamed clip loaded below gives
        // no samples to turn over.
        auto inverse = UpsideDown(*tone);
        if (streamed)
        {
            Assets::WriteBytes("Music/Tone.wav", EncodeWav(*tone));
            Assets::WriteBytes("Music/Inverse.wav", EncodeWav(*inverse));
            tone = Assets::Load<AudioClip>("Music/Tone");
            inverse = Assets::Load<AudioClip>("Music/Inverse");
            ASSERT_TRUE(tone && tone->Streams() && inverse && inverse->Streams());
        }
        AudioSource& heard = MakeSource(tone, true, "Heard");
        AudioSource& unheard = MakeSource(inverse, true, "Unheard");
        for (AudioSource* source : {&heard, &unheard})
        {
            source->pitch = pitch;
            source->Play();
        }
        // Silences the twin in one of two ways, by mute or by a volume of 0, and hush(false)
        // undoes both.
        const auto hush = [&, silentByVolume](bool hushed)
        {
            unheard.mute = hushed && !silentByVolume;
            unheard.volume = hushed && silentByVolume ? 0.0f : 1.0f;
        };
        hush(true);
        MixFrames(3);
        if (streamed)
        {
            // Near the end of the clip, so that the unheard stretch loops round.
            heard.SetTimeSamples(tone->LengthSamples() - 9000);
            unheard.SetTimeSamples(tone->LengthSamples() - 9000);
        }

        for (int frame = 0; frame < 30; ++frame)
        {
            // Both pitches take the same step, even while one source is unheard, because the
            // positions would drift apart otherwise.
            heard.pitch += pitchStep;
            unheard.pitch += pitchStep;
            // The twins would cancel if both were heard, so a sound here shows that the second one
            // really is silent.
            EXPECT_GT(Rms(MixFrame()), 0.01f);
        }
        hush(false);
        MixFrame(); // The unheard source's level glides up across this one.
        for (int frame = 0; frame < 10; ++frame)
        {
            heard.pitch += pitchStep;
            unheard.pitch += pitchStep;
            const auto mixed = MixFrame();
            // Both extremes at zero mean full cancellation: an unheard source that had come back a
            // fraction of a sample off would leave a remainder.
            ASSERT_EQ(*std::max_element(mixed.begin(), mixed.end()), 0) << frame;
            ASSERT_EQ(*std::min_element(mixed.begin(), mixed.end()), 0) << frame;
            ASSERT_EQ(unheard.TimeSamples(), heard.TimeSamples());
        }
        DestroyImmediately(heard.Owner());
        DestroyImmediately(unheard.Owner());
    }
}
