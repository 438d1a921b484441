/*
 * Builds clips from samples or WAV files and hands out their frames, from memory or a block at a
 * time from disk. Load reads the file's layout, then either has DecodeWav make the clip or, for
 * long 16-bit PCM, keeps the layout's numbers and a SampleStream that goes back to the file during
 * play. Float samples are rounded and then pass the same checks as 16-bit ones. FramesFrom serves
 * both kinds, so a caller asks again when its window runs out. The path that Load puts on a clip
 * is what the field traits save.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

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

namespace Detail
{
/// The samples of a clip that stay in its WAV file: read a block at a time, the last `StreamBlocks` kept.
class SampleStream
{
public:
    SampleStream(std::filesystem::path file, std::string shownName, std::size_t dataOffset, int channels,
                 std::int64_t length)
        : file(std::move(file))
        , shownName(std::move(shownName))
        , dataOffset(dataOffset)
        , channels(channels)
        , length(length)
    {
    }

    // Finds the block holding the frame, reading it over the least recently used one if absent.
    // Frame 10000 lies in the block starting at 8192, so a stereo window begins 1808 * 2 = 3616
    // samples in.
    std::span<const std::int16_t> From(std::int64_t first)
    {
        if (first < 0 || first >= length)
            return {};
        const std::int64_t blockFirst = first - first % AudioClip::StreamBlockFrames;
        Block* block =
            std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return b.first == blockFirst; });
        if (block == blocks.end())
        {
            // Unfilled blocks have a last use of 0, while real uses count from 1, so they are
            // taken before a filled block is given up.
            block = std::min_element(blocks.begin(), blocks.end(),
                                     [](const Block& a, const Block& b) { return a.lastUse < b.lastUse; });
            Read(*block, blockFirst);
        }
        block->lastUse = ++uses;
        return std::span<const std::int16_t>(block->samples)
            .subspan(static_cast<std::size_t>((first - blockFirst) * channels));
    }

private:
    struct Block
    {
        std::int64_t first = -1;
        std::uint64_t lastUse = 0;
        std::vector<std::int16_t> samples;
    };

    /// Frames [first, first + StreamBlockFrames] as far as the clip goes; silence where the file fails.
    void Read(Block& block, std::int64_t first)
    {
        // One frame beyond the block, so that its last frame still comes with a successor; the
        // final block is cut at the clip's end. In a clip of 10000 frames the second block holds
        // 1808.
        const std::int64_t frames = std::min(AudioClip::StreamBlockFrames + 1, length - first);
        const auto count = static_cast<std::size_t>(frames * channels);
        block.first = first;
        block.samples.assign(count, 0);
        bytes.resize(count * 2);
        if (!handle.is_open())
            handle.open(file, std::ios::binary);
        handle.clear(); // A read cut short by the file's end leaves the stream failed.
        // Two bytes per sample: stereo frame 8192 lies 8192 * 2 * 2 = 32768 bytes past the start
        // of the samples.
        const auto offset = static_cast<std::streamoff>(dataOffset + static_cast<std::size_t>(first * channels) * 2);
        std::size_t got = 0;
        if (handle.is_open() && handle.seekg(offset))
        {
            handle.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            got = static_cast<std::size_t>(handle.gcount());
        }
        if (got < bytes.size() && !reported)
        {
            Console::Error(
                fmt::format("The sound {} can no longer be read from its file; it goes on silent", shownName));
            reported = true;
        }
        // Low byte first: 0x34, 0x12 gives 0x1234, and 0xFF, 0xFF wraps to -1. Halving the count
        // drops an odd byte at the end of a short read.
        for (std::size_t i = 0; i < got / 2; ++i)
            block.samples[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }

    std::filesystem::path file;
    std::string shownName;
    std::size_t dataOffset;
    int channels;
    std::int64_t length;
    std::array<Block, AudioClip::StreamBlocks> blocks;
    std::uint64_t uses = 0;
    std::vector<std::uint8_t> bytes;
    std::ifstream handle;
    // Holds the error to one per stream, since a failing file would repeat it at each block.
    bool reported = false;
};
} // namespace Detail

// The length is taken from the parameter before that is moved away: members initialize in
// declaration order, and lengthSamples stands before samples. Create has already ruled out zero
// channels, which would divide by zero.
AudioClip::AudioClip(Passkey, std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name(std::move(name))
    , channels(channels)
    , sampleRate(sampleRate)
    , lengthSamples(static_cast<std::int64_t>(samples.size()) / channels)
    , samples(std::move(samples))
{
}

AudioClip::AudioClip(Passkey, std::string name, int channels, int sampleRate, std::int64_t lengthSamples,
                     std::unique_ptr<Detail::SampleStream> stream)
    : name(std::move(name))
    , channels(channels)
    , sampleRate(sampleRate)
    , lengthSamples(lengthSamples)
    , stream(std::move(stream))
{
}

// Defined here, where SampleStream is complete, as its unique_ptr needs in order to delete it.
AudioClip::~AudioClip() = default;

// Const for the caller, yet a streamed clip may read its file and replace a block here, with no
// lock, so calls on one such clip must not overlap.
std::span<const std::int16_t> AudioClip::FramesFrom(std::int64_t first) const
{
    if (stream)
        return stream->From(first);
    if (first < 0 || first >= lengthSamples)
        return {};
    return std::span<const std::int16_t>(samples).subspan(static_cast<std::size_t>(first * channels));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                             std::span<const float> samples)
{
    std::vector<std::int16_t> rounded(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        // std::clamp lets NaN through, so values that are not finite are sorted out before it.
        const float sample = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // 0.5 becomes 16384 and -1 becomes -32768, but 1 would become 32768, one more than 16 bits
        // hold, so it is held at 32767.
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
    std::shared_ptr<AudioClip> clip;
    const auto layout = ReadWavLayout(*bytes, error);
    const auto resolved = Assets::Resolve(file);
    // The limit is 524288 bytes: 131073 stereo frames stream, 131072 do not.
    if (layout && layout->sixteenBitPcm && layout->frames > 0 && resolved &&
        static_cast<std::size_t>(layout->frames * layout->channels) * 2 > StreamBytes)
    {
        // The bytes read above go when Load returns; the stream opens the file again by its
        // resolved path at the first block asked for.
        auto stream = std::make_unique<Detail::SampleStream>(*resolved, file, layout->dataOffset, layout->channels,
                                                             layout->frames);
        clip = std::make_shared<AudioClip>(Passkey{}, FileNameOf(path), layout->channels, layout->sampleRate,
                                           layout->frames, std::move(stream));
    }
    else if (layout)
    {
        clip = DecodeWav(*bytes, FileNameOf(path), error);
    }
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
    // A value of another kind leaves the clip as it was, whereas null or a failed load leaves it
    // empty.
    if (!Detail::ExpectKind(saved, Data::Kind::String, context))
        return;
    clip = Assets::Load<AudioClip>(saved.AsString());
    if (!clip)
        context.Error("refers to the sound " + saved.AsString() + ", which cannot be loaded");
}

} // namespace Engine
