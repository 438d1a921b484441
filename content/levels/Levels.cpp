#include "content/levels/Levels.h"

#include "content/Bake.h"
#include "content/levels/LevelPlay.h"
#include "content/people/Flock.h"
#include "content/scenes/World.h"
#include "content/street/StreetTemplates.h"
#include "content/ui/TutorialScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/culling/AnimatorCulling.h"
#include "game/culling/CarCulling.h"
#include "game/culling/ObjectCullFeeder.h"
#include "game/culling/RoadCulling.h"
#include "game/culling/StaticObjectsCulling.h"
#include "game/culling/TrafficRest.h"
#include "game/street/WorldCreator.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Content
{

using Engine::SceneObject;

namespace
{

/// Reads a design's settings: template fields name a template by its path ("templates/street/ElectricPole"), and
/// the scene holds each template that it names.
class DesignContext : public Engine::LoadContext
{
public:
    Engine::ObjectHandle ResolveRef(const Engine::Data& saved) override
    {
        if (saved.IsNull())
            return {};
        if (!saved.IsString())
        {
            Error("expected the path of a template");
            return {};
        }
        const auto loaded = Engine::Assets::Load<Engine::Template>(saved.AsString());
        if (!loaded || !loaded->Root())
        {
            Error(fmt::format("names the template {}, which cannot be loaded", saved.AsString()));
            return {};
        }
        Engine::Scenes::ActiveScene().Get()->Hold(loaded);
        return loaded->Root()->Handle();
    }
};

std::optional<Engine::Data> ReadDesign(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto design = in ? Engine::ParseJson(text.str(), &error) : std::nullopt;
    if (!design || !design->IsObject())
        Engine::Console::Error(fmt::format("The level design {} cannot be read: {}", file.string(),
                                           error.empty() ? "expected a JSON object" : error));
    return design;
}

Engine::DayTime TimeOfDayOf(const Engine::Data& design)
{
    const Engine::Data* time = design.Find("timeOfDay");
    const std::string name = time ? time->AsString() : "Noon";
    if (name == "Morning")
        return Engine::DayTime::Morning;
    if (name == "Dusk")
        return Engine::DayTime::Dusk;
    return Engine::DayTime::Noon;
}

/// The street: the level builder with the design's settings, and the walkable ground of its sidewalks.
WorldCreator* LayTheStreet(const Engine::Data& settings, const std::string& file)
{
    SceneObject& street = SceneObject::Create("World Creator");
    auto& builder = street.AddComponent<WorldCreator>();
    auto& ground = street.AddComponent<Engine::NavMeshSurface>();
    ground.layerMask = static_cast<int>(Engine::LayerMask::GetMask({"Sidewalk"}).value);

    DesignContext context;
    context.file = file;
    context.object = street.Name();
    context.typeName = "WorldCreator";
    const Engine::TypeInfo* type = Engine::TypeRegistry::Of<WorldCreator>();
    if (!type)
    {
        Engine::Console::Error("The level builder's type is not registered: register the game's types first");
        return nullptr;
    }
    type->load(builder, settings, context);
    if (context.errors > 0)
        return nullptr;
    // The finish spans the road, so each width has its own; a design names one only to differ.
    if (!builder.templateEnd && !builder.lanes.empty() && builder.lanes.size() <= 4)
        builder.templateEnd = Engine::Ref<SceneObject>::FromHandle(
            context.ResolveRef(Engine::Data(StreetKit::EndingTemplate(static_cast<int>(builder.lanes.size())))));

    // The rest of the street stands along its roads: a design whose roads cannot be laid builds no more.
    const int errorsBefore = Engine::Console::ErrorCount();
    builder.Create_Roads();
    if (Engine::Console::ErrorCount() > errorsBefore)
        return nullptr;
    builder.Create_Buildings();
    builder.Create_Obstacles();
    return &builder;
}

/// The level's distance culling: the road in clusters along the street, the buildings in spatial clusters that
/// sink below the bent horizon, the traffic cars and the pedestrians; and the rest of the traffic and the
/// pedestrians far along the street from the rider.
void AddCulling()
{
    SceneObject& culling = SceneObject::Create("Culling");
    culling.AddComponent<RoadCulling>();
    culling.AddComponent<CarCulling>();
    culling.AddComponent<TrafficRest>();
    // The pedestrians stop animating once the bend has hidden them; behind the camera they go on, since their
    // shadows may still fall into view.
    culling.AddComponent<AnimatorCulling>().cullBehindCamera = false;
    auto& scenery = culling.AddComponent<StaticObjectsCulling>();
    auto& feeder = culling.AddComponent<ObjectCullFeeder>();
    feeder.culling = scenery;
    ObjectCullFeeder::ObjectHierarchy buildings;
    buildings.rootName = "Buildings";
    buildings.clusterBounds = {40, 60, 40};
    feeder.hierarchies = {buildings};
}

/// What rides and teaches beside the street: the steering lesson when the design asks for it ("tutorial": true),
/// and a flock of other riders ("flock": {"riders": 4, "offset": [x, 0, z]}, the offset from the player's rider's z).
void AddDesignExtras(const Engine::Data& design)
{
    if (const Engine::Data* tutorial = design.Find("tutorial"); tutorial && tutorial->AsBool())
        Ui::MakeTutorialCanvas();
    if (const Engine::Data* flock = design.Find("flock"))
    {
        const Engine::Data* riders = flock->Find("riders");
        const Engine::Data* offset = flock->Find("offset");
        Engine::Vector3 at{0, 0, 10};
        if (offset && offset->IsArray() && offset->Size() == 3)
            at = {(*offset)[std::size_t{0}].AsFloat(), (*offset)[std::size_t{1}].AsFloat(),
                  (*offset)[std::size_t{2}].AsFloat()};
        People::PlaceFlock(riders ? static_cast<int>(riders->AsInt()) : 0, at);
    }
}
} // namespace

std::filesystem::path LevelDesignFolder()
{
    return std::filesystem::path(KERBSIDE_CONTENT_FOLDER) / "levels";
}

std::vector<std::filesystem::path> LevelDesigns()
{
    std::vector<std::filesystem::path> designs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(LevelDesignFolder(), error))
        if (entry.path().extension() == ".json" && entry.path().stem().string().starts_with("level-"))
            designs.push_back(entry.path());
    std::sort(designs.begin(), designs.end());
    return designs;
}

