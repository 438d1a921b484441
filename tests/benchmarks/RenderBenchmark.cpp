// Prints what a busy street costs to draw at the game's size on this machine: 3,000 small boxes (the road laid in
// units, kerbs, bollards, crates, parked cars) and 200 buildings of varied heights, sizes and paints, each with a
// shop front and a door under an awning, a band and a cornice, rows of windows with sills and lintels and a box on
// the roof, with the sun's shadows, the edge filter and the world bend on, seen by a camera that rides along the
// street. The buildings end with the road, 600 m on; the bend hides the farther half of the street under the
// horizon. It gives the median and worst frame over a few hundred frames after a warm-up, the calling thread's CPU
// time per frame, and the drawing system's own counts.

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
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>
#include <time.h>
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
constexpr float FloorHeight = 3;
constexpr int FewestFloors = 2;
constexpr int MostFloors = 8;
constexpr int WindowsPerFloor = 3;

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

/// A building's parts, each a submesh with its own paint.
enum BuildingPart
{
    Wall,
    Trim,
    Glass,
    Awning,
    BuildingParts,
};

/// Builds a building of some floors as a mesh, on a footprint of one by one that a renderer scales to the
/// building's width and depth; its front faces +x, and heights are in metres.
class BuildingMaker
{
public:
    std::shared_ptr<Mesh> Make(int floors)
    {
        const float top = static_cast<float>(floors) * FloorHeight;
        AddBox(Wall, {-0.5f, 0, -0.5f}, {0.5f, top, 0.5f});
        AddBox(Trim, {-0.5f, top, -0.52f}, {0.53f, top + 0.5f, 0.52f});              // the cornice
        AddBox(Trim, {0.5f, FloorHeight - 0.2f, -0.5f}, {0.52f, FloorHeight, 0.5f}); // the band over the shop
        AddBox(Trim, {-0.3f, top + 0.5f, -0.25f}, {0.0f, top + 2, 0.1f});            // the stair house on the roof
        AddBox(Awning, {0.5f, 2.3f, -0.4f}, {0.62f, 2.6f, 0.4f});
        AddFront(Glass, 0.2f, 2.2f, -0.35f, 0.3f);            // the shop window
        AddFront(Glass, 0.1f, 2.2f, 0.35f, 0.45f);            // the door
        AddBox(Trim, {0.5f, 0, 0.33f}, {0.53f, 0.1f, 0.47f}); // its step
        for (int floor = 1; floor < floors; ++floor)
        {
            for (int bay = 0; bay < WindowsPerFloor; ++bay)
            {
                const float middle = -0.5f + (static_cast<float>(bay) + 0.5f) / WindowsPerFloor;
                const float bottom = static_cast<float>(floor) * FloorHeight + 0.8f;
                AddFront(Glass, bottom, bottom + 1.5f, middle - 0.1f, middle + 0.1f);
                AddBox(Trim, {0.5f, bottom - 0.12f, middle - 0.12f}, {0.508f, bottom, middle + 0.12f}); // the sill
                AddBox(Trim, {0.5f, bottom + 1.5f, middle - 0.11f},
                       {0.505f, bottom + 1.65f, middle + 0.11f}); // the lintel
            }
        }

        auto mesh = std::make_shared<Mesh>();
        mesh->name = fmt::format("Building{}", floors);
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetSubMeshCount(BuildingParts);
        for (int part = 0; part < BuildingParts; ++part)
            mesh->SetTriangles(indices[static_cast<std::size_t>(part)], part);
        return mesh;
    }

private:
    /// A quad of four corners, clockwise seen from the front.
    void AddQuad(BuildingPart part, const std::array<Vector3, 4>& corners, Vector3 normal)
    {
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (const Vector3 corner : corners)
        {
            positions.push_back(corner);
            normals.push_back(normal);
        }
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices[static_cast<std::size_t>(part)].push_back(first + corner);
    }

