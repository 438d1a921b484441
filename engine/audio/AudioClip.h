#pragma once

#include "engine/core/Fields.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

namespace Detail
{
class SampleStream;
}

/// A sound held in memory: interleaved 16-bit samples (full scale 32768, as its WAV file has them), mono or stereo,
/// at the clip's own sample rate. Half the memory of floats, and no less than the files carry.
/// `Assets::Load<AudioClip>("Sounds/Click")` reads "Sounds/Click.wav"; the bake tool makes clips from samples.
/// A clip never changes once made, so the mixer can play it on any number of sources at once. A long clip of 16-bit
/// samples (more than `StreamBytes` of them, such as a piece of music) is not held whole: it reads its samples from
/// its file in blocks of `StreamBlockFrames` as it plays, keeping the last few blocks, on the thread that mixes.
class AudioClip
{
    struct Passkey
    {
    };

public:
    static constexpr int MaximumChannels = 2;
    /// The rates that a sound can have, in hertz: far below telephone quality to far above studio quality.
    static constexpr int LowestSampleRate = 1000;
    static constexpr int HighestSampleRate = 384000;
    /// A stored sample times this is its level in [-1, 1).
    static constexpr float SampleUnit = 1.0f / 32768;
    /// A loaded clip of more bytes of samples than this is read from its file as it plays.
    static constexpr std::size_t StreamBytes = std::size_t{512} * 1024;
    static constexpr std::int64_t StreamBlockFrames = 8192;
    /// The blocks that a streamed clip keeps: its voices, each with a fade or two, read near a few places at once.
    static constexpr std::size_t StreamBlocks = 6;

    /// A clip of `channels` (1 or 2) interleaved channels of samples in [-1, 1], rounded to 16 bits; louder ones
    /// are held at full scale and those that are not finite become silence. None, after an error naming the
    /// clip, for a shape that cannot be played.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int sampleRate,
                                             std::span<const float> samples);
    /// The same from samples already at 16 bits.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int sampleRate,
                                             std::vector<std::int16_t> samples);

    /// Reads "path.wav" from the data folder; the loader behind `Assets::Load<AudioClip>`. None, after an error
    /// naming the file, when it is missing or damaged.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    AudioClip(Passkey, std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    AudioClip(Passkey, std::string name, int channels, int sampleRate, std::int64_t lengthSamples,
              std::unique_ptr<Detail::SampleStream> stream);
    ~AudioClip();

    const std::string& Name() const { return name; }
    /// The path it was loaded from, without ".wav"; empty for a clip made in code.
    const std::string& AssetPath() const { return assetPath; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; } ///< Hertz.
    /// The length in sample frames: one sample of every channel.
    std::int64_t LengthSamples() const { return lengthSamples; }
    float LengthSeconds() const { return static_cast<float>(static_cast<double>(lengthSamples) / sampleRate); }
    /// Interleaved; see `SampleUnit`. Empty for a clip that streams from its file.
    std::span<const std::int16_t> Samples() const { return samples; }
    bool Streams() const { return stream != nullptr; }
    /// The interleaved samples from the frame `first` on, as far as they are at hand: to the end of a clip held
    /// whole, to the end of its block and one frame further for a streamed one (so that a frame comes with the next),
    /// always at least the frame `first` itself. Empty past the end. A streamed clip's window lasts until the clip
    /// has read `StreamBlocks - 1` other blocks.
    std::span<const std::int16_t> FramesFrom(std::int64_t first) const;

private:
    std::string name;
    std::string assetPath;
    int channels = 1;
    int sampleRate = 48000;
    std::int64_t lengthSamples = 0;
    std::vector<std::int16_t> samples;
    std::unique_ptr<Detail::SampleStream> stream;
};

/// A clip field is saved as the clip's asset path, and loaded again by that path. A clip made in code has
/// no path and is saved as null.
template <>
struct ValueTraits<std::shared_ptr<AudioClip>>
{
    static Data Save(const std::shared_ptr<AudioClip>& clip, SaveContext&);
    static void Load(const Data& saved, std::shared_ptr<AudioClip>& clip, LoadContext& context);
};

} // namespace Engine
