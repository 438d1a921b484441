/*
 * Turns clips into 16-bit PCM WAV bytes and WAV bytes back into clips or a layout. Writing appends
 * to one growing vector and patches the RIFF and LIST sizes once their contents are known. Both
 * reading paths go through ReadSamplesChunk, which walks the chunks with a ByteReader and has
 * ReadFormat check the format, so DecodeWav and ReadWavLayout reject the same damaged files.
 * Failures come back as an empty result with the reason in the error string, which stays untouched
 * when reading succeeds. The sample bytes found are a view into the caller's buffer, not a copy.
 */
#include "engine/audio/WavFile.h"

#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine
{

namespace
{
// Tags as the format chunk stores them. ExtensibleFormat never stays in a SampleFormat that
// ReadFormat returns, because the sub-format's tag replaces it.
constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t FloatFormat = 3;
constexpr std::uint16_t ExtensibleFormat = 0xFFFE;

// The RIFF header is "RIFF", a size and the form "WAVE"; a chunk header is an id and a size, four
// bytes each.
constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t PlainFormatSize = 16;
constexpr std::size_t ExtensibleFormatSize = 40;
constexpr std::size_t ExtensibleSubFormatOffset = 24;

/// Reads little-endian values from a byte range; the caller checks the length first.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::size_t Remaining() const { return bytes.size() - at; }
    std::size_t Offset() const { return at; }
    // Unlike the reads, this stops at the end of the range, so it may be asked for more than is
    // left. The position thus never passes the size, which would make Remaining() wrap round to a
    // huge number.
    void Skip(std::size_t count) { at += std::min(count, Remaining()); }

    std::uint16_t U16()
    {
        const auto value = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
        at += 2;
        return value;
    }

    std::uint32_t U32()
    {
        const std::uint32_t value =
            static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
            static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        at += 4;
        return value;
    }

    // The view points into the file's bytes, so it is good only while they live.
    std::string_view Id()
    {
        const std::string_view id(reinterpret_cast<const char*>(bytes.data() + at), 4);
        at += 4;
        return id;
    }

    std::span<const std::uint8_t> Take(std::size_t count)
    {
        const auto taken = bytes.subspan(at, count);
        at += count;
        return taken;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// What decoding needs from the format chunk. Here blockAlign is the bytes of one frame over all
// channels, while bits counts one sample of one channel.
struct SampleFormat
{
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// Checks everything that later code divides by or indexes with: a returned format has at least one
// channel and a blockAlign above zero. The error texts start with "its" or "it" so that a caller
// can put them after a file's name.
std::optional<SampleFormat> ReadFormat(std::span<const std::uint8_t> chunk, std::string& error)
{
    if (chunk.size() < PlainFormatSize)
    {
        error = "its format chunk is too short";
        return std::nullopt;
    }
    ByteReader reader(chunk);
    SampleFormat format;
    format.tag = reader.U16();
    format.channels = reader.U16();
    // Capped before the cast, since a stored rate of 2^31 or more would turn negative as an int.
    // The range check below then sees a large positive number.
    format.sampleRate = static_cast<int>(std::min<std::uint32_t>(reader.U32(), 1u << 30));
    reader.Skip(4); // The byte rate follows from the rest.
    format.blockAlign = reader.U16();
    format.bits = reader.U16();
    if (format.tag == ExtensibleFormat)
    {
        if (chunk.size() < ExtensibleFormatSize)
        {
            error = "its extensible format chunk is too short";
            return std::nullopt;
        }
        ByteReader subFormat(chunk.subspan(ExtensibleSubFormatOffset));
        // The sub-format's first two bytes hold the plain tag, so from here on an extensible file
        // passes the same checks as a plain one.
        format.tag = subFormat.U16();
    }

    const bool integer =
        format.tag == PcmFormat && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floating = format.tag == FloatFormat && (format.bits == 32 || format.bits == 64);
    if (!integer && !floating)
    {
        error = fmt::format("its samples are of format {} with {} bits; sounds are PCM of 8, 16, 24 or 32 bits, or "
                            "float of 32 or 64 bits",
                            format.tag, format.bits);
        return std::nullopt;
    }
    if (format.channels < 1 || format.channels > AudioClip::MaximumChannels)
    {
        error = fmt::format("it has {} channels; a sound is mono or stereo", format.channels);
        return std::nullopt;
    }
    if (format.sampleRate < AudioClip::LowestSampleRate || format.sampleRate > AudioClip::HighestSampleRate)
    {
        error = fmt::format("its sample rate of {} Hz is outside {} to {} Hz", format.sampleRate,
                            AudioClip::LowestSampleRate, AudioClip::HighestSampleRate);
        return std::nullopt;
    }
    // Samples must be packed without padding, because DecodeWav steps through them by bits / 8.
    // Stereo at 24 bits needs 2 * 24 / 8 = 6 bytes.
    if (format.blockAlign != format.channels * format.bits / 8)
    {
        error = fmt::format("its block alignment of {} bytes does not fit {} channels of {} bits", format.blockAlign,
                            format.channels, format.bits);
        return std::nullopt;
    }
    return format;
}

// Reads one sample; integers are scaled to run from -1 up to about 1, and floats keep their stored
// value, even beyond that range. The format must have passed ReadFormat, since any integer width
// other than 8, 16 or 24 is read as four bytes.
float DecodeSample(const std::uint8_t* bytes, const SampleFormat& format)
{
    if (format.tag == FloatFormat)
    {
        if (format.bits == 32)
        {
            // Copied rather than read through a cast pointer, as the samples may lie at any
            // alignment in the file.
            float value = 0;
            std::memcpy(&value, bytes, sizeof(value));
            return value;
        }
        double value = 0;
        std::memcpy(&value, bytes, sizeof(value));
        return static_cast<float>(value);
    }
    switch (format.bits)
    {
    case 8:
        // Eight-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
        // gives 0.9921875.
        return (static_cast<float>(bytes[0]) - 128) / 128;
    case 16:
        // The narrowing to 16 bits brings the sign: bytes 00 80 make 0x8000, which is -32768 and
        // so -1.
        return static_cast<float>(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8)) / 32768;
    case 24:
    {
        // Shifted to the top of a 32-bit word, so that the sign comes with it.
        const std::uint32_t word = static_cast<std::uint32_t>(bytes[0]) << 8 |
                                   static_cast<std::uint32_t>(bytes[1]) << 16 |
                                   static_cast<std::uint32_t>(bytes[2]) << 24;
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(word)) / 2147483648.0);
    }
    default:
    {
        const std::uint32_t word = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24;
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(word)) / 2147483648.0);
    }
    }
}

