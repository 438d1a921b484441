#include "content/levels/StandIns.h"

#include "content/paint/Palette.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "game/traffic/CarBehavior.h"
#include "game/traffic/CarProbeCollider.h"
#include "game/traffic/TrafficLight.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace Content
{

using Engine::SceneObject;
using Engine::Vector3;

namespace
{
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
    Engine::Assets::WriteText(made.Path() + ".json", Engine::ToJson(Engine::SceneFile::Save(made), false) + "\n");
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
} // namespace

void MakeStreetStandIns()
{
    MakeTrafficLight();
    MakeVehicles();
}

} // namespace Content
