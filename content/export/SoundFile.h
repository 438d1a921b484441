#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Content
{

class Sound;

/// A named place in a sound, kept in its file as a labelled cue point: sound tools show it, and the sound engine's
/// markers are read from it. The name holds the marker's event ids, separated by ";".
struct SoundCue
{
    std::string name;
    float atSeconds = 0;
};

/// A sound as a WAV file of 16-bit samples, through the engine's clips, as the game reads it. The cues become cue
/// points numbered from 1 in the order given, each at the nearest sample.
std::vector<std::uint8_t> EncodeSound(const std::string& name, const Sound& sound, std::span<const SoundCue> cues = {});

/// Writes "path.wav" into the data folder; false, after an error, when it cannot.
bool WriteSound(const std::string& path, const Sound& sound, std::span<const SoundCue> cues = {});

} // namespace Content
