/*
 * Loads a RIFF/WAVE file into memory and decodes it in two passes: the first splits it into
 * chunks, the second interprets the format, cue and label chunks. Decoding goes through the Byte
 * readers, which check bounds and advance the caller's marker, so fields must be read in file
 * order, even those whose value is dropped. Cue points and labels meet only in GetMarker, joined
 * by cue id, so the order of their chunks does not matter.
 */
#include "framework/services/audio/WaveFileMeta.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace Maldrek::Audio
{

namespace
{
constexpr std::size_t riffHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t idSize = 4;
constexpr std::size_t cueIdSize = 4;

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::filesystem::filesystem_error("Unable to open the sound file", path,
                                                std::error_code(errno, std::generic_category()));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The marker is tested first so that the subtraction cannot wrap; marker + size could. With 10
// bytes and the marker at 8, a size of 2 passes and a size of 4 throws.
void Require(const std::vector<std::uint8_t>& data, std::size_t marker, std::size_t size)
{
    if (marker > data.size() || size > data.size() - marker)
        throw std::out_of_range("Unable to read " + std::to_string(size) + " bytes at byte " + std::to_string(marker) +
                                " of a chunk of " + std::to_string(data.size()) + " bytes");
}
} // namespace

WaveFileMeta::WaveFileMeta(const std::filesystem::path& path)
{
    Read(ReadWholeFile(path));
}

void WaveFileMeta::Read(const std::vector<std::uint8_t>& file)
{
    // Stays false on each early return and turns true only after the last chunk has been
    // interpreted.
    isValid = false;
    if (file.size() < riffHeaderSize)
        return;
    std::size_t at = 0;
    ByteToChar(file, at, idSize); // "RIFF", not compared.
    ByteToInt(file, at, 4);       // The RIFF size: the chunks run to the end of the file instead.
    if (ByteToChar(file, at, idSize) != "WAVE")
        return;

    // A file of just the 12 header bytes skips this loop and is valid, with no chunks.
    while (at < file.size())
    {
        // A file that ends inside a chunk is damaged; its size is checked before its data is copied.
        if (file.size() - at < chunkHeaderSize)
            return;
        SubChunk chunk;
        chunk.name = ByteToChar(file, at, idSize);
        chunk.size = ByteToInt(file, at, 4);
        if (chunk.size > file.size() - at)
            return;
        chunk.data = ByteToByte(file, at, chunk.size);
        // The pad byte after an odd chunk; a file may end without the last one.
        if (chunk.size % 2 != 0 && at < file.size())
            ++at;
        subChunks.push_back(std::move(chunk));
    }

    // Interpretation waits until the whole file has been split: a file cut inside a chunk leaves
    // the format and cue points at their defaults, though subChunks keeps the chunks before the
    // cut.
    for (const SubChunk& chunk : subChunks)
    {
        chunksId.push_back(chunk.name);
        if (chunk.name == "fmt ")
            ReadFormat(chunk);
        else if (chunk.name == "cue ")
            ReadCuePoints(chunk);
        else if (chunk.name == "LIST")
            ReadLabels(chunk);
    }
    isValid = true;
}

// Takes the first 16 bytes (2 + 2 + 4 + 4 + 2 + 2); a longer chunk's extra bytes are ignored, a
// shorter chunk throws.
void WaveFileMeta::ReadFormat(const SubChunk& chunk)
{
    std::size_t marker = 0;
    format = static_cast<AudioFormat>(ByteToInt(chunk.data, marker, 2));
    channelsCount = ByteToInt(chunk.data, marker, 2);
    sampleRate = ByteToInt(chunk.data, marker, 4);
    byteRate = ByteToInt(chunk.data, marker, 4);
    ByteToInt(chunk.data, marker, 2); // The block alignment follows from the rest.
    bitsPerSample = ByteToInt(chunk.data, marker, 2);
}

// An entry takes 24 bytes, so two cue points need a chunk of 4 + 48 = 52 bytes. A second "cue "
// chunk would append to the same list.
void WaveFileMeta::ReadCuePoints(const SubChunk& chunk)
{
    std::size_t marker = 0;
    const std::uint32_t count = ByteToInt(chunk.data, marker, 4);
    // Each cue point is read before it is kept, so a count larger than the chunk throws before it allocates.
    for (std::uint32_t i = 0; i < count; ++i)
    {
        CuePoint cue;
        cue.id = ByteToInt(chunk.data, marker, 4);
        cue.position = ByteToInt(chunk.data, marker, 4);
        cue.dataChunkId = ByteToChar(chunk.data, marker, idSize);
        cue.chunkStart = ByteToInt(chunk.data, marker, 4);
        cue.blockStart = ByteToInt(chunk.data, marker, 4);
        cue.sampleStart = ByteToInt(chunk.data, marker, 4);
        cuePoints.push_back(std::move(cue));
    }
}

void WaveFileMeta::ReadLabels(const SubChunk& chunk)
{
    std::size_t marker = 0;
    if (ByteToChar(chunk.data, marker, idSize) != "adtl")
        return;
    // An entry is consumed in full whatever its id, or the marker would not land on the start of
    // the next one.
    while (marker < chunk.data.size())
    {
        const std::string id = ByteToChar(chunk.data, marker, idSize);
        const std::uint32_t size = ByteToInt(chunk.data, marker, 4);
        const std::uint32_t cueId = ByteToInt(chunk.data, marker, cueIdSize);
        // The size counts the cue id and the text with its zero; an odd one is followed by a pad byte.
        if (size < cueIdSize)
            throw std::out_of_range("Unable to read a \"" + id + "\" entry of " + std::to_string(size) + " bytes");
        // A size of 9 means 4 bytes of cue id and 5 of text; with the pad byte, 9 + 1 - 4 = 6
        // bytes are read here.
        const std::string text = ByteToChar(chunk.data, marker, std::size_t{size} + size % 2 - cueIdSize);
        // When a cue id has several labels, emplace keeps the first.
        if (id == "labl")
            cuePointLabels.emplace(cueId, text);
    }
}

std::optional<SoundMarker> WaveFileMeta::GetMarker(int index) const
{
    if (!isValid || index < 0 || index >= MarkerCount())
        return std::nullopt;
    const CuePoint& cue = cuePoints[static_cast<std::size_t>(index)];
    SoundMarker marker;
    // The stored text may end in a zero and a pad byte, which are cut here; without a zero, find
    // gives npos and substr keeps it all.
    if (const auto label = cuePointLabels.find(cue.id); label != cuePointLabels.end())
        marker.name = label->second.substr(0, label->second.find('\0'));
    marker.id = cue.id;
    marker.position = cue.position;
    // This is 0 without a format chunk, and PositionInTime then gives 0. The display text stays
    // empty until Initialize is called on the marker.
    marker.soundSamplingRate = sampleRate;
    return marker;
}

std::vector<std::uint8_t> WaveFileMeta::ByteToByte(const std::vector<std::uint8_t>& data, std::size_t& marker,
                                                   std::size_t size)
{
    // Throws before the marker moves, so a failed read leaves it where it was.
    Require(data, marker, size);
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(marker);
    marker += size;
    return {first, first + static_cast<std::ptrdiff_t>(size)};
}

std::string WaveFileMeta::ByteToChar(const std::vector<std::uint8_t>& data, std::size_t& marker, std::size_t size)
{
    Require(data, marker, size);
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(marker);
    marker += size;
    return {first, first + static_cast<std::ptrdiff_t>(size)};
}

std::uint32_t WaveFileMeta::ByteToInt(const std::vector<std::uint8_t>& data, std::size_t& marker, std::size_t size,
                                      bool bigEndian)
{
    // A fifth byte would need a shift of 32, which is undefined for a 32-bit value.
    if (size > sizeof(std::uint32_t))
        throw std::invalid_argument("Unable to read " + std::to_string(size) + " bytes as a 32-bit number");
    Require(data, marker, size);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
    {
        // The hex bytes 44 AC 00 00 are shifted by 0, 8, 16 and 24 and give 0xAC44, or 44100; with
        // bigEndian the shifts run from 24 down to 0.
        const std::size_t shift = 8 * (bigEndian ? size - 1 - i : i);
        value |= static_cast<std::uint32_t>(data[marker + i]) << shift;
    }
    marker += size;
    return value;
}

} // namespace Maldrek::Audio
