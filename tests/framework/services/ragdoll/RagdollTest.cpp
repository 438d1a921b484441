/*
 * Builds a humanoid of eleven bodies from one table of bones and measures how far a character on
 * it strays from its joints, its joint limits and its clip's pose. Bones() is the shared source:
 * BuildRig makes objects, colliders, bodies and joints from it, PoseClip makes the curves, and the
 * measuring functions look entries up again by the bone object's name. The table must list parents
 * before children, and the objects must keep their table names, or those lookups fail. The path
 * from PathOf ties a bone's object, its curves and its avatar entry together.
 */
#include "tests/framework/services/ragdoll/RagdollTest.h"

#include "engine/animation/AnimationClip.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

using namespace Engine;
using Maldrek::RiggedBodyPart;
using Maldrek::RiggedCharacter;

namespace
{
constexpr float ClipLength = 1; ///< Seconds.

/// Keys at the start, the middle and the end, so that a looping clip swings from `from` to `to` and back.
AnimationCurve Swing(float from, float to)
{
    AnimationCurve curve;
    curve.AddKey(0, from);
    curve.AddKey(ClipLength / 2, to);
    // Equal to the first key, so the loop wraps without a jump: Swing(-30, 30) has -30 at 0 s, 30
    // at 0.5 s and -30 again at 1 s.
    curve.AddKey(ClipLength, from);
    return curve;
}

std::shared_ptr<AnimatorController> OneStateController(std::shared_ptr<AnimationClip> clip)
{
    AnimatorState state;
    // Read before the next line moves the clip away, which leaves `clip` null.
    state.name = clip->name;
    state.clip = std::move(clip);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->layers.emplace_back();
    layer.name = "Base";
    layer.states.push_back(std::move(state));
    return controller;
}
} // namespace

RagdollTest::RagdollTest()
{
    App().AddSystem(physics);
    App().AddSystem(animation);
}

// The table is built once, on the first call, and lives until the program ends. References to its
// entries and the names in them, which view string literals, therefore stay valid, and BuildRig
// can use the names as map keys.
const std::vector<RagdollTest::BoneLayout>& RagdollTest::Bones()
{
    static const std::vector<BoneLayout> bones = []
    {
        std::vector<BoneLayout> list{
            {"Hips", "", HumanBone::Hips, {0, 0, 0}, Shape::Box, {0.3f, 0.2f, 0.2f}, {0, 0, 0}, 10, {0, 0, 0}},
            {"Spine",
             "Hips",
             HumanBone::Spine,
             {0, 0.11f, 0},
             Shape::Box,
             {0.32f, 0.45f, 0.2f},
             {0, 0.24f, 0},
             12,
             {10, 0, 0}},
            {"Head",
             "Spine",
             HumanBone::Head,
             {0, 0.5f, 0},
             Shape::Sphere,
             {0.12f, 0, 0},
             {0, 0.15f, 0},
             4,
             {0, 25, 0}},
        };
        // Left comes first with side = -1, so its arm joint lies at x = -0.24 and its pose turns
        // -35 degrees about Z; the right arm gets 0.24 and 35. Each upper arm is pushed before the
        // lower arm that names it as parent.
        for (const float side : {-1.0f, 1.0f})
        {
            const bool left = side < 0;
            list.push_back({left ? "LeftUpperArm" : "RightUpperArm",
                            "Spine",
                            left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm,
                            {0.24f * side, 0.42f, 0},
                            Shape::Capsule,
                            {0.05f, 0.3f, 0},
                            {0, -0.16f, 0},
                            2,
                            {0, 0, 35 * side}});
            list.push_back({left ? "LeftLowerArm" : "RightLowerArm",
                            left ? "LeftUpperArm" : "RightUpperArm",
                            left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm,
                            {0, -0.33f, 0},
                            Shape::Capsule,
                            {0.045f, 0.28f, 0},
                            {0, -0.16f, 0},
                            1.5f,
                            {-30, 0, 0}});
        }
        // The legs have a loop of their own so that everything below the spine is listed before
        // the next child of the hips. That makes the table's order the depth-first order of the
        // hierarchy, which a test compares index by index with the character's parts. The legs'
        // poses are not mirrored: -20 and 25 degrees on the left, 10 and 5 on the right.
        for (const float side : {-1.0f, 1.0f})
        {
            const bool left = side < 0;
            list.push_back({left ? "LeftUpperLeg" : "RightUpperLeg",
                            "Hips",
                            left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg,
                            {0.1f * side, -0.12f, 0},
                            Shape::Capsule,
                            {0.07f, 0.42f, 0},
                            {0, -0.23f, 0},
                            6,
                            {left ? -20.0f : 10.0f, 0, 0}});
            list.push_back({left ? "LeftLowerLeg" : "RightLowerLeg",
                            left ? "LeftUpperLeg" : "RightUpperLeg",
                            left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg,
                            {0, -0.47f, 0},
                            Shape::Capsule,
                            {0.06f, 0.42f, 0},
                            {0, -0.24f, 0},
                            4,
                            {left ? 25.0f : 5.0f, 0, 0}});
        }
        return list;
    }();
    return bones;
}

