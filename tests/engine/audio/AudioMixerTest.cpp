/*
 * Checks a mixer by playing clips of known shape into its groups and measuring what comes out.
 * PlayInto joins a source to a group and starts it; the tests then set named parameters and mix
 * frame by frame. A change of level glides over the next frame, so a steady level is measured one
 * frame later, and filters are given longer to settle. Sources are destroyed between cases because
 * whatever still plays adds to the same output.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "tests/engine/audio/AudioTest.h"

#include <cmath>
#include <limits>

using namespace Engine;

namespace
{
// Turns decibels into a factor of amplitude: 0 gives 1, -20 gives 0.1 and -6 about 0.501.
float Decibels(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

class AudioMixerTest : public AudioTest
{
protected:
    /// A source playing a clip into a group of `mixer`.
    AudioSource& PlayInto(const std::shared_ptr<AudioMixer>& mixer, std::string_view group,
                          std::shared_ptr<AudioClip> clip)
    {
        AudioSource& source = MakeSource(std::move(clip));
        // Set before Play, so that the source's first block already goes through the group.
        source.outputGroup = AudioMixerGroup(mixer, group);
        source.Play();
        return source;
    }
};
} // namespace

TEST_F(AudioMixerTest, AConstantClipComesOutAtTheLevelOfItsGroups)
{
    struct Case
    {
        const char* group;
        float masterDecibels;
        float groupDecibels;
        float expected;
    };
    const std::string_view volumes[] = {"musicVolume", "sfxVolume", "uiVolume"};
    // The factors of group and master multiply, so their decibels add: Ui at -6 under a master at
    // -6 gives 0.5 * 0.251 = 0.126. At -96 the group must be fully silent; as a plain factor it
    // would leave about 0.000008, more than the tolerance allows.
    for (const auto [group, master, own, expected] :
         {Case{"Music", 0, 0, 0.5f}, Case{"Music", 0, -6, 0.5f * Decibels(-6)}, Case{"Sfx", -20, 0, 0.05f},
          Case{"Ui", -6, -6, 0.5f * Decibels(-12)}, Case{"Music", 0, -96, 0}, Case{"Sfx", -96, 0, 0}})
    {
        SCOPED_TRACE(std::string(group) + " " + std::to_string(master) + " " + std::to_string(own));
        const auto mixer = GameMixer();
        AudioSource& source = PlayInto(mixer, group, Constant(0.5f));
        MixFrame();

        mixer->SetFloat("masterVolume", master);
        for (const std::string_view volume : volumes)
            mixer->SetFloat(volume, own);
        // The levels glide during this frame, so its output is dropped and the next one is
        // measured.
        MixFrame();
        const auto mixed = MixFrame();

        ASSERT_EQ(mixed.size(), 2u * FrameSamples);
        for (const float sample : mixed)
            ASSERT_NEAR(sample, expected, 1e-6f);
        if (expected == 0)
        {
            EXPECT_EQ(*std::max_element(mixed.begin(), mixed.end()), 0) << "silence is exact";
        }
        DestroyImmediately(source.Owner());
    }
}

TEST_F(AudioMixerTest, AVolumeChangeGlidesOverOneFrame)
{
    const auto mixer = GameMixer();
    PlayInto(mixer, "Music", Constant(0.5f));
    MixFrame();

    mixer->SetFloat("musicVolume", -96);
    const auto left = Channel(MixFrame(), 0);

    // An even glide from 0.5 to 0 over 800 samples steps by 0.000625; the extra one percent is for
    // rounding.
    EXPECT_LT(LargestStep(left), 0.5f / FrameSamples * 1.01f) << "no step larger than an even glide";
    EXPECT_NEAR(left.front(), 0.5f, 0.01f);
    EXPECT_NEAR(left.back(), 0, 1e-6f);
}

TEST_F(AudioMixerTest, TheCutoffRunsFromSilenceAtZeroHertzToOpenPastHalfTheRate)
{
    struct Case
    {
        float cutoff;
        float toneHertz; ///< 0: a constant. 1200 Hz fits a frame of 800 samples 20 times.
        float gain;      ///< Of the output's RMS to the input's.
        float tolerance;
    };
    // At the cut-off itself the gain is 0.7071, or -3 dB. A tone ten times above it comes through
    // at 0.01, the square of the ratio, as a second-order low-pass gives.
    for (const auto [cutoff, toneHertz, gain, tolerance] :
         {Case{0, 1200, 0, 1e-5f}, Case{0, 0, 0, 1e-5f}, Case{120, 1200, 0.01f, 0.002f},
          Case{1200, 1200, 0.7071f, 0.01f}, Case{22100, 1200, 1, 0.002f}, Case{30000, 1200, 1, 0.002f},
          Case{30000, 0, 1, 1e-4f}})
    {
        SCOPED_TRACE(std::to_string(cutoff) + " Hz on " + std::to_string(toneHertz) + " Hz");
        const auto mixer = GameMixer();
        const auto clip = toneHertz > 0 ? Tone(toneHertz, 0.5f) : Constant(0.5f);
        AudioSource& source = PlayInto(mixer, "Sfx", clip);
        mixer->SetFloat("sfxLP", cutoff);
        MixFrames(20);

        const auto left = Channel(MixFrame(), 0);
        // A sine of amplitude 0.5 has an RMS of 0.354, while that of a constant is its own level.
        const float input = toneHertz > 0 ? 0.5f / std::sqrt(2.0f) : 0.5f;
        EXPECT_NEAR(Rms(left) / input, gain, tolerance);
        DestroyImmediately(source.Owner());
    }
}

TEST_F(AudioMixerTest, SweepingTheCutoffWildlyNeverBlowsUp)
{
    const auto mixer = GameMixer();
    std::vector<float> loud(Rate);
    // A full-scale square wave with a period of 74 samples, about 649 Hz, so the filter meets hard
    // edges while its cut-off jumps.
    for (std::size_t i = 0; i < loud.size(); ++i)
        loud[i] = (i / 37) % 2 == 0 ? 1.0f : -1.0f;
    PlayInto(mixer, "Sfx", AudioClip::Create("Square", 1, Rate, loud));
    PlayInto(mixer, "Music", Tone(3000, 1));

    const float cutoffs[] = {0, 23999, 5, 1e9f, 24000, 100, 30000, 0, 12000, 1, 48000, 0.5f};
    std::vector<float> mixed;
    for (int frame = 0; frame < 240; ++frame)
    {
        const float cutoff = cutoffs[frame % std::size(cutoffs)];
        mixer->SetFloat("sfxLP", cutoff);
        // Steps of 7 through a table of 12 reach each entry, but in another order, so the two
        // groups' filters jump differently.
        mixer->SetFloat("musicLP", cutoffs[static_cast<std::size_t>(frame) * 7 % std::size(cutoffs)]);
        // Every third frame has 2400 samples instead of 800, so the cut-off also changes across
        // uneven blocks.
        const auto block = MixFrame(frame % 3 == 0 ? 0.05 : FrameSeconds);
        mixed.insert(mixed.end(), block.begin(), block.end());
    }
    EXPECT_FALSE(mixer->SetFloat("sfxLP", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(mixer->SetFloat("sfxLP", Infinity));

    for (const float sample : mixed)
    {
        ASSERT_TRUE(std::isfinite(sample));
        // Two full-scale sources can reach 2 together; the rest is room for the filters to
        // overshoot.
        ASSERT_LT(std::abs(sample), 4.0f);
    }
}

TEST_F(AudioMixerTest, AFilteredGroupRingsOutAfterItsSoundGoesAndThenFallsSilent)
{
    // The mixer leaves out a group that nothing was sent to, but not while its filter still rings.
    const auto mixer = GameMixer();
    mixer->SetFloat("sfxLP", 300);
    std::vector<float> square(Rate);
    // A period of 160 samples is 300 Hz, the cut-off itself, so the filter still holds a strong
    // signal when the source goes.
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = (i / 80) % 2 == 0 ? 0.8f : -0.8f;
    AudioSource& source = PlayInto(mixer, "Sfx", AudioClip::Create("Square", 1, Rate, square));
    MixFrames(10);
    DestroyImmediately(source.Owner());

    const auto after = Channel(MixFrame(), 0);
    EXPECT_GT(std::abs(after[0]), 0.01f) << "the filter's tail goes on";
    EXPECT_LT(std::abs(after.back()), 1e-6f);
    MixFrames(3);
    const auto settled = MixFrames(5);
    // The largest and smallest sample both being zero means that the whole stretch is exactly
    // silent, not just very quiet.
    EXPECT_EQ(*std::max_element(settled.begin(), settled.end()), 0);
    EXPECT_EQ(*std::min_element(settled.begin(), settled.end()), 0);

    // A group that fell silent mixes what comes next as a fresh one.
    const auto fresh = GameMixer();
    fresh->SetFloat("sfxLP", 300);
    // The used mixer gets 0.5 and the fresh one -0.5. They cancel exactly as long as both filters
    // start from the same state, so any remnant of the square wave would show.
    AudioSource& again = PlayInto(mixer, "Sfx", Constant(0.5f));
    AudioSource& first = PlayInto(fresh, "Sfx", Constant(-0.5f));
    for (int frame = 0; frame < 3; ++frame)
    {
        const auto mixed = MixFrame();
        ASSERT_EQ(*std::max_element(mixed.begin(), mixed.end()), 0) << frame;
        ASSERT_EQ(*std::min_element(mixed.begin(), mixed.end()), 0) << frame;
    }
    DestroyImmediately(again.Owner());
    DestroyImmediately(first.Owner());
}

TEST_F(AudioMixerTest, ParametersAreSetReadAndClearedByName)
{
    const auto mixer = GameMixer();
    float value = 0;
    EXPECT_TRUE(mixer->GetFloat("globalPitch", value));
    EXPECT_EQ(value, 1) << "a parameter starts at its group's own value";

    EXPECT_TRUE(mixer->SetFloat("globalPitch", 0.4f));
    EXPECT_TRUE(mixer->SetFloat("sfxLP", 0));
    EXPECT_TRUE(mixer->GetFloat("globalPitch", value));
    EXPECT_FLOAT_EQ(value, 0.4f);
    EXPECT_TRUE(mixer->ClearFloat("globalPitch"));
    EXPECT_TRUE(mixer->GetFloat("globalPitch", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(mixer->GetFloat("sfxLP", value));
    EXPECT_EQ(value, 0) << "clearing one parameter leaves the others";

    EXPECT_FALSE(mixer->SetFloat("bassBoost", 3));
    EXPECT_FALSE(mixer->SetFloat("bassBoost", 4));
    EXPECT_FALSE(mixer->GetFloat("bassBoost", value));
    EXPECT_FALSE(mixer->ClearFloat("bassBoost"));
    // Four calls used the unknown name and each failed, but they leave one warning between them.
    EXPECT_EQ(Warnings().size(), 1u) << "an unknown name is reported once";

    // Refused in turn: a group name already taken, an unknown parent, a parameter name already
    // taken, and a group that does not exist because the call for Voices failed.
    EXPECT_FALSE(mixer->AddGroup("Music"));
    EXPECT_FALSE(mixer->AddGroup("Voices", "Choir"));
    EXPECT_FALSE(mixer->Expose("sfxLP", "Sfx", MixerProperty::LowPassCutoff));
    EXPECT_FALSE(mixer->Expose("voiceVolume", "Voices", MixerProperty::Volume));
    EXPECT_EQ(Errors().size(), 4u);
}

TEST_F(AudioMixerTest, GlobalPitchSpeedsUpEverySourceBelowIt)
{
    const auto mixer = GameMixer();
    AudioSource& music = PlayInto(mixer, "Music", Tone(440, 0.1f, 4));
    AudioSource& outside = MakeSource(Tone(440, 0.1f, 4));
    outside.Play();
    mixer->SetFloat("globalPitch", 2);
    // Lets the new pitch take full effect, so that the measured frame reads 1600 clip samples
    // against the other source's 800.
    MixFrames(2);

    const auto musicBefore = music.TimeSamples();
    const auto outsideBefore = outside.TimeSamples();
    MixFrame();
    EXPECT_EQ(music.TimeSamples() - musicBefore, 2 * FrameSamples);
    EXPECT_EQ(outside.TimeSamples() - outsideBefore, FrameSamples) << "a source of no group has no mixer pitch";
}

TEST_F(AudioMixerTest, AMixerLoadsFromItsDataFile)
{
    // Property 0 ties the parameter to the group's volume, so it starts at -6, and property 2 ties
    // it to the low-pass cut-off.
    WriteData("Audio/Main.json", R"({"type": "AudioMixer", "fields": {
        "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -6}],
        "exposedParameters": [{"name": "musicVolume", "group": "Music", "property": 0},
                              {"name": "musicLP", "group": "Music", "property": 2}]}})");
    const auto mixer = Assets::Load<AudioMixer>("Audio/Main");
    ASSERT_TRUE(mixer);
    float value = 0;
    EXPECT_TRUE(mixer->GetFloat("musicVolume", value));
    EXPECT_EQ(value, -6);

    PlayInto(mixer, "Music", Constant(0.5f));
    mixer->SetFloat("musicLP", 0);
    MixFrames(10);
    EXPECT_EQ(Rms(MixFrame()), 0) << "the cut-off exposed in the file filters the group";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AudioMixerTest, ASourceSavesItsClipAndGroupByPath)
{
    WriteData("Audio/Main.json", R"({"type": "AudioMixer", "fields": {
        "groups": [{"name": "Master"}, {"name": "Sfx", "parent": "Master"}]}})");
    const auto tone = Tone(440, 0.5f, 0.1f);
    // The clip must be loaded from a file, since it is saved by its path and a clip made in code
    // has none.
    Assets::WriteBytes("Sounds/Beep.wav", EncodeWav(*tone));

    AudioSource& source = MakeSource(Assets::Load<AudioClip>("Sounds/Beep"));
    source.outputGroup = AudioMixerGroup(Assets::Load<AudioMixer>("Audio/Main"), "Sfx");
    source.spatialBlend = 0.5f;
    const auto copy = Template::CopyOf(source.Owner());
    // Goes through JSON text and back, so the comparison covers the written form and not just the
    // objects in memory.
    const auto saved = ParseJson(ToJson(SceneFile::Save(*copy)));
    ASSERT_TRUE(saved);
    const auto loaded = SceneFile::LoadTemplate(*saved, "templates/Beeper");

    ASSERT_TRUE(loaded && loaded->Root());
    const auto* reloaded = loaded->Root()->GetComponent<AudioSource>();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->clip, source.clip) << "one path gives one clip";
    EXPECT_EQ(reloaded->outputGroup, source.outputGroup);
    EXPECT_EQ(reloaded->outputGroup.Name(), "Sfx");
    EXPECT_EQ(reloaded->spatialBlend, 0.5f);
    EXPECT_TRUE(Errors().empty());
}
