#pragma once

#include "engine/core/Console.h"
#include "engine/device/Application.h"
#include "engine/device/GraphicsContext.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Runs each test in a fresh headless application, with a data folder and a save folder of its own and the
/// console captured. Frames advance the device's clock by a fixed step; nothing waits for real time.
class EngineTest : public testing::Test
{
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    EngineTest();
    ~EngineTest() override;

    /// Quits the running application and starts a new one on the same folders, as a relaunch would.
    void Relaunch();
    /// Quits without starting again.
    void Quit();

    void RunFrame(double seconds = FrameSeconds);
    void RunFrames(int count, double seconds = FrameSeconds);
    void RunSeconds(double seconds, double frameSeconds = FrameSeconds);

    /// Writes a file into the data folder, as `bake` would.
    void WriteData(std::string_view path, std::string_view text) const;

    /// Opens an offscreen OpenGL ES 3 surface and gives the device a screen of its size; none, with the reason in
    /// `failure`, where the machine gives no such surface.
    std::unique_ptr<Engine::GraphicsContext> OpenOffscreenScreen(int width, int height, std::string& failure);

    /// Makes an object at the top of the active scene.
    static Engine::SceneObject& MakeObject(std::string name = "Object");

    // What the console said, by level; `Lines` gives every line.
    static std::vector<std::string> Lines(Engine::LogLevel level);
    static std::vector<std::string> Errors() { return Lines(Engine::LogLevel::Error); }
    static std::vector<std::string> Warnings() { return Lines(Engine::LogLevel::Warning); }
    static std::vector<std::string> Infos() { return Lines(Engine::LogLevel::Info); }
    static bool Logged(Engine::LogLevel level, std::string_view text); ///< A line of that level contains it.
    static void ClearLog() { Engine::Console::ClearCaptured(); }

    Engine::HeadlessDevice& Device() { return *device; }
    Engine::Application& App() { return *application; }
    const TemporaryFolder& DataFolder() const { return dataFolder; }
    const TemporaryFolder& SaveFolder() const { return saveFolder; }

    /// Settings for the next launch; change before `Relaunch`.
    Engine::ApplicationSettings settings;

private:
    void Launch();

    TemporaryFolder dataFolder;
    TemporaryFolder saveFolder;
    std::unique_ptr<Engine::HeadlessDevice> device;
    std::unique_ptr<Engine::Application> application;
};
