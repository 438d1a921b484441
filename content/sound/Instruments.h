#pragma once

#include "content/sound/Sound.h"

namespace Content
{

/// One note for an instrument: its pitch in hertz, how long it is held in seconds, and how hard it is
/// played, from 0 to 1. Drums keep their own pitch.
struct Hit
{
    float frequency = 440;
    float seconds = 0.25f;
    float velocity = 1;
};

/// Plays one note into a sound of its own, which rings on past the note for as long as its release takes.
/// Each instrument peaks at about half of full scale or less, so that a few of them mix without much limiting.
using Instrument = Sound (*)(const Hit& hit);

/// A bright saw whose tone closes quickly, as a plucked string: melodies and arpeggios.
Sound Pluck(const Hit& hit);
/// Two slightly detuned saws behind a soft filter, slow to swell and slow to fade: chords under the tune.
Sound Pad(const Hit& hit);
/// A round square wave over a sine an octave down, filtered dark: the bass line.
Sound Bass(const Hit& hit);
/// A sine that drops from a thump to a boom.
Sound Kick(const Hit& hit);
/// A burst of band-passed noise over a short tone.
Sound Snare(const Hit& hit);
/// A tick of high noise; the longer the hit is held, the more open it rings.
Sound Hat(const Hit& hit);

} // namespace Content
