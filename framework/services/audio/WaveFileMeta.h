#pragma once

#include "framework/services/audio/SoundMarker.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Maldrek::Audio
{

/// Reads the header, the format, the cue points and the cue labels of a RIFF/WAVE file, and turns each cue point
/// into a `SoundMarker`. An authoring tool: sounds keep their markers with their settings, and the running game
/// opens no WAV file.
///
/// A file that cannot be opened throws `std::system_error`; a field that would read past the end of its chunk
/// throws `std::out_of_range`. A file that is not of the WAVE form, or that ends inside a chunk, is not valid.
class WaveFileMeta
{
public:
    /// The format tag of the "fmt " chunk, kept as the file gives it: 1, the tag of PCM, reads as `eStereo`.
    enum class AudioFormat : std::uint16_t
    {
        eMono = 0,
        eStereo = 1,
        eNone = 2,
    };

    /// One chunk of the file, after the RIFF header.
    struct SubChunk
    {
        std::string name; ///< Its four characters.
        std::uint32_t size = 0;
        std::vector<std::uint8_t> data;

        std::string Name() const { return name.empty() ? "none" : name; }
    };

    /// One entry of the "cue " chunk.
    struct CuePoint
    {
        std::uint32_t id = 0;
        std::uint32_t position = 0; ///< In sample frames.
        std::string dataChunkId;    ///< Four characters.
        std::uint32_t chunkStart = 0;
        std::uint32_t blockStart = 0;
        std::uint32_t sampleStart = 0;
    };

    explicit WaveFileMeta(const std::filesystem::path& path);

    bool IsValid() const { return isValid; }
    AudioFormat Format() const { return format; }
    std::uint32_t ChannelsCount() const { return channelsCount; }
    std::uint32_t SampleRate() const { return sampleRate; }
    std::uint32_t ByteRate() const { return byteRate; }
    std::uint32_t BitsPerSample() const { return bitsPerSample; }
    int MarkerCount() const { return static_cast<int>(cuePoints.size()); }

    /// The cue point at `index` as a marker named by its label ("Unknown" without one; the label ends at its
    /// first zero); none for an invalid file or an index past the cue points.
    std::optional<SoundMarker> GetMarker(int index) const;

    // Readers over a chunk's data that move `marker` past what they read; past the end they throw
    // `std::out_of_range`.
    static std::vector<std::uint8_t> ByteToByte(const std::vector<std::uint8_t>& data, std::size_t& marker,
                                                std::size_t size);
    static std::string ByteToChar(const std::vector<std::uint8_t>& data, std::size_t& marker, std::size_t size);
    /// Up to four bytes as an unsigned number, least significant first unless `bigEndian`; more than four throw
    /// `std::invalid_argument`.
    static std::uint32_t ByteToInt(const std::vector<std::uint8_t>& data, std::size_t& marker, std::size_t size,
                                   bool bigEndian = false);

    std::vector<std::string> chunksId; ///< Every chunk's id, in file order.
    std::vector<CuePoint> cuePoints;
    /// The text of each "labl" entry by cue id, as stored: with its terminating zero and pad byte.
    std::map<std::uint32_t, std::string> cuePointLabels;
    std::vector<SubChunk> subChunks;

private:
    void Read(const std::vector<std::uint8_t>& file);
    void ReadFormat(const SubChunk& chunk);
    void ReadCuePoints(const SubChunk& chunk);
    void ReadLabels(const SubChunk& chunk);

    bool isValid = false;
    AudioFormat format = AudioFormat::eMono;
    std::uint32_t channelsCount = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint32_t bitsPerSample = 0;
};

} // namespace Maldrek::Audio
