/*
 * Bakes the "StreetPreview" scene: it writes the materials and ground meshes it needs, then sets
 * models along both sides of a straight road on the z axis. The paints are written first and
 * handed to each layout step, so the pieces share the same loaded materials. Buildings and
 * furniture are placed by loops that walk along z up to Length, once with side -1 for the left and
 * once with +1 for the right. The interface comes after the world, because its button is wired to
 * the TimeOfDay that MakeWorld returns, and saving comes last.
 */
#include "content/scenes/StreetPreview.h"

#include "content/Bake.h"
#include "content/export/JsonFile.h"
#include "content/export/ModelFile.h"
#include "content/scenes/World.h"
#include "content/shapes/Pieces.h"
#include "content/street/Buildings.h"
#include "content/street/Ground.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <vector>

namespace Content
{

using Engine::Vector3;

namespace
{
constexpr float Length = 260; ///< Metres of street; the far end sinks below the horizon.
constexpr float Behind = 20;  ///< Metres of street behind the camera's feet.
constexpr float TreeSpacing = 14;
constexpr float LampSpacing = 28;
constexpr float BenchSpacing = 46;
constexpr float FurnitureFromKerb = 1.1f; ///< Metres in from the road's edge that trees and lamps stand.
constexpr float BenchFromFront = 1.6f;    ///< Metres out from the building fronts that benches stand.

struct Paints
{
    std::shared_ptr<Engine::Material> painted; ///< Vertex colours, lit.
    std::shared_ptr<Engine::Material> lamp;    ///< A lamp that glows.
    std::shared_ptr<Engine::Material> road;
};

// Each material is built, saved as JSON under its path and only then loaded back, so the renderers
// hold the asset at that path and not the local object, which ends with this function.
Paints WritePaints()
{
    Engine::Material painted("Standard");
    WriteJson("materials/Painted", painted.Save());
    Engine::Material lamp("Unlit");
    WriteJson("materials/Lamp", lamp.Save());
    Engine::Material road("Road");
    road.SetTexture("_Lines", Engine::Assets::Load<Engine::Texture>("textures/RoadMarkings"));
    road.SetFloat("_planeScale", Street::RoadWidth);
    WriteJson("materials/Road", road.Save());
    return {Engine::Assets::Load<Engine::Material>("materials/Painted"),
            Engine::Assets::Load<Engine::Material>("materials/Lamp"),
            Engine::Assets::Load<Engine::Material>("materials/Road")};
}

// Position is local to the parent and yaw turns about y, in degrees. The materials keep the order
// they are given in: a lamp post passes painted first and lamp second.
Engine::SceneObject& Model(Engine::SceneObject& parent, const std::string& name, const std::string& model,
                           Vector3 position, float yaw, std::vector<std::shared_ptr<Engine::Material>> materials)
{
    Engine::SceneObject& object = Engine::SceneObject::Create(name, &parent);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles({0, yaw, 0});
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = Engine::Assets::Load<Engine::Mesh>(model);
    renderer.sharedMaterials = std::move(materials);
    return object;
}

// Both meshes are written before Model loads them by the same paths. They are 260 + 20 = 280 m
// long and moved back by Behind.
void LayGround(Engine::SceneObject& street, const Paints& paints)
{
    WriteModel("models/street/Road", RoadSurface(Length + Behind));
    WriteModel("models/street/Sidewalks", Sidewalks(Length + Behind));
    Model(street, "Road", "models/street/Road", {0, 0, -Behind}, 0, {paints.road});
    Model(street, "Sidewalks", "models/street/Sidewalks", {0, 0, -Behind}, 0, {paints.painted});
}

/// Fronts along both sides, turned to face the road, each side in its own order of styles.
void RaiseBuildings(Engine::SceneObject& street, const Paints& paints)
{
    const auto& styles = BuildingStyles();
    constexpr std::size_t otherSideStart = 3;
    for (const float side : {-1.0f, 1.0f})
    {
        std::size_t index = side < 0 ? 0 : otherSideStart;
        for (float z = -Behind; z < Length;)
        {
            // The same wrapped index picks the width here and the model below, so the numbered
            // models must follow the order of BuildingStyles().
            const BuildingStyle& style = styles[index % styles.size()];
            const std::string model = fmt::format("models/Building{}", index % styles.size());
            // z is the near edge of the plot and the model is set at its middle: a front 12 m wide
            // starting at -20 stands at -14, and the next plot starts at -8. The last building may
            // reach past Length.
            Model(street, "Building", model, {side * Street::FrontLine, 0, z + style.width / 2}, side * 90,
                  {paints.painted});
            z += style.width;
            ++index;
        }
    }
}

void FurnishSidewalks(Engine::SceneObject& street, const Paints& paints)
{
    const float kerbLine = Street::RoadWidth / 2 + FurnitureFromKerb;
    for (const float side : {-1.0f, 1.0f})
    {
        // The two sides are out of step, so that the street does not look mirrored.
        const float shift = side < 0 ? 0 : TreeSpacing / 2;
        for (float z = shift - Behind / 2; z < Length; z += TreeSpacing)
            Model(street, "Tree", "models/BoxTree", {side * kerbLine, Street::KerbHeight, z}, 0, {paints.painted});
        // Lamps stand on the same line as the trees, so they need their own z. On the left, trees
        // stand at 4, 18 and 32 and lamps at 7 and 35, each 3 m past a tree; this holds because
        // LampSpacing is twice TreeSpacing. With a tree spacing of 20, a tree and a lamp would
        // both land on z = 10.
        for (float z = shift + TreeSpacing / 2; z < Length; z += LampSpacing)
            Model(street, "LampPost", "models/LampPost", {side * kerbLine, Street::KerbHeight, z}, side < 0 ? 0 : 180,
                  {paints.painted, paints.lamp});
        for (float z = shift + 10; z < Length; z += BenchSpacing)
            Model(street, "Bench", "models/Bench", {side * (Street::FrontLine - BenchFromFront), Street::KerbHeight, z},
                  side * 90, {paints.painted});
    }
}

void PlaceCamera()
{
    // Behind and above where the rider would be, looking down the street.
    constexpr Vector3 position{0, 5.5f, -9};
    constexpr float pitch = 14;
    Pieces::MainCamera(position, pitch);
}

void BuildInterface(Engine::TimeOfDay& time)
{
    using namespace Ui;
    Engine::RectTransform& safe = SafeArea(MakeCanvas("Interface"));

    Engine::RectTransform& card = *Card(Place(safe, "TitleCard", Anchor::Top, {720, 300})).GetRectTransform();
    Label(Place(card, "Title", Anchor::Top, {660, 170}, {0, -24}), "KERBSIDE", LabelStyle::Title, 140);
    Label(Place(card, "Subtitle", Anchor::Bottom, {600, 90}, {0, 28}), "街边骑行", LabelStyle::OnCard, 72);

    Engine::Button& next = PushButton(Place(safe, "TimeOfDay", Anchor::Bottom, {600, 170}, {0, Gap}), "TIME OF DAY",
                                      Palette::Coral, Icon::Retry);
    // The handler is bound by its name as text, so renaming it on TimeOfDay needs the same change
    // here.
    next.onClick.AddPersistent(time, "Next");
}
} // namespace

void MakeStreetPreview()
{
    const Paints paints = WritePaints();
    Engine::SceneObject& street = Engine::SceneObject::Create("Street");
    LayGround(street, paints);
    RaiseBuildings(street, paints);
    FurnishSidewalks(street, paints);
    Engine::TimeOfDay& time = MakeWorld(Engine::DayTime::Noon);
    PlaceCamera();
    BuildInterface(time);
    SaveScene("StreetPreview");
}

} // namespace Content
