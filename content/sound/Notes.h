#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Content
{

/// The frequency of a note by name, in hertz: a letter, an optional sharp ('#') or flat ('b'), and an octave,
/// as "C4", "F#3" or "Bb2". A4 is 440 Hz. A name that is not a note gives 0, after an error.
float Note(std::string_view name);

/// A note's number on the piano-roll scale, where C4 is 60 and each semitone is one; -1 for a name that is
/// not a note.
int NoteNumber(std::string_view name);

/// The frequency of a note number, in hertz, in equal temperament.
float NoteFrequency(int number);

enum class Mode : std::uint8_t
{
    Major,
    Minor,
    MajorPentatonic,
    MinorPentatonic,
};

/// The notes of a key, counted from its root: degree 0 is the root, and a scale of seven notes reaches the
/// octave above at degree 7. Negative degrees go down.
class Scale
{
public:
    Scale(std::string_view root, Mode mode);

    int NumberOf(int degree) const;
    float Degree(int degree) const { return NoteFrequency(NumberOf(degree)); }

private:
    int root;
    Mode mode;
};

} // namespace Content
