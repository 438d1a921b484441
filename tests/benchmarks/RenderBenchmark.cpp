// Prints what a busy street costs to draw at the game's size on this machine: 3,000 small boxes (the road laid in
// units, kerbs, bollards, crates, parked cars) and 200 buildings of varied sizes and paints, with the sun's
// shadows, the edge filter and the world bend on, seen by a camera that rides along the street. It gives the
// median and worst frame over a few hundred frames after a warm-up, and the drawing system's own counts.

#include "engine/EngineTypes.h"
#include "engine/core/Color.h"
#include "engine/core/Console.h"
#include "engine/device/Application.h"
#include "engine/device/GraphicsContext.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
constexpr int Width = 540;
constexpr int Height = 960;
constexpr int WarmUpFrames = 30;
constexpr int MeasuredFrames = 300;
constexpr double FrameSeconds = 1.0 / 60;
constexpr float RideSpeed = 6; ///< Metres per second along the street.

constexpr int Boxes = 3000;
constexpr int Buildings = 200;
constexpr float RoadWidth = 18;
constexpr float SidewalkWidth = 6;
constexpr float UnitLength = 2; ///< The road and the kerbs are laid in units this long, as the level builder does.

/// A small generator of its own, so that the street is the same on every run.
class Dice
{
public:
    float Between(float low, float high)
    {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }

    int Below(int count) { return static_cast<int>(Between(0, static_cast<float>(count) - 0.001f)); }

private:
    std::uint32_t state = 2024;
};

class Street
{
public:
    Street()
    {
        for (const Color color : Palette::Walls)
            walls.push_back(Paint(color));
        props = {Paint(Palette::Ink),  Paint(Palette::Cream), Paint(Palette::Teal), Paint(Palette::Violet),
                 Paint(Palette::Leaf), Paint(Palette::Sun),   Paint(Palette::Coral)};
    }

    void Build()
    {
        int boxes = LayGround();
        boxes += PlaceBuildings();
        PlaceProps(Boxes + Buildings - boxes);

        SceneObject& world = SceneObject::Create("World");
        world.AddComponent<WorldBendController>().bendAmount = 0.0005f;
        world.AddComponent<Atmosphere>();

        SceneObject& sun = SceneObject::Create("Sun");
        sun.SetEulerAngles({50, -35, 0});
        Light& light = sun.AddComponent<Light>();
        light.intensity = 0.85f;

        camera = &SceneObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->SetEulerAngles({14, 0, 0});
        camera->AddComponent<Camera>().fieldOfView = 60;
        RideTo(0);
    }

    /// The camera rides behind and above a rider at `z`, and the world bends round the rider.
    void RideTo(float z) { camera->SetPosition({0, 5, z - 9}); }

private:
    std::shared_ptr<Material> Paint(Color color, const char* shader = "Standard")
    {
        auto material = std::make_shared<Material>(shader);
        material->SetMainColor(color);
        return material;
    }

    void Box(Vector3 center, Vector3 size, const std::shared_ptr<Material>& material)
    {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(center);
        object.SetLocalScale(size);
        auto& box = object.AddComponent<MeshRenderer>();
        box.mesh = Primitives::Cube();
        box.sharedMaterials = {material};
    }

    /// The road and both kerbs, unit by unit; gives how many boxes it laid.
    int LayGround()
    {
        const auto road = Paint(Palette::Road, "Road");
        const auto sidewalk = Paint(Palette::Sidewalk);
        int laid = 0;
        for (float z = -20; z < StreetLength; z += UnitLength)
        {
            Box({0, -0.5f, z}, {RoadWidth, 1, UnitLength}, road);
            for (const float side : {-1.0f, 1.0f})
                Box({side * (RoadWidth / 2 + SidewalkWidth / 2), 0.25f, z}, {SidewalkWidth, 0.5f, UnitLength},
                    sidewalk);
            laid += 3;
        }
        return laid;
    }

    /// Buildings of varied depth and height stand shoulder to shoulder along both sides.
    int PlaceBuildings()
    {
        for (int index = 0; index < Buildings; ++index)
        {
            const float side = index % 2 == 0 ? -1.0f : 1.0f;
            const float depth = dice.Between(7, 13);
            const float tall = dice.Between(7, 24);
            const float width = dice.Between(9, 14);
            float& z = side < 0 ? leftEnd : rightEnd;
            const float front = side * (RoadWidth / 2 + SidewalkWidth);
            Box({front + side * width / 2, tall / 2, z + depth / 2}, {width, tall, depth - 0.4f},
                walls[static_cast<std::size_t>(dice.Below(static_cast<int>(walls.size())))]);
            z += depth;
        }
        return Buildings;
    }

