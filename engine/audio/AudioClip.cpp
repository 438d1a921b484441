#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
std::string FileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

AudioClip::AudioClip(Passkey, std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name(std::move(name))
    , channels(channels)
    , sampleRate(sampleRate)
    , lengthSamples(static_cast<std::int64_t>(samples.size()) / channels)
    , samples(std::move(samples))
{
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                             std::span<const float> samples)
{
    std::vector<std::int16_t> rounded(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const float sample = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        rounded[i] = static_cast<std::int16_t>(std::clamp(std::lround(sample * 32768), -32768L, 32767L));
    }
    return Create(std::move(name), channels, sampleRate, std::move(rounded));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                             std::vector<std::int16_t> samples)
{
    if (channels < 1 || channels > MaximumChannels)
    {
        Console::Error(fmt::format("The sound {} has {} channels; a sound is mono or stereo", name, channels));
        return nullptr;
    }
    if (sampleRate < LowestSampleRate || sampleRate > HighestSampleRate)
    {
        Console::Error(fmt::format("The sound {} has a sample rate of {} Hz, outside {} to {} Hz", name, sampleRate,
                                   LowestSampleRate, HighestSampleRate));
        return nullptr;
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
    {
        Console::Error(fmt::format("The sound {} has {} samples, which is not a whole number of {}-channel frames",
                                   name, samples.size(), channels));
        return nullptr;
    }
    return std::make_shared<AudioClip>(Passkey{}, std::move(name), channels, sampleRate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    const std::string file = path + ".wav";
    if (!Assets::Exists(file))
    {
        Console::Error(fmt::format("The sound {} is missing from the data folder", file));
        return nullptr;
    }
    const auto bytes = Assets::ReadBytes(file);
    if (!bytes)
    {
        Console::Error(fmt::format("The sound {} cannot be read", file));
        return nullptr;
    }
    std::string error;
    auto clip = DecodeWav(*bytes, FileNameOf(path), error);
    if (!clip)
    {
        Console::Error(fmt::format("The sound {} is damaged: {}", file, error));
        return nullptr;
    }
    clip->assetPath = path;
    return clip;
}

Data ValueTraits<std::shared_ptr<AudioClip>>::Save(const std::shared_ptr<AudioClip>& clip, SaveContext&)
{
    return clip && !clip->AssetPath().empty() ? Data(clip->AssetPath()) : Data();
}

void ValueTraits<std::shared_ptr<AudioClip>>::Load(const Data& saved, std::shared_ptr<AudioClip>& clip,
                                                   LoadContext& context)
{
    if (saved.IsNull())
    {
        clip.reset();
        return;
    }
    if (!Detail::ExpectKind(saved, Data::Kind::String, context))
        return;
    clip = Assets::Load<AudioClip>(saved.AsString());
    if (!clip)
        context.Error("refers to the sound " + saved.AsString() + ", which cannot be loaded");
}

} // namespace Engine
