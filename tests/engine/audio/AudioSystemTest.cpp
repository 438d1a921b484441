/*
 * Checks what opening the sound device gives with a missing driver, with the machine's own choice
 * and with SDL's dummy driver. SoundDriver and StandardErrorCapture change state of the whole
 * process, an environment variable and the standard error descriptor, so they are held just around
 * the call that opens the output. The output outlives them and is then queried or handed to a
 * relaunched engine.
 */
#include "tests/engine/audio/AudioTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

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

/// Sends what is written to the process's standard error into a file while it lives, so that a test can see
/// what libraries print there.
class StandardErrorCapture
{
public:
    explicit StandardErrorCapture(std::string path) : path(std::move(path)), saved(dup(STDERR_FILENO))
    {
        // Text still in the stdio buffer goes to the old target first, or it would count as
        // captured.
        std::fflush(stderr);
        const int file = open(this->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Replacing the descriptor itself also catches code that writes to it without using
        // stderr; the copy in `saved` is the way back.
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ~StandardErrorCapture() { Restore(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    /// Puts standard error back, and gives what was written to it.
    std::string Restore()
    {
        // `saved` is -1 once restored, so the destructor's call after an explicit Restore just
        // reads the file again.
        if (saved >= 0)
        {
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
            saved = -1;
        }
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    std::string path;
    int saved;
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
    // Three frames of 800 samples reach 2400, far short of the clip's 480000, so looping plays no
    // part.
    EXPECT_EQ(music.TimeSamples(), 3 * FrameSamples);
}

TEST_F(AudioSystemTest, LeftToChooseItsDriverTheDeviceSaysAtMostOneWarningAndTheSoundLibrariesNothing)
{
    unsetenv("SDL_AUDIODRIVER");
    StandardErrorCapture capture((SaveFolder().Path() / "stderr.txt").string());
    const std::unique_ptr<AudioOutput> output = OpenDeviceAudioOutput();
    const std::string printed = capture.Restore();

    EXPECT_EQ(printed, "");
    // Whether the machine has a device is unknown here, so a silent output with one warning and a
    // real one with none both pass.
    const bool silent = dynamic_cast<MemoryAudioOutput*>(output.get()) != nullptr;
    EXPECT_EQ(Warnings().size(), silent ? 1u : 0u);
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
        // The blocks arrive without any wait. At 48 kHz a block lasts 1/60 s, so the queue may
        // reach about 0.117 s; the last term allows for rounding.
        ASSERT_LE(output->QueuedSeconds(), 0.1 + blockSeconds + 1e-6);
    }
}
