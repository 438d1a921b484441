// bake: runs the content code and writes the data folder that the game reads.

#include "content/Bake.h"
#include "content/levels/Levels.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/device/Application.h"
#include "engine/device/HeadlessDevice.h"
#include "game/GameTypes.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

int main(int argc, char** argv)
{
    CLI::App options("Writes Kerbside's data folder: scenes, templates, models, textures, sounds and settings.");
    std::filesystem::path out = Engine::Assets::DefaultDataFolder();
    std::filesystem::path level;
    options.add_option("--out", out, "The data folder to write (default: \"data\" beside the program)");
    int stretch = 1;
    options.add_option("--level", level, "Bake only this level design (a JSON file)")->check(CLI::ExistingFile);
    options
        .add_option("--stretch", stretch,
                    "With --level: lay its street this many times over at the same density, for measuring")
        ->check(CLI::PositiveNumber);
    // On a bad argument or --help this returns from main, so nothing has been written by then.
    CLI11_PARSE(options, argc, argv);

    std::error_code error;
    // The form with an error code does not throw, and a folder that already exists is no error, so
    // baking again into the same place works.
    std::filesystem::create_directories(out, error);
    if (error)
    {
        fmt::print(stderr, "bake: cannot make the data folder {}: {}\n", out.string(), error.message());
        return 1;
    }

    RegisterEveryLayersTypes();

    // Declared before the application that uses it, so it is destroyed after it.
    Engine::HeadlessDevice device;
    Engine::ApplicationSettings settings;
    settings.dataFolder = out;
    settings.authoring = true;
    settings.savesInMemory = true;
    Engine::Application application(device, settings);

    // The stretch reaches only the single-level bake; without --level it has no effect. Both calls
    // give a count of errors, and one is enough for exit status 1.
    const int errors = level.empty() ? Content::BakeAll() : Content::BakeOneLevel(level, stretch);
    if (errors > 0)
    {
        fmt::print(stderr, "bake: {} errors\n", errors);
        return 1;
    }
    return 0;
}
