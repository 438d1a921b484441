#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Content
{

class Sound;

/// A sound as a WAV file of 16-bit samples, through the engine's clips, as the game reads it.
std::vector<std::uint8_t> EncodeSound(const std::string& name, const Sound& sound);

/// Writes "path.wav" into the data folder; false, after an error, when it cannot.
bool WriteSound(const std::string& path, const Sound& sound);

} // namespace Content
