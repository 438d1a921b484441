#pragma once

#include "content/export/SoundFile.h"
#include "content/sound/Sound.h"

#include <vector>

namespace Content
{

/// The level music: one loop of sixteen bars at 120 beats a minute, in layers of the same length that are mixed
/// together in the game. Each layer sounds right over the base, and all of them at once stay below full scale.
struct MusicLayers
{
    static constexpr float Tempo = 120;
    static constexpr int Bars = 16;

    Sound base;         ///< Drums, bass and chords: what always plays.
    Sound interlineOff; ///< The tune, for ordinary riding.
    Sound interlineOn;  ///< The tune brighter and doubled, with a running arpeggio: riding between two vehicles.
    Sound sidewalk;     ///< Off-beat stabs, claps and a shaker: riding on the sidewalk.
    Sound nearMaxAngle; ///< A high, trembling string chord that rises with the lean.
    Sound dodge;        ///< A fill of toms and brass stabs that answers a dodge.
};

/// Renders every layer, scaled together so that the busiest mix of them peaks at `MusicPeak`.
MusicLayers ComposeMusic();

/// The loudest that all the layers together reach.
inline constexpr float MusicPeak = 0.5f;

/// The base track's markers: "Beat" on every beat, "Beat;Bar" on the first beat of each bar.
std::vector<SoundCue> MusicCues();

/// A short bright fanfare, as the finish is crossed.
Sound WinJingle();
/// A drooping, muted phrase, as the rider falls.
Sound LoseJingle();

} // namespace Content