void AppendU16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void AppendId(std::vector<std::uint8_t>& bytes, std::string_view id)
{
    bytes.insert(bytes.end(), id.begin(), id.end());
}

// Overwrites four bytes that are already there, so a placeholder must have been appended at this
// offset first.
void PatchU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

/// Appends the "cue " chunk of the cue points and the "LIST" chunk of their labels; nothing without cue points.
void AppendCueChunks(std::vector<std::uint8_t>& bytes, std::span<const WavCuePoint> cuePoints)
{
    constexpr std::size_t cuePointSize = 24;
    if (cuePoints.empty())
        return;

    AppendId(bytes, "cue ");
    // The size counts the four-byte count and the entries, but not the chunk's own header: two cue
    // points give 4 + 24 * 2 = 52. It is always even, so no pad byte follows.
    AppendU32(bytes, static_cast<std::uint32_t>(4 + cuePointSize * cuePoints.size()));
    AppendU32(bytes, static_cast<std::uint32_t>(cuePoints.size()));
    for (const WavCuePoint& cue : cuePoints)
    {
        AppendU32(bytes, cue.id);
        AppendU32(bytes, cue.position);
        AppendId(bytes, "data");
        AppendU32(bytes, 0); // Chunk and block starts are 0 for samples in a plain "data" chunk.
        AppendU32(bytes, 0);
        AppendU32(bytes, cue.position);
    }

    const bool anyLabel =
        std::any_of(cuePoints.begin(), cuePoints.end(), [](const WavCuePoint& cue) { return !cue.label.empty(); });
    if (!anyLabel)
        return;
    AppendId(bytes, "LIST");
    const std::size_t listSizeAt = bytes.size();
    AppendU32(bytes, 0); // Filled in once the labels are written.
    AppendId(bytes, "adtl");
    for (const WavCuePoint& cue : cuePoints)
    {
        if (cue.label.empty())
            continue;
        // The cue id, then the text with its terminating zero.
        const auto size = static_cast<std::uint32_t>(4 + cue.label.size() + 1);
        AppendId(bytes, "labl");
        AppendU32(bytes, size);
        AppendU32(bytes, cue.id);
        AppendId(bytes, cue.label);
        bytes.push_back(0);
        // The pad byte keeps the next chunk on an even offset and is left out of the label's own
        // size. The label "Go" has size 4 + 2 + 1 = 7 and takes 8 + 7 + 1 = 16 bytes in all.
        if (size % 2 != 0)
            bytes.push_back(0);
    }
    // Counts what follows the size field: "adtl", the label chunks and their pad bytes. With the
    // single label "Go" that is 4 + 16 = 20.
    PatchU32(bytes, listSizeAt, static_cast<std::uint32_t>(bytes.size() - listSizeAt - 4));
}
} // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip, std::span<const WavCuePoint> cuePoints)
{
    constexpr int bits = 16;
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    const auto dataSize = static_cast<std::uint32_t>(clip.LengthSamples() * channels * (bits / 8));

    std::vector<std::uint8_t> bytes;
    // Room for the headers and samples; cue chunks may make the vector grow further.
    bytes.reserve(RiffHeaderSize + 2 * ChunkHeaderSize + PlainFormatSize + dataSize + 1);
    AppendId(bytes, "RIFF");
    AppendU32(bytes, 0); // The RIFF size, filled in once the chunks are written.
    AppendId(bytes, "WAVE");

    AppendId(bytes, "fmt ");
    AppendU32(bytes, PlainFormatSize);
    AppendU16(bytes, PcmFormat);
    AppendU16(bytes, channels);
    AppendU32(bytes, static_cast<std::uint32_t>(clip.SampleRate()));
    AppendU32(bytes, static_cast<std::uint32_t>(clip.SampleRate()) * blockAlign);
    AppendU16(bytes, blockAlign);
    AppendU16(bytes, bits);

    AppendId(bytes, "data");
    // Written before the samples, so the loop below must append exactly LengthSamples() frames.
    // Two bytes a sample keep the size even, and no pad byte is needed.
    AppendU32(bytes, dataSize);
    for (std::int64_t frame = 0; frame < clip.LengthSamples();)
    {
        const auto window = clip.FramesFrom(frame);
        auto frames = static_cast<std::int64_t>(window.size()) / channels;
        // The dropped frame is written by the next round: a window of 1001 frames at frame 0 of
        // 5000 writes 1000, and the next starts at frame 1000. A window that reaches the clip's
        // end is written whole, and one of a single frame is kept so that the loop moves on.
        if (frame + frames < clip.LengthSamples() && frames > 1)
            --frames; // A streamed clip's window ends with the first frame of the next.
        for (const std::int16_t sample : window.first(static_cast<std::size_t>(frames * channels)))
            AppendU16(bytes, static_cast<std::uint16_t>(sample));
        frame += frames;
    }
    AppendCueChunks(bytes, cuePoints);

    // The RIFF size leaves out its own id and size field, eight bytes, and so has to wait until
    // the cue chunks are in.
    PatchU32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - ChunkHeaderSize));
    return bytes;
}

