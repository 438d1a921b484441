#include "content/audio/Music.h"

#include "content/sound/Envelope.h"
#include "content/sound/Filters.h"
#include "content/sound/Instruments.h"
#include "content/sound/Notes.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Sequencer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace Content
{

namespace
{
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

// ---- The music's own instruments, beside the shared ones

/// The tune's voice: a square and a saw a little apart, with a slow vibrato that comes in as the note is held,
/// behind a filter that opens on the attack and settles.
Sound Lead(const Hit& hit)
{
    constexpr Envelope shape{.attack = 0.01f, .decay = 0.25f, .sustain = 0.6f, .release = 0.15f};
    constexpr float level = 0.2f;
    Oscillator square(Wave::Square, 0);
    Oscillator saw(Wave::Saw, 0.5f);
    StateVariableFilter tone(hit.frequency * 8, 0.15f);
    const PitchSweep cutoff{hit.frequency * 8, hit.frequency * 3, 0.2f};
    return Render(shape.Length(hit.seconds),
                  [&](float t)
                  {
                      const float depth = 0.004f * std::min(t / 0.3f, 1.0f);
                      const float frequency = hit.frequency * (1 + depth * std::sin(TwoPi * 5.5f * t));
                      tone.SetCutoff(cutoff.At(t));
                      const float voice = 0.6f * square.Next(frequency) + 0.5f * saw.Next(frequency * 1.003f);
                      return tone.LowPass(voice) * shape.At(t, hit.seconds) * level;
                  });
}

/// A struck bell for the tune's doubling: a sine with a softer overtone off the harmonic series.
Sound Bell(const Hit& hit)
{
    constexpr float ring = 0.7f;
    constexpr float level = 0.22f;
    const Envelope shape{.attack = 0.002f, .decay = ring, .sustain = 0, .release = 0.05f};
    const Envelope overtone{.attack = 0.002f, .decay = ring * 0.3f, .sustain = 0, .release = 0.05f};
    Oscillator fundamental(Wave::Sine);
    Oscillator upper(Wave::Sine);
    return Render(shape.Length(ring),
                  [&](float t)
                  {
                      return (fundamental.Next(hit.frequency) * shape.At(t, ring) +
                              0.35f * upper.Next(hit.frequency * 2.76f) * overtone.At(t, ring)) *
                             level;
                  });
}

/// A clap: three quick bursts of band-passed noise and a short tail.
Sound Clap(const Hit&)
{
    constexpr float level = 0.3f;
    Oscillator noise(Wave::Noise, 0, 23);
    StateVariableFilter band(1500, 0.35f);
    return Render(0.22f,
                  [&](float t)
                  {
                      float shape = 0;
                      for (const float burst : {0.0f, 0.011f, 0.022f})
                          if (t >= burst)
                              shape = std::max(shape, std::exp(-(t - burst) * (burst < 0.02f ? 180.0f : 22.0f)));
                      const float fadeIn = std::min(t / 0.001f, 1.0f);
                      return band.BandPass(noise.Next(0)) * shape * fadeIn * level * 2.5f;
                  });
}

/// A shaker: a soft hiss that swells and stops.
Sound Shaker(const Hit&)
{
    constexpr Envelope shape{.attack = 0.015f, .decay = 0.04f, .sustain = 0, .release = 0.03f};
    constexpr float level = 0.12f;
    Oscillator noise(Wave::Noise, 0, 31);
    StateVariableFilter thin(6000, 0.1f);
    return Render(shape.Length(0.05f),
                  [&](float t) { return thin.HighPass(noise.Next(0)) * shape.At(t, 0.05f) * level; });
}

/// A tom: a sine that falls a little from its note, with a breath of noise on the strike.
Sound Tom(const Hit& hit)
{
    constexpr Envelope shape{.attack = 0.002f, .decay = 0.28f, .sustain = 0, .release = 0.05f};
    constexpr float level = 0.42f;
    Oscillator sine(Wave::Sine);
    Oscillator noise(Wave::Noise, 0, 41);
    StateVariableFilter soft(1200, 0.1f);
    const PitchSweep fall{hit.frequency * 1.5f, hit.frequency, 0.06f};
    return Render(shape.Length(0.3f),
                  [&](float t)
                  {
                      const float strike = soft.LowPass(noise.Next(0)) * std::exp(-t * 60);
                      return (sine.Next(fall.At(t)) + 0.4f * strike) * shape.At(t, 0.3f) * level;
                  });
}

/// A brass-like stab: saws whose filter swells open and shuts, short.
Sound Stab(const Hit& hit)
{
    constexpr Envelope shape{.attack = 0.02f, .decay = 0.15f, .sustain = 0.5f, .release = 0.1f};
    constexpr float level = 0.16f;
    Oscillator one(Wave::Saw, 0);
    Oscillator two(Wave::Saw, 0.3f);
    StateVariableFilter tone(600, 0.25f);
    return Render(shape.Length(hit.seconds),
                  [&](float t)
                  {
                      const float open = 600 + 3000 * std::exp(-std::max(t - 0.02f, 0.0f) * 12);
                      tone.SetCutoff(t < 0.02f ? 600 + 3000 * t / 0.02f : open);
                      const float voices = one.Next(hit.frequency * 0.997f) + two.Next(hit.frequency * 1.003f);
                      return tone.LowPass(voices) * shape.At(t, hit.seconds) * level;
                  });
}

/// A string section held high: detuned saws behind a soft filter, trembling at a sixteenth note.
Sound Strings(const Hit& hit)
{
    constexpr Envelope shape{.attack = 0.08f, .decay = 0.2f, .sustain = 0.85f, .release = 0.25f};
    constexpr float level = 0.1f;
    Oscillator a(Wave::Saw, 0);
    Oscillator b(Wave::Saw, 0.21f);
    Oscillator c(Wave::Saw, 0.64f);
    StateVariableFilter soft(3200, 0.1f);
    // A tremolo on the sixteenths of 120 beats a minute: eight a second.
    return Render(shape.Length(hit.seconds),
                  [&](float t)
                  {
                      const float voices =
                          a.Next(hit.frequency) + b.Next(hit.frequency * 1.005f) + c.Next(hit.frequency * 0.995f);
                      const float tremble = 0.7f + 0.3f * std::cos(TwoPi * 8 * t);
                      return soft.LowPass(voices) * tremble * shape.At(t, hit.seconds) * level;
                  });
}

// ---- The harmony

struct Chord
{
    const char* root;                ///< Of the bass, around the second octave.
    std::array<const char*, 3> pad;  ///< Voiced close round middle C.
    std::array<const char*, 3> high; ///< The same tones an octave or so up, for the strings and the arpeggio.
};

const Chord C{"C2", {"E4", "G4", "C5"}, {"C5", "E5", "G5"}};
const Chord G{"G1", {"D4", "G4", "B4"}, {"B4", "D5", "G5"}};
const Chord Am{"A1", {"E4", "A4", "C5"}, {"C5", "E5", "A5"}};
const Chord F{"F1", {"F4", "A4", "C5"}, {"C5", "F5", "A5"}};

/// Two phrases of eight bars: the first turns round C, G, A minor and F; the second climbs through A minor to a
/// held G that leads home.
const std::array<const Chord*, MusicLayers::Bars> Progression{&C,  &G, &Am, &F, &C,  &G, &F, &G,
                                                              &Am, &F, &C,  &G, &Am, &F, &G, &G};

/// The note `semitones` above a note, by name.
std::string Above(const char* note, int semitones)
{
    static constexpr std::array<const char*, 12> names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const int number = NoteNumber(note) + semitones;
    return std::string(names[static_cast<std::size_t>(number % 12)]) + std::to_string(number / 12 - 1);
}

/// A pattern of the whole loop, made bar by bar.
template <typename Bar>
std::string EachBar(Bar bar)
{
    std::string pattern;
    for (int index = 0; index < MusicLayers::Bars; ++index)
        pattern += bar(index, *Progression[static_cast<std::size_t>(index)]) + " ";
    return pattern;
}

/// The bass: root on the beat and the off-beat, an octave pop, and at the end of every fourth bar a walk up to
/// the next bar's root.
std::string BassLine()
{
    return EachBar(
        [](int index, const Chord& chord)
        {
            const std::string root = chord.root;
            const std::string octave = Above(chord.root, 12);
            const std::string fifth = Above(chord.root, 7);
            if (index % 4 == 3)
            {
                const char* next = Progression[static_cast<std::size_t>(index + 1) % Progression.size()]->root;
                return root + " - . " + root + " . . " + octave + " . " + fifth + " - . " + fifth + " . " +
                       Above(next, -2) + " " + Above(next, -1);
            }
            return root + " - . " + root + " . . " + octave + " . " + root + " - . " + root + " . " + fifth + " " +
                   octave + " .";
        });
}

/// One voice of the chords, held for the bar.
std::string PadVoice(std::size_t voice)
{
    return EachBar([voice](int, const Chord& chord)
                   { return std::string(chord.pad[voice]) + " - - - - - - - - - - - - - - ."; });
}

/// The tune: four-bar answers over the progression, the second phrase higher than the first.
constexpr const char* Tune = "E5 . G5 . C6 - . B5 A5 . G5 . E5 - - . "
                             "D5 . G5 . B5 - . A5 G5 . D5 . B4 - - . "
                             "C5 . E5 . A5 - . G5 E5 . C5 . A4 - . . "
                             "F4 . A4 . C5 . F5 . E5 - D5 - C5 - - . "
                             "E5 . G5 . C6 - . B5 A5 . G5 . E5 - - . "
                             "D5 . G5 . B5 - . D6 C6 - B5 - G5 - - . "
                             "A5 - . G5 F5 . E5 . F5 - . E5 D5 . C5 . "
                             "D5 - - - . . G4 . B4 . D5 . G5 - - . "
                             "A5 - . A5 G5 . E5 . C5 . E5 . A5 - . . "
                             "A5 - . A5 G5 . F5 . C5 . F5 . A5 - . . "
                             "G5 - . G5 E5 . C5 . E5 . G5 . C6 - . . "
                             "B5 - . A5 G5 . D5 . G5 - . . . . . . "
                             "C6 - . B5 A5 . E5 . A5 - . G5 E5 . C5 . "
                             "F5 - . E5 F5 . A5 . C6 - . A5 F5 . C5 . "
                             "D5 . G5 . B5 . D6 . C6 - B5 - A5 - G5 . "
                             "B5 - - - - - D6 - - - - - . . . .";

/// The tune's notes an octave up, for the bell that doubles it.
std::string TuneOctaveUp()
{
    std::string raised;
    std::string_view rest = Tune;
    while (!rest.empty())
    {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string token(rest.substr(0, end));
        raised += (token == "." || token == "-" ? token : Above(token.c_str(), 12)) + " ";
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return raised;
}

/// Sixteenths up and down the chord, a bar at a time.
std::string Arpeggio()
{
    return EachBar(
        [](int, const Chord& chord)
        {
            std::string bar;
            for (const int tone : {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1})
            {
                const int octave = tone == 2 ? 12 : 0;
                bar += Above(chord.high[static_cast<std::size_t>(tone)], octave) + " ";
            }
            return bar;
        });
}

/// The off-beat stabs of the sidewalk layer: one voice of the chord on every "and".
std::string OffBeats(std::size_t voice)
{
    return EachBar(
        [voice](int, const Chord& chord)
        {
            const std::string note = chord.pad[voice];
            return ". . " + note + " . . . " + note + " . . . " + note + " . . . " + note + " .";
        });
}

/// The lean layer's strings: the chord's high tones, held.
std::string StringVoice(std::size_t voice)
{
    return EachBar([voice](int, const Chord& chord)
                   { return Above(chord.high[voice], 12) + " - - - - - - - - - - - - - - -"; });
}

/// The dodge fill: the chord's stabs on one and the "and" of two, then toms falling down the second half.
std::string DodgeStabs(std::size_t voice)
{
    return EachBar(
        [voice](int, const Chord& chord)
        {
            const std::string note = Above(chord.high[voice], 0);
            return note + " - . . . . " + note + " - . . . . . . . .";
        });
}

/// A jingle stands over the dulled music at about the level of the ride's busiest effects.
Sound FinishJingle(Sound jingle)
{
    constexpr float peak = 0.4f;
    jingle.FadeEdges();
    return jingle.Gain(peak / std::max(jingle.Peak(), 0.001f));
}

Sequencer Loop()
{
    return Sequencer(MusicLayers::Tempo, MusicLayers::Bars);
}

Sound MixOf(std::initializer_list<const Sound*> layers)
{
    Sound sum;
    for (const Sound* layer : layers)
        sum.Mix(*layer);
    return sum;
}
} // namespace

MusicLayers ComposeMusic()
{
    MusicLayers music;

    Sequencer base = Loop();
    base.Track(&Kick, "x . . . x . . . x . . . x . . .", 0.9f);
    base.Track(&Snare, ". . . . x . . . . . . . x . . .", 0.6f);
    base.Track(&Hat, ". . x . . . x . . . x . . . x .", 0.35f);
    base.Track(&Hat, "x x . x x x . x x x . x x x . x", 0.12f);
    base.Track(&Bass, BassLine(), 0.9f);
    for (std::size_t voice = 0; voice < 3; ++voice)
        base.Track(&Pad, PadVoice(voice), 0.35f);
    music.base = base.Render();

    Sequencer off = Loop();
    off.Track(&Lead, Tune, 1.6f);
    music.interlineOff = off.Render();

    Sequencer on = Loop();
    on.Track(&Lead, Tune, 1.6f);
    on.Track(&Bell, TuneOctaveUp(), 0.45f);
    on.Track(&Pluck, Arpeggio(), 0.22f);
    on.Track(&Hat, "x . x . x . x . x . x . x . x .", 0.1f);
    music.interlineOn = on.Render();

    Sequencer sidewalk = Loop();
    for (std::size_t voice = 0; voice < 3; ++voice)
        sidewalk.Track(&Pluck, OffBeats(voice), 0.45f);
    sidewalk.Track(&Clap, ". . . . x . . . . . . . x . . x", 0.9f);
    sidewalk.Track(&Shaker, "x x x x x x x x x x x x x x x x", 0.8f);
    music.sidewalk = sidewalk.Render();

    Sequencer lean = Loop();
    for (std::size_t voice = 0; voice < 3; ++voice)
        lean.Track(&Strings, StringVoice(voice), 0.9f);
    music.nearMaxAngle = lean.Render();

    Sequencer dodge = Loop();
    for (std::size_t voice = 0; voice < 3; ++voice)
        dodge.Track(&Stab, DodgeStabs(voice), 0.7f);
    dodge.Track(&Tom, ". . . . . . . . G3 . E3 . C3 . G2 .", 0.9f);
    dodge.Track(&Clap, ". . . . . . x . . . . . . . . .", 0.4f);
    music.dodge = dodge.Render();

    // The busiest moment has every layer at once (the two between-lanes layers cross while one fades).
    const Sound busiest = MixOf(
        {&music.base, &music.interlineOff, &music.interlineOn, &music.sidewalk, &music.nearMaxAngle, &music.dodge});
    const float gain = MusicPeak / std::max(busiest.Peak(), 0.001f);
    for (Sound* layer :
         {&music.base, &music.interlineOff, &music.interlineOn, &music.sidewalk, &music.nearMaxAngle, &music.dodge})
        layer->Gain(gain);
    return music;
}

std::vector<SoundCue> MusicCues()
{
    const float beat = 60 / MusicLayers::Tempo;
    std::vector<SoundCue> cues;
    cues.reserve(std::size_t{MusicLayers::Bars} * Sequencer::BeatsPerBar);
    for (int index = 0; index < MusicLayers::Bars * Sequencer::BeatsPerBar; ++index)
        cues.push_back({index % Sequencer::BeatsPerBar == 0 ? "Beat;Bar" : "Beat", beat * static_cast<float>(index)});
    return cues;
}

Sound WinJingle()
{
    // Up the C major chord in quick plucks and bells, then the chord held over a last kick.
    Sound jingle;
    const float step = 0.1f;
    const std::array<const char*, 5> climb{"C5", "E5", "G5", "C6", "E6"};
    for (std::size_t i = 0; i < climb.size(); ++i)
    {
        const float at = step * static_cast<float>(i);
        jingle.Mix(Lead({Note(climb[i]), step * 1.2f, 1}), at, 0.8f);
        jingle.Mix(Bell({Note(climb[i]) * 2, 0.3f, 1}), at, 0.35f);
    }
    const float held = step * static_cast<float>(climb.size());
    for (const char* note : {"C5", "E5", "G5", "C6"})
        jingle.Mix(Lead({Note(note), 0.9f, 1}), held, 0.45f);
    for (const char* note : {"C4", "G4", "E5"})
        jingle.Mix(Pad({Note(note), 0.9f, 1}), held, 0.8f);
    jingle.Mix(Bass({Note("C2"), 0.9f, 1}), held, 0.9f);
    jingle.Mix(Kick({0, 0.3f, 1}), held, 0.8f);
    jingle.Mix(Bell({Note("C7"), 0.8f, 1}), held + 0.05f, 0.3f);
    return FinishJingle(jingle);
}

Sound LoseJingle()
{
    // Four notes that sag down a semitone at a time, each one bending flat as it fades, behind a dull filter.
    Sound jingle;
    const std::array<const char*, 4> fall{"G4", "F#4", "F4", "E4"};
    const float step = 0.32f;
    for (std::size_t i = 0; i < fall.size(); ++i)
    {
        const bool last = i + 1 == fall.size();
        const float seconds = last ? 1.0f : step * 0.9f;
        const float frequency = Note(fall[i]);
        const Envelope shape{.attack = 0.03f, .decay = 0.2f, .sustain = 0.7f, .release = 0.2f};
        Oscillator saw(Wave::Saw);
        Oscillator square(Wave::Square, 0.25f);
        StateVariableFilter muted(900, 0.3f);
        const PitchSweep sag{frequency, frequency * (last ? 0.94f : 0.98f), seconds};
        jingle.Mix(Render(shape.Length(seconds),
                          [&](float t)
                          {
                              const float wobble = last ? 1 + 0.012f * std::sin(TwoPi * 6 * t) : 1;
                              const float pitch = sag.At(t) * wobble;
                              return muted.LowPass(saw.Next(pitch) + 0.5f * square.Next(pitch * 0.5f)) *
                                     shape.At(t, seconds) * 0.25f;
                          }),
                   step * static_cast<float>(i));
    }
    jingle.Mix(Tom({Note("E2"), 0.3f, 1}), step * 3, 0.6f);
    return FinishJingle(jingle);
}

} // namespace Content
