#pragma once

#include "engine/render/Graphics.h"
#include "tools/playtest/Pilot.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Playtest
{

struct Options
{
    int level = 0;          ///< The level to start from; the first is 0.
    int levels = 1;         ///< Attempts to make, won or lost, before stopping.
    std::uint64_t seed = 1; ///< Of the game's generator.
    double fps = 60;        ///< Frames a second of the run's clock.
    int width = 540;        ///< The screen, in pixels.
    int height = 960;
    std::filesystem::path saveFolder; ///< Empty: a fresh temporary folder, removed at the end.
    PilotStyle pilot = PilotStyle::Careful;
    float reaction = 0.25f;            ///< Seconds between the screen showing something and the pilot knowing it.
    bool draw = false;                 ///< Draw offscreen, for the drawing figures and the screenshots.
    bool breakdown = false;            ///< Count the ride's heaviest frame mesh by mesh; draws.
    std::filesystem::path shotsFolder; ///< Screenshots at the key moments of each attempt; needs drawing.
    std::filesystem::path wavFile;     ///< The whole run's mixed sound.
    std::filesystem::path dataFolder;  ///< Empty: the data folder beside the program, as the game finds it.
};

/// How an attempt's level came to be loaded.
enum class LoadKind
{
    First,   ///< The program's first level, loaded behind the main scene.
    Next,    ///< After a win, the level that follows.
    Restart, ///< After a fall, the same level again.
};

enum class Outcome
{
    Won,
    Lost,
    Stuck, ///< The game stopped leading anywhere: a screen without a way on, or a ride that does not move.
};

/// One attempt at a level, from the request of its scene to the press that leaves its last screen.
struct Attempt
{
    int level = 0;
    Outcome outcome = Outcome::Stuck;
    double seconds = 0; ///< Of the ride, from the start of the level to its win or fall, on the run's clock.
    int score = 0;
    std::map<std::string, int> tricks; ///< Count by kind.
    /// The rider's place at the end of every frame from the start of the level to the press that leaves it (a fall
    /// included), hashed: one ride gives one digest.
    std::uint64_t pathDigest = 0;
    int rideFrames = 0;
    LoadKind load = LoadKind::First;
    double loadMs = 0;  ///< Real time until the level's scene had loaded.
    int loadFrames = 0; ///< Frames stepped in that time.
    /// Real time until the level's start panel was shown: for the first attempt from the program's start, for the
    /// others from the press that led on. 0 when none was shown.
    double startPanelMs = 0;
    double frameMsMedian = 0; ///< Real time of the ride's frames.
    double frameMsP99 = 0;
    int drawCalls = 0; ///< The most in one frame of the ride; 0 without drawing.
    int triangles = 0;
    double rssMb = 0;      ///< The process's peak resident memory so far.
    double residentMb = 0; ///< Its resident memory at the attempt's end.
    /// With `Options::breakdown`: the ride's frame of the most triangles, and its meshes, heaviest first.
    Engine::FrameStats heaviestFrame;
    std::vector<Engine::MeshTally> heaviestFrameMeshes;
};

/// The attempt as one line of JSON, its fields in a fixed order.
std::string JsonLine(const Attempt& attempt);

/// Runs the shipped game headless under a pilot, reporting each attempt as it ends. Gives the exit status:
/// 0, or 1 when the game stuck or logged an error.
int Run(const Options& options, const std::function<void(const Attempt&)>& report);

} // namespace Playtest
