#include "tests/engine/audio/AudioTest.h"

#include <cstdlib>

using namespace Engine;

namespace
{
/// Chooses SDL's sound driver while it lives.
class SoundDriver
{
public:
    explicit SoundDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~SoundDriver() { unsetenv("SDL_AUDIODRIVER"); }
    SoundDriver(const SoundDriver&) = delete;
    SoundDriver& operator=(const SoundDriver&) = delete;
};

using AudioSystemTest = AudioTest;
} // namespace

TEST_F(AudioSystemTest, WithoutASoundDeviceTheGameRunsSilentAndItsSoundsMoveOn)
{
    std::unique_ptr<AudioOutput> output;
    {
        const SoundDriver none("kerbside-no-such-driver");
        output = OpenDeviceAudioOutput();
    }
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_TRUE(Logged(LogLevel::Warning, "No sound device"));
    ASSERT_TRUE(dynamic_cast<MemoryAudioOutput*>(output.get()));

    RelaunchWithOutput(std::move(output));
    AudioSource& music = MakeSource(Tone(200, 0.5f, 10));
    music.Play();
    RunFrames(3);
    EXPECT_EQ(music.TimeSamples(), 3 * FrameSamples);
}

TEST_F(AudioSystemTest, TheDeviceQueueStaysShortWhenFramesOutrunTheDevice)
{
    std::unique_ptr<AudioOutput> output;
    {
        const SoundDriver dummy("dummy");
        output = OpenDeviceAudioOutput();
    }
    if (!Warnings().empty())
        GTEST_SKIP() << "this SDL has no dummy sound driver: " << Warnings()[0];
    ASSERT_FALSE(dynamic_cast<MemoryAudioOutput*>(output.get()));

    const std::vector<float> block(2 * std::size_t{FrameSamples}, 0.25f);
    const double blockSeconds = static_cast<double>(FrameSamples) / output->SampleRate();
    for (int frame = 0; frame < 100; ++frame)
    {
        output->Write(block);
        ASSERT_LE(output->QueuedSeconds(), 0.1 + blockSeconds + 1e-6);
    }
}
