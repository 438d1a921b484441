#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine
{

/// Where the mixed sound goes, one frame's block at a time: interleaved stereo float frames at the output's
/// sample rate.
class AudioOutput
{
public:
    static constexpr int DefaultSampleRate = 48000;

    virtual ~AudioOutput() = default;

    virtual int SampleRate() const = 0;
    virtual void Write(std::span<const float> stereo) = 0;
    /// Holds the sound while the game is paused.
    virtual void SetPaused(bool paused) { (void)paused; }
    /// Sound written but not yet heard, in seconds.
    virtual double QueuedSeconds() const { return 0; }
};

/// An output into memory, for runs without a sound device: headless runs, tests and recordings. It counts
/// every frame it is given, and keeps them only when asked, so that a long run does not fill the memory.
class MemoryAudioOutput final : public AudioOutput
{
public:
    explicit MemoryAudioOutput(int sampleRate = DefaultSampleRate);

    int SampleRate() const override { return sampleRate; }
    void Write(std::span<const float> stereo) override;

    void KeepSamples(bool keep) { keeping = keep; }
    const std::vector<float>& Samples() const { return samples; } ///< Interleaved stereo, as written.
    void ClearSamples() { samples.clear(); }
    std::int64_t FramesWritten() const { return framesWritten; }

private:
    int sampleRate;
    bool keeping = false;
    std::vector<float> samples;
    std::int64_t framesWritten = 0;
};

/// Opens the sound device. When there is none, or it cannot be opened, it says so in one warning and gives a
/// memory output instead: the game runs silent, and its sounds still move on with the frames.
std::unique_ptr<AudioOutput> OpenDeviceAudioOutput(int sampleRate = AudioOutput::DefaultSampleRate);

} // namespace Engine
