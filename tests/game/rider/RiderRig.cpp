/*
 * Builds a bicycle and a rider from bare scene objects, with no model file, for tests that pose
 * the rider. Make goes in a fixed order: bicycle parts, bones, poles, and last the four limbs,
 * which need all of the others. Positions are given in world space with the bicycle at the origin,
 * whatever the parent. Grips and pedals serve directly as the limbs' targets, so hands and feet
 * follow them when the bicycle moves.
 */
#include "tests/game/rider/RiderRig.h"

#include "content/rigs/Rig.h"
#include "engine/animation/Avatar.h"
#include "engine/scene/SceneObject.h"
#include "game/rider/InverseKinematics.h"
#include "game/rider/PedalController.h"

#include <vector>

using Engine::HumanBone;
using Engine::SceneObject;
using Engine::Vector3;

namespace
{
// The rig's bones lie along x (arms) and down (legs); these turn an aimed bone's forward onto its length.
const Vector3 rightArmOffset{0, -90, 0};
// The left arm lies along -x and so mirrors the right one's angle; both legs hang down and share a
// single offset.
const Vector3 leftArmOffset{0, 90, 0};
const Vector3 legOffset{-90, 0, 0};

SceneObject& Mark(std::string name, SceneObject& parent, Vector3 position)
{
    SceneObject& mark = SceneObject::Create(std::move(name), &parent);
    // Sets the world position after the parent is given, so callers need not work out local
    // offsets: the handlebar at height 1.15, under a frame at 0.5, gets a local height of 0.65.
    mark.SetPosition(position);
    return mark;
}

InverseKinematics& Limb(SceneObject& upper, SceneObject& lower, SceneObject& end, SceneObject& pole,
                        SceneObject& target, Vector3 offset)
{
    // The component sits on the upper bone itself. Both bones take the same offset because they
    // lie along the same line in the T-pose.
    auto& limb = upper.AddComponent<InverseKinematics>();
    limb.upperArm = upper;
    limb.forearm = lower;
    limb.hand = end;
    limb.elbow = pole;
    limb.target = target;
    limb.uppperArm_OffsetRotation = offset;
    limb.forearm_OffsetRotation = offset;
    return limb;
}
} // namespace

