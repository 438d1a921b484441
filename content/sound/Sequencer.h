#pragma once

#include "content/sound/Instruments.h"
#include "content/sound/Sound.h"

#include <string_view>
#include <vector>

namespace Content
{

/// Plays patterns of steps into a loop that joins up seamlessly: `bars` bars of four beats at `tempo` beats
/// a minute, each beat cut into `stepsPerBeat` steps. A pattern is its steps apart by spaces:
///
///     drums.Track(&Kick, "x . . . x . . . x . . . x . x .");
///     drums.Track(&Bass, "C2 - . C2 . . G1 - . . C2 . A1 - G1 .", 0.8f);
///
/// "x" strikes the track's own note, a note name strikes that note, "-" holds the note before for another
/// step, and "." rests. A pattern shorter than the loop starts over.
class Sequencer
{
public:
    static constexpr int BeatsPerBar = 4;

    Sequencer(float tempo, int bars, int stepsPerBeat = 4);

    /// A line of the loop, played by `instrument` at `gain`; "x" plays `note`.
    Sequencer& Track(Instrument instrument, std::string_view pattern, float gain = 1, std::string_view note = "C4");

    int StepCount() const { return bars * BeatsPerBar * stepsPerBeat; }
    float StepSeconds() const;
    float LengthSeconds() const { return StepSeconds() * static_cast<float>(StepCount()); }

    /// The loop: each note mixed in at its step, the tails that run past the end coming round at the
    /// start, and the whole kept below full scale.
    Sound Render() const;

private:
    struct Struck
    {
        int step = 0;
        int steps = 1;
        float frequency = 0;
    };

    struct Line
    {
        Instrument instrument = nullptr;
        float gain = 1;
        std::vector<Struck> notes;
    };

    float tempo;
    int bars;
    int stepsPerBeat;
    std::vector<Line> lines;
};

} // namespace Content
