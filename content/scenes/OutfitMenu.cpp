/*
 * Builds the outfit menu's stage and interface, writes the meshes, materials and colour presets it
 * needs as assets, and saves the scene. The stage has a rider whom the menu dresses, a second
 * rider driven by debug components, and a mannequin with five bodies and five heads. Assets are
 * written first and loaded back, so the objects refer to the loaded ones. The interface is built
 * last, because its buttons are tied to the menu and to the mannequin's components.
 */
#include "content/scenes/OutfitMenu.h"

#include "content/Bake.h"
#include "content/catalogue/Catalogue.h"
#include "content/export/JsonFile.h"
#include "content/export/ModelFile.h"
#include "content/paint/Palette.h"
#include "content/rider/Rider.h"
#include "content/scenes/World.h"
#include "content/shapes/MeshBuilder.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "game/customization/AvatarDebug.h"
#include "game/customization/BikeAvatar.h"
#include "game/customization/CharacterAvatar.h"
#include "game/customization/ColorPresetObject.h"
#include "game/customization/ColorPresetPicker.h"
#include "game/customization/CustoMenu.h"
#include "game/customization/Male_body_select.h"
#include "game/debug/SandboxedSaves.h"

#include <array>
#include <string>
#include <vector>

namespace Content
{

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Ui;

namespace
{
// The stage: the menu's rider in the middle, the mannequin at its left and the driven rider behind.
constexpr Vector3 MenuRiderAt{0, 0, 0};
constexpr Vector3 MannequinAt{-1.3f, 0, 2.6f};
constexpr Vector3 DrivenRiderAt{1.3f, 0, 4.6f};
constexpr float FloorRadius = 3.6f;
constexpr float TurnDegreesPerSecond = 180; ///< The stick at its end turns the rider this fast.

// The mannequin's measurements: every body's neck meets every head.
constexpr float NeckHeight = 1.12f;
constexpr float HeadRise = 0.15f; ///< From the neck to the head's middle.
constexpr float ShoeHeight = 0.07f;

/// The "Character" shader's slots, which a vertex colour's alpha picks.
enum class Slot : std::uint8_t
{
    // InSlot writes these numbers into the vertices of the saved models, so renumbering a slot
    // means writing the models again.
    Skin = 1,
    Eyes = 2,
    Hair = 3,
    Top = 4,
    Bottom = 5,
    Other = 6,
};

// Packs the slot's number into the alpha as a step of an 8-bit channel: Top is 4, so its alpha is
// 4/255, about 0.0157.
Color InSlot(Slot slot)
{
    Color paint = Color::White;
    paint.a = static_cast<float>(slot) / 255.0f;
    return paint;
}

// Writes the built mesh and then loads it from the same path, so callers hold the asset and not
// the builder's temporary mesh. The order matters: loading first could not find what this call
// writes.
std::shared_ptr<Engine::Mesh> SaveMesh(const std::string& path, const MeshBuilder& builder)
{
    WriteModel(path, builder.Build());
    return Engine::Assets::Load<Engine::Mesh>(path);
}

// The same round trip for a material, through its JSON form.
std::shared_ptr<Engine::Material> SaveMaterial(const std::string& path, const Engine::Material& material)
{
    WriteJson(path, material.Save());
    return Engine::Assets::Load<Engine::Material>(path);
}

void Lay(SceneObject& parent, const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
         std::shared_ptr<Engine::Material> material, Vector3 at = {0, 0, 0})
{
    SceneObject& object = SceneObject::Create(name, &parent);
    object.SetLocalPosition(at);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterials = {std::move(material)};
}

void MakeScratchAndTouches()
{
    // First in the scene, so that the store is set aside before anything in it can save; a scene's objects go from
    // the last, so it is put back only after the drivers' last saves.
    SceneObject::Create("Sandboxed Saves").AddComponent<SandboxedSaves>();
    SceneObject::Create("Touch Events").AddComponent<Maldrek::Mobile::TouchEventsHandler>();
}

void LightTheStage()
{
    // The stage stands on its own floor at the origin, unbent, in the noon light of the streets.
    SceneObject& world = MakeWorld(Engine::DayTime::Noon, false).Owner();

    MeshBuilder floor;
    // Lowered by half its 0.12 thickness, which brings the top of a cylinder centred on its origin
    // to y = 0, where the riders and the mannequin stand. The darker, wider disc below shows as a
    // rim.
    floor.Paint(Palette::Lit(Palette::Violet, 0.35f)).Cylinder(FloorRadius, 0.12f, 48).At({0, -0.06f, 0});
    floor.Paint(Palette::Shaded(Palette::Violet, 0.15f)).Cylinder(FloorRadius + 0.1f, 0.08f, 48).At({0, -0.14f, 0});
    // Moved 2.2 back, the floor of radius 3.6 reaches from z = -1.4 to 5.8. The farthest figure,
    // the driven rider, is about 2.7 from its middle.
    Lay(world, "Floor", SaveMesh("models/outfit/Floor", floor),
        Engine::Assets::Load<Engine::Material>("materials/Painted"), {0, 0, 2.2f});
}

// Plain pointers to objects of the scene; the pair owns neither.
struct SeatedRider
{
    SceneObject* bicycle = nullptr;
    SceneObject* rider = nullptr;
};

/// A rider made from the game's templates, seated on the bicycle and dressed by avatars of its own.
SeatedRider SeatRider(const std::string& name, Vector3 at, float yaw)
{
    const auto bicycleTemplate = Engine::Assets::Load<Engine::Template>("templates/Bicycle");
    const auto riderTemplate = Engine::Assets::Load<Engine::Template>("templates/Rider");
    // The local pointers to the templates end with this method, so the active scene is handed both
    // to hold.
    Engine::Scenes::ActiveScene().Get()->Hold(bicycleTemplate);
    Engine::Scenes::ActiveScene().Get()->Hold(riderTemplate);
    SceneObject& bicycle = Engine::Instantiate(*bicycleTemplate->Root());
    bicycle.SetName(name);
    bicycle.SetPosition(at);
    bicycle.SetEulerAngles({0, yaw, 0});
    // The bicycle's template must contain this path, since the result is used unchecked.
    SceneObject& mount = *bicycle.Find("Carrier/Bike/RiderMount");
    SceneObject& rider = Engine::Instantiate(*riderTemplate->Root(), &mount);
    // Clears whatever offset the template's root carries, so that the rider starts exactly on the
    // mount before being posed.
    rider.SetLocalPosition(Engine::Vector3Zero);
    rider.SetLocalRotation(Engine::QuaternionIdentity);
    PoseOnBicycle(rider, bicycle);
    // The callers fetch the BikeAvatar from the bicycle and the CharacterAvatar from the rider
    // once this method returns, so the dressing has to be done here.
    Catalogue::DressAvatars(&bicycle, &rider);
    return {&bicycle, &rider};
}

void DriveRider()
{
    // Yawed the opposite way to the menu's rider, which is seated at 90.
    const SeatedRider driven = SeatRider("Driven Bicycle", DrivenRiderAt, -90);
    // Each debug component gets the avatar of its own object, so the driven rider changes apart
    // from the one the menu dresses.
    driven.bicycle->AddComponent<BikeAvatarDebug>().avatar = driven.bicycle->GetComponent<BikeAvatar>();
    driven.rider->AddComponent<CharacterAvatarDebug>().avatar = driven.rider->GetComponent<CharacterAvatar>();
}

// The mannequin's five bodies and five heads.

/// Legs, shoes, a torso and arms; `width` the torso's, `legHeight` from the sole to the hips.
MeshBuilder Figure(float width, float depth, float legHeight, float legRadius, float bevel)
{
    // The torso fills what the legs leave below the neck: legs of 0.56 give a torso of 0.56, legs
    // of 0.38 one of 0.74. So the neck stays at 1.12 for every body, provided legHeight lies
    // between the shoe's height and the neck's.
    const float torsoHeight = NeckHeight - legHeight;
    MeshBuilder body;
    // A quarter of the width is the middle of each half of the torso: a width of 0.48 puts the
    // feet at x = 0.12 and, mirrored, at -0.12. The shoe is shifted toward -z, the side the face
    // is on.
    body.Paint(InSlot(Slot::Other)).Slab({0.13f, ShoeHeight, 0.24f}, 0.02f).At({width / 4, 0, -0.03f}).MirroredInX();
    // The leg starts on top of the shoe and is shorter by the shoe's height, so it ends exactly at
    // the hips.
    body.Paint(InSlot(Slot::Bottom))
        .Post(legRadius, legHeight - ShoeHeight, 10)
        .At({width / 4, ShoeHeight, 0})
        .MirroredInX();
    body.Paint(InSlot(Slot::Top)).Slab({width, torsoHeight, depth}, bevel).At({0, legHeight, 0});
    const float armRadius = 0.045f;
    // The arm hangs 0.01 clear of the torso's side. It starts a tenth of the torso above the hips
    // and is 0.85 of it long, so it ends at 0.95, just below the shoulder.
    body.Paint(InSlot(Slot::Skin))
        .Post(armRadius, torsoHeight * 0.85f, 8)
        .At({width / 2 + armRadius + 0.01f, legHeight + torsoHeight * 0.1f, 0})
        .MirroredInX();
    // Starts 0.01 inside the torso and reaches up to 1.17. The heads begin between 1.12 and about
    // 1.135, so the neck runs into each of them and leaves no gap.
    body.Paint(InSlot(Slot::Skin)).Post(0.05f, 0.06f, 8).At({0, NeckHeight - 0.01f, 0});
    return body;
}

/// A body whose lower half is a skirt, turned about y.
MeshBuilder Dress()
{
    MeshBuilder body = Figure(0.32f, 0.2f, 0.56f, 0.05f, 0.03f);
    // Points are radius and height. The outline starts and ends on the axis, which closes the
    // skirt at both ends. Its top, at 0.62, overlaps the torso that starts at 0.56, and its radius
    // of 0.19 there is just enough to enclose the torso's corners, about 0.189 from the axis.
    const std::array<Engine::Vector2, 4> skirt{{{0, 0.3f}, {0.3f, 0.3f}, {0.19f, 0.62f}, {0, 0.62f}}};
    body.Paint(InSlot(Slot::Bottom)).Lathe(skirt, 16);
    return body;
}

/// A body with a round belly over short legs.
MeshBuilder Round()
{
    MeshBuilder body = Figure(0.3f, 0.22f, 0.42f, 0.07f, 0.05f);
    // Scaled, the belly spans heights of about 0.46 to 0.98, within the torso's 0.42 to 1.12, and
    // bulges well past its front and back.
    body.Paint(InSlot(Slot::Top)).Sphere(0.27f, 2).Scaled({1, 0.95f, 0.85f}).At({0, 0.72f, 0});
    return body;
}

// MakeMannequin reads five bodies by index, so the count must stay at five. The order decides the
// names: the slim one becomes Body1.
std::vector<MeshBuilder> Bodies()
{
    std::vector<MeshBuilder> bodies;
    bodies.push_back(Figure(0.3f, 0.18f, 0.56f, 0.05f, 0.03f));   // slim
    bodies.push_back(Figure(0.48f, 0.26f, 0.52f, 0.075f, 0.06f)); // broad
    bodies.push_back(Round());
    bodies.push_back(Dress());
    bodies.push_back(Figure(0.38f, 0.3f, 0.38f, 0.09f, 0.1f)); // stocky
    return bodies;
}

// The face looks toward -z, so frontZ is negative. One eye is placed and the other is its mirror
// image.
void Eyes(MeshBuilder& head, float frontZ, float height)
{
    head.Paint(InSlot(Slot::Eyes)).Box({0.035f, 0.05f, 0.02f}).At({0.055f, height, frontZ}).MirroredInX();
}

std::vector<MeshBuilder> Heads()
{
    // The middle of a head is at 1.12 + 0.15 = 1.27.
    constexpr float middle = NeckHeight + HeadRise;
    // Five empty builders, filled by index below; the number must match the selector's five head
    // fields.
    std::vector<MeshBuilder> heads(5);
    heads[0].Paint(InSlot(Slot::Skin)).Sphere(0.14f, 2).At({0, middle, 0});
    // At the eyes the sphere's surface is about 0.127 in front of the middle, so a box around 0.13
    // is partly sunk in and still stands out.
    Eyes(heads[0], -0.13f, middle + 0.02f);

    heads[1].Paint(InSlot(Slot::Skin)).Box({0.25f, 0.27f, 0.24f}, 0.05f).At({0, middle, 0});
    Eyes(heads[1], -0.125f, middle + 0.02f);

    heads[2].Paint(InSlot(Slot::Skin)).Cylinder(0.13f, 0.28f, 12).At({0, middle, 0});
    // Wider than the head by 0.01 and laid over its upper edge, so the cap covers the top without
    // sharing a surface with it.
    heads[2].Paint(InSlot(Slot::Hair)).Cylinder(0.14f, 0.06f, 12).At({0, middle + 0.15f, 0});
    Eyes(heads[2], -0.13f, middle + 0.02f);

    // The heights already include the head's middle, so this outline needs no move afterwards,
    // unlike the other heads.
    const std::array<Engine::Vector2, 6> egg{{{0, middle - 0.15f},
                                              {0.1f, middle - 0.12f},
                                              {0.13f, middle},
                                              {0.11f, middle + 0.12f},
                                              {0.06f, middle + 0.17f},
                                              {0, middle + 0.18f}}};
    heads[3].Paint(InSlot(Slot::Skin)).Lathe(egg, 14);
    Eyes(heads[3], -0.125f, middle + 0.02f);

    heads[4].Paint(InSlot(Slot::Skin)).Sphere(0.14f, 2).At({0, middle, 0});
    // Flattened and set 0.03 back, so the hair covers the crown and leaves the eyes free. The
    // small sphere after it is a bun at the back.
    heads[4].Paint(InSlot(Slot::Hair)).Sphere(0.15f, 2).Scaled({1, 0.6f, 1}).At({0, middle + 0.07f, 0.03f});
    heads[4].Paint(InSlot(Slot::Hair)).Sphere(0.07f, 1).At({0, middle + 0.1f, 0.15f});
    Eyes(heads[4], -0.13f, middle + 0.01f);
    return heads;
}

/// Renderers of one material, one for each shape, all hidden but the first.
std::vector<Engine::SkinnedMeshRenderer*> Choices(SceneObject& parent, const std::string& kind,
                                                  const std::vector<MeshBuilder>& shapes,
                                                  const std::shared_ptr<Engine::Material>& material)
{
    // The pointers keep the order of the shapes, and the components stay owned by their objects.
    std::vector<Engine::SkinnedMeshRenderer*> renderers;
    for (std::size_t i = 0; i < shapes.size(); ++i)
    {
        // Names count from 1. The name is also the model's file name, so two calls with the same
        // kind would write over each other's models.
        const std::string name = kind + std::to_string(i + 1);
        SceneObject& choice = SceneObject::Create(name, &parent);
        auto& renderer = choice.AddComponent<Engine::SkinnedMeshRenderer>();
        renderer.mesh = SaveMesh("models/outfit/" + name, shapes[i]);
        // Every choice of a kind holds the same material object, not a copy.
        renderer.sharedMaterials = {material};
        choice.SetActive(i == 0);
        renderers.push_back(&renderer);
    }
    return renderers;
}

std::vector<std::shared_ptr<ColorPresetObject>> ColourPresets()
{
    struct Preset
    {
        const char* name;
        // The rows below are filled by position, so this order of colours must match theirs.
        Color bottom, top, skin, other;
    };
    // The size comes from the header: more rows than PresetCount will not compile, while fewer
    // would leave a preset whose name is null.
    const std::array<Preset, OutfitMenuStage::PresetCount> presets{{
        {"Coral", Palette::Ink, Palette::Coral, Color::FromRgb24(0xD69B78), Palette::Cream},
        {"Teal", Palette::Cream, Palette::Teal, Color::FromRgb24(0x8D5A3B), Palette::Ink},
        {"Violet", Palette::Sun, Palette::Violet, Color::FromRgb24(0xF2C7A5), Palette::Coral},
        {"Leaf", Palette::Road, Palette::Leaf, Color::FromRgb24(0x5E3A26), Palette::Sun},
    }};
    std::vector<std::shared_ptr<ColorPresetObject>> saved;
    for (const Preset& preset : presets)
    {
        // A new object for each row, so no colour carries over from the one before.
        ColorPresetObject colours;
        colours.colorBottom = preset.bottom;
        colours.colorTop = preset.top;
        colours.colorSkin = preset.skin;
        colours.colorOther = preset.other;
        const std::string path = std::string("outfit/ColorPresets/") + preset.name;
        // Saved before it is loaded from the same path, so the picker's list refers to stored
        // presets.
        Engine::Assets::SaveData(colours, path);
        saved.push_back(Engine::Assets::Load<ColorPresetObject>(path));
    }
    return saved;
}

// Borrowed pointers to two components on the mannequin's root, which BuildInterface ties to the
// tool buttons.
struct Mannequin
{
    Male_body_select* selector = nullptr;
    ColorPresetPicker* picker = nullptr;
};

Mannequin MakeMannequin()
{
    SceneObject& root = SceneObject::Create("Mannequin");
    root.SetPosition(MannequinAt);
    root.SetEulerAngles({0, 15, 0});
    // Body and face start from the same shader but are saved under separate paths, so that the two
    // can be coloured apart.
    const auto bodyMaterial = SaveMaterial("materials/outfit/MannequinBody", Engine::Material("Character"));
    const auto faceMaterial = SaveMaterial("materials/outfit/MannequinFace", Engine::Material("Character"));
    const auto bodies = Choices(root, "Body", Bodies(), bodyMaterial);
    const auto heads = Choices(root, "Head", Heads(), faceMaterial);

    auto& selector = root.AddComponent<Male_body_select>();
    // Pointers to the selector's numbered fields let one loop fill them. Both arrays must have as
    // many entries as Bodies and Heads return, because the loop uses one index for all four.
    const std::array bodySlots{&selector.B1, &selector.B2, &selector.B3, &selector.B4, &selector.B5};
    const std::array headSlots{&selector.H1, &selector.H2, &selector.H3, &selector.H4, &selector.H5};
    for (std::size_t i = 0; i < bodySlots.size(); ++i)
    {
        *bodySlots[i] = bodies[i]->Owner();
        *headSlots[i] = heads[i]->Owner();
    }

    auto& picker = root.AddComponent<ColorPresetPicker>();
    picker.availableColorPresets = ColourPresets();
    picker.currentColorPreset = picker.availableColorPresets.front();
    // Only the first body and head are handed over, but the other choices hold the same two
    // materials.
    picker.bodyRenderer = bodies.front();
    picker.faceRenderer = heads.front();
    picker.randomOnStart = true;
    return {&selector, &picker};
}

void PlaceCamera()
{
    SceneObject& view = SceneObject::Create("Camera");
    view.SetTag("MainCamera");
    // Looking down 12 degrees from 2.4 up and 5.6 away, the middle of the view meets the menu's
    // rider at a height of about 1.2.
    view.SetPosition({0, 2.4f, -5.6f});
    view.SetEulerAngles({12, 0, 0});
    auto& camera = view.AddComponent<Engine::Camera>();
    camera.fieldOfView = 50;
    // The background is a flat colour, so the stage stands before plain violet and not before a
    // sky.
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = Palette::Violet;
}

// The interface: the mannequin's buttons under the title; each garment's previous and next buttons at the two
// sides of the stage, at the height of what they change; the body type at the bottom.

constexpr float FirstRowTop = -400; ///< Units below the safe area's top.
// A row is 190 high, the button's 130 and 60 for its name, so a step of 205 leaves 15 between
// rows.
constexpr float RowStep = 205;
constexpr Engine::Vector2 StepButtonSize{130, 130};

/// A small teal button that calls `method` of `target` by name.
void ToolButton(Engine::RectTransform& parent, const std::string& name, const std::string& text, float x,
                Engine::Object& target, const std::string& method)
{
    Engine::Button& button = PushButton(Place(parent, name, Anchor::Top, {300, 120}, {x, -190}), text, Palette::Teal);
    // The method is given as text, so the compiler does not check it: renaming the method on the
    // target means changing the string in BuildInterface too.
    button.onClick.AddPersistent(target, method);
}

/// One garment's row across the stage: previous at the left, next at the right, its name under each.
std::pair<Engine::Button*, Engine::Button*> GarmentRow(Engine::RectTransform& safe, const std::string& name, int row)
{
    // Row 0 is at -400 and row 4, the last, at -400 - 4 * 205 = -1220.
    const float top = FirstRowTop - static_cast<float>(row) * RowStep;
    Engine::RectTransform& line = Place(safe, name, Anchor::Top, {1000, StepButtonSize.y + 60}, {0, top});
    Engine::Button& previous = IconButton(Place(line, "Previous", Anchor::TopLeft, StepButtonSize), Icon::Back);
    Engine::Button& next = IconButton(Place(line, "Next", Anchor::TopRight, StepButtonSize), Icon::Back);
    // The chevron points left: the next button's is turned round.
    Face(next).Owner().Find("Icon")->SetLocalEulerAngles({0, 0, 180});
    constexpr Engine::Vector2 nameSize{220, 56};
    // The name is wider than the button, so it has to start outside it: (130 - 220) / 2 = -45, and
    // a label from -45 to 175 has its middle at 65, as the button does. The right side mirrors
    // this with the sign turned.
    const float centreUnder = (StepButtonSize.x - nameSize.x) / 2;
    Label(Place(line, "Name Left", Anchor::BottomLeft, nameSize, {centreUnder, 0}), name, LabelStyle::OverScene, 44);
    Label(Place(line, "Name Right", Anchor::BottomRight, nameSize, {-centreUnder, 0}), name, LabelStyle::OverScene, 44);
    return {&previous, &next};
}

void BuildInterface(CustoMenu& menu, const Mannequin& mannequin)
{
    Engine::RectTransform& safe = SafeArea(MakeCanvas("Outfit Canvas"));
    Label(Place(safe, "Title", Anchor::Top, {800, 150}, {0, -10}), "OUTFIT", LabelStyle::Title, 120);
    // The three tool buttons are 330 apart and 300 wide, which leaves 30 between them.
    ToolButton(safe, "Body Select", "BODY", -330, *mannequin.selector, "BodySelect");
    ToolButton(safe, "Head Select", "HEAD", 0, *mannequin.selector, "HeadSelect");
    ToolButton(safe, "Colours", "COLOURS", 330, *mannequin.picker, "PickRandomColorPreset");

    // The pair comes back as previous, then next; swapping the names here would reverse the
    // garment's buttons.
    const auto [previousHead, nextHead] = GarmentRow(safe, "HEAD", 0);
    const auto [previousTorso, nextTorso] = GarmentRow(safe, "TOP", 1);
    const auto [previousHands, nextHands] = GarmentRow(safe, "HANDS", 2);
    const auto [previousLegs, nextLegs] = GarmentRow(safe, "LEGS", 3);
    const auto [previousFeet, nextFeet] = GarmentRow(safe, "FEET", 4);
    // The garment buttons get no listener here, unlike the tool buttons. They are only handed to
    // the menu through its fields.
    menu.PreviousHead = previousHead;
    menu.NextHead = nextHead;
    menu.PreviousTorso = previousTorso;
    menu.NextTorso = nextTorso;
    menu.PreviousHands = previousHands;
    menu.NextHands = nextHands;
    menu.PreviousLegs = previousLegs;
    menu.NextLegs = nextLegs;
    menu.PreviousFeet = previousFeet;
    menu.NextFeet = nextFeet;
    menu.ChangeBodyType = PushButton(Place(safe, "Body Type", Anchor::Bottom, {560, 150}, {0, Gap}), "BODY TYPE",
                                     Palette::Coral, Icon::Rider);
}
} // namespace

void MakeOutfitMenu()
{
    // Has to stay the first call, so that the sandboxed store is the first object of the scene.
    MakeScratchAndTouches();
    LightTheStage();
    // Turned by 90, the rider is seen from the side by the camera, which looks along +z.
    const SeatedRider menuRider = SeatRider("Menu Bicycle", MenuRiderAt, 90);
    DriveRider();
    const Mannequin mannequin = MakeMannequin();
    PlaceCamera();

    SceneObject& stick = SceneObject::Create("Turning Stick");
    auto& joystick = stick.AddComponent<Maldrek::Mobile::OneAxisAnalog>();
    // Equal and opposite ends, so the stick turns the rider as fast one way as the other and its
    // middle is zero.
    joystick.minAnalogValue = -TurnDegreesPerSecond;
    joystick.maxAnalogValue = TurnDegreesPerSecond;

    auto& menu = SceneObject::Create("Outfit Menu").AddComponent<CustoMenu>();
    menu.joystick = joystick;
    // Character is the whole bicycle, with the rider mounted below it, while the avatar is taken
    // from the rider alone.
    menu.Character = *menuRider.bicycle;
    menu.avatar = menuRider.rider->GetComponent<CharacterAvatar>();
    // Needs both the menu and the mannequin, since it fills the menu's button fields and ties the
    // tool buttons to the mannequin's components.
    BuildInterface(menu, mannequin);
    SaveScene("OutfitMenu");
}

} // namespace Content
