#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

class AudioClip;

/// A clip as a RIFF/WAVE file of 16-bit PCM samples, which every sound tool opens.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

/// Reads a RIFF/WAVE file of integer PCM (8, 16, 24 or 32 bits) or float (32 or 64 bits) samples, mono or
/// stereo, at any rate. Chunks it does not need (cue points, labels, lists) are skipped. None for a damaged
/// or unsupported file, with `error` saying what is wrong.
std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name, std::string& error);

} // namespace Engine