std::vector<std::string> LevelSceneNames()
{
    std::vector<std::string> names;
    for (const auto& design : LevelDesigns())
        if (const auto data = ReadDesign(design))
            names.push_back((*data)["scene"].AsString());
    return names;
}

std::vector<std::string> LoopLevelSceneNames()
{
    std::vector<std::string> names;
    for (const auto& design : LevelDesigns())
    {
        if (const auto data = ReadDesign(design))
            if (const Engine::Data* loop = data->Find("loop"); loop && loop->AsBool())
                names.push_back((*data)["scene"].AsString());
    }
    return names;
}

int BakeLevel(const std::filesystem::path& design, int stretch)
{
    const int errorsBefore = Engine::Console::ErrorCount();
    auto data = ReadDesign(design);
    if (!data)
        return 1;
    if (stretch > 1)
        data = StretchedDesign(*data, stretch);
    const std::string scene = (*data)["scene"].AsString();
    const Engine::Data* settings = data->Find("worldCreator");
    if (scene.empty() || !settings)
    {
        Engine::Console::Error(
            fmt::format("The level design {} needs a \"scene\" name and \"worldCreator\" settings", design.string()));
        return 1;
    }

    // The same design gives the same street every time it is baked.
    const Engine::Data* seed = data->Find("seed");
    Engine::Random::Seed(seed ? static_cast<std::uint64_t>(seed->AsInt()) : 1);

    MakeWorld(TimeOfDayOf(*data));
    if (WorldCreator* builder = LayTheStreet(*settings, design.string()))
    {
        AddLevelPlay(*builder);
        AddDesignExtras(*data);
    }
    AddCulling();

    const int errors = Engine::Console::ErrorCount() - errorsBefore;
    if (errors > 0)
    {
        Engine::Console::Error(fmt::format("bake: {} is not saved; the last good scene stays", scene));
        return errors + 1;
    }
    SaveScene(scene);
    return 0;
}

void MakeLevels()
{
    for (const auto& design : LevelDesigns())
    {
        ClearActiveScene();
        BakeLevel(design);
    }
}

int BakeOneLevel(const std::filesystem::path& design, int stretch)
{
    ReadBuildList();
    ClearActiveScene();
    const int errors = BakeLevel(design, stretch);
    ClearActiveScene();
    WriteBuildList();
    return errors;
}

} // namespace Content
