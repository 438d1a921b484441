#pragma once

namespace Content
{

/// How loud a note is over time, from 0 to 1: up to full over `attack`, down to `sustain` over `decay`, held
/// there until it is let go, then down to silence over `release`. Times are in seconds; each edge takes at
/// least `ShortestEdge`, so nothing starts or stops with a click.
struct Envelope
{
    static constexpr float ShortestEdge = 0.002f;

    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;

    /// The level `seconds` after the note starts, for a note let go after `held` seconds.
    float At(float seconds, float held) const;
    /// When the note has died away, for a note held that long.
    float Length(float held) const;
};

/// A pitch that glides from one frequency to another (in hertz) over `seconds`, evenly in musical steps, and
/// stays there.
struct PitchSweep
{
    float from = 440;
    float to = 440;
    float seconds = 0.1f;

    float At(float time) const;
};

} // namespace Content
