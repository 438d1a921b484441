/*
 * Runs the whole application on the test device and checks what survives a relaunch, what a pause
 * does and how a long frame is treated. Listener components count the pause and quit calls in
 * file-level counters, which the fixture clears before each test. Tests act on the device or the
 * settings first and then run a frame or relaunch, because that is when the application takes the
 * change in.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace
{
// These live outside the component because a relaunch destroys it before the test reads the count.
int sPauses = 0;
int sQuits = 0;

class Listener : public Behaviour
{
protected:
    // Only going into a pause is counted; the call for resuming passes false and adds nothing.
    void OnApplicationPause(bool paused) override { sPauses += paused ? 1 : 0; }
    void OnApplicationQuit() override { ++sQuits; }
};

class ApplicationTest : public EngineTest
{
protected:
    ApplicationTest()
    {
        sPauses = 0;
        sQuits = 0;
    }
};
} // namespace

TEST_F(ApplicationTest, AQuitAndARelaunchInOneProcessKeepThePreferencesAndNothingElse)
{
    Preferences::SetInt("CurrentLevel", 4);
    Preferences::SetString("Name", "Ada");
    MakeObject("Leftover").AddComponent<Listener>();
    Time::SetTimeScale(0.25f);
    RunFrames(10);

    Relaunch();
    EXPECT_EQ(sQuits, 1) << "quitting told the components";
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 4);
    EXPECT_EQ(Preferences::GetString("Name"), "Ada");
    EXPECT_EQ(Scenes::FindObjectOfType<Listener>(), nullptr) << "the new run starts with no objects";
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << "run-time values start again";
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(ApplicationTest, TheSameSeedGivesTheSameRun)
{
    settings.seed = 42;
    Relaunch();
    const int first = Random::Range(0, 1000000);
    // The second relaunch seeds the generator again; without it the next draw would simply
    // continue the sequence.
    Relaunch();
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST_F(ApplicationTest, APauseLetsGoOfTouchesTellsTheComponentsAndFlushesThePreferences)
{
    MakeObject().AddComponent<Listener>();
    Device().TouchDown(0, {10, 10});
    RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);

    Preferences::SetInt("Coins", 7);
    Device().SetPaused(true);
    RunFrame();
    EXPECT_EQ(sPauses, 1);
    // The touch is still listed in this frame, now as cancelled, so game code can see it end.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Canceled);
    EXPECT_FALSE(Preferences::IsDirty()) << "a pause writes the preferences";
    EXPECT_TRUE(SaveFolder().Read("prefs.json").has_value());
}

TEST_F(ApplicationTest, ALongFrameIsCappedSoTheGameDoesNotJump)
{
    // A frame of two seconds. The cap applies to the unscaled time as well as to the scaled one.
    RunFrame(2.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime);
}
