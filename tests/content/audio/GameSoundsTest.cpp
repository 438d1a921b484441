/*
 * Measures composed sounds from their raw samples, without playing them. Two helpers supply the
 * numbers: one compares the jump where a loop's end meets its start with the jumps inside it, the
 * other takes the loudness of a stretch that may run across that join. The music tests check the
 * layers one by one and then as a sum, and the beat markers against the clock. The effects test
 * gathers makers and limits in a table, adds three takes of each numbered effect, and puts the
 * whole table through the same loop of checks.
 */
#include "content/audio/Effects.h"
#include "content/audio/Music.h"
#include "content/sound/Sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Content;

namespace
{
/// The largest step from one sample to the next inside a sound, and the one across its join, as a loop plays it.
struct Steps
{
    float inside = 0;
    float join = 0;
};

// The sound needs at least one sample, because the join reads the first and the last. Samples 0,
// 0.3, 0.1 give an inside step of 0.3 and a join of 0.1, the step from the end back to the start.
Steps StepsOf(const Sound& sound)
{
    const auto& samples = sound.Samples();
    Steps steps;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steps.inside = std::max(steps.inside, std::abs(samples[i] - samples[i - 1]));
    steps.join = std::abs(samples.front() - samples.back());
    return steps;
}

/// A short stretch around a point of a sound, on both sides of a loop's join when it is one.
float LoudnessAround(const Sound& sound, std::size_t at, std::size_t reach)
{
    const auto& samples = sound.Samples();
    double sum = 0;
    for (std::size_t i = 0; i < 2 * reach; ++i)
    {
        // Adding the length before taking reach away keeps the unsigned index from wrapping below
        // zero when at is 0. With 1000 samples, at 0 and reach 50, i = 0 reads sample 950, i = 50
        // reads sample 0 and i = 99 reads sample 49.
        const float sample = samples[(at + samples.size() - reach + i) % samples.size()];
        sum += static_cast<double>(sample) * sample;
    }
    // The root mean square of the stretch; reach must not be zero, or this divides zero by zero.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(2 * reach)));
}
} // namespace

TEST(GameSoundsTest, TheMusicsLayersShareOneLengthJoinUpAndAllTogetherStayBelowOneDecibelUnderFullScale)
{
    const MusicLayers music = ComposeMusic();
    const std::vector<const Sound*> layers{&music.base,     &music.interlineOff, &music.interlineOn,
                                           &music.sidewalk, &music.nearMaxAngle, &music.dodge};
    // Beats times sixty, over beats a minute, gives seconds: 8 beats at 120 a minute would last 4
    // seconds.
    const std::size_t length = SamplesIn(MusicLayers::Bars * Sequencer::BeatsPerBar * 60 / MusicLayers::Tempo);
    Sound all;
    for (const Sound* layer : layers)
    {
        EXPECT_EQ(layer->Length(), length);
        EXPECT_GT(layer->Peak(), 0.02f) << "every layer is heard";
        // A tail that did not come round would jump at the join; the join is no larger than the music's own steps.
        const Steps steps = StepsOf(*layer);
        EXPECT_LE(steps.join, steps.inside);
        all.Mix(*layer);
    }
    EXPECT_LE(all.Peak(), MusicPeak + 1e-4f);
    // One decibel below a full scale of 1 is about 0.891.
    EXPECT_LT(all.Peak(), std::pow(10.0f, -1.0f / 20));

    // The tune stands out of the base: the ordinary ride is clearly louder with it than without.
    Sound ride = music.base;
    // ride is a copy, so mixing into it leaves music.base as it was for the comparison that
    // follows.
    ride.Mix(music.interlineOff);
    // With the point and the reach both at half the length, the window starts at sample 0 and
    // takes in the whole loop.
    EXPECT_GT(LoudnessAround(ride, length / 2, length / 2), 1.2f * LoudnessAround(music.base, length / 2, length / 2));
}