namespace
{
/// The format and the samples' bytes of a WAV file; none, with `error`, for a damaged or unsupported one.
std::optional<std::pair<SampleFormat, std::span<const std::uint8_t>>>
ReadSamplesChunk(std::span<const std::uint8_t> bytes, std::string& error)
{
    ByteReader reader(bytes);
    // The length is tested first, as it covers all three reads of the header.
    if (reader.Remaining() < RiffHeaderSize || reader.Id() != "RIFF")
    {
        error = "it is not a RIFF file";
        return std::nullopt;
    }
    reader.Skip(4); // The RIFF size: the chunks are walked to the end of the file instead.
    if (reader.Id() != "WAVE")
    {
        error = "it is a RIFF file, but not of the WAVE form";
        return std::nullopt;
    }

    std::optional<SampleFormat> format;
    std::optional<std::span<const std::uint8_t>> data;
    // Format and data may come in either order, and the walk ends once both are found, so later
    // chunks are not checked. A tail too short for a chunk header is ignored.
    while (reader.Remaining() >= ChunkHeaderSize && !(format && data))
    {
        const std::string_view id = reader.Id();
        const std::uint32_t size = reader.U32();
        // Must come before Take, which does not check its count. The offset in the message is
        // stepped back to where the chunk's header starts.
        if (size > reader.Remaining())
        {
            error = fmt::format("its \"{}\" chunk at byte {} runs past the end of the file", id,
                                reader.Offset() - ChunkHeaderSize);
            return std::nullopt;
        }
        const auto chunk = reader.Take(size);
        // A last chunk of odd size may lack its pad byte, since Skip stops at the end.
        reader.Skip(size % 2); // Chunks of an odd size are followed by a pad byte.
        if (id == "fmt ")
        {
            format = ReadFormat(chunk, error);
            if (!format)
                return std::nullopt;
        }
        else if (id == "data")
        {
            data = chunk;
        }
    }
    if (!format)
    {
        error = "it has no format chunk";
        return std::nullopt;
    }
    if (!data)
    {
        error = "it has no data chunk";
        return std::nullopt;
    }
    return std::pair{*format, *data};
}
} // namespace