const RagdollTest::BoneLayout& RagdollTest::EntryFor(std::string_view name)
{
    for (const BoneLayout& entry : Bones())
    {
        if (entry.name == name)
            return entry;
    }
    // A non-fatal failure, because googletest's fatal macros cannot be used in a function that
    // returns a value. The caller carries on with the hips' entry, so what it computes for this
    // name afterwards means nothing.
    ADD_FAILURE() << "the humanoid has no bone " << name;
    return Bones().front();
}

namespace
{
/// "Armature/Hips/Spine" for the spine: the path from the humanoid's root.
std::string PathOf(std::string_view name, const std::vector<RagdollTest::BoneLayout>& bones)
{
    for (const auto& entry : bones)
    {
        if (entry.name != name)
            continue;
        // Climbs by recursion until it meets the entry without a parent: "Head" asks for "Spine",
        // which asks for "Hips", giving "Armature/Hips/Spine/Head".
        const std::string parent = entry.parent.empty() ? std::string("Armature") : PathOf(entry.parent, bones);
        return parent + "/" + std::string(name);
    }
    // An unknown name yields an empty path and, unlike EntryFor, no test failure.
    return {};
}

void AddShape(SceneObject& object, const RagdollTest::BoneLayout& entry)
{
    switch (entry.shape)
    {
    case RagdollTest::Shape::Box:
    {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(entry.size);
        box.SetCenter(entry.centre);
        break;
    }
    case RagdollTest::Shape::Sphere:
    {
        auto& sphere = object.AddComponent<SphereCollider>();
        // A sphere's size has its radius in x alone; y and z go unread. A capsule below reads x
        // and y.
        sphere.SetRadius(entry.size.x);
        sphere.SetCenter(entry.centre);
        break;
    }
    case RagdollTest::Shape::Capsule:
    {
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetRadius(entry.size.x);
        capsule.SetHeight(entry.size.y);
        capsule.SetCenter(entry.centre);
        break;
    }
    }
}

std::shared_ptr<AnimationClip> PoseClip(const std::vector<RagdollTest::BoneLayout>& bones)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Pose";
    clip->length = ClipLength;
    clip->loop = true;
    for (const auto& entry : bones)
    {
        const std::string path = PathOf(entry.name, bones);
        // Angles of zero get curves as well. They hold the bone still about that axis, and they
        // give ReplaceCurve something to find, since it cannot add a curve.
        clip->AddCurve(path, ClipProperty::EulerX, AnimationCurve::Constant(0, ClipLength, entry.pose.x));
        clip->AddCurve(path, ClipProperty::EulerY, AnimationCurve::Constant(0, ClipLength, entry.pose.y));
        clip->AddCurve(path, ClipProperty::EulerZ, AnimationCurve::Constant(0, ClipLength, entry.pose.z));
    }
    // Only the hips get position curves, which hold them at the armature's origin, where the table
    // puts them. The clip leaves the other bones' positions alone, so an offset that physics has
    // left in one is not undone by playing the clip.
    const std::string hips = PathOf("Hips", bones);
    for (const ClipProperty axis : {ClipProperty::PositionX, ClipProperty::PositionY, ClipProperty::PositionZ})
        clip->AddCurve(hips, axis, AnimationCurve::Constant(0, ClipLength, 0));
    return clip;
}

