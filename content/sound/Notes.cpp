/*
 * Turns note names and scale degrees into note numbers, and numbers into frequencies. Names are
 * parsed in NoteNumber alone, which reports failure as -1; Note turns that into an error and 0 Hz,
 * while Scale logs an error and starts on C4 instead. Scale works in whole semitones, and a
 * frequency is computed only at the end.
 */
#include "content/sound/Notes.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Content
{

namespace
{
constexpr int SemitonesInOctave = 12;
constexpr int A4Number = 69;
constexpr float A4Frequency = 440;
/// Where C0 lies on the note numbers, so that C4 is 60.
constexpr int C0Number = 12;

/// The semitones of each letter above C.
constexpr std::array<int, 7> LetterSemitones{9, 11, 0, 2, 4, 5, 7}; // A B C D E F G

constexpr std::array<int, 7> MajorSteps{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MinorSteps{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 5> MajorPentatonicSteps{0, 2, 4, 7, 9};
constexpr std::array<int, 5> MinorPentatonicSteps{0, 3, 5, 7, 10};

std::span<const int> StepsOf(Mode mode)
{
    switch (mode)
    {
    case Mode::Minor:
        return MinorSteps;
    case Mode::MajorPentatonic:
        return MajorPentatonicSteps;
    case Mode::MinorPentatonic:
        return MinorPentatonicSteps;
    case Mode::Major:
        // Major leaves the switch and shares the fallback below, so a value outside the enum also
        // gets the major steps.
        break;
    }
    return MajorSteps;
}
} // namespace

int NoteNumber(std::string_view name)
{
    if (name.size() < 2)
        return -1;
    const char letter = name.front();
    if (letter < 'A' || letter > 'G')
        return -1;
    int semitone = LetterSemitones[static_cast<std::size_t>(letter - 'A')];
    name.remove_prefix(1);
    if (name.front() == '#' || name.front() == 'b')
    {
        // The octave digit belongs to the letter, before the accidental: "Cb4" is 59, the same as
        // "B3", and "B#4" is 72, the same as "C5".
        semitone += name.front() == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    // Exactly one digit must be left, so "A#", "C10" and "C-1" are all refused. The size is tested
    // first because nothing may remain after the accidental.
    if (name.size() != 1 || name.front() < '0' || name.front() > '9')
        return -1;
    const int octave = name.front() - '0';
    return std::max(0, C0Number + octave * SemitonesInOctave + semitone);
}

float NoteFrequency(int number)
{
    return A4Frequency * std::pow(2.0f, static_cast<float>(number - A4Number) / SemitonesInOctave);
}

float Note(std::string_view name)
{
    const int number = NoteNumber(name);
    if (number < 0)
    {
        Engine::Console::Error(
            fmt::format("\"{}\" is not a note: write a letter, an optional # or b, and an octave", name));
        return 0;
    }
    return NoteFrequency(number);
}

Scale::Scale(std::string_view rootName, Mode mode) : root(NoteNumber(rootName)), mode(mode)
{
    if (root < 0)
    {
        Engine::Console::Error(fmt::format("A scale cannot start on \"{}\", which is not a note", rootName));
        root = NoteNumber("C4");
    }
}

int Scale::NumberOf(int degree) const
{
    const std::span<const int> steps = StepsOf(mode);
    const int count = static_cast<int>(steps.size());
    // Rounds down, not toward zero, so that `within` is never negative. With seven steps, degree
    // -1 gives octave -1 and step 6, and degree -7 gives octave -1 and step 0.
    const int octave = degree >= 0 ? degree / count : -((-degree + count - 1) / count);
    const int within = degree - octave * count;
    return root + octave * SemitonesInOctave + steps[static_cast<std::size_t>(within)];
}

} // namespace Content
