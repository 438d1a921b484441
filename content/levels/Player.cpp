#include "content/levels/Player.h"

#include "content/Bake.h"
#include "content/audio/GameSound.h"
#include "content/catalogue/Catalogue.h"
#include "content/rider/Rider.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "game/customization/BikeAvatar.h"
#include "game/level/LevelSceneSettings.h"
#include "game/rider/AbdomenRotation.h"
#include "game/rider/BikeController.h"
#include "game/rider/BikeDirection.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/ObjectVelocity.h"
#include "game/rider/PectoralController.h"
#include "game/rider/PedalController.h"
#include "game/rider/PedalCrankController.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/SidewalkClimber.h"
#include "game/street/WorldCreator.h"

#include <fmt/format.h>

#include <string>

namespace Content
{

using Engine::SceneObject;
using Engine::Vector3;

namespace
{
/// The first object of that name in the tree, the root included.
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
} // namespace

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
    // The avatars dress both and set the rider's colours (skin, eyes, hair) as global colours.
    Catalogue::DressAvatars(&player, &rider);

    // An upright frame under the leaning bicycle, and under it the heading, which turns what it carries toward the
    // travel. The heading reads its own turn as its local Euler y, which only a frame of its own keeps clean: on
    // the upright frame itself (90 degrees about x) that angle is always 90 or -90.
    SceneObject& upright = SceneObject::Create("Upright", &bike);
    upright.SetLocalRotation(Engine::Euler(90, 0, 0));
    SceneObject& heading = SceneObject::Create("Heading", &upright);
    Piece(player, "FramePivot").SetParent(&heading, true);
    mount.SetParent(&heading, true);
    SetLayerDeep(player, Engine::LayerMask::NameToLayer("Player"));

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
    AddRiderSounds(carrier, bike);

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