TEST(GameSoundsTest, TheBeatMarkersFallOnEveryBeatAndNameTheBarLines)
{
    const std::vector<SoundCue> cues = MusicCues();
    ASSERT_EQ(cues.size(), static_cast<std::size_t>(MusicLayers::Bars * Sequencer::BeatsPerBar));
    for (std::size_t i = 0; i < cues.size(); ++i)
    {
        // A beat lasts half a second, so marker 3 is due at 1.5 seconds.
        EXPECT_NEAR(cues[i].atSeconds, 0.5f * static_cast<float>(i), 1e-4f);
        // Markers 0, 4, 8 and so on open a bar and carry both names in one string, parted by a
        // semicolon.
        EXPECT_EQ(cues[i].name, i % 4 == 0 ? "Beat;Bar" : "Beat");
    }
}

TEST(GameSoundsTest, EffectsAreShortRoundedAndQuietEnoughToMixAndTheLoopsJoinSeamlessly)
{
    struct Case
    {
        std::string name;
        std::function<Sound()> make;
        // Table entries that leave out the last two fields are one-shots of at most two seconds.
        bool loop = false;
        float longest = 2; ///< Seconds.
    };
    using namespace Effects;
    std::vector<Case> cases{
        {"town", &TownAmbience, true, 20},
        {"front wheel", &WheelFront, true},
        {"back wheel", &WheelBack, true},
        {"panel in", &PanelEnter},
        {"panel out", &PanelLeave},
        {"gauge", &UnlockGauge},
        {"unlock", &Unlocking},
        {"opening", &OpeningSweep},
        {"closing", &ClosingSweep},
        {"win", &WinJingle, false, 2.5f},
        {"loss", &LoseJingle, false, 2.5f},
    };
    for (int variant = 0; variant < 3; ++variant)
    {
        // The returned function copies both the pointer and the variant, because it is called
        // after take and this pass of the loop are gone.
        const auto take = [variant](Sound (*make)(int)) { return [make, variant] { return make(variant); }; };
        const std::string n = " " + std::to_string(variant + 1);
        cases.push_back({"engine" + n, take(&CarEngine), true});
        for (const auto& [name, make] : std::vector<std::pair<std::string, Sound (*)(int)>>{{"click", &MenuClick},
                                                                                            {"dodge", &Dodge},
                                                                                            {"kerb up", &KerbUp},
                                                                                            {"kerb down", &KerbDown},
                                                                                            {"building", &HitBuilding},
                                                                                            {"hard car", &HitCarHard},
                                                                                            {"long honk", &HonkLong},
                                                                                            {"soft car", &HitCarSoft},
                                                                                            {"short honk", &HonkShort},
                                                                                            {"ground", &HitGround},
                                                                                            {"passer-by", &HitPasserBy},
                                                                                            {"pole", &HitPole},
                                                                                            {"pushable", &HitPushable},
                                                                                            {"fixed", &HitFixed},
                                                                                            {"brake", &CarBrake}})
            cases.push_back({name + n, take(make)});
    }

    for (const Case& effect : cases)
    {
        const Sound sound = effect.make();
        SCOPED_TRACE(effect.name);
        // Fatal, since the checks below read the first and last samples and divide by the length,
        // which an empty sound cannot support.
        ASSERT_GT(sound.Length(), 0u);
        EXPECT_LE(sound.Seconds(), effect.longest);
        EXPECT_GT(sound.Peak(), 0.03f);
        EXPECT_LE(sound.Peak(), 0.45f) << "room for the music and a few others";
        if (effect.loop)
        {
            // Across the join the sound goes on as loud as around it, without a jump.
            const Steps steps = StepsOf(sound);
            EXPECT_LE(steps.join, steps.inside);
            const float join = LoudnessAround(sound, 0, SamplesIn(0.05f));
            const float middle = LoudnessAround(sound, sound.Length() / 2, SamplesIn(0.05f));
            // The loudness at the join may be from half to one and a half times that in the
            // middle. A silent middle fails too, as the ratio is then not finite.
            EXPECT_NEAR(join / middle, 1, 0.5f);
        }
        else
        {
            EXPECT_LT(std::abs(sound.Samples().front()), 1e-3f) << "starts from silence";
            EXPECT_LT(std::abs(sound.Samples().back()), 1e-3f) << "and dies away";
        }
    }

    // Two takes of one sound differ.
    EXPECT_NE(HitCarHard(0).Samples(), HitCarHard(1).Samples());
}
