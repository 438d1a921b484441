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
    Engine::Assets::WriteText(made.Path() + ".json", Engine::ToJson(Engine::SceneFile::Save(made)) + "\n");
}

void MakeTrafficLight()
{
    Engine::Template made("templates/standin/TrafficLight");
    SceneObject& root = made.CreateRoot("TrafficLight");
    Block(root, "Post", {0, 2, 0}, {0.2f, 4, 0.2f}, Palette::Ink);
    Block(root, "Head", {0, 4.4f, 0}, {0.5f, 1.2f, 0.4f}, Palette::Ink);
    Block(root, "Lamp", {0, 4.7f, -0.21f}, {0.3f, 0.3f, 0.05f}, Palette::Coral);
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
        Block(root, "Body", {0, vehicle.size.y / 2, 0}, vehicle.size, vehicle.colour);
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
