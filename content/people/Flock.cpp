#include "content/people/Flock.h"

#include "content/bicycle/Bicycle.h"
#include "content/export/ModelFile.h"
#include "content/export/TemplateFile.h"
#include "content/paint/Palette.h"
#include "content/people/Pedestrians.h"
#include "content/rider/Rider.h"
#include "content/shapes/MeshBuilder.h"
#include "content/shapes/Pieces.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/flock/Boid.h"
#include "game/flock/BoidBehaviors.h"
#include "game/flock/BoidFollowTarget.h"
#include "game/level/IntroGenerator.h"
#include "game/level/Level.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/PedalController.h"
#include "game/rider/PedalCrankAI.h"
#include "game/rider/PlayerController.h"

#include <fmt/format.h>

#include <cassert>

namespace Content::People
{

using Engine::Color;
using Engine::Vector3;
using namespace Pieces;

namespace
{
struct Kit
{
    const char* name;
    Color top;
    Color bottom;
    Color skin;
    Color hair;
    Color frame;
};

const std::vector<Kit>& Kits()
{
    using namespace Engine::Palette;
    static const std::vector<Kit> kits{
        {"Violet", Violet, Ink, Color::FromRgb24(0xE7B48F), Color::FromRgb24(0x3B2A22), Sun},
        {"Leaf", Leaf, Color::FromRgb24(0x3A4478), Color::FromRgb24(0x8D5A3E), Color::FromRgb24(0x1E1A22), Coral},
        {"Sun", Sun, Walls[3], Color::FromRgb24(0xF6D2B8), Color::FromRgb24(0xB5652F), Violet},
        {"Teal", Teal, Walls[6], Color::FromRgb24(0xB97A56), Color::FromRgb24(0x2B2230), Cream},
    };
    return kits;
}

std::string TemplatePath(const Kit& kit)
{
    return fmt::format("templates/people/FlockRider{}", kit.name);
}

/// The flock moves its riders by their transforms: the bicycle's and the rider's own bodies would only get in the
/// way of the boids' neighbour searches and the rider's contacts.
void StripPhysics(Engine::SceneObject& root)
{
    for (auto* joint : root.GetComponentsInChildren<Engine::CharacterJoint>(true))
        Engine::DestroyImmediately(*joint);
    for (auto* character : root.GetComponentsInChildren<Maldrek::RiggedCharacter>(true))
        Engine::DestroyImmediately(*character);
    for (auto* part : root.GetComponentsInChildren<Maldrek::RiggedBodyPart>(true))
        Engine::DestroyImmediately(*part);
    for (auto* collider : root.GetComponentsInChildren<Engine::Collider>(true))
        Engine::DestroyImmediately(*collider);
    for (auto* body : root.GetComponentsInChildren<Engine::RigidBody>(true))
        Engine::DestroyImmediately(*body);
}

void Repaint(Engine::SceneObject& root, const Kit& kit)
{
    Engine::Material rider(*Engine::Assets::Load<Engine::Material>("materials/rider/Rider"));
    rider.SetColor("_Color_Top", kit.top);
    rider.SetColor("_Color_Bottom", kit.bottom);
    rider.SetColor("Color_Skin", kit.skin);
    rider.SetColor("Color_Hair", kit.hair);
    rider.SetColor("Color_Eyes", Engine::Palette::Ink);
    const auto riderMaterial = Written(fmt::format("materials/people/FlockRider{}", kit.name), rider);
    Engine::Material frame(*Engine::Assets::Load<Engine::Material>("materials/bicycle/TealFrame"));
    frame.SetMainColor(kit.frame);
    const auto frameMaterial = Written(fmt::format("materials/people/FlockFrame{}", kit.name), frame);

    for (Engine::Renderer* renderer : root.GetComponentsInChildren<Engine::Renderer>(true))
    {
        for (auto& material : renderer->sharedMaterials)
        {
            if (material && material->AssetPath() == "materials/rider/Rider")
                material = riderMaterial;
            else if (material && material->AssetPath() == "materials/bicycle/TealFrame")
                material = frameMaterial;
        }
    }
}

// ---- The flock's lighter parts: a flock rider is seen from a few metres on, and there are several of them.

constexpr Vector3 AboutTheAxle{0, 0, 90};
constexpr float RidersApart = 2.4f;   ///< Metres between neighbours when a flock is laid out.
constexpr int ExtraSpawnedRiders = 4; ///< Riders the development key may add to a placed flock.
/// Metres from the camera beyond which the bicycle's small parts are not drawn: a little nearer than the shadow map
/// sees them from, so that they cast no shadow.
constexpr float FarParts = 55;
/// Metres from the camera where the figure takes its far model: its fewer sides show on its bent arms nearer than this.
constexpr float FarFlock = FarParts;
/// Metres from the camera where the figure's head and helmet take fewer faces: they are some fifteen pixels across
/// there, and the faces that they lose move their outline by about a pixel. The face is seen from the front only.
constexpr float MiddleFlock = 16;
/// Metres from the camera where the frame takes its four-sided tubes: its tubes are two or three pixels wide there,
/// and a square and an octagon of that size differ by less than a pixel.
constexpr float FarFlockFrame = 15;
/// Metres from the camera where the wheels leave out their spokes, a centimetre thick: less than a pixel there.
constexpr float SpokelessFlock = 12;

struct LightParts
{
    std::shared_ptr<Engine::Mesh> handlebar;
    std::shared_ptr<Engine::Mesh> wheel;
    std::shared_ptr<Engine::Mesh> crank;
    std::shared_ptr<Engine::Mesh> figure;
    std::shared_ptr<Engine::Mesh> middleFigure;
    std::shared_ptr<Engine::Mesh> farFigure;
    std::shared_ptr<Engine::Mesh> figureCaster;
    std::shared_ptr<Engine::Mesh> spokelessWheel;
    std::shared_ptr<Engine::Mesh> farWheel;
    std::shared_ptr<Engine::Mesh> saddle;
    std::shared_ptr<Engine::Mesh> rightPedal;
    std::shared_ptr<Engine::Mesh> leftPedal;
    std::shared_ptr<Engine::Mesh> bicycleCaster;
};

std::shared_ptr<Engine::Mesh> WrittenModel(const std::string& path, const Engine::Mesh& mesh, const Rig* rig = nullptr)
{
    WriteModel(path, mesh, {}, rig);
    return Engine::Assets::Load<Engine::Mesh>(path);
}

LightParts WriteLightParts()
{
    const Rig rig = RiderRig();
    LightParts parts;
    parts.handlebar = WrittenModel("models/people/FlockHandlebar", LightHandlebar());
    parts.wheel = WrittenModel("models/people/FlockWheel", LightWheel());
    parts.crank = WrittenModel("models/people/FlockCrank", LightCrank());
    parts.figure = WrittenModel("models/people/FlockRiderFigure", LightRiderFigure(rig), &rig);
    parts.middleFigure =
        WrittenModel("models/people/MiddleFlockRiderFigure", LightRiderFigure(rig, Detail::Middle), &rig);
    parts.farFigure = WrittenModel("models/people/FarFlockRiderFigure", LightRiderFigure(rig, Detail::Far), &rig);
    parts.figureCaster = WrittenModel("models/people/FlockRiderCaster", LightRiderFigure(rig, Detail::Shadow), &rig);
    parts.spokelessWheel = WrittenModel("models/people/SpokelessFlockWheel", LightWheel(Detail::Far, true));
    parts.farWheel = WrittenModel("models/people/FarFlockWheel", LightWheel(Detail::Far));
    parts.saddle = WrittenModel("models/people/FlockSaddle", LightSaddle());
    parts.rightPedal = WrittenModel("models/people/FlockRightPedal", LightPedal(1));
    parts.leftPedal = WrittenModel("models/people/FlockLeftPedal", LightPedal(-1));
    parts.bicycleCaster = WrittenModel("models/people/FlockBicycleCaster", BicycleCaster());
    return parts;
}

Engine::SceneObject& Expect(const Engine::SceneObject& root, std::string_view name)
{
    Engine::SceneObject* found = Named(root, name);
    assert(found && "the rider and the bicycle have the objects that their templates lay out");
    return *found;
}

/// Puts `mesh` on an upright child of the part, in place of the part's own model: the child turns with the part.
Engine::MeshRenderer& Swap(Engine::SceneObject& part, const Engine::SceneObject& bicycle,
                           std::shared_ptr<Engine::Mesh> mesh)
{
    auto* own = part.GetComponent<Engine::MeshRenderer>();
    assert(own && "each swapped part has a model");
    MaterialList materials = own->sharedMaterials;
    Engine::DestroyImmediately(*own);
    Engine::SceneObject& light = Node(&part, "Light " + part.Name());
    light.SetPositionAndRotation(part.Position(), bicycle.Rotation());
    return Show(light, std::move(mesh), std::move(materials));
}

/// The bicycle's heavy parts swapped for light ones, its small ones left off, and the rider's six garments drawn as
/// one light figure on the same bones.
void Lighten(Engine::SceneObject& bicycle, Engine::SceneObject& rider, const LightParts& parts)
{
    // Past `FarParts` (and in the shadow map, which sees them as from a little farther) a wheel is its tyre, and
    // the crank, the handlebar and the saddle are too small to draw.
    for (const char* wheel : {"FrontWheel", "BackWheel"})
    {
        auto& renderer = Swap(Expect(bicycle, wheel), bicycle, parts.wheel);
        renderer.lods = {LodFrom(parts.spokelessWheel, *parts.wheel, SpokelessFlock),
                         LodFrom(parts.farWheel, *parts.wheel, FarParts)};
        renderer.shadowCastingMode = Engine::ShadowCastingMode::Off;
    }
    Swap(Expect(bicycle, "Crank"), bicycle, parts.crank).lods = {LodFrom(nullptr, *parts.crank, FarParts)};
    Swap(Expect(bicycle, "HandleBar"), bicycle, parts.handlebar).lods = {LodFrom(nullptr, *parts.handlebar, FarParts)};
    if (auto* frame = Expect(bicycle, "Frame").GetComponent<Engine::MeshRenderer>(); frame && !frame->lods.empty())
    {
        frame->lods = {LodFrom(frame->lods.front().mesh, *frame->mesh, FarFlockFrame)};
        // The frame and the wheels cast their shadow as one light stand-in in the frame's own space: a turning tyre
        // casts the same shadow as a still one.
        frame->shadowCastingMode = Engine::ShadowCastingMode::Off;
        Engine::SceneObject& caster = Node(&frame->Owner(), "Caster");
        caster.SetPositionAndRotation(bicycle.Position(), bicycle.Rotation());
        Show(caster, parts.bicycleCaster, frame->sharedMaterials).shadowCastingMode =
            Engine::ShadowCastingMode::ShadowsOnly;
    }
    if (auto* saddle = Expect(bicycle, "Saddle").GetComponent<Engine::MeshRenderer>())
    {
        saddle->mesh = parts.saddle;
        saddle->lods = {LodFrom(nullptr, *saddle->mesh, FarParts)};
    }
    for (const char* part : {"Pegs", "FrontBrakes", "BackBrakes", "Chain"})
        if (auto* renderer = Expect(bicycle, part).GetComponent<Engine::MeshRenderer>())
            Engine::DestroyImmediately(*renderer);

    auto& body = *Expect(rider, "Body").GetComponent<Engine::SkinnedMeshRenderer>();
    const std::vector<Engine::Ref<Engine::SceneObject>> bones = body.bones;
    const MaterialList materials = body.sharedMaterials;
    for (const char* garment : {"Body", "Top", "Bottom", "Hands", "Shoes", "Headwear"})
        Engine::DestroyImmediately(Expect(rider, garment));
    Engine::DestroyImmediately(Expect(rider, "Backpack"));
    auto& figure = Node(&rider, "Figure").AddComponent<Engine::SkinnedMeshRenderer>();
    figure.mesh = parts.figure;
    figure.lods = {LodFrom(parts.middleFigure, *parts.figure, MiddleFlock),
                   LodFrom(parts.farFigure, *parts.figure, FarFlock)};
    figure.bones = bones;
    figure.sharedMaterials = materials;
    // The sun's map sees the figure as a few texels: a figure of three-sided limbs casts its shadow.
    figure.shadowCastingMode = Engine::ShadowCastingMode::Off;
    auto& caster = Node(&rider, "Figure Caster").AddComponent<Engine::SkinnedMeshRenderer>();
    caster.mesh = parts.figureCaster;
    caster.bones = bones;
    caster.sharedMaterials = materials;
    caster.shadowCastingMode = Engine::ShadowCastingMode::ShadowsOnly;
    // The pedals are a pixel or two from afar, and too small for the shadow map.
    for (const auto& [pedal, light] : {std::pair{"RightPedal", parts.rightPedal}, {"LeftPedal", parts.leftPedal}})
    {
        if (auto* renderer = Expect(bicycle, pedal).GetComponent<Engine::MeshRenderer>())
        {
            renderer->mesh = light;
            renderer->lods = {LodFrom(nullptr, *renderer->mesh, FarParts)};
        }
    }
}

/// The crank turns as the flock rider travels, the pedals stay level, and the legs reach for them.
void Pedal(Engine::SceneObject& root, Engine::SceneObject& bicycle, Engine::SceneObject& rider)
{
    Engine::SceneObject& frame = Expect(bicycle, "Frame");
    Expect(bicycle, "Crank").AddComponent<PedalCrankAI>().bikeTransform = &root;
    for (const char* pedal : {"RightPedal", "LeftPedal"})
        Expect(bicycle, pedal).AddComponent<PedalController>().frame = &frame;

    for (const auto& [side, name] : {std::pair{1.0f, "Right"}, {-1.0f, "Left"}})
    {
        // The knees bend toward a point ahead of the frame and a little out, as they do over the pedals.
        Engine::SceneObject& pole = Node(&frame, fmt::format("{} Knee Pole", name));
        pole.SetPosition(bicycle.TransformPoint({side * 0.2f, 0.85f, 0.7f}));
        auto& leg = Expect(rider, fmt::format("{}UpperLeg", name)).AddComponent<InverseKinematics>();
        leg.upperArm = &Expect(rider, fmt::format("{}UpperLeg", name));
        leg.forearm = &Expect(rider, fmt::format("{}LowerLeg", name));
        leg.hand = &Expect(rider, fmt::format("{}Foot", name));
        leg.elbow = &pole;
        leg.target = &Expect(bicycle, fmt::format("{}FootTarget", name));
    }
}

/// The flock's steering: riders that keep together a little apart, keep up with the point they follow, shy away
/// from the player's rider and swerve round vehicles ahead. Forces are in metres per second squared.
void Steer(Engine::SceneObject& root)
{
    auto& boid = root.AddComponent<Boid>();
    boid.maxSpeed = 13;
    boid.minSpeed = 2;
    boid.maxAcceleration = 7;
    boid.inclinationFactor = 3;
    boid.handleBar = Named(root, "HandleBar");

    auto& alignment = root.AddComponent<BoidAlignementBehavior>();
    alignment.alignmentWeight = 1.5f;
    alignment.alignmentRadius = 6;
    auto& cohesion = root.AddComponent<BoidCohesionBehavior>();
    cohesion.cohesionWheight = 0.4f;
    cohesion.cohesionRadius = 8;
    auto& separation = root.AddComponent<BoidSeparationBehavior>();
    separation.separationWeight = 9;
    separation.separationRadius = 2.6f;
    // At 5 m from the target the pull is 1.5 m/s²; at 10 m, 6.
    root.AddComponent<BoidFollowBehavior>().followWeight = 0.06f;
    auto& avoidPlayer = root.AddComponent<BoidAvoidPlayerBehavior>();
    avoidPlayer.avoidPlayerWeight = 7;
    avoidPlayer.avoidPlayerRadius = 2.4f;
    auto& obstacle = root.AddComponent<BoidObstacleBehavior>();
    obstacle.obstacleWeight = 9;
    obstacle.sphereCastRadius = 0.7f;
    obstacle.viewDistance = 9;
}

void MakeFlockRider(const Kit& kit, const LightParts& parts)
{
    const auto bicycleTemplate = Engine::Assets::Load<Engine::Template>("templates/Bicycle");
    const auto riderTemplate = Engine::Assets::Load<Engine::Template>("templates/Rider");

    Engine::SceneObject& root = Node(nullptr, fmt::format("Flock Rider {}", kit.name));
    Engine::SceneObject& bicycle = Engine::Instantiate(*bicycleTemplate->Root(), &root);
    Engine::SceneObject& mount = *bicycle.Find("Carrier/Bike/RiderMount");
    Engine::SceneObject& rider = Engine::Instantiate(*riderTemplate->Root(), &mount);
    rider.SetPositionAndRotation(mount.Position(), mount.Rotation());
    PoseOnBicycle(rider, bicycle);
    StripPhysics(root);
    Lighten(bicycle, rider, parts);
    Repaint(root, kit);
    Pedal(root, bicycle, rider);

    Solid(root, {0, 0.85f, 0}, {0.7f, 1.7f, 1.8f}, "Boid");
    auto& body = root.AddComponent<Engine::RigidBody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    Steer(root);
    WriteTemplate(TemplatePath(kit), root);
}
} // namespace

/// A wheel about its own axle (x): slot 0 the tyre, slot 1 three spokes and the hub, as the bicycle's wheel has them.
Engine::Mesh LightWheel(Detail detail, bool hub)
{
    constexpr float outside = Bike::WheelRadius;
    const bool near = detail == Detail::Near;
    MeshBuilder wheel;
    wheel.InSlot(0).Paint(Engine::Palette::Ink);
    wheel.Ring(outside, outside - Bike::TyreThickness - 0.02f, 0.05f, 12).Rotated(AboutTheAxle);
    // From afar the spokes, a centimetre thick, and further on the hub are thinner than a pixel.
    if (!near && !hub)
        return wheel.Build("FarFlockWheel");
    wheel.InSlot(1).Paint(Color::White);
    if (near)
        wheel.Box({0.01f, 2 * (outside - Bike::TyreThickness), 0.012f}).RepeatedAround(3, {1, 0, 0});
    // Seen from behind, the hub is a stub along the axle, a few pixels across: four sides make it from afar.
    wheel.Cylinder(0.025f, 0.1f, near ? 6 : 4).Rotated(AboutTheAxle);
    return wheel.Build(near ? "FlockWheel" : "SpokelessFlockWheel");
}

/// The saddle's outline and its post, without the stripe and the clamp, which are a pixel wide from a few metres.
Engine::Mesh LightSaddle()
{
    const std::array<Engine::Vector2, 10> outline{
        Engine::Vector2{0, 0.15f}, {0.035f, 0.13f},   {0.05f, 0.05f},  {0.085f, -0.04f}, {0.08f, -0.095f}, {0, -0.11f},
        {-0.08f, -0.095f},         {-0.085f, -0.04f}, {-0.05f, 0.05f}, {-0.035f, 0.13f}};
    constexpr float padding = 0.045f;
    const Vector3 post = Engine::Normalized(Bike::SaddleTop - Bike::SeatCluster);
    const float postLength = Engine::Distance(Bike::SaddleTop, Bike::SeatCluster) + 0.06f;
    MeshBuilder saddle;
    saddle.Paint(Engine::Palette::Ink).Extrusion(outline, padding).Rotated({90, 0, 0}).At({0, 0, 0.02f});
    saddle.Paint(Palette::Lit(Color::FromRgb24(0xB9BED3), 0.2f))
        .Rod({0, -padding, 0.04f}, -post * postLength, 0.014f, 4);
    return saddle.Build("FlockSaddle");
}

/// The frame's tubes and the two tyres, as the sun's map sees them: three-sided tubes and six-sided rings.
Engine::Mesh BicycleCaster()
{
    constexpr int sides = 3;
    MeshBuilder caster;
    caster.Rod(Bike::BottomBracket, Bike::HeadBottom, 0.026f, sides);
    caster.Rod(Bike::SeatCluster, Bike::HeadTop, 0.021f, sides);
    caster.Rod(Bike::BottomBracket, Bike::SeatCluster, 0.022f, sides);
    caster.Rod(Bike::HeadBottom, Bike::HeadTop, 0.03f, sides);
    // The stays and the fork are thinner than the map's texels: one rod each, between the two sides.
    for (const Vector3& from : {Bike::BottomBracket, Bike::SeatCluster})
        caster.Rod(from, Bike::RearAxle, 0.012f, sides);
    caster.Rod(Bike::HeadBottom, Bike::FrontAxle, 0.016f, sides);
    for (const Vector3& axle : {Bike::RearAxle, Bike::FrontAxle})
    {
        caster.Ring(Bike::WheelRadius, Bike::WheelRadius - Bike::TyreThickness, 0.05f, 6)
            .Rotated(AboutTheAxle)
            .At(axle);
    }
    return caster.Build("FlockBicycleCaster");
}

/// A pedal's platform, on the side of the crank that it turns on (+1 the right, -1 the left).
Engine::Mesh LightPedal(float side)
{
    constexpr Vector3 platform{0.095f, 0.022f, 0.1f};
    MeshBuilder pedal;
    pedal.Paint(Engine::Palette::Ink).Slab(platform).At({side * (platform.x / 2 + 0.008f), -platform.y / 2, 0});
    return pedal.Build(side > 0 ? "FlockRightPedal" : "FlockLeftPedal");
}

Engine::Mesh LightCrank()
{
    MeshBuilder crank;
    crank.Paint(Palette::Lit(Color::FromRgb24(0xB9BED3), 0.2f))
        .Ring(0.095f, 0.06f, 0.008f, 10)
        .Rotated(AboutTheAxle)
        .At({0.06f, 0, 0});
    for (const float side : {1.0f, -1.0f})
    {
        crank.Paint(Engine::Palette::Ink)
            .Box({0.02f, 0.02f, Bike::CrankLength + 0.02f})
            .At({side * 0.085f, 0, side * Bike::CrankLength / 2});
    }
    return crank.Build("FlockCrank");
}

/// The stem, a flat bar and the grips, about the head tube's top.
Engine::Mesh LightHandlebar()
{
    const Vector3 grip = Bike::RightGrip - Bike::HeadTop;
    MeshBuilder bar;
    bar.Paint(Palette::Lit(Color::FromRgb24(0xB9BED3), 0.2f))
        .Rod({0, -0.02f, 0}, {0, grip.y, grip.z + 0.05f}, 0.02f, 4);
    bar.Paint(Engine::Palette::Ink).Rod({-grip.x, grip.y, grip.z}, {grip.x, grip.y, grip.z}, 0.014f, 4);
    bar.Paint(Engine::Palette::Ink).Box({0.1f, 0.036f, 0.036f}).At({grip.x - 0.02f, grip.y, grip.z}).MirroredInX();
    return bar.Build("FlockHandlebar");
}

std::vector<std::string> FlockTemplates()
{
    std::vector<std::string> paths;
    for (const Kit& kit : Kits())
        paths.push_back(TemplatePath(kit));
    return paths;
}

void MakeFlock()
{
    const LightParts parts = WriteLightParts();
    for (const Kit& kit : Kits())
        MakeFlockRider(kit, parts);
}

void PlaceFlock(int riders, Engine::Vector3 offset)
{
    auto* generator = Engine::Scenes::FindObjectOfType<IntroGenerator>();
    auto* player = Engine::Scenes::FindObjectOfType<PlayerController>();
    auto* level = Engine::Scenes::FindObjectOfType<Level>();
    if (!generator || !player || !level)
        return;

    std::vector<Engine::Ref<Boid>> templates;
    for (const std::string& path : FlockTemplates())
    {
        const auto loaded = Engine::Assets::Load<Engine::Template>(path);
        if (!loaded || !loaded->Root())
            continue;
        Engine::Scenes::ActiveScene().Get()->Hold(loaded);
        templates.emplace_back(loaded->Root()->GetComponent<Boid>());
    }
    if (templates.empty())
        return;

    Engine::SceneObject& target = Engine::SceneObject::Create("Flock Target");
    target.SetPosition(Vector3(0, 0, level->playerZPositionIntro) + offset);
    auto& follow = target.AddComponent<BoidFollowTarget>();
    follow.offset = offset;
    follow.playerController = player;
    follow.maxBoidFollowerNumber = riders + ExtraSpawnedRiders;

    // The runway moves the flock forward by two chunks at set-up, so it is laid out that far behind where it
    // rides; the riders start in a loose bunch round the target, two abreast.
    Engine::SceneObject& flock = Engine::SceneObject::Create("Flock");
    flock.AddComponent<BoidsManager>();
    const float runway = static_cast<float>(2 * generator->sizeOfChunk);
    for (int rider = 0; rider < riders; ++rider)
    {
        const Boid& original = *templates[static_cast<std::size_t>(rider) % templates.size()];
        const float side = rider % 2 == 0 ? -1.0f : 1.0f;
        const int row = rider / 2; // two abreast
        const Vector3 at =
            target.Position() + Vector3(side * RidersApart / 2, 0, -RidersApart * static_cast<float>(row) - runway);
        Engine::SceneObject& made = Engine::Instantiate(original.Owner(), at, Engine::QuaternionIdentity, &flock);
        made.SetName(fmt::format("Flock Rider {}", rider + 1));
        made.GetComponent<BoidFollowBehavior>()->followTarget = follow;
    }
    generator->boids = flock;

    // A development key adds riders behind the flock.
    auto& spawner = flock.AddComponent<BoidSpawner>();
    spawner.boidTemplates = templates;
    spawner.boidFollowTargets = {follow};
    Engine::SceneObject& spawnPoint = Node(&flock, "Spawn Point");
    spawnPoint.SetPosition(target.Position() - Vector3(0, 0, runway + RidersApart * static_cast<float>(riders)));
    spawner.spawnPoints = {spawnPoint};
}

} // namespace Content::People