// Swaps the first curve that matches both path and property. If none matches, the clip stays as it
// was and nothing is reported.
void ReplaceCurve(AnimationClip& clip, const std::string& path, ClipProperty property, AnimationCurve curve)
{
    for (ClipCurve& existing : clip.curves)
    {
        if (existing.path == path && existing.property == property)
        {
            existing.curve = std::move(curve);
            return;
        }
    }
}
} // namespace

std::shared_ptr<AnimatorController> RagdollTest::PoseController()
{
    return OneStateController(PoseClip(Bones()));
}

std::shared_ptr<AnimatorController> RagdollTest::SwingController()
{
    auto clip = PoseClip(Bones());
    clip->name = "Swing";
    // PoseClip made a new clip for this call, so the pose controllers are not affected. The arm
    // keeps its 35 degrees about Z while X swings, and the spine keeps its 10 about X while Y
    // turns between -15 and 15, carrying the head and both arms with it.
    ReplaceCurve(*clip, PathOf("RightUpperArm", Bones()), ClipProperty::EulerX, Swing(-30, 30));
    ReplaceCurve(*clip, PathOf("Spine", Bones()), ClipProperty::EulerY, Swing(-15, 15));
    return OneStateController(std::move(clip));
}

RagdollTest::Rig RagdollTest::BuildRig(const Vector3& hips, std::shared_ptr<AnimatorController> controller)
{
    Rig rig;
    rig.root = &MakeObject("Humanoid");
    // Switched off before anything is added, so that a test can still add a character or remove a
    // part before the components start.
    rig.root->SetActive(false);
    rig.root->SetPosition(hips);
    rig.armature = &SceneObject::Create("Armature", rig.root);

    auto avatar = std::make_shared<Avatar>();
    std::unordered_map<std::string_view, SceneObject*> made;
    std::vector<Ref<SceneObject>> skinBones;
    for (const BoneLayout& entry : Bones())
    {
        // Relies on the table's order: at() throws std::out_of_range if a child is listed before
        // its parent.
        SceneObject* parent = entry.parent.empty() ? rig.armature : made.at(entry.parent);
        SceneObject& bone = SceneObject::Create(std::string(entry.name), parent);
        // Local to the parent, so the offsets add up: with the hips at y = 1.1 the spine's joint
        // is at 1.21 and the head's at 1.71.
        bone.SetLocalPosition(entry.joint);
        AddShape(bone, entry);
        auto& body = bone.AddComponent<RigidBody>();
        body.SetMass(entry.mass);
        // Continuous detection keeps a thin, fast part from passing through the floor between two
        // physics steps.
        body.SetCollisionDetection(CollisionDetectionMode::Continuous);
        // The hips have no parent body to hang from, so eleven bodies make ten joints. For the
        // others the parent's RigidBody already exists, as the parent was built in an earlier
        // pass.
        if (!entry.parent.empty())
        {
            auto& joint = bone.AddComponent<CharacterJoint>();
            joint.connectedBody = parent->GetComponent<RigidBody>();
            // Twist is about Y, along which the colliders hang from their joints, and the first
            // swing is about X. WidestPastJointLimits reads both axes back from the joint.
            joint.axis = {0, 1, 0};
            joint.swingAxis = {1, 0, 0};
        }
        bone.AddComponent<RiggedBodyPart>();
        made[entry.name] = &bone;
        skinBones.emplace_back(bone);
        avatar->bones.push_back({entry.bone, PathOf(entry.name, Bones())});
    }

    rig.skin = &SceneObject::Create("Skin", rig.root).AddComponent<SkinnedMeshRenderer>();
    rig.skin->bones = std::move(skinBones);
    rig.animator = &rig.root->AddComponent<Animator>();
    rig.animator->controller = std::move(controller);
    rig.animator->avatar = std::move(avatar);
    // The rig holds plain pointers into the scene and owns nothing; they dangle once the root is
    // destroyed.
    return rig;
}

BoxCollider& RagdollTest::Floor()
{
    SceneObject& floor = MakeObject("Floor");
    // Half the box's height of 1 below zero, so it spans y = -1 to 0.
    floor.SetPosition({0, -0.5f, 0});
    auto& box = floor.AddComponent<BoxCollider>();
    box.SetSize({40, 1, 40});
    return box;
}

