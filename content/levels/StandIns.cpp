#include "content/levels/StandIns.h"

#include "content/export/ImageFile.h"
#include "content/export/JsonFile.h"
#include "content/paint/Palette.h"
#include "content/street/Buildings.h"
#include "content/textures/Canvas.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "game/street/Junction.h"
#include "game/street/PushableObstacle.h"
#include "game/street/RoadsTextures.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/CarProbeCollider.h"
#include "game/traffic/TrafficLight.h"
#include "game/traffic/VehicleSpawner.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace Content
{

using Engine::SceneObject;
using Engine::Vector3;

namespace
{
constexpr int LaneTexturePixels = 128; ///< Across one lane.
constexpr int TextureLength = 256;     ///< Along the road.
constexpr float LineWidth = 5;
constexpr float EdgeInset = 8;
constexpr float DashLength = 72;
constexpr float DashPeriod = TextureLength / 2.0f;
constexpr float CentreGap = 6; ///< Pixels between the two lines where traffic meets.

std::shared_ptr<Engine::Material> Paint(const Engine::Color& colour)
{
    auto material = std::make_shared<Engine::Material>("Standard");
    material->SetMainColor(colour);
    return material;
}

/// A box of the given size whose centre is at `center`, under `parent`.
SceneObject& Block(SceneObject& parent, const std::string& name, Vector3 center, Vector3 size,
                   const Engine::Color& colour)
{
    SceneObject& block = SceneObject::Create(name, &parent);
    block.SetLocalPosition(center);
    block.SetLocalScale(size);
    auto& renderer = block.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Primitives::Cube();
    renderer.sharedMaterials = {Paint(colour)};
    return block;
}

void SaveTemplate(const Engine::Template& made)
{
    Engine::Assets::WriteText(made.Path() + ".json", Engine::ToJson(Engine::SceneFile::Save(made)) + "\n");
}

/// Road markings across a whole road of lanes running these ways (-1 toward the rider, +1 away): solid
/// edges, dashes between lanes that run the same way, and a double line where they meet.
Canvas LaneMarkings(const std::vector<int>& directions)
{
    const int lanes = static_cast<int>(directions.size());
    Canvas road(LaneTexturePixels * lanes, TextureLength, Palette::Road);
    road.SoftNoise(0.08f, 32, 3);
    road.Line(Palette::Cream, EdgeInset, LineWidth).Line(Palette::Cream, road.Width() - EdgeInset, LineWidth);
    for (int lane = 1; lane < lanes; ++lane)
    {
        const float x = static_cast<float>(lane * LaneTexturePixels);
        if (directions[static_cast<std::size_t>(lane)] == directions[static_cast<std::size_t>(lane - 1)])
            road.Dashes(Palette::Cream, x, LineWidth, DashLength, DashPeriod, (DashPeriod - DashLength) / 2);
        else
            road.Line(Palette::Sun, x - CentreGap / 2, LineWidth).Line(Palette::Sun, x + CentreGap / 2, LineWidth);
    }
    return road;
}

void MakeRoadsTextures()
{
    struct Layout
    {
        const char* name;
        std::vector<int> directions;
        RoadsTextures::TextureList RoadsTextures::* list;
    };
    const std::vector<Layout> layouts{
        {"OneWay", {1}, &RoadsTextures::onWayRoadTextures},
        {"TwoWay", {1, 1}, &RoadsTextures::twoWayRoadTextures},
        {"TwoWayOpposite", {-1, 1}, &RoadsTextures::twoWayOppositeRoadTextures},
        {"ThreeWayDownDownUp", {-1, -1, 1}, &RoadsTextures::threeWayDownDownUpRoadTextures},
        {"ThreeWayDownUpUp", {-1, 1, 1}, &RoadsTextures::threeWayDownUpUpRoadTextures},
        {"FourWay", {-1, -1, 1, 1}, &RoadsTextures::fourWayRoadTextures},
    };
    RoadsTextures textures;
    for (const Layout& layout : layouts)
    {
        const std::string path = fmt::format("textures/standin/Lanes{}", layout.name);
        WriteImage(path, LaneMarkings(layout.directions));
        (textures.*layout.list).push_back(Engine::Assets::Load<Engine::Texture>(path));
    }
    Engine::Assets::SaveData(textures, "street/standin/RoadsTextures");
}

void MakeMaterials()
{
    Engine::Material road("Road");
    WriteJson("materials/standin/Road", road.Save());
    Engine::Material sidewalk("Standard");
    sidewalk.SetMainColor(Palette::Sidewalk);
    WriteJson("materials/standin/Sidewalk", sidewalk.Save());
    Engine::Material painted("Standard");
    WriteJson("materials/standin/Painted", painted.Save());
}

/// A side road across the street from its middle (x = 0) outward along -x, closed by a wall at each side.
void MakeJunctionRoad()
{
    constexpr float length = 60;
    constexpr float width = 14;
    constexpr float wallHeight = 12;
    Engine::Template made("templates/standin/JunctionRoad");
    SceneObject& root = made.CreateRoot("JunctionRoad");
    auto& junction = root.AddComponent<Junction>();
    Block(root, "Road", {-length / 2, -0.5f, 0}, {length, 1, width}, Palette::Road);
    junction.topWall = Block(root, "Top Wall", {-length / 2, wallHeight / 2, width / 2 + 5}, {length, wallHeight, 1},
                             Palette::Walls[5]);
    junction.bottomWall = Block(root, "Bottom Wall", {-length / 2, wallHeight / 2, -width / 2 - 5},
                                {length, wallHeight, 1}, Palette::Walls[2]);
    // Both spawners send their cars toward the main street.
    SceneObject& top = SceneObject::Create("Top Spawner", &root);
    top.SetLocalPosition({-length, 0.5f, width / 4});
    top.SetLocalEulerAngles({0, 90, 0});
    junction.topSpawner = top.AddComponent<VehicleSpawner>();
    SceneObject& bottom = SceneObject::Create("Bottom Spawner", &root);
    bottom.SetLocalPosition({-length, 0.5f, -width / 4});
    bottom.SetLocalEulerAngles({0, 90, 0});
    junction.bottomSpawner = bottom.AddComponent<VehicleSpawner>();
    SaveTemplate(made);
}

/// A light on a post beside its road, facing the traffic it stops. Seen along its forward axis the road it
/// governs lies to its left: the stop line the cars look for and the crossing probe reach across it, wide
/// enough for four lanes (or for a side road).
void MakeTrafficLight()
{
    constexpr float reach = 28;        ///< Metres across the road from just outside the post.
    constexpr float reachCentre = -13; ///< Metres to the light's left.
    constexpr float lampZ = -0.21f;    ///< The lamps face the traffic that stops here.
    Engine::Template made("templates/standin/TrafficLight");
    SceneObject& root = made.CreateRoot("TrafficLight");
    auto& light = root.AddComponent<TrafficLight>();

    SceneObject& meshes = SceneObject::Create("Meshes", &root);
    light.meshes = meshes;
    struct Model
    {
        const char* name;
        float height;
        Engine::Ref<SceneObject> TrafficLight::* field;
    };
    for (const Model& model :
         {Model{"Legacy", 3.2f, &TrafficLight::legacyVersionMeshes},
          Model{"Small", 4, &TrafficLight::smallVersionMeshes}, Model{"Big", 5, &TrafficLight::bigVersionMeshes}})
    {
        SceneObject& set = SceneObject::Create(model.name, &meshes);
        light.*model.field = set;
        Block(set, "Post", {0, model.height / 2, 0}, {0.2f, model.height, 0.2f}, Palette::Ink);
        Block(set, "Head", {0, model.height + 0.4f, 0}, {0.5f, 1.2f, 0.4f}, Palette::Ink);
        const auto lamp = [&](const char* name, float y, const Engine::Color& colour)
        {
            SceneObject& lit = Block(set, name, {0, model.height + y, lampZ}, {0.3f, 0.3f, 0.05f}, colour);
            lit.SetActive(false);
            return Engine::Ref<SceneObject>(lit);
        };
        light.redLights.push_back(lamp("Red Lamp", 0.75f, Palette::Coral));
        light.orangeLights.push_back(lamp("Orange Lamp", 0.4f, Palette::Sun));
        light.greenLights.push_back(lamp("Green Lamp", 0.05f, Palette::Leaf));
        set.SetActive(model.field == &TrafficLight::smallVersionMeshes);
    }

    SceneObject& stop = SceneObject::Create("Stop Line", &root);
    stop.SetLayer(Engine::LayerMask::NameToLayer("TrafficLights"));
    auto& line = stop.AddComponent<Engine::BoxCollider>();
    line.SetCenter({reachCentre, 1.5f, 0});
    line.SetSize({reach, 3, 0.2f});

    SceneObject& probe = SceneObject::Create("Crossing Probe", &root);
    probe.SetLocalPosition({reachCentre, 1.5f, 0});
    probe.SetLocalScale({reach, 4, 2});
    auto& crossing = probe.AddComponent<CarProbeCollider>();
    crossing.entryOffset = 2;
    crossing.trafficLight = light;
    light.carProbeCollider = crossing;
    SaveTemplate(made);
}

/// The street's buildings turned to face the road on the left (+x), standing from z = 0 along +z.
void MakeBuildingTemplates()
{
    const auto& styles = BuildingStyles();
    for (std::size_t i = 0; i < styles.size(); ++i)
    {
        Engine::Template made(fmt::format("templates/standin/Building{}", i));
        SceneObject& root = made.CreateRoot(fmt::format("Building{}", i));
        SceneObject& body = SceneObject::Create("Body", &root);
        body.SetLocalPosition({0, 0, styles[i].width / 2});
        body.SetLocalEulerAngles({0, -90, 0});
        auto& renderer = body.AddComponent<Engine::MeshRenderer>();
        renderer.mesh = Engine::Assets::Load<Engine::Mesh>(fmt::format("models/Building{}", i));
        renderer.sharedMaterials = {Engine::Assets::Load<Engine::Material>("materials/standin/Painted")};
        SaveTemplate(made);
    }
}

void MakePole()
{
    constexpr float height = 7;
    Engine::Template made("templates/standin/Pole");
    SceneObject& root = made.CreateRoot("Pole");
    // The first child is the span to the next pole, modelled 20 m long; the builder stretches it.
    SceneObject& span = SceneObject::Create("Span", &root);
    Block(span, "Wire", {0, height - 0.3f, 10}, {0.04f, 0.04f, 20}, Palette::Ink);
    Block(root, "Post", {0, height / 2, 0}, {0.25f, height, 0.25f}, Palette::Wood);
    Block(root, "Arm", {0, height - 0.3f, 0}, {1.2f, 0.12f, 0.12f}, Palette::Wood);
    SaveTemplate(made);
}

void MakeProps()
{
    struct Prop
    {
        const char* name;
        Vector3 size;
        Engine::Color colour;
    };
    for (const Prop& prop :
         {Prop{"Trash0", {0.6f, 0.9f, 0.6f}, Palette::Teal}, Prop{"Trash1", {0.8f, 0.5f, 0.7f}, Palette::Ink}})
    {
        Engine::Template made(fmt::format("templates/standin/{}", prop.name));
        Block(made.CreateRoot(prop.name), "Body", {0, prop.size.y / 2, 0}, prop.size, prop.colour);
        SaveTemplate(made);
    }

    Engine::Template cone("templates/standin/Cone");
    SceneObject& root = cone.CreateRoot("Cone");
    root.SetLayer(Engine::LayerMask::NameToLayer("PushableObstacle"));
    root.AddComponent<PushableObstacle>();
    root.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.8f, 0.5f});
    Block(root, "Body", {0, 0.4f, 0}, {0.4f, 0.8f, 0.4f}, Palette::Coral);
    SaveTemplate(cone);
}

