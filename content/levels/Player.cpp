#include "content/levels/Player.h"

#include "content/Bake.h"
#include "content/audio/GameSound.h"
#include "content/bicycle/Bicycle.h"
#include "content/catalogue/Catalogue.h"
#include "content/effects/ContactParticles.h"
#include "content/people/Flock.h"
#include "content/rider/Rider.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/customization/BikeAvatar.h"
#include "game/level/LevelSceneSettings.h"
#include "game/rider/AbdomenRotation.h"
#include "game/rider/BikeCollision.h"
#include "game/rider/BikeController.h"
#include "game/rider/BikeDirection.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/ObjectVelocity.h"
#include "game/rider/PectoralController.h"
#include "game/rider/PedalController.h"
#include "game/rider/PedalCrankController.h"
#include "game/rider/PlayerCollision.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/SidewalkClimber.h"
#include "game/scoring/ScoreDodge.h"
#include "game/scoring/ScoreExtremeAngle.h"
#include "game/scoring/ScoreHighSpeed.h"
#include "game/scoring/ScoreInterLanes.h"
#include "game/scoring/ScoreKeeper.h"
#include "game/street/WorldCreator.h"

#include <fmt/format.h>

#include <string>

namespace Content
{

using Engine::SceneObject;
using Engine::Vector3;

namespace
{
/// Degrees of lean beyond which a lean is a trick, short of the bicycle's limit: a hard swerve reaches it.
constexpr float ExtremeLean = 25;
/// Metres per second of the high-speed trick: above the top forward speed, so that only a swerve at full speed
/// (forward and lateral together) gets there.
constexpr float HighSpeed = 12.8f;

/// The first object of that name in the tree, the root included.
/// The rider's trick scoring: the keeper and its four detectors on the carrier, and the dodge trigger, a box round
/// the rider on its own kinematic body, so that it hears of the street's static props too and does not lean with the
/// bicycle. Its texts are the level scene's, which wires them.
void AddTrickScoring(SceneObject& carrier, BikeController& bicycle)
{
    // A streak lives 1.6 s after its last trick; three texts show at once.
    auto& keeper = carrier.AddComponent<ScoreKeeper>();
    keeper.maxDisplayNumber = 3;
    keeper.validationTime = 1.6f;
    keeper.waitingTime = 3;
    keeper.dissolveTime = 0.45f;
    keeper.failDelay = 1.5f;
    keeper.dissolveAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    keeper.setPosition = false;

    // The gap between two vehicles in neighbouring lanes is about 3.4 m: a ray of 2.2 m a side meets both from
    // anywhere in it, and the ray stands at a car's mid height.
    auto& interLanes = carrier.AddComponent<ScoreInterLanes>();
    interLanes.raycastDetectionDuration = 0.25f;
    interLanes.raycastDetectionTolerance = 0.6f;
    interLanes.raycastDistance = 2.2f;
    interLanes.scorePerSecond = 60;
    interLanes.raycastOriginOffsetY = 0.7f;
    interLanes.raycastOriginOffsetZ = 0;

    auto& angle = carrier.AddComponent<ScoreExtremeAngle>();
    angle.bikeController = bicycle;
    angle.extremeAngle = ExtremeLean;
    angle.extremeAngleScore = 20;

    auto& speed = carrier.AddComponent<ScoreHighSpeed>();
    speed.bikeController = bicycle;
    speed.highSpeed = HighSpeed;
    speed.highSpeedScore = 10;

    // 4.4 m across: a vehicle in the next lane comes in only when the rider passes near the line, a prop or a
    // pedestrian when the rider passes within a metre or two.
    SceneObject& zone = SceneObject::Create("Dodge Zone", &carrier);
    zone.SetLayer(carrier.Layer());
    zone.SetRotation(Engine::QuaternionIdentity);
    auto& trigger = zone.AddComponent<Engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetCenter({0, 0.8f, 0});
    trigger.SetSize({4.4f, 1.6f, 2.4f});
    zone.AddComponent<Engine::RigidBody>().SetIsKinematic(true);
    auto& dodge = zone.AddComponent<ScoreDodge>();
    dodge.notMovingScore = 30;
    dodge.smallMovingScore = 40;
    dodge.bigMovingScore = 60;
    dodge.passerByScore = 60;
    dodge.defaultScore = 10;
    dodge.scoreKeeper = keeper;
}

SceneObject* FindDeep(SceneObject& root, const std::string& name)
{
    if (root.Name() == name)
        return &root;
    for (SceneObject* child : root.Children())
        if (SceneObject* found = FindDeep(*child, name))
            return found;
    return nullptr;
}

/// Finds a part that the models must have; a missing one is a bake error.
SceneObject& Piece(SceneObject& root, const std::string& name)
{
    if (SceneObject* found = FindDeep(root, name))
        return *found;
    Engine::Console::Error(fmt::format("bake: the player has no \"{}\"", name));
    return root;
}

void SetLayerDeep(SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        SetLayerDeep(*child, layer);
}

/// A pole for a limb's middle joint, out along `bend` from where the seated pose put that joint.
SceneObject& Pole(SceneObject& parent, const std::string& name, const SceneObject& joint, Vector3 bend)
{
    SceneObject& pole = SceneObject::Create(name, &parent);
    pole.SetPosition(joint.Position() + Engine::Normalized(bend) * 0.5f);
    return pole;
}

InverseKinematics& Limb(SceneObject& upper, SceneObject& lower, SceneObject& end, SceneObject& pole,
                        SceneObject& target)
{
    // The rig's limb bones run along their own z, which is the axis the limb aims: no offsets.
    auto& limb = upper.AddComponent<InverseKinematics>();
    limb.upperArm = upper;
    limb.forearm = lower;
    limb.hand = end;
    limb.elbow = pole;
    limb.target = target;
    return limb;
}
/// The rider's crashes: a graze bumps it off at 3 to 6 m/s and 30 to 60 degrees a second of lean, a hit more than
/// 35 degrees into an obstacle loses.
void AddCollisions(SceneObject& carrier, SceneObject& bike, PlayerController& controller, BikeController& bicycle)
{
    auto& collisions = carrier.AddComponent<PlayerCollision>();
    collisions.bikeRigidbody = bike.GetComponent<Engine::RigidBody>();
    collisions.playerController = controller;
    collisions.playerVelocity = carrier.GetComponent<ObjectVelocity>();
    collisions.bikeController = bicycle;
    collisions.lateralSpeedBump = 6;
    collisions.angularSpeedBump = 60;
    collisions.lateralSpeedScalingCurve = Engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    collisions.angularSpeedScalingCurve = Engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    collisions.maxToleranceAngle = 35;
    collisions.pushableObstacleForce = 400;
    if (const auto particles = Engine::Assets::Load<Engine::Template>(HitBurstTemplate))
        collisions.collisionParticles = particles->Root();
    bike.AddComponent<BikeCollision>().playerCollision = collisions;
}
} // namespace

/// The rider and the bicycle stay near the camera, but the shadow map sees them as the view would from afar: there
/// the flock's light parts and the far figure cast the same shadow in a fraction of the triangles, and the small
/// parts none. The view takes them only past `FarPlayer`, which the camera never leaves the rider by in a ride.
void LightenTheShadow(SceneObject& player, SceneObject& rider)
{
    constexpr float FarPlayer = 30;
    const auto lighten = [](SceneObject& part, std::shared_ptr<Engine::Mesh> lighter)
    {
        if (auto* mesh = part.GetComponent<Engine::MeshRenderer>(); mesh && mesh->mesh)
            mesh->lods = {LodFrom(std::move(lighter), *mesh->mesh, FarPlayer)};
        else if (auto* skin = part.GetComponent<Engine::SkinnedMeshRenderer>(); skin && skin->mesh)
            skin->lods = {LodFrom(std::move(lighter), *skin->mesh, FarPlayer)};
    };
    const auto written = [&](BicyclePart part, const std::string& path, const Engine::Mesh& mesh)
    {
        WriteBicyclePartModel(player, part, path, mesh);
        return Engine::Assets::Load<Engine::Mesh>(path);
    };
    const auto wheel = written(BicyclePart::Wheel, "models/bicycle/FarWheel", People::LightWheel());
    for (const char* name : {"FrontWheel", "BackWheel"})
        lighten(Piece(player, name), wheel);
    lighten(Piece(player, "Crank"), written(BicyclePart::Crank, "models/bicycle/FarCrank", People::LightCrank()));
    lighten(Piece(player, "HandleBar"),
            written(BicyclePart::HandleBar, "models/bicycle/FarHandlebar", People::LightHandlebar()));
    for (const char* name : {"RightPedal", "LeftPedal", "Pegs", "FrontBrakes", "BackBrakes", "Chain"})
        lighten(Piece(player, name), nullptr);
    lighten(Piece(rider, "Body"), Engine::Assets::Load<Engine::Mesh>("models/people/FarFlockRiderFigure"));
    for (const char* name : {"Top", "Bottom", "Hands", "Shoes", "Headwear", "Backpack"})
        lighten(Piece(rider, name), nullptr);
}

void MakePlayerTemplate()
{
    const auto bicycleTemplate = Engine::Assets::Load<Engine::Template>("templates/Bicycle");
    const auto riderTemplate = Engine::Assets::Load<Engine::Template>("templates/Rider");
    if (!bicycleTemplate || !bicycleTemplate->Root() || !riderTemplate || !riderTemplate->Root())
    {
        Engine::Console::Error("bake: the player needs templates/Bicycle and templates/Rider");
        return;
    }

    SceneObject& player = Engine::Instantiate(*bicycleTemplate->Root());
    player.SetName("Player");
    SceneObject& carrier = Piece(player, "Carrier");
    SceneObject& bike = Piece(player, "Bike");
    SceneObject& mount = Piece(player, "RiderMount");
    SceneObject& rider = Engine::Instantiate(*riderTemplate->Root(), &mount);
    rider.SetName("Rider");
    PoseOnBicycle(rider, player);
    LightenTheShadow(player, rider);
    // The avatars dress both and set the rider's colours (skin, eyes, hair) as global colours.
    Catalogue::DressAvatars(&player, &rider);

    // An upright frame under the leaning bicycle, and under it the heading, which turns what it carries toward the
    // travel. The heading reads its own turn as its local Euler y, which only a frame of its own keeps clean: on
    // the upright frame itself (90 degrees about x) that angle is always 90 or -90.
    SceneObject& upright = SceneObject::Create("Upright", &bike);
    upright.SetLocalRotation(Engine::Euler(90, 0, 0));
    SceneObject& heading = SceneObject::Create("Heading", &upright);
    // The frame's pivot keeps the turn it has on the bicycle under a mount of its own, so that the handlebar's tilt,
    // which sets the pivot's local Euler z, still pitches the frame about the rear axle.
    SceneObject& pivot = Piece(player, "FramePivot");
    const Engine::Quaternion ownTurn = pivot.LocalRotation();
    SceneObject& frameMount = SceneObject::Create("FrameMount", &heading);
    frameMount.SetPositionAndRotation(pivot.Position(), pivot.Rotation() * Engine::Inverse(ownTurn));
    pivot.SetParent(&frameMount, true);
    mount.SetParent(&heading, true);
    SetLayerDeep(player, Engine::LayerMask::NameToLayer("Player"));
    // The bicycle's own box is what throws a pedestrian and what the traffic sees as the bicycle.
    bike.SetLayer(Engine::LayerMask::NameToLayer("Bike"));

    SceneObject& frame = Piece(player, "Frame");
    SceneObject& handleBar = Piece(player, "HandleBar");
    SceneObject& handleBarDefault = Piece(player, "HandleBarDefault");
    SceneObject& crank = Piece(player, "Crank");

    auto& input = carrier.AddComponent<PlayerInput>();
    input.inputMode = LevelSceneSettings::inputMode;
    auto& controller = carrier.AddComponent<PlayerController>();
    auto& climber = carrier.AddComponent<SidewalkClimber>();
    climber.sidewalkHeight = WorldCreator{}.sidewalksHeight;
    climber.sidewalkLayer = Engine::LayerMask::GetMask({"Sidewalk"});
    climber.roadLayer = Engine::LayerMask::GetMask({"Road"});
    carrier.AddComponent<ObjectVelocity>();

    auto& bicycle = bike.AddComponent<BikeController>();
    bicycle.handleBar = handleBar;
    bicycle.handleBarDefault = handleBarDefault;
    bicycle.playerInput = input;
    bicycle.rb = bike.GetComponent<Engine::RigidBody>();
    bicycle.playerController = controller;
    heading.AddComponent<BikeDirection>().bikeController = bicycle;
    AddCollisions(carrier, bike, controller, bicycle);
    AddRiderSounds(carrier, bike);
    AddTrickScoring(carrier, bicycle);
    // A crash cancels the running streaks, and what was hit gives no dodge.
    auto& collisions = *carrier.GetComponent<PlayerCollision>();
    collisions.scoreKeeper = carrier.GetComponent<ScoreKeeper>();
    collisions.scoreDodge = carrier.GetComponentInChildren<ScoreDodge>();

    auto& pedalling = crank.AddComponent<PedalCrankController>();
    pedalling.bikeController = bicycle;
    for (const char* pedal : {"RightPedal", "LeftPedal"})
        Piece(player, pedal).AddComponent<PedalController>().frame = frame;

    auto& chest = Piece(rider, "Chest").AddComponent<PectoralController>();
    chest.handleBar = handleBar;
    chest.handleBarDefault = handleBarDefault;
    chest.pedalCrank = crank;
    auto& abdomen = Piece(rider, "Spine").AddComponent<AbdomenRotation>();
    abdomen.handleBar = handleBar;
    abdomen.handleBarDefault = handleBarDefault;

    // The limbs bend as the seated pose bent them: elbows out and back, knees forward and a little out.
    const Vector3 up = player.Up();
    const Vector3 ahead = player.Forward();
    std::vector<Engine::Ref<InverseKinematics>> limbs;
    for (const std::string side : {"Right", "Left"})
    {
        const Vector3 out = player.Right() * (side == "Right" ? 1.0f : -1.0f);
        SceneObject& upperArm = Piece(rider, side + "UpperArm");
        SceneObject& lowerArm = Piece(rider, side + "LowerArm");
        SceneObject& elbow = Pole(mount, side + " Elbow Pole", lowerArm, out * 0.7f - ahead * 0.5f - up * 0.4f);
        auto& arm = Limb(upperArm, lowerArm, Piece(rider, side + "Hand"), elbow, Piece(player, side + "HandTargetBmx"));
        (side == "Right" ? controller.rightArm : controller.leftArm) = arm;

        SceneObject& upperLeg = Piece(rider, side + "UpperLeg");
        SceneObject& lowerLeg = Piece(rider, side + "LowerLeg");
        SceneObject& knee = Pole(mount, side + " Knee Pole", lowerLeg, ahead + out * 0.12f + up * 0.3f);
        auto& leg = Limb(upperLeg, lowerLeg, Piece(rider, side + "Foot"), knee, Piece(player, side + "FootTarget"));
        limbs.push_back(arm);
        limbs.push_back(leg);
    }

    controller.pectoralController = chest;
    controller.bikeController = bicycle;
    controller.pedalCrankController = pedalling;
    controller.abdomenRotation = abdomen;
    controller.riggedCharacter = rider.GetComponent<Maldrek::RiggedCharacter>();
    controller.inverseKinematicsLimbs = limbs;
    controller.rightHandTarget = Piece(player, "RightHandTarget");
    controller.leftHandTarget = Piece(player, "LeftHandTarget");
    controller.rightHandTargetBmx = Piece(player, "RightHandTargetBmx");
    controller.leftHandTargetBmx = Piece(player, "LeftHandTargetBmx");
    controller.characterModel = rider;
    controller.bikeHandleBar = handleBar;
    controller.bikeFrame = frame;
    controller.bikeAvatar = player.GetComponent<BikeAvatar>();

    SaveTemplate(player, PlayerTemplate);
    ClearActiveScene();
}

} // namespace Content
