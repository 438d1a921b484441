/*
 * Builds and tears down the headless application around a test and moves its time by hand. Launch
 * and Quit form a pair that Relaunch repeats on the same folders, while state kept per run is
 * cleared only when the fixture ends. Every helper that passes time goes through RunFrame, so
 * device clock and application advance together.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/PerRun.h"

#include <cmath>
#include <cstdlib>

namespace
{
/// Long runs are made of many frames; a time step this small keeps the float clocks exact enough.
constexpr double SmallestStep = 1e-6;
} // namespace

EngineTest::EngineTest()
{
    // The folders must be in the settings before Launch, which hands the settings to the
    // application.
    settings.dataFolder = dataFolder.Path();
    settings.saveFolder = saveFolder.Path();
    Launch();
}

EngineTest::~EngineTest()
{
    // The application goes before the per-run state is reset, so nothing of it is left to use that
    // state. Quitting again after a test's own Quit does nothing, as both pointers are then null.
    Quit();
    Engine::ResetPerRunState();
}

void EngineTest::Launch()
{
    device = std::make_unique<Engine::HeadlessDevice>();
    application = std::make_unique<Engine::Application>(*device, settings);
    Engine::Console::Capture(true);
}

void EngineTest::Relaunch()
{
    Quit();
    Launch();
}

void EngineTest::Quit()
{
    // The application was built on a reference to the device, so it has to go first.
    application.reset();
    device.reset();
}

void EngineTest::RunFrame(double seconds)
{
    // The clock moves before the step, so the frame already sees the new time.
    device->Advance(seconds);
    application->StepFrame();
}

void EngineTest::RunFrames(int count, double seconds)
{
    for (int i = 0; i < count; ++i)
        RunFrame(seconds);
}

void EngineTest::RunSeconds(double seconds, double frameSeconds)
{
    // Rounds to whole frames: one second at 1/60 gives 60 frames. A span of 0.001 seconds rounds
    // to 0 and is raised to one frame of full length.
    const auto frames = static_cast<int>(std::lround(seconds / frameSeconds));
    RunFrames(std::max(frames, 1), std::max(frameSeconds, SmallestStep));
}

void EngineTest::WriteData(std::string_view path, std::string_view text) const
{
    dataFolder.Write(path, text);
}

Engine::SceneObject& EngineTest::MakeObject(std::string name)
{
    return Engine::SceneObject::Create(std::move(name));
}

std::vector<std::string> EngineTest::Lines(Engine::LogLevel level)
{
    std::vector<std::string> lines;
    for (const auto& entry : Engine::Console::Captured())
        if (entry.level == level)
            lines.push_back(entry.text);
    return lines;
}

bool EngineTest::Logged(Engine::LogLevel level, std::string_view text)
{
    for (const auto& entry : Engine::Console::Captured())
        if (entry.level == level && entry.text.find(text) != std::string::npos)
            return true;
    return false;
}

std::unique_ptr<Engine::GraphicsContext> EngineTest::OpenOffscreenScreen(int width, int height, std::string& failure)
{
    // The driver is chosen through the environment, so this has to come before the surface is
    // opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto context = Engine::GraphicsContext::OpenOffscreen(width, height, failure);
    if (!context)
        return nullptr;
    // Done once a surface is open. When opening fails, neither this nor the device's screen is
    // touched.
    Engine::GraphicsContext::KeepDriverLoaded();
    Engine::ScreenInfo screen;
    screen.width = width;
    screen.height = height;
    screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    device->SetScreen(screen);
    return context;
}