RiderRig RiderRig::Make()
{
    RiderRig made;
    SceneObject& bike = SceneObject::Create("Bike");
    made.bike = bike;

    // The bicycle: a frame, a handlebar with its grips, a crank with two pedals.
    SceneObject& frame = Mark("Frame", bike, {0, 0.5f, 0});
    made.frame = frame;
    SceneObject& handleBar = Mark("HandleBar", frame, {0, 1.15f, 0.45f});
    made.handleBar = handleBar;
    // A sibling of the handlebar at the same place, not its child, so it stays put when the
    // handlebar turns and the angle between the two can be measured.
    made.handleBarDefault = Mark("HandleBarDefault", frame, {0, 1.15f, 0.45f});
    made.rightGrip = Mark("RightGrip", handleBar, {0.25f, 1.15f, 0.45f});
    made.leftGrip = Mark("LeftGrip", handleBar, {-0.25f, 1.15f, 0.45f});

    SceneObject& crank = Mark("Crank", frame, {0, 0.35f, 0.05f});
    // Has to come before the pedals are made. They are placed in world space, and turning the
    // crank afterwards would swing their sideways offset of 0.12 onto z.
    crank.SetLocalEulerAngles({0, 90, 0});
    made.crank = crank;
    // The pedals sit on opposite sides, one crank arm above and one below the axle at height 0.35.
    made.rightPedal = Mark("RightPedal", crank, {0.12f, 0.35f + crankArm, 0.05f});
    made.leftPedal = Mark("LeftPedal", crank, {-0.12f, 0.35f - crankArm, 0.05f});
    for (SceneObject* pedal : {made.rightPedal.Get(), made.leftPedal.Get()})
        pedal->AddComponent<PedalController>().frame = frame;

    // The rider, in a T-pose.
    Content::Rig rig;
    // AddBone returns the index that the bone's children name as their parent, so a parent has to
    // be added before its children. Hands and feet have no children here, and their indices are
    // not kept.
    const int hips = rig.AddBone("Hips", {0, 1, 0}, Content::Rig::NoBone, HumanBone::Hips);
    const int chest = rig.AddBone("Chest", {0, 1.3f, 0.1f}, hips, HumanBone::Chest);
    // Upper and lower arm are 0.25 long each, a reach of 0.5. The grip at rest is about 0.46 from
    // the shoulder, so the hand gets there with the elbow still bent.
    const int rightShoulder = rig.AddBone("RightUpperArm", {0.2f, 1.45f, 0.1f}, chest, HumanBone::RightUpperArm);
    const int rightElbow = rig.AddBone("RightLowerArm", {0.45f, 1.45f, 0.1f}, rightShoulder, HumanBone::RightLowerArm);
    rig.AddBone("RightHand", {0.7f, 1.45f, 0.1f}, rightElbow, HumanBone::RightHand);
    const int leftShoulder = rig.AddBone("LeftUpperArm", {-0.2f, 1.45f, 0.1f}, chest, HumanBone::LeftUpperArm);
    const int leftElbow = rig.AddBone("LeftLowerArm", {-0.45f, 1.45f, 0.1f}, leftShoulder, HumanBone::LeftLowerArm);
    rig.AddBone("LeftHand", {-0.7f, 1.45f, 0.1f}, leftElbow, HumanBone::LeftHand);
    const int rightHip = rig.AddBone("RightUpperLeg", {0.1f, 0.95f, 0}, hips, HumanBone::RightUpperLeg);
    const int rightKnee = rig.AddBone("RightLowerLeg", {0.1f, 0.5f, 0}, rightHip, HumanBone::RightLowerLeg);
    rig.AddBone("RightFoot", {0.1f, 0.08f, 0}, rightKnee, HumanBone::RightFoot);
    const int leftHip = rig.AddBone("LeftUpperLeg", {-0.1f, 0.95f, 0}, hips, HumanBone::LeftUpperLeg);
    const int leftKnee = rig.AddBone("LeftLowerLeg", {-0.1f, 0.5f, 0}, leftHip, HumanBone::LeftLowerLeg);
    rig.AddBone("LeftFoot", {-0.1f, 0.08f, 0}, leftKnee, HumanBone::LeftFoot);

    SceneObject& rider = SceneObject::Create("Rider", &bike);
    const std::vector<Engine::Ref<SceneObject>> bones = rig.MakeBones(rider);
    // Finds a bone's object by its human role, using the rig's index for the list of made bones.
    // It dereferences the result unchecked, so ask only for roles added above.
    const auto bone = [&](HumanBone human) -> SceneObject&
    { return *bones[static_cast<std::size_t>(rig.Find(human))]; };
    made.hips = bone(HumanBone::Hips);
    made.chest = bone(HumanBone::Chest);
    made.rightHand = bone(HumanBone::RightHand);
    made.leftHand = bone(HumanBone::LeftHand);
    made.rightFoot = bone(HumanBone::RightFoot);
    made.leftFoot = bone(HumanBone::LeftFoot);

    // Elbows bend out, back and down; knees bend forward.
    SceneObject& rightElbowPole = Mark("RightElbowPole", rider, {0.6f, 1.2f, -0.2f});
    SceneObject& leftElbowPole = Mark("LeftElbowPole", rider, {-0.6f, 1.2f, -0.2f});
    SceneObject& rightKneePole = Mark("RightKneePole", rider, {0.1f, 0.6f, 0.8f});
    SceneObject& leftKneePole = Mark("LeftKneePole", rider, {-0.1f, 0.6f, 0.8f});

    made.rightArm = Limb(bone(HumanBone::RightUpperArm), bone(HumanBone::RightLowerArm), *made.rightHand,
                         rightElbowPole, *made.rightGrip, rightArmOffset);
    made.leftArm = Limb(bone(HumanBone::LeftUpperArm), bone(HumanBone::LeftLowerArm), *made.leftHand, leftElbowPole,
                        *made.leftGrip, leftArmOffset);
    made.rightLeg = Limb(bone(HumanBone::RightUpperLeg), bone(HumanBone::RightLowerLeg), *made.rightFoot, rightKneePole,
                         *made.rightPedal, legOffset);
    made.leftLeg = Limb(bone(HumanBone::LeftUpperLeg), bone(HumanBone::LeftLowerLeg), *made.leftFoot, leftKneePole,
                        *made.leftPedal, legOffset);
    return made;
}
