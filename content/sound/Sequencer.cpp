/*
 * Parses step patterns into timed notes and renders them as one loop. Track does the parsing once
 * and stores frequencies and step counts, so the pattern text is not needed afterwards. Render
 * plays each stored note through its instrument and leaves the stored lines unchanged.
 */
#include "content/sound/Sequencer.h"

#include "content/sound/Notes.h"

#include <algorithm>

namespace Content
{

namespace
{
constexpr float SecondsInMinute = 60;

std::vector<std::string_view> StepsOf(std::string_view pattern)
{
    std::vector<std::string_view> steps;
    while (!pattern.empty())
    {
        const std::size_t start = pattern.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        pattern.remove_prefix(start);
        // The last token has no space after it; find then gives npos, which the minimum turns into
        // the end of the text.
        const std::size_t end = std::min(pattern.find(' '), pattern.size());
        steps.push_back(pattern.substr(0, end));
        pattern.remove_prefix(end);
    }
    return steps;
}
} // namespace

Sequencer::Sequencer(float tempo, int bars, int stepsPerBeat)
    : tempo(std::max(tempo, 1.0f))
    , bars(std::max(bars, 1))
    , stepsPerBeat(std::max(stepsPerBeat, 1))
{
}

float Sequencer::StepSeconds() const
{
    return SecondsInMinute / tempo / static_cast<float>(stepsPerBeat);
}

Sequencer& Sequencer::Track(Instrument instrument, std::string_view pattern, float gain, std::string_view note)
{
    Line line{instrument, gain, {}};
    const std::vector<std::string_view> steps = StepsOf(pattern);
    if (steps.empty() || !instrument)
        return *this;
    const float ownNote = Note(note);
    for (int step = 0; step < StepCount(); ++step)
    {
        const std::string_view token = steps[static_cast<std::size_t>(step) % steps.size()];
        if (token == ".")
            continue;
        if (token == "-")
        {
            // A hold at the loop's start has no note before it in this pass; it rests.
            if (!line.notes.empty() && line.notes.back().step + line.notes.back().steps == step)
                ++line.notes.back().steps;
            continue;
        }
        const float frequency = token == "x" ? ownNote : Note(token);
        // Note gives 0 for a bad name, so that step stays silent and the rest of the line still
        // plays.
        if (frequency > 0)
            line.notes.push_back({step, 1, frequency});
    }
    lines.push_back(std::move(line));
    return *this;
}

Sound Sequencer::Render() const
{
    Sound loop(LengthSeconds());
    for (const Line& line : lines)
    {
        for (const Struck& note : line.notes)
        {
            const Hit hit{note.frequency, StepSeconds() * static_cast<float>(note.steps), 1};
            // Each start is worked out from the step number, not added up, so rounding to whole
            // samples does not build up along the loop.
            loop.MixLooped(line.instrument(hit), StepSeconds() * static_cast<float>(note.step), line.gain);
        }
    }
    // Limiting comes last because it has to act on the sum of all lines.
    return loop.SoftLimit();
}

} // namespace Content
