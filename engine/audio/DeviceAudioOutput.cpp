#include "engine/audio/AudioOutput.h"
#include "engine/core/Console.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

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

/// Whether the machine has a sound card of its own, which ALSA would open.
bool HasSoundCard()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error))
        if (entry.path().filename().string().starts_with("pcm"))
            return true;
    return false;
}

/// SDL's sound drivers worth trying here, in SDL's order and separated by commas. ALSA, and sndio which goes
/// through it, print their own lines on standard error when there is no card to open, so they are tried only
/// where there is one. The drivers that write to a file or to nowhere are left to be asked for by name.
std::string DriversToTry()
{
    constexpr std::array askedForByName{"disk", "dummy"};
    constexpr std::array needACard{"alsa", "sndio"};
    const bool hasCard = HasSoundCard();
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    {
        const std::string_view driver = SDL_GetAudioDriver(i);
        if (std::ranges::find(askedForByName, driver) != askedForByName.end())
            continue;
        if (!hasCard && std::ranges::find(needACard, driver) != needACard.end())
            continue;
        drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    }
    return drivers;
}

std::unique_ptr<AudioOutput> Silent(int sampleRate, const std::string& reason)
{
    Console::Warning(fmt::format("No sound device could be opened ({}); the game runs silent", reason));
    return std::make_unique<MemoryAudioOutput>(sampleRate);
}
} // namespace

std::unique_ptr<AudioOutput> OpenDeviceAudioOutput(int sampleRate)
{
    // A driver named in the environment is used as it stands.
    const bool chosenHere = !SDL_getenv("SDL_AUDIODRIVER");
    const char* noCard = "there is no sound card, and no sound server answered";
    if (chosenHere)
    {
        const std::string drivers = DriversToTry();
        if (drivers.empty())
            return Silent(sampleRate, noCard);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Silent(sampleRate, chosenHere && !HasSoundCard() ? noCard : SDL_GetError());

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
