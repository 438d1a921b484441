#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

class AudioClip;

/// A marker that sound tools keep in a WAV file: a sample frame of the clip, and the text they show for it.
struct WavCuePoint
{
    std::uint32_t id = 0;
    std::uint32_t position = 0; ///< In sample frames.
    std::string label;          ///< Empty: the cue point has no label.
};

/// A clip as a RIFF/WAVE file of 16-bit PCM samples, which every sound tool opens. Cue points, when given, follow
/// the samples in a "cue " chunk, and their labels in a "LIST" chunk of type "adtl".
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip, std::span<const WavCuePoint> cuePoints = {});

/// Reads a RIFF/WAVE file of integer PCM (8, 16, 24 or 32 bits) or float (32 or 64 bits) samples, mono or
/// stereo, at any rate. Chunks it does not need (cue points, labels, lists) are skipped. None for a damaged
/// or unsupported file, with `error` saying what is wrong.
std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string& error);

/// Where a WAV file's samples lie, for a clip that reads them from the file as it plays.
struct WavLayout
{
    int channels = 0;
    int sampleRate = 0;
    bool sixteenBitPcm = false; ///< The samples are stored as a clip holds them.
    std::size_t dataOffset = 0; ///< The first byte of the samples in the file.
    std::int64_t frames = 0;    ///< Sample frames: one sample of every channel.
};

/// Reads the header of a WAV file as `DecodeWav` does, with the same checks, without decoding the samples.
std::optional<WavLayout> ReadWavLayout(std::span<const std::uint8_t> bytes, std::string& error);

} // namespace Engine