std::optional<WavLayout> ReadWavLayout(std::span<const std::uint8_t> bytes, std::string& error)
{
    const auto read = ReadSamplesChunk(bytes, error);
    if (!read)
        return std::nullopt;
    const auto& [format, data] = *read;
    WavLayout layout;
    layout.channels = format.channels;
    layout.sampleRate = format.sampleRate;
    // Also true for an extensible file with a PCM sub-format, as ReadFormat has already replaced
    // the tag.
    layout.sixteenBitPcm = format.tag == PcmFormat && format.bits == 16;
    // The data span is a part of the given bytes, so the difference of the pointers is the offset
    // in the file.
    layout.dataOffset = static_cast<std::size_t>(data.data() - bytes.data());
    layout.frames = static_cast<std::int64_t>(data.size() / static_cast<std::size_t>(format.blockAlign));
    return layout;
}

std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string& error)
{
    const auto read = ReadSamplesChunk(bytes, error);
    if (!read)
        return nullptr;
    const auto& [format, data] = *read;
    // Rounds down, so an incomplete last frame is dropped: 10 bytes at 4 bytes a frame give 2
    // frames.
    const auto frames = data.size() / static_cast<std::size_t>(format.blockAlign);
    const auto bytesPerSample = static_cast<std::size_t>(format.bits / 8);
    const std::size_t count = frames * static_cast<std::size_t>(format.channels);
    std::shared_ptr<AudioClip> clip;
    if (format.tag == PcmFormat && format.bits == 16)
    {
        // The clip's own sample format: taken as it is.
        std::vector<std::int16_t> samples(count);
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = static_cast<std::int16_t>(data.data()[2 * i] | data.data()[2 * i + 1] << 8);
        clip = AudioClip::Create(std::move(name), format.channels, format.sampleRate, std::move(samples));
    }
    else
    {
        std::vector<float> samples(count);
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = DecodeSample(data.data() + i * bytesPerSample, format);
        clip = AudioClip::Create(std::move(name), format.channels, format.sampleRate, std::span<const float>(samples));
    }
    // The file was read without fault but Create returned no clip, so the error has to be set
    // here.
    if (!clip)
        error = "its shape cannot be played";
    return clip;
}

} // namespace Engine
