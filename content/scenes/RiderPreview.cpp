#include "content/scenes/RiderPreview.h"

#include "content/Bake.h"
#include "content/export/JsonFile.h"
#include "content/rider/Rider.h"
#include "content/scenes/World.h"
#include "content/street/Ground.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace Content
{

using Engine::Vector3;

namespace
{
constexpr float Length = 120; ///< Metres of street ahead; the far end sinks below the horizon.
constexpr float Behind = 15;
constexpr float Lane = 1.6f; ///< Metres right of the road's middle that the bicycle rides.
constexpr float TreeSpacing = 14;

// The default skin, eyes and hair, which the avatar's colours give in the game.
constexpr Engine::Color SkinTone = Engine::Color::FromRgb24(0xD69B78);
constexpr Engine::Color EyeColour = Engine::Color::FromRgb24(0x2B2440);
constexpr Engine::Color HairColour = Engine::Color::FromRgb24(0x5B3A2B);

Engine::SceneObject& Model(Engine::SceneObject& parent, const std::string& name, const std::string& model,
                           Vector3 position, float yaw, std::shared_ptr<Engine::Material> material)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(name, &parent);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles({0, yaw, 0});
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Assets::Load<Engine::Mesh>(model);
    renderer.sharedMaterials = {std::move(material)};
    return object;
}

/// The street preview's road, sidewalks, fronts and trees, which its own step has written.
void LayStreet()
{
    const auto painted = Engine::Assets::Load<Engine::Material>("materials/Painted");
    const auto road = Engine::Assets::Load<Engine::Material>("materials/Road");
    Engine::SceneObject& street = Engine::SceneObject::Create("Street");
    Model(street, "Road", "models/street/Road", {0, 0, -Behind}, 0, road);
    Model(street, "Sidewalks", "models/street/Sidewalks", {0, 0, -Behind}, 0, painted);
    for (const float side : {-1.0f, 1.0f})
    {
        int index = side < 0 ? 1 : 4;
        for (float z = -Behind; z < Length; z += 9, ++index)
            Model(street, "Building", fmt::format("models/Building{}", index % 7),
                  {side * Street::FrontLine, 0, z + 4.5f}, side * 90, painted);
        for (float z = side < 0 ? -4.0f : 3.0f; z < Length; z += TreeSpacing)
            Model(street, "Tree", "models/BoxTree", {side * (Street::RoadWidth / 2 + 1.1f), Street::KerbHeight, z}, 0,
                  painted);
    }
}

/// The rider's material with the default colours of skin, eyes and hair set on it, since nothing here sets the
/// global colours that the avatar sets in the game.
std::shared_ptr<Engine::Material> PreviewSkin()
{
    auto material =
        std::make_shared<Engine::Material>(*Engine::Assets::Load<Engine::Material>("materials/rider/Rider"));
    material->SetColor("Color_Skin", SkinTone);
    material->SetColor("Color_Eyes", EyeColour);
    material->SetColor("Color_Hair", HairColour);
    WriteJson("materials/rider/RiderPreview", material->Save());
    return Engine::Assets::Load<Engine::Material>("materials/rider/RiderPreview");
}

void SeatTheRider()
{
    const auto bicycleTemplate = Engine::Assets::Load<Engine::Template>("templates/Bicycle");
    const auto riderTemplate = Engine::Assets::Load<Engine::Template>("templates/Rider");
    Engine::SceneObject& bicycle = Engine::Instantiate(*bicycleTemplate->Root());
    bicycle.SetPosition({Lane, 0, 0});
    Engine::SceneObject& mount = *bicycle.Find("Carrier/Bike/RiderMount");
    Engine::SceneObject& rider = Engine::Instantiate(*riderTemplate->Root(), &mount);
    rider.SetLocalPosition(Engine::Vector3Zero);
    rider.SetLocalRotation(Engine::QuaternionIdentity);
    rider.SetPositionAndRotation(mount.Position(), mount.Rotation());

    const auto skin = PreviewSkin();
    for (Engine::Renderer* renderer : rider.GetComponentsInChildren<Engine::Renderer>())
    {
        for (auto& material : renderer->sharedMaterials)
            if (material && material->AssetPath() == "materials/rider/Rider")
                material = skin;
    }
    PoseOnBicycle(rider, bicycle);
}

void PlaceCamera()
{
    // Behind and above the rider, as the ride's camera follows it.
    constexpr Vector3 position{Lane, 3.2f, -6.2f};
    constexpr float pitch = 15;
    Engine::SceneObject& view = Engine::SceneObject::Create("Camera");
    view.SetTag("MainCamera");
    view.SetPosition(position);
    view.SetEulerAngles({pitch, 0, 0});
    view.AddComponent<Engine::Camera>();
}
} // namespace

void MakeRiderPreview()
{
    LayStreet();
    MakeWorld(Engine::DayTime::Noon);
    SeatTheRider();
    PlaceCamera();
    SaveScene("RiderPreview");
}

} // namespace Content