    void AddBox(BuildingPart part, Vector3 a, Vector3 b)
    {
        AddQuad(part, {Vector3{a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}}, Vector3Back);
        AddQuad(part, {Vector3{b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}, {a.x, a.y, b.z}}, Vector3Forward);
        AddQuad(part, {Vector3{b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}}, Vector3Right);
        AddQuad(part, {Vector3{a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}, {a.x, a.y, a.z}}, Vector3Left);
        AddQuad(part, {Vector3{a.x, b.y, a.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}}, Vector3Up);
        AddQuad(part, {Vector3{a.x, a.y, b.z}, {a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}}, Vector3Down);
    }

    /// A window on the front, a hair in front of the wall.
    void AddFront(BuildingPart part, float bottom, float top, float from, float to)
    {
        constexpr float x = 0.503f;
        AddQuad(part, {Vector3{x, bottom, from}, {x, top, from}, {x, top, to}, {x, bottom, to}}, Vector3Right);
    }

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::array<std::vector<std::uint32_t>, BuildingParts> indices;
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
        awnings = {props[2], props[5], props[6]};
        trim = props[1];
        glass = Paint(Color::FromRgb24(0x3A4A78));
        for (int floors = FewestFloors; floors <= MostFloors; ++floors)
            buildings.push_back(BuildingMaker().Make(floors));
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

    MeshRenderer& Box(Vector3 center, Vector3 size, const std::shared_ptr<Material>& material)
    {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(center);
        object.SetLocalScale(size);
        auto& box = object.AddComponent<MeshRenderer>();
        box.mesh = Primitives::Cube();
        box.sharedMaterials = {material};
        return box;
    }

    /// The road and both kerbs, unit by unit, casting no shadow as the level builder lays them; gives how many
    /// boxes it laid.
    int LayGround()
    {
        const auto road = Paint(Palette::Road, "Road");
        const auto sidewalk = Paint(Palette::Sidewalk);
        int laid = 0;
        for (float z = -20; z < StreetLength; z += UnitLength)
        {
            Box({0, -0.5f, z}, {RoadWidth, 1, UnitLength}, road).shadowCastingMode = ShadowCastingMode::Off;
            for (const float side : {-1.0f, 1.0f})
                Box({side * (RoadWidth / 2 + SidewalkWidth / 2), 0.25f, z}, {SidewalkWidth, 0.5f, UnitLength}, sidewalk)
                    .shadowCastingMode = ShadowCastingMode::Off;
            laid += 3;
        }
        return laid;
    }

    /// Buildings of varied depth and height stand shoulder to shoulder along both sides, their fronts to the road.
    int PlaceBuildings()
    {
        for (int index = 0; index < Buildings; ++index)
        {
            const float side = index % 2 == 0 ? -1.0f : 1.0f;
            const float depth = dice.Between(4.5f, 7.5f); // Narrow fronts, so that both rows end with the road.
            const int floors = FewestFloors + dice.Below(MostFloors - FewestFloors + 1);
            const float width = dice.Between(9, 14);
            float& z = side < 0 ? leftEnd : rightEnd;
            const float front = side * (RoadWidth / 2 + SidewalkWidth);
            SceneObject& object = SceneObject::Create("Building");
            object.SetPosition({front + side * width / 2, 0, z + depth / 2});
            object.SetEulerAngles({0, side < 0 ? 0.0f : 180.0f, 0});
            object.SetLocalScale({width, 1, depth - 0.4f});
            auto& building = object.AddComponent<MeshRenderer>();
            building.mesh = buildings[static_cast<std::size_t>(floors - FewestFloors)];
            building.sharedMaterials = {
                walls[static_cast<std::size_t>(dice.Below(static_cast<int>(walls.size())))], trim, glass,
                awnings[static_cast<std::size_t>(dice.Below(static_cast<int>(awnings.size())))]};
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
    std::vector<std::shared_ptr<Material>> awnings;
    std::shared_ptr<Material> trim;
    std::shared_ptr<Material> glass;
    std::vector<std::shared_ptr<Mesh>> buildings; ///< By floors, from the fewest.
    SceneObject* camera = nullptr;
    float leftEnd = -10;
    float rightEnd = -10;
};

struct Figures
{
    double medianMs = 0;
    double worstMs = 0;
    double callerCpuMs = 0; ///< The median of the calling thread's CPU time per frame.
    FrameStats stats;
};

/// The CPU time the calling thread has spent: on a software renderer it shades the vertices and sets up the
/// triangles, and a busy machine disturbs it far less than the time on the clock.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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

Figures RideTheStreet(GraphicsContext& context, const RenderSettings& drawing, const std::filesystem::path& folder,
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
    RenderSystem renderer(context, drawing);
    application.AddSystem(renderer);

    Street street;
    street.Build();

    std::vector<double> frames;
    std::vector<double> callerCpu;
    float z = 0;
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; ++frame)
    {
        z += RideSpeed * static_cast<float>(FrameSeconds);
        street.RideTo(z);
        device.Advance(FrameSeconds);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        application.StepFrame();
        WaitForTheFrame();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (frame >= WarmUpFrames)
        {
            frames.push_back(spent.count());
            callerCpu.push_back(ThreadCpuMs() - cpuStart);
        }
    }

    Figures figures;
    figures.stats = renderer.LastFrame();
    if (!framePath.empty())
        WriteFrame(framePath);
    figures.medianMs = Median(frames);
    figures.worstMs = *std::max_element(frames.begin(), frames.end());
    figures.callerCpuMs = Median(callerCpu);
    application.RemoveSystem(renderer);
    application.Shutdown();
    return figures;
}
} // namespace

