#include "engine/audio/AudioOutput.h"
#include "engine/core/Console.h"

#include <SDL.h>
#include <fmt/format.h>

#include <string>

namespace Engine
{

namespace
{
/// Frames that the device takes at a time: about 10 ms at 48 kHz.
constexpr int DeviceBufferFrames = 512;
/// The most that may wait in the device's queue; a block beyond it is dropped, so that the delay stays short.
constexpr double LongestQueueSeconds = 0.1;
/// The silence queued before the first block, and after the device ran dry, so that an uneven frame does not
/// run it dry again.
constexpr double CushionSeconds = 0.03;
constexpr int Channels = 2;

/// The sound device, fed through SDL's queue: each frame's block goes in as the frame ends.
class DeviceAudioOutput final : public AudioOutput
{
public:
    DeviceAudioOutput(SDL_AudioDeviceID device, int sampleRate)
        : device(device)
        , sampleRate(sampleRate)
        , longestQueueBytes(BytesFor(LongestQueueSeconds))
        , cushion(static_cast<std::size_t>(CushionSeconds * sampleRate) * Channels, 0.0f)
    {
    }

    ~DeviceAudioOutput() override
    {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    DeviceAudioOutput(const DeviceAudioOutput&) = delete;
    DeviceAudioOutput& operator=(const DeviceAudioOutput&) = delete;

    int SampleRate() const override { return sampleRate; }

    void Write(std::span<const float> stereo) override
    {
        const Uint32 queued = SDL_GetQueuedAudioSize(device);
        if (queued > longestQueueBytes)
            return;
        if (queued == 0)
            Queue(cushion);
        Queue(stereo);
    }

    void SetPaused(bool paused) override { SDL_PauseAudioDevice(device, paused ? 1 : 0); }

    double QueuedSeconds() const override
    {
        const double frames = static_cast<double>(SDL_GetQueuedAudioSize(device)) / (Channels * sizeof(float));
        return frames / sampleRate;
    }

private:
    Uint32 BytesFor(double seconds) const
    {
        return static_cast<Uint32>(seconds * sampleRate) * Channels * static_cast<Uint32>(sizeof(float));
    }

    void Queue(std::span<const float> stereo)
    {
        const auto bytes = static_cast<Uint32>(stereo.size_bytes());
        if (SDL_QueueAudio(device, stereo.data(), bytes) != 0 && !warned)
        {
            warned = true;
            Console::Warning(fmt::format("The sound device refused sound: {}", SDL_GetError()));
        }
    }

    SDL_AudioDeviceID device;
    int sampleRate;
    Uint32 longestQueueBytes;
    std::vector<float> cushion;
    bool warned = false;
};

std::unique_ptr<AudioOutput> Silent(int sampleRate, const std::string& reason)
{
    Console::Warning(fmt::format("No sound device could be opened ({}); the game runs silent", reason));
    return std::make_unique<MemoryAudioOutput>(sampleRate);
}
} // namespace

std::unique_ptr<AudioOutput> OpenDeviceAudioOutput(int sampleRate)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Silent(sampleRate, SDL_GetError());

    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    wanted.samples = DeviceBufferFrames;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0)
    {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Silent(sampleRate, reason);
    }
    SDL_PauseAudioDevice(device, 0);
    return std::make_unique<DeviceAudioOutput>(device, obtained.freq);
}

} // namespace Engine
