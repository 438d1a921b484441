// kerbside: the game in a desktop window.

#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/device/Application.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/EngineSystems.h"
#include "engine/scene/Scenes.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "game/GameTypes.h"
#include "game/level/LevelSceneSettings.h"
#include "partners/PartnerTypes.h"
#include "partners/Services.h"
#include "partners/device/AppIdentity.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

namespace
{
constexpr const char* FirstScene = "MainScene";
constexpr const char* Version = "0.1.0";
/// The exit status for options that cannot be used.
constexpr int UsageStatus = 2;
/// The exit status when no window can open (no display, or no usable OpenGL ES 3), so that a script can tell
/// it from a game that failed.
constexpr int NoWindowStatus = 3;

/// The software renderer allocates and frees large blocks every frame; keeping them costs less than
/// returning them to the system each time.
void KeepLargeAllocations()
{
    constexpr int trimThreshold = 256 * 1024 * 1024;
    constexpr int mmapThreshold = 32 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, trimThreshold);
    mallopt(M_MMAP_THRESHOLD, mmapThreshold);
    // Its shading threads would each take a heap of their own at their first allocation, half a megabyte or more
    // apiece for the little they allocate (7 MB on 15 threads); they share the process's heap instead, with the
    // frame's time unchanged. Set before any thread starts.
    mallopt(M_ARENA_MAX, 1);
}

/// The scenes that `--scene` can start, as the baked data folder lists them.
std::string SceneList()
{
    Engine::Assets::SetDataFolder(Engine::Assets::DefaultDataFolder());
    std::string names;
    for (int i = 0; i < Engine::Scenes::BuildSceneCount(); ++i)
        names += (names.empty() ? "" : ", ") + Engine::Scenes::BuildSceneName(i);
    if (!names.empty())
        return names;
    if (!Engine::Assets::Exists("scenes/build.json"))
        return fmt::format("none (the data folder {} has no scenes/build.json: is it baked?)",
                           Engine::Assets::DataFolder().string());
    return "none";
}

bool ParseSize(const std::string& text, Engine::DesktopSettings& window)
{
    char separator = 0;
    return std::sscanf(text.c_str(), "%d%c%d", &window.width, &separator, &window.height) == 3 && separator == 'x' &&
           window.width > 0 && window.height > 0;
}
/// The outside services answer from the desktop: the journal writes to the save folder, links open in the
/// desktop's handler, and the SDK reads the program's version.
void StartPartners(Engine::Application& application)
{
    Partners::Services::UseSaveFolder(application.Saves().Path());
    Partners::Services::OpenLinksOnDesktop();
    Partners::AppIdentity::SetVersion(Version);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App options("Kerbside: lean a bicycle through city traffic.");
    std::string size;
    std::string scene = FirstScene;
    std::string saveFolder;
    bool keyboard = false;
    int frames = 0;
    options.add_option("--size", size, "The window's size in points, as WxH (default: 540x960, or what fits)");
    options.add_option("--scene", scene, "Start in this scene instead of the game");
    options.add_flag("--keyboard", keyboard, "Steer with the arrow keys instead of the touch stick");
    options.add_option("--save-dir", saveFolder, "Keep the saves in this folder");
    options.add_option("--frames", frames, "Quit after this many frames, to check that the game starts")
        ->check(CLI::PositiveNumber);
    options.set_version_flag("--version", fmt::format("kerbside {}", Version));
    options.footer([] { return "Scenes: " + SceneList(); });
    options.footer("OutfitMenu: the older outfit menu, the colour presets, the body selector and the avatar drivers\n"
                   "EndlessRoad: the endless road's chunks, obstacles, the older car and the follower\n"
                   "Toolbox: the tile map, grid paths, the frame-rate counter and graph, and the flow walk");
    try
    {
        options.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        // --help and --version end the run too, with their text on standard output.
        if (error.get_exit_code() == 0)
            return options.exit(error);
        fmt::print(stderr, "kerbside: {}\n\n{}", error.what(), options.help());
        return UsageStatus;
    }

    Engine::DesktopSettings window;
    if (!size.empty() && !ParseSize(size, window))
    {
        fmt::print(stderr, "kerbside: --size expects WxH, such as 540x960\n");
        return UsageStatus;
    }

    KeepLargeAllocations();
    std::string failure;
    const auto device = Engine::DesktopDevice::Open(window, failure);
    if (!device)
    {
        fmt::print(stderr, "kerbside: {}\n", failure);
        return NoWindowStatus;
    }

    RegisterEveryLayersTypes();

    Engine::ApplicationSettings settings;
    settings.saveFolder = saveFolder;
    // Every run of the game draws its traffic, people and paint afresh; the tests and the playtest fix the seed.
    settings.seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
    Engine::Application application(*device, settings);
    Engine::EngineSystems systems(application, &device->Graphics(), Engine::OpenDeviceAudioOutput());
    StartPartners(application);

    Maldrek::StartFrameworkCore();
    LevelSceneSettings::SetKeyboardInput(keyboard);
    if (Engine::Scenes::BuildIndexOf(scene) < 0)
    {
        fmt::print(stderr, "kerbside: there is no scene {}; the scenes are: {}\n", scene, SceneList());
        return UsageStatus;
    }
    if (!Engine::Scenes::LoadScene(scene, Engine::LoadSceneMode::Single).IsValid())
    {
        // The engine's error above names the file and what is wrong with it.
        fmt::print(stderr, "kerbside: the scene {} cannot be loaded\n", scene);
        return 1;
    }
    Maldrek::StartFrameworkServices();
    StartGameLayer();
    if (frames == 0)
        return application.Run();
    for (int frame = 0; frame < frames && !application.QuitRequested(); ++frame)
        application.StepFrame();
    return 0;
}