SceneObject& RagdollTest::Bone(const RiggedCharacter& character, std::string_view name)
{
    RiggedBodyPart* part = character.GetBodyPart(name);
    // Throws instead of adding a failure, as there is no object to return a reference to.
    if (!part)
        throw std::runtime_error("the character has no part " + std::string(name));
    return part->Owner();
}

float RagdollTest::WidestJointGap(const RiggedCharacter& character)
{
    float widest = 0;
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
    {
        const auto* joint = part->GetComponent<CharacterJoint>();
        if (!joint || !joint->connectedBody)
            continue;
        const SceneObject& bone = part->Owner();
        // The table's `joint` is the child's place in its parent's space, so putting it through
        // the parent's transform gives the parent's side of the joint. The child's side is its own
        // anchor; the two points coincide while the joint holds.
        const Vector3 held = joint->connectedBody->Owner().TransformPoint(EntryFor(bone.Name()).joint);
        widest = std::max(widest, Distance(bone.TransformPoint(joint->anchor), held));
    }
    return widest;
}

float RagdollTest::WidestPastJointLimits(const RiggedCharacter& character)
{
    float widest = 0;
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
    {
        const auto* joint = part->GetComponent<CharacterJoint>();
        if (!joint || !joint->connectedBody)
            continue;
        // The joint's frame: twist, swing and the third axis, as the physics builds it from the joint's axes.
        const Vector3 twist = Normalized(joint->axis);
        const Vector3 swing = Normalized(joint->swingAxis);
        // The cross product completes a right-handed frame, whose transpose is its inverse while
        // the two axes are perpendicular. With the axes from BuildRig, Y and X, the third one is
        // -Z.
        const glm::mat3 frame(twist, swing, Cross(twist, swing));
        // The parent's frame seen from the child's, as Euler angles about those axes in that order.
        const glm::mat3 turn = glm::transpose(frame) * glm::mat3_cast(Inverse(part->Owner().LocalRotation())) * frame;
        // glm indexes the column first, so turn[0][2] is the first column's third row. A child
        // turned 30 degrees about the swing axis alone has 0.5 there, which gives swing1 = 30 and
        // leaves the other two angles at 0. Without the clamp, a value rounded just past 1 would
        // make asin return NaN, which the maximum below would pass over.
        const float swing1 = std::asin(std::clamp(turn[0][2], -1.0f, 1.0f)) * Rad2Deg;
        // Both arguments carry the same factor, the cosine of swing1, which cancels out. Using
        // atan2 keeps the quadrant, so twists beyond 90 degrees are still told apart.
        const float twistAngle = std::atan2(-turn[1][2], turn[2][2]) * Rad2Deg;
        const float swing2 = std::atan2(-turn[0][1], turn[0][0]) * Rad2Deg;
        // Twist has a low and a high limit, while each swing has one limit for both directions. A
        // term is negative inside its limit and so cannot raise `widest`; a twist of 25 against a
        // high limit of 20 counts as 5.
        widest = std::max({widest, joint->lowTwistLimit - twistAngle, twistAngle - joint->highTwistLimit,
                           std::abs(swing1) - joint->swing1Limit, std::abs(swing2) - joint->swing2Limit});
    }
    return widest;
}

float RagdollTest::WidestTurnFromPose(const RiggedCharacter& character)
{
    float widest = 0;
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
    {
        const SceneObject& bone = part->Owner();
        // Local rotations are compared, so a turn of the spine counts once and not again in the
        // head and arms it carries.
        widest = std::max(widest, Angle(bone.LocalRotation(), PoseRotation(bone.Name())));
    }
    return widest;
}

bool RagdollTest::AllAboveTheFloor(const RiggedCharacter& character)
{
    for (const Ref<RiggedBodyPart>& part : character.BodyParts())
    {
        const Vector3 centre = part->Owner().TransformPoint(EntryFor(part->Owner().Name()).centre);
        // Tests the collider's centre, not the joint, so a part may dip into the floor by less
        // than its half thickness. A centre at exactly y = 0 fails. The finiteness checks are
        // needed because positive infinity would pass the last comparison.
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(centre.z) || !(centre.y > 0))
        {
            ADD_FAILURE() << part->Owner().Name() << " is at " << centre.x << ", " << centre.y << ", " << centre.z;
            return false;
        }
    }
    return true;
}