bool ReadOptions(int argc, char** argv, RenderSettings& settings, std::string& framePath)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--frame" && hasValue)
            framePath = argv[++i];
        else if (option == "--shadow-map" && hasValue)
            settings.shadowMapSize = std::atoi(argv[++i]);
        else if (option == "--shadow-distance" && hasValue)
            settings.shadowDistance = static_cast<float>(std::atof(argv[++i]));
        else if (option == "--anti-aliasing" && hasValue)
        {
            const std::string method = argv[++i];
            if (method == "none")
                settings.antiAliasing = AntiAliasing::None;
            else if (method == "edge")
                settings.antiAliasing = AntiAliasing::EdgeFilter;
            else if (method == "multisample")
                settings.antiAliasing = AntiAliasing::Multisample;
            else
                return false;
        }
        else
        {
            return false;
        }
    }
    return true;
}

/// Draws with the game's settings unless told otherwise: `--frame FILE` also writes the last frame drawn as a
/// PNG, `--shadow-map PIXELS` (0 for none), `--shadow-distance METRES` and `--anti-aliasing none|edge|multisample`
/// compare the choices.
int main(int argc, char** argv)
{
    RenderSettings settings;
    std::string framePath;
    if (!ReadOptions(argc, argv, settings, framePath))
    {
        fmt::print(stderr, "Usage: render_benchmark [--frame FILE] [--shadow-map PIXELS] [--shadow-distance METRES] "
                           "[--anti-aliasing none|edge|multisample]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string failure;
    const auto context = GraphicsContext::OpenOffscreen(Width, Height, failure);
    if (!context)
    {
        fmt::print(stderr, "The benchmark needs an OpenGL ES 3 surface: {}\n", failure);
        return 1;
    }

    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kerbside-render-benchmark-{}", getpid());
    const Figures figures = RideTheStreet(*context, settings, folder, framePath);
    std::filesystem::remove_all(folder);
    fmt::print("A street of {} boxes and {} buildings at {} x {} on {}\n", Boxes, Buildings, Width, Height,
               context->RendererName());
    fmt::print("frame: median {:.2f} ms, worst {:.2f} ms over {} frames; the calling thread's CPU: median {:.2f} ms\n",
               figures.medianMs, figures.worstMs, MeasuredFrames, figures.callerCpuMs);
    fmt::print("draw calls: {} ({} for shadows), triangles: {} ({} for shadows), renderers drawn: {}\n",
               figures.stats.drawCalls, figures.stats.shadowDrawCalls, figures.stats.triangles,
               figures.stats.shadowTriangles, figures.stats.visibleRenderers);
    return 0;
}
