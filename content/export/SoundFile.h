#pragma once

#include "content/sound/Sound.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Content
{

/// A named place in a sound, kept in its file as a labelled cue point: sound tools show it, and the sound engine's
/// markers are read from it. The name holds the marker's event ids, separated by ";".
struct SoundCue
{
    std::string name;
    float atSeconds = 0;
};

/// The rate the game's sounds are kept at: they carry little above 14 kHz, and the mixer plays any rate at its own,
/// so a third of the bytes at 48 kHz would hold only what no one hears.
inline constexpr int StoredSampleRate = 32000;

/// The lower rate a sound can be kept at: `LowSampleRate` when what it has above 10.8 kHz is under a ten-thousandth
/// of its energy (a horn, a thud), else `StoredSampleRate`. Sounds that play locked together must share one rate.
inline constexpr int LowSampleRate = 24000;
int FittedSampleRate(const Sound& sound);

/// A sound as a WAV file of 16-bit samples at `rate`, through the engine's clips, as the game reads it. A sound is
/// made at `SampleRate`; at a lower rate it is low-passed below the new half rate and resampled, taken as a loop
/// (the edges of a sound that does not loop are quiet), so that a loop stays seamless. The cues become cue points
/// numbered from 1 in the order given, each at the nearest sample.
std::vector<std::uint8_t> EncodeSound(const std::string& name, const Sound& sound, std::span<const SoundCue> cues = {},
                                      int rate = SampleRate);

/// Writes "path.wav" into the data folder; false, after an error, when it cannot.
bool WriteSound(const std::string& path, const Sound& sound, std::span<const SoundCue> cues = {},
                int rate = SampleRate);

} // namespace Content
