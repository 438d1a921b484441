#include "content/levels/CustomizationStage.h"

#include "content/catalogue/Catalogue.h"
#include "content/export/JsonFile.h"
#include "content/export/ModelFile.h"
#include "content/paint/Palette.h"
#include "content/rider/Rider.h"
#include "content/shapes/MeshBuilder.h"
#include "engine/assets/Assets.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/services/panels/Panel.h"
#include "game/customization/CameraCustomization.h"
#include "game/customization/CustomizationController.h"

#include <cmath>
#include <string>
#include <vector>

namespace Content
{

using Engine::SceneObject;
using Engine::Vector3;

namespace
{
/// High over the level's start, where nothing of the street is near and the world's bend is slight.
constexpr Vector3 StageOrigin{0, 200, -30};
constexpr float FloorRadius = 2.2f;
constexpr const char* FloorModel = "models/ui/CustomizationFloor";
constexpr const char* BackdropModel = "models/ui/CustomizationBackdrop";
constexpr const char* BackdropMaterial = "materials/ui/CustomizationBackdrop";
/// The pale disc that stands behind the subject, as a halo round the rider on the violet ground.
constexpr float BackdropRadius = 2.1f;
constexpr Vector3 BackdropCentre{0, 1.1f, 6};
constexpr const char* StageLayer = "Customization";

constexpr float CameraFieldOfView = 40; ///< Degrees, upright.
/// Where the subject sits in the view, as a part of the half height above the middle: the sheet of the screen
/// covers the lower part.
constexpr float SubjectRise = 0.45f;

/// A camera pose, relative to the stand's middle, that looks at `target` from `distance` away, turned `yaw`
/// degrees from +z (the bicycle's left side) and `pitch` degrees down, with the target high in the view.
CameraCustomizationSetting Framed(std::string id, Vector3 target, float distance, float yaw, float pitch)
{
    CameraCustomizationSetting pose;
    pose.id = std::move(id);
    pose.rotation = {pitch, yaw, 0};
    const Vector3 forward = Engine::Euler(pose.rotation) * Vector3{0, 0, 1};
    const Vector3 up = Engine::Euler(pose.rotation) * Vector3{0, 1, 0};
    const float halfHeight = distance * std::tan(CameraFieldOfView / 2 * Engine::Deg2Rad);
    pose.position = target - up * (halfHeight * SubjectRise) - forward * distance;
    return pose;
}

/// The tabs' views and one for each category (by the databases' category names; the body types' category is
/// called "Body" like its tab, and shares its view). The bicycle faces +x, so the camera sees its left side from
/// -z; the rider's face is toward +x.
std::vector<CameraCustomizationSetting> CameraPoses()
{
    return {
        Framed("Body", {0, 0.95f, 0}, 7.2f, 0, 8),
        Framed("Bike", {0, 0.8f, 0}, 6.6f, 0, 8),
        Framed("Skin", {0.1f, 1.25f, 0}, 4.0f, -20, 6),
        Framed("Hair", {0.15f, 1.7f, 0}, 2.6f, -35, 10),
        Framed("Eyes", {0.3f, 1.68f, 0}, 2.3f, -60, 4),
        Framed("Frames", {0, 0.55f, 0}, 4.4f, 0, 6),
        Framed("Handlebars", {0.35f, 0.95f, 0}, 2.4f, -30, 20),
        Framed("Saddles", {-0.3f, 0.9f, 0}, 2.3f, 20, 25),
        Framed("Cranksets", {-0.05f, 0.3f, 0}, 2.3f, 0, 10),
        Framed("Tires", {0.52f, 0.34f, 0}, 2.5f, -10, 8),
        Framed("Wheels", {-0.52f, 0.34f, 0}, 2.5f, 10, 8),
        Framed("Brakes", {0.4f, 0.7f, 0}, 2.2f, -20, 12),
        Framed("Pegs", {-0.5f, 0.34f, 0}, 2.1f, 20, 12),
    };
}

void PutOnLayer(SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        PutOnLayer(*child, layer);
}

std::shared_ptr<Engine::Mesh> FloorMesh()
{
    MeshBuilder floor;
    floor.Paint(Palette::Lit(Palette::Violet, 0.35f)).Cylinder(FloorRadius, 0.12f, 40).At({0, -0.12f, 0});
    floor.Paint(Palette::Shaded(Palette::Violet, 0.15f)).Cylinder(FloorRadius + 0.08f, 0.08f, 40).At({0, -0.2f, 0});
    WriteModel(FloorModel, floor.Build());
    return Engine::Assets::Load<Engine::Mesh>(FloorModel);
}

/// A disc in two pale violets, facing the camera from behind the rider, unlit so that it keeps its colour whatever
/// the level's sun does.
void AddBackdrop(SceneObject& root)
{
    MeshBuilder disc;
    disc.Paint(Palette::Lit(Palette::Violet, 0.26f)).Cylinder(BackdropRadius, 0.05f, 48);
    disc.Paint(Palette::Lit(Palette::Violet, 0.12f)).Cylinder(BackdropRadius * 1.5f, 0.05f, 56).At({0, -0.1f, 0});
    WriteModel(BackdropModel, disc.Build());
    Engine::Material unlit("Unlit");
    WriteJson(BackdropMaterial, unlit.Save());

    SceneObject& backdrop = SceneObject::Create("Backdrop", &root);
    backdrop.SetLocalPosition(BackdropCentre);
    // The disc's axis, up in the model, turned to point back at the camera.
    backdrop.SetLocalEulerAngles({-90, 0, 0});
    auto& renderer = backdrop.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Assets::Load<Engine::Mesh>(BackdropModel);
    renderer.sharedMaterials = {Engine::Assets::Load<Engine::Material>(BackdropMaterial)};
    renderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
    renderer.receiveShadows = false;
}

/// The rider seated on the bicycle, as the preview seats it, both dressed by avatars of their own: what the screen
/// puts on them is put on the level's rider too.
SceneObject& SeatedRider(SceneObject& parent)
{
    const auto bicycleTemplate = Engine::Assets::Load<Engine::Template>("templates/Bicycle");
    const auto riderTemplate = Engine::Assets::Load<Engine::Template>("templates/Rider");
    Engine::Scenes::ActiveScene().Get()->Hold(bicycleTemplate);
    Engine::Scenes::ActiveScene().Get()->Hold(riderTemplate);
    SceneObject& bicycle = Engine::Instantiate(*bicycleTemplate->Root(), &parent);
    bicycle.SetLocalPosition(Engine::Vector3Zero);
    bicycle.SetLocalEulerAngles({0, 90, 0});
    SceneObject& mount = *bicycle.Find("Carrier/Bike/RiderMount");
    SceneObject& rider = Engine::Instantiate(*riderTemplate->Root(), &mount);
    rider.SetLocalPosition(Engine::Vector3Zero);
    rider.SetLocalRotation(Engine::QuaternionIdentity);
    PoseOnBicycle(rider, bicycle);
    Catalogue::DressAvatars(&bicycle, &rider);
    return bicycle;
}
} // namespace

CustomizationStage MakeCustomizationStage()
{
    const int layer = Engine::LayerMask::NameToLayer(StageLayer);
    SceneObject& root = SceneObject::Create("Customization Stage");
    root.SetPosition(StageOrigin);
    auto& panel = root.AddComponent<Maldrek::Panel>();
    panel.enablePanelTransition = false;
    panel.enableOnStart = false;

    SceneObject& floor = SceneObject::Create("Floor", &root);
    auto& floorRenderer = floor.AddComponent<Engine::MeshRenderer>();
    floorRenderer.mesh = FloorMesh();
    floorRenderer.sharedMaterials = {Engine::Assets::Load<Engine::Material>("materials/Painted")};

    AddBackdrop(root);

    SceneObject& display = SceneObject::Create("Display", &root);
    SeatedRider(display);

    SceneObject& view = SceneObject::Create("Customization Camera", &root);
    auto& camera = view.AddComponent<Engine::Camera>();
    camera.fieldOfView = CameraFieldOfView;
    camera.depth = 10;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = Palette::Violet;
    camera.cullingMask = 1u << static_cast<unsigned>(layer);
    auto& poses = view.AddComponent<CameraCustomization>();
    poses.cameraPositions = CameraPoses();
    view.SetLocalPosition(poses.cameraPositions.front().position);
    view.SetLocalEulerAngles(poses.cameraPositions.front().rotation);

    auto& controller = root.AddComponent<CustomizationController>();
    controller.camera = poses;
    PutOnLayer(root, layer);
    return {panel, controller};
}

} // namespace Content
