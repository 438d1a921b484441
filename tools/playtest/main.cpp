// playtest: the shipped game, ridden headless by a pilot, one line of JSON for each attempt at a level.

#include "tools/playtest/Playtest.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <string>

namespace
{
/// The exit status for options that cannot be used.
constexpr int UsageStatus = 2;

// Reads the size straight into the options: "540x960" gives width 540, separator 'x' and height
// 960, so three conversions. "540x" gives only two and fails, and so does "0x960", by its width. A
// failed call may already have overwritten the width or height, so the options must not be used
// after it.
bool ParseSize(const std::string& text, Playtest::Options& options)
{
    char separator = 0;
    return std::sscanf(text.c_str(), "%d%c%d", &options.width, &separator, &options.height) == 3 && separator == 'x' &&
           options.width > 0 && options.height > 0;
}

// The message and the help go to stderr, which leaves stdout to the JSON lines. The status differs
// from the 0 and 1 that a run gives.
int Usage(const CLI::App& app, const std::string& problem)
{
    fmt::print(stderr, "playtest: {}\n\n{}", problem, app.help());
    return UsageStatus;
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Rides the shipped levels headless under a pilot that presses only what a player could see, and "
                 "prints one JSON line for each attempt. Exits with 1 when the game sticks or logs an error.");
    Playtest::Options options;
    std::string size;
    // Parsed by name even when the option is not given, so it must start as a name that
    // ParsePilotStyle accepts.
    std::string pilot = "careful";
    std::string saveFolder;
    std::string shots;
    std::string wav;
    std::string data;
    app.add_option("--level", options.level, "The level to start from; the first is 0")->check(CLI::NonNegativeNumber);
    app.add_option("--levels", options.levels, "Attempts to make before stopping (default 1)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "The seed of the game's generator (default 1)");
    app.add_option("--fps", options.fps, "Frames a second of the run's clock (default 60)")
        ->check(CLI::Range(1.0, 1000.0));
    app.add_option("--size", size, "The screen in pixels, as WxH (default 540x960)");
    app.add_option("--save-dir", saveFolder, "Keep the saves in this folder (default: a fresh temporary one)");
    app.add_option("--pilot", pilot, "careful, daring, hands-off or reckless (default careful)");
    app.add_option("--reaction", options.reaction, "Seconds the pilot takes to see what the screen shows (0.25)")
        ->check(CLI::Range(0.0, 5.0));
    app.add_flag("--draw", options.draw, "Draw offscreen, for the draw-call and triangle figures");
    app.add_flag("--breakdown", options.breakdown,
                 "Add the ride's frame of the most triangles to the JSON line, mesh by mesh and pass by pass (draws)");
    app.add_option("--shots", shots, "Write screenshots of each attempt's key moments into this folder (draws)");
    app.add_option("--data", data, "Ride the levels of this data folder (default: the one beside the program)");
    app.add_option("--wav", wav, "Write the mixed sound of the run to this WAV file");
    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        // CLI11 also throws for --help, with exit code 0; its own exit prints the help and gives
        // 0. Real errors, a failed range check among them, get this program's usage status instead
        // of CLI11's codes.
        if (error.get_exit_code() == 0)
            return app.exit(error);
        return Usage(app, error.what());
    }

    // Empty when --size was not given: the width and height then keep their defaults.
    if (!size.empty() && !ParseSize(size, options))
        return Usage(app, "--size expects WxH, such as 540x960");
    if (!Playtest::ParsePilotStyle(pilot, options.pilot))
        return Usage(app, "--pilot is careful, daring, hands-off or reckless");
    // An option left out gives an empty path, which Options takes as its default.
    options.saveFolder = saveFolder;
    options.shotsFolder = shots;
    options.wavFile = wav;
    options.dataFolder = data;

    return Playtest::Run(options,
                         [](const Playtest::Attempt& attempt)
                         {
                             fmt::print("{}\n", Playtest::JsonLine(attempt));
                             // Stdout to a pipe or a file is buffered in blocks; without the flush
                             // a reader would not get each line as its attempt ends.
                             std::fflush(stdout);
                         });
}