void MakeVehicles()
{
    struct Vehicle
    {
        const char* name;
        Vector3 size;
        Engine::Color colour;
    };
    for (const Vehicle& vehicle :
         {Vehicle{"Car", {2, 1.5f, 4.2f}, Palette::Teal}, Vehicle{"Bus", {2.6f, 3.2f, 11}, Palette::Sun},
          Vehicle{"Moto", {0.8f, 1.3f, 2}, Palette::Violet}})
    {
        Engine::Template made(fmt::format("templates/standin/{}", vehicle.name));
        SceneObject& root = made.CreateRoot(vehicle.name);
        root.SetLayer(Engine::LayerMask::NameToLayer("Obstacle"));
        root.AddComponent<Engine::BoxCollider>().SetCenter({0, vehicle.size.y / 2, 0});
        root.GetComponent<Engine::BoxCollider>()->SetSize(vehicle.size);
        auto& car = root.AddComponent<CarBehavior>();
        car.carBody = Block(root, "Body", {0, vehicle.size.y / 2, 0}, vehicle.size, vehicle.colour);
        // Slows from 14 m ahead of its front and stands 2.5 m short of what it stops for.
        car.viewDistance = 14;
        car.stoppedDistance = 2.5f;
        car.detectionRadius = 1.2f;
        car.brakingDistanceScaling = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        SaveTemplate(made);
    }

    Engine::Template pedestrian("templates/standin/Pedestrian");
    SceneObject& root = pedestrian.CreateRoot("Pedestrian");
    root.SetLayer(Engine::LayerMask::NameToLayer("PasserBy"));
    Block(root, "Body", {0, 0.85f, 0}, {0.5f, 1.7f, 0.35f}, Palette::Violet);
    SaveTemplate(pedestrian);
}

/// A gate over the road at the finish, seen from afar.
void MakeEnding()
{
    constexpr float span = 40;
    constexpr float height = 7;
    Engine::Template made("templates/standin/Ending");
    SceneObject& root = made.CreateRoot("Ending");
    for (const float side : {-1.0f, 1.0f})
        Block(root, "Post", {side * span / 2, height / 2, 0}, {0.8f, height, 0.8f}, Palette::Cream);
    Block(root, "Banner", {0, height, 0}, {span, 1.6f, 0.3f}, Palette::Coral);
    Block(root, "Line", {0, 0.02f, 0}, {span, 0.04f, 1.2f}, Palette::Cream);
    SaveTemplate(made);
}
} // namespace

void MakeStreetStandIns()
{
    MakeMaterials();
    MakeRoadsTextures();
    MakeJunctionRoad();
    MakeTrafficLight();
    MakeBuildingTemplates();
    MakePole();
    MakeProps();
    MakeVehicles();
    MakeEnding();
}

} // namespace Content