    /// Bollards and crates on the kerbs, and cars on the road, spread over the street.
    void PlaceProps(int count)
    {
        for (int index = 0; index < count; ++index)
        {
            const float z = dice.Between(-10, StreetLength);
            const auto& paint = props[static_cast<std::size_t>(dice.Below(static_cast<int>(props.size())))];
            switch (index % 8)
            {
            case 0:
            case 1:
            case 2: // A bollard at the kerb's edge.
            {
                const float side = index % 2 == 0 ? -1.0f : 1.0f;
                Box({side * (RoadWidth / 2 + 0.4f), 1, z}, {0.3f, 1, 0.3f}, paint);
                break;
            }
            case 3:
            case 4:
            case 5:
            case 6: // A crate or a bin on the sidewalk.
            {
                const float x = dice.Between(RoadWidth / 2 + 1, RoadWidth / 2 + SidewalkWidth - 0.5f);
                const float size = dice.Between(0.5f, 1.2f);
                Box({index % 2 == 0 ? -x : x, 0.5f + size / 2, z}, {size, size, size}, paint);
                break;
            }
            default: // A car in one of the lanes.
            {
                const float lane = static_cast<float>(index / 8 % 3 - 1) * 6;
                Box({lane, 0.8f, z}, {2.2f, 1.6f, 4.4f}, paint);
                break;
            }
            }
        }
    }

    static constexpr float StreetLength = 600;

    Dice dice;
    std::vector<std::shared_ptr<Material>> walls;
    std::vector<std::shared_ptr<Material>> props;
    SceneObject* camera = nullptr;
    float leftEnd = -10;
    float rightEnd = -10;
};

struct Figures
{
    double medianMs = 0;
    double worstMs = 0;
    FrameStats stats;
};

/// Waits for the frame to be drawn, so that each frame's time holds its drawing and not only its commands.
void WaitForTheFrame()
{
    std::vector<Color32> pixel;
    Graphics::ReadPixels(nullptr, Rect{0, 0, 1, 1}, pixel);
}

/// The last frame as a PNG, so that the look can be compared before and after a change.
void WriteFrame(const std::filesystem::path& path)
{
    const auto shot = Texture::Create(Width, Height);
    shot->ReadPixels(Rect{0, 0, Width, Height}, 0, 0);
    const auto png = shot->EncodeToPNG();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

Figures RideTheStreet(GraphicsContext& context, const std::filesystem::path& folder,
                      const std::filesystem::path& framePath)
{
    HeadlessDevice device;
    ScreenInfo screen;
    screen.width = Width;
    screen.height = Height;
    screen.safeArea = {0, 0, static_cast<float>(Width), static_cast<float>(Height)};
    device.SetScreen(screen);
    ApplicationSettings settings;
    settings.dataFolder = folder / "data";
    settings.saveFolder = folder / "save";
    Application application(device, settings);
    Console::Capture(true);
    RegisterEngineTypes();
    RenderSystem renderer(context);
    application.AddSystem(renderer);

    Street street;
    street.Build();

    std::vector<double> frames;
    float z = 0;
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; ++frame)
    {
        z += RideSpeed * static_cast<float>(FrameSeconds);
        street.RideTo(z);
        device.Advance(FrameSeconds);
        const auto start = std::chrono::steady_clock::now();
        application.StepFrame();
        WaitForTheFrame();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (frame >= WarmUpFrames)
            frames.push_back(spent.count());
    }

    Figures figures;
    figures.stats = renderer.LastFrame();
    if (!framePath.empty())
        WriteFrame(framePath);
    std::sort(frames.begin(), frames.end());
    figures.medianMs = frames[frames.size() / 2];
    figures.worstMs = frames.back();
    application.RemoveSystem(renderer);
    application.Shutdown();
    return figures;
}
} // namespace

/// With `--frame FILE`, also writes the last frame drawn as a PNG.
int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string failure;
    const auto context = GraphicsContext::OpenOffscreen(Width, Height, failure);
    if (!context)
    {
        fmt::print(stderr, "The benchmark needs an OpenGL ES 3 surface: {}\n", failure);
        return 1;
    }

    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kerbside-render-benchmark-{}", getpid());
    const bool writesFrame = argc == 3 && std::string(argv[1]) == "--frame";
    const Figures figures = RideTheStreet(*context, folder, writesFrame ? argv[2] : "");
    std::filesystem::remove_all(folder);
    fmt::print("A street of {} boxes and {} buildings at {} x {} on {}\n", Boxes, Buildings, Width, Height,
               context->RendererName());
    fmt::print("frame: median {:.2f} ms, worst {:.2f} ms over {} frames\n", figures.medianMs, figures.worstMs,
               MeasuredFrames);
    fmt::print("draw calls: {} ({} for shadows), triangles: {} ({} for shadows), renderers drawn: {}\n",
               figures.stats.drawCalls, figures.stats.shadowDrawCalls, figures.stats.triangles,
               figures.stats.shadowTriangles, figures.stats.visibleRenderers);
    return 0;
}
