// Prints what 10,000 idle objects add to a frame: scene objects whose components have no frame hooks (some in
// small hierarchies), and plain objects with no components at all. A few busy components run beside them, as
// the rider and the camera would. The cost of a frame should follow the hooks that run, not the objects.

#include "engine/EngineTypes.h"
#include "engine/core/Console.h"
#include "engine/device/Application.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
constexpr int IdleObjects = 10000;
constexpr int BusyObjects = 20;
constexpr int WarmUpFrames = 60;
constexpr int MeasuredFrames = 2000;
constexpr double FrameSeconds = 1.0 / 60;

/// A component that only holds settings, as a spawn point or a marker does.
class Marker : public Component
{
public:
    float radius = 1; ///< Metres.
    int kind = 0;

protected:
    void OnComponentCreated() override { kind = 1; }
};

/// A second hookless kind, so that the idle objects are not all alike.
class Tag : public Component
{
public:
    std::string label = "idle";
};

/// Turns its object a little every frame.
class Spinner : public Component
{
protected:
    void OnFrame() override { Owner().Rotate({0, 1, 0}); }
};

void AddIdleObjects()
{
    for (int index = 0; index < IdleObjects; ++index)
    {
        switch (index % 4)
        {
        case 0: // A plain object.
            SceneObject::Create("Plain");
            break;
        case 1: // A marker under a parent that holds nothing.
        {
            SceneObject& parent = SceneObject::Create("Group");
            SceneObject::Create("Marker", &parent).AddComponent<Marker>();
            ++index;
            break;
        }
        default:
        {
            SceneObject& object = SceneObject::Create("Tagged");
            object.AddComponent<Tag>();
            object.AddComponent<Marker>();
            break;
        }
        }
    }
}

/// The median frame, in milliseconds, after a warm-up.
double MedianFrame(HeadlessDevice& device, Application& application)
{
    std::vector<double> frames;
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; ++frame)
    {
        device.Advance(FrameSeconds);
        const auto start = std::chrono::steady_clock::now();
        application.StepFrame();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (frame >= WarmUpFrames)
            frames.push_back(spent.count());
    }
    std::sort(frames.begin(), frames.end());
    return frames[frames.size() / 2];
}

struct Figures
{
    double withoutMs = 0;
    double withMs = 0;
    std::size_t frameHooks = 0;
};

Figures MeasureIdleCost(const std::filesystem::path& folder)
{
    HeadlessDevice device;
    ApplicationSettings settings;
    settings.dataFolder = folder / "data";
    settings.saveFolder = folder / "save";
    Application application(device, settings);
    Console::Capture(true);
    RegisterEngineTypes();

    for (int index = 0; index < BusyObjects; ++index)
        SceneObject::Create("Busy").AddComponent<Spinner>();

    Figures figures;
    figures.withoutMs = MedianFrame(device, application);
    AddIdleObjects();
    figures.withMs = MedianFrame(device, application);
    figures.frameHooks = Schedule::HookListSize(FrameHook::Frame);
    application.Shutdown();
    return figures;
}
} // namespace

int main()
{
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kerbside-scene-benchmark-{}", getpid());
    const Figures figures = MeasureIdleCost(folder);
    std::filesystem::remove_all(folder);
    fmt::print("{} busy objects: median frame {:.4f} ms\n", BusyObjects, figures.withoutMs);
    fmt::print("with {} idle objects: median frame {:.4f} ms, {:+.4f} ms ({} components in the frame hook list)\n",
               IdleObjects, figures.withMs, figures.withMs - figures.withoutMs, figures.frameHooks);
    return 0;
}
