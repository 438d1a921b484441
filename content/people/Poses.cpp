/*
 * Turns short lists of poses into a pedestrian's five clips and the animator controller that
 * switches between them. The clip functions key bones in degrees; `AddBoneTrack` lays those turns
 * on the bind pose and `Smooth` gives the keys their slopes. `WritePedestrianController` makes
 * each clip, saves it, loads it back as an asset and puts it in the state of the same name, and
 * saves the controller last. The clips take bind rotations and the height of the hips from the
 * rig, so each build needs its own set.
 */
#include "content/people/Poses.h"

#include "content/people/Pedestrians.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <memory>

namespace Content::People
{

using Engine::ClipProperty;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
// The loops run from 0 to 8 inclusive, so nine keys are written, 0.1375 s apart for a stride of
// 1.1 s.
constexpr int WalkKeys = 8; ///< Keys over one stride, the last one repeated at the end.

/// A curve through the keys whose slopes follow the neighbours (Catmull-Rom), so that a cycle of keys flows
/// instead of easing in and out of each one.
Engine::AnimationCurve Smooth(const std::vector<Vector2>& points, bool loop)
{
    // Times must rise strictly, because the slopes divide by the time between neighbours. An empty
    // list gives an empty curve. Without `loop`, or with two keys or fewer, the end slopes stay 0,
    // so the motion starts and stops gently.
    std::vector<Engine::Keyframe> keys;
    const std::size_t count = points.size();
    for (std::size_t index = 0; index < count; ++index)
    {
        float slope = 0;
        if (count > 2 && index > 0 && index + 1 < count)
            slope = (points[index + 1].y - points[index - 1].y) / (points[index + 1].x - points[index - 1].x);
        else if (loop && count > 2)
        {
            // The two ends of a cycle are one moment: they share the slope across the seam.
            const Vector2 before = points[count - 2];
            const Vector2 after = points[1];
            // The time from the last key but one to the end, plus the time from the start to the
            // second key. For keys (0, 0), (1, 2), (3, -2), (4, 0) that is 1 + 1 = 2, and the
            // shared slope is (2 - -2) / 2 = 2.
            const float span = (points[count - 1].x - before.x) + (after.x - points[0].x);
            slope = (after.y - before.y) / span;
        }
        keys.push_back({points[index].x, points[index].y, slope, slope});
    }
    return Engine::AnimationCurve(std::move(keys));
}

int BoneNamed(const Rig& rig, const std::string& name)
{
    // The first bone of that name wins. An unknown name gives `NoBone`, which `AddBoneTrack`
    // checks for; the clips that ask for the position of "Hips" do not check, so a rig must have
    // that bone.
    for (int bone = 0; bone < rig.BoneCount(); ++bone)
        if (rig.Name(bone) == name)
            return bone;
    return Rig::NoBone;
}

std::string PathOf(const Rig& rig, int bone)
{
    // Curve paths start below the animated object, whose child "Armature" holds the bones.
    return "Armature/" + rig.PathOf(bone);
}

/// A walking stride: legs and arms swinging in opposition, knees folding as each leg comes through, the hips
/// bobbing twice, the chest turning against the hips.
std::shared_ptr<Engine::AnimationClip> Walking(const Rig& rig)
{
    auto made = std::make_shared<Engine::AnimationClip>();
    Engine::AnimationClip& clip = *made;
    clip.name = WalkingState;
    clip.length = WalkSeconds;
    // Must be set before any track is added, since the tracks read `clip.loop` to choose the
    // slopes at the two ends.
    clip.loop = true;
    std::vector<BoneKey> leftLeg, rightLeg, leftKnee, rightKnee, leftFoot, rightFoot, leftArm, rightArm, leftElbow,
        rightElbow, spine, chest;
    std::vector<Vector2> bob;
    // A position curve replaces the bone's own position instead of adding to it, so the bob is
    // written about the height at which the hips rest.
    const float hipsY = rig.Position(BoneNamed(rig, "Hips")).y;
    for (int key = 0; key <= WalkKeys; ++key)
    {
        const float phase = static_cast<float>(key) / WalkKeys;
        const float time = phase * WalkSeconds;
        // `swing` drives the legs and `through` runs a quarter stride ahead of it. At phase 0.25
        // the left leg is 26 degrees forward, the right one 26 back and the left arm 20 back,
        // against its own leg.
        const float swing = std::sin(2 * Engine::Pi * phase);
        const float through = std::cos(2 * Engine::Pi * phase);
        leftLeg.push_back({time, {-26 * swing, 0, 0}});
        rightLeg.push_back({time, {26 * swing, 0, 0}});
        // `max` keeps only the half of the stride in which this leg passes under the body: the
        // left knee folds to 46 degrees at phase 0 and rests at 6 from phase 0.25 to 0.75. The
        // right knee does the same half a stride later.
        leftKnee.push_back({time, {6 + 40 * std::max(0.0f, through), 0, 0}});
        rightKnee.push_back({time, {6 + 40 * std::max(0.0f, -through), 0, 0}});
        leftFoot.push_back({time, {-12 * std::max(0.0f, through) + 8 * swing, 0, 0}});
        rightFoot.push_back({time, {-12 * std::max(0.0f, -through) - 8 * swing, 0, 0}});
        leftArm.push_back({time, {-20 * swing, 0, 0}});
        rightArm.push_back({time, {20 * swing, 0, 0}});
        leftElbow.push_back({time, {18 - 8 * swing, 0, 0}});
        rightElbow.push_back({time, {18 + 8 * swing, 0, 0}});
        spine.push_back({time, {4, 6 * swing, 0}});
        // Turns against the spine and further, 9 degrees to its 6, so that the shoulders end up 3
        // degrees the other way.
        chest.push_back({time, {0, -9 * swing, 0}});
        // Twice the frequency of the legs: the hips are highest (7 mm above rest) as a leg passes
        // under the body at phases 0 and 0.5, and lowest (37 mm below) when the legs are furthest
        // apart. Eight steps just catch each top and bottom.
        bob.push_back({time, hipsY - 0.015f + 0.022f * std::cos(4 * Engine::Pi * phase)});
    }
    AddBoneTrack(clip, rig, "LeftUpperLeg", leftLeg);
    AddBoneTrack(clip, rig, "RightUpperLeg", rightLeg);
    AddBoneTrack(clip, rig, "LeftLowerLeg", leftKnee);
    AddBoneTrack(clip, rig, "RightLowerLeg", rightKnee);
    AddBoneTrack(clip, rig, "LeftFoot", leftFoot);
    AddBoneTrack(clip, rig, "RightFoot", rightFoot);
    AddBoneTrack(clip, rig, "LeftUpperArm", leftArm);
    AddBoneTrack(clip, rig, "RightUpperArm", rightArm);
    AddBoneTrack(clip, rig, "LeftLowerArm", leftElbow);
    AddBoneTrack(clip, rig, "RightLowerArm", rightElbow);
    AddBoneTrack(clip, rig, "Spine", spine);
    AddBoneTrack(clip, rig, "Chest", chest);
    AddMoveTrack(clip, PathOf(rig, BoneNamed(rig, "Hips")), ClipProperty::PositionY, bob);
    return made;
}

/// Standing and breathing, the arms relaxed: where a pedestrian ends up after dodging.
std::shared_ptr<Engine::AnimationClip> Standing(const Rig& rig)
{
    auto made = std::make_shared<Engine::AnimationClip>();
    Engine::AnimationClip& clip = *made;
    constexpr float length = 2.4f;
    clip.name = StandingState;
    clip.length = length;
    clip.loop = true;
    // The first and last keys are equal, so the loop closes without a jump. Both neighbours of
    // every key are the same pose, which makes all slopes 0: the breath slows down at each turning
    // point.
    AddBoneTrack(clip, rig, "Chest", {{0, {0, 0, 0}}, {length / 2, {-3, 0, 0}}, {length, {0, 0, 0}}});
    for (const char* elbow : {"LeftLowerArm", "RightLowerArm"})
        AddBoneTrack(clip, rig, elbow, {{0, {12, 0, 0}}, {length / 2, {16, 0, 0}}, {length, {12, 0, 0}}});
    AddBoneTrack(clip, rig, "Head", {{0, {0, -8, 0}}, {length / 2, {0, 10, 0}}, {length, {0, -8, 0}}});
    return made;
}

/// Down into a crouch with the arms over the head, held: the rider passes above a ducking pedestrian's reach.
std::shared_ptr<Engine::AnimationClip> Ducking(const Rig& rig)
{
    auto made = std::make_shared<Engine::AnimationClip>();
    Engine::AnimationClip& clip = *made;
    const float hipsY = rig.Position(BoneNamed(rig, "Hips")).y;
    const float down = DuckSeconds;
    clip.name = DuckingState;
    clip.length = down;
    // Thigh, knee and foot turn about nearly the same sideways axis, and -100 + 125 - 25 = 0, so
    // the soles end as level as they began. Change one of the three and the others must make up
    // for it.
    for (const char* leg : {"LeftUpperLeg", "RightUpperLeg"})
        AddBoneTrack(clip, rig, leg, {{0, {0, 0, 0}}, {down, {-100, 0, 0}}});
    for (const char* knee : {"LeftLowerLeg", "RightLowerLeg"})
        AddBoneTrack(clip, rig, knee, {{0, {0, 0, 0}}, {down, {125, 0, 0}}});
    for (const char* foot : {"LeftFoot", "RightFoot"})
        AddBoneTrack(clip, rig, foot, {{0, {0, 0, 0}}, {down, {-25, 0, 0}}});
    AddBoneTrack(clip, rig, "Spine", {{0, {0, 0, 0}}, {down, {40, 0, 0}}});
    AddBoneTrack(clip, rig, "Chest", {{0, {0, 0, 0}}, {down, {15, 0, 0}}});
    // Takes back 10 of the 55 degrees that spine and chest bow the head.
    AddBoneTrack(clip, rig, "Head", {{0, {0, 0, 0}}, {down, {-10, 0, 0}}});
    AddBoneTrack(clip, rig, "LeftUpperArm", {{0, {0, 0, 0}}, {down, {150, 0, -20}}});
    AddBoneTrack(clip, rig, "RightUpperArm", {{0, {0, 0, 0}}, {down, {150, 0, 20}}});
    for (const char* elbow : {"LeftLowerArm", "RightLowerArm"})
        AddBoneTrack(clip, rig, elbow, {{0, {0, 0, 0}}, {down, {110, 0, 0}}});
    // The hips fall quickly, then settle: 60% of their height after 0.27 s and 50% at 0.45 s. As
    // shares of the rig's own height, the keys suit a tall build and a short one alike.
    AddMoveTrack(clip, PathOf(rig, BoneNamed(rig, "Hips")), ClipProperty::PositionY,
                 {{0, hipsY}, {down * 0.6f, hipsY * 0.6f}, {down, hipsY * 0.5f}});
    return made;
}

/// A startled hop back out of the way, arms thrown up, a moment's pause while the bicycle passes, and a step home.
/// The whole body moves, so its colliders leave the path too; it ends where it began, and the event at its end is
/// where the pedestrian's walk takes over again.
std::shared_ptr<Engine::AnimationClip> DodgingBack(const Rig& rig)
{
    auto made = std::make_shared<Engine::AnimationClip>();
    Engine::AnimationClip& clip = *made;
    constexpr float landed = 0.35f;
    constexpr float stepHome = 0.95f;
    const float end = DodgeSeconds;
    clip.name = DodgingState;
    clip.length = end;
    // The empty path is the animated object itself, not a bone. Both position curves begin and end
    // at 0, so the body is back on its spot when the clip hands over.
    AddMoveTrack(clip, "", ClipProperty::PositionZ, {{0, 0}, {landed, -DodgeReach}, {stepHome, -DodgeReach}, {end, 0}});
    // The top of the hop, 0.28 m, comes at 0.35 * 0.45 = 0.16 s, a little before the middle of the
    // flight. The same moment is used for the legs below.
    AddMoveTrack(clip, "", ClipProperty::PositionY, {{0, 0}, {landed * 0.45f, 0.28f}, {landed, 0}, {end, 0}});
    AddBoneTrack(clip, rig, "Spine", {{0, {0, 0, 0}}, {landed, {-14, 0, 0}}, {stepHome, {-6, 0, 0}}, {end, {0, 0, 0}}});
    for (const auto& [arm, out] : {std::pair{"LeftUpperArm", -25.0f}, {"RightUpperArm", 25.0f}})
        AddBoneTrack(clip, rig, arm,
                     {{0, {0, 0, 0}}, {landed, {95, 0, out}}, {stepHome, {40, 0, out / 2}}, {end, {0, 0, 0}}});
    // The elbows end at 15 degrees rather than 0, close to the 12 at which the standing clip
    // begins.
    for (const char* elbow : {"LeftLowerArm", "RightLowerArm"})
        AddBoneTrack(clip, rig, elbow, {{0, {0, 0, 0}}, {landed, {60, 0, 0}}, {end, {15, 0, 0}}});
    for (const auto& [leg, lift] : {std::pair{"LeftUpperLeg", -35.0f}, {"RightUpperLeg", -10.0f}})
    {
        // The legs move twice: tucked at the top of the hop, straight on landing, then bent again
        // at (0.95 + 1.4) / 2 = 1.175 s, halfway through the step home.
        AddBoneTrack(clip, rig, leg,
                     {{0, {0, 0, 0}},
                      {landed * 0.45f, {lift, 0, 0}},
                      {landed, {0, 0, 0}},
                      {(stepHome + end) / 2, {-20, 0, 0}},
                      {end, {0, 0, 0}}});
    }
    for (const char* knee : {"LeftLowerLeg", "RightLowerLeg"})
    {
        AddBoneTrack(clip, rig, knee,
                     {{0, {0, 0, 0}},
                      {landed * 0.45f, {55, 0, 0}},
                      {landed, {20, 0, 0}},
                      {(stepHome + end) / 2, {30, 0, 0}},
                      {end, {0, 0, 0}}});
    }
    // Placed on the clip's very last moment, when the body is home again. If the length changes,
    // the event must move with it, which `end` takes care of.
    clip.AddEvent(end, DodgeEndEvent);
    return made;
}

/// Knocked over backwards: the hips drop and tip, the legs fly up, the arms go out.
std::shared_ptr<Engine::AnimationClip> Falling(const Rig& rig)
{
    auto made = std::make_shared<Engine::AnimationClip>();
    Engine::AnimationClip& clip = *made;
    const float hipsY = rig.Position(BoneNamed(rig, "Hips")).y;
    const float end = FallSeconds;
    clip.name = FallingState;
    clip.length = end;
    // Spine and legs hang from the hips, so this one turn lays the whole body on its back. Most of
    // it is done by 0.63 s; the last 5 degrees let the body settle.
    AddBoneTrack(clip, rig, "Hips", {{0, {0, 0, 0}}, {end * 0.7f, {-80, 0, 0}}, {end, {-85, 0, 0}}});
    // Starts from the rig's own hip height but ends at a fixed 0.14 m, because a lying body is
    // about as far off the ground in every build.
    AddMoveTrack(clip, PathOf(rig, BoneNamed(rig, "Hips")), ClipProperty::PositionY,
                 {{0, hipsY}, {end * 0.7f, 0.16f}, {end, 0.14f}});
    AddMoveTrack(clip, PathOf(rig, BoneNamed(rig, "Hips")), ClipProperty::PositionZ,
                 {{0, 0}, {end * 0.7f, -0.45f}, {end, -0.5f}});
    for (const char* leg : {"LeftUpperLeg", "RightUpperLeg"})
        AddBoneTrack(clip, rig, leg, {{0, {0, 0, 0}}, {end * 0.5f, {-50, 0, 0}}, {end, {-20, 0, 0}}});
    for (const char* knee : {"LeftLowerLeg", "RightLowerLeg"})
        AddBoneTrack(clip, rig, knee, {{0, {0, 0, 0}}, {end * 0.5f, {40, 0, 0}}, {end, {25, 0, 0}}});
    AddBoneTrack(clip, rig, "LeftUpperArm", {{0, {0, 0, 0}}, {end * 0.5f, {60, 0, -60}}, {end, {20, 0, -80}}});
    AddBoneTrack(clip, rig, "RightUpperArm", {{0, {0, 0, 0}}, {end * 0.5f, {60, 0, 60}}, {end, {20, 0, 80}}});
    // A positive turn bows the head, so the chin goes to the chest as the back comes down.
    AddBoneTrack(clip, rig, "Head", {{0, {0, 0, 0}}, {end, {20, 0, 0}}});
    return made;
}

std::shared_ptr<Engine::AnimationClip> Saved(const std::shared_ptr<Engine::AnimationClip>& made,
                                             const std::string& build)
{
    // The clip's name becomes the file name, as in "animations/people/<build>/Dodging Back", so
    // two clips of one build must not share a name. The save has to come before the load, which
    // reads from the same path.
    const Engine::AnimationClip& clip = *made;
    const std::string path = fmt::format("animations/people/{}/{}", build, clip.name);
    Engine::Assets::SaveData(clip, path);
    return Engine::Assets::Load<Engine::AnimationClip>(path);
}

Engine::AnimatorTransition On(const char* trigger, const char* destination, float blend)
{
    // The trigger must be one of the controller's parameters by the same string; `blend` becomes
    // the transition's duration.
    Engine::AnimatorTransition transition;
    transition.destination = destination;
    transition.conditions = {{trigger, Engine::AnimatorConditionMode::If, 0}};
    transition.duration = blend;
    return transition;
}
} // namespace

void AddBoneTrack(Engine::AnimationClip& clip, const Rig& rig, const std::string& name,
                  const std::vector<BoneKey>& keys)
{
    const int bone = BoneNamed(rig, name);
    // A name that the rig lacks adds no curves and gives no error, so a misspelt bone shows up
    // merely as a limb that stays still.
    if (bone == Rig::NoBone)
        return;
    // The rig holds each bone's turn in the model's space; a clip drives it in its parent's.
    const int parent = rig.Parent(bone);
    const Quaternion bind =
        parent == Rig::NoBone ? rig.Rotation(bone) : glm::inverse(rig.Rotation(parent)) * rig.Rotation(bone);
    std::array<std::vector<Vector2>, 4> components;
    Quaternion previous = bind;
    for (const BoneKey& key : keys)
    {
        // Multiplying on the right turns the bone about its own axes after the bind pose; the
        // other order would turn it about its parent's. A key of zero degrees gives exactly the
        // bind pose.
        Quaternion turned = bind * Engine::Euler(key.degrees);
        // Neighbouring keys stay on the same side of the sphere, so that each step turns the short way.
        if (glm::dot(turned, previous) < 0)
            turned = -turned;
        previous = turned;
        components[0].push_back({key.time, turned.x});
        components[1].push_back({key.time, turned.y});
        components[2].push_back({key.time, turned.z});
        components[3].push_back({key.time, turned.w});
    }
    const std::array<ClipProperty, 4> properties{ClipProperty::RotationX, ClipProperty::RotationY,
                                                 ClipProperty::RotationZ, ClipProperty::RotationW};
    // The four components are smoothed as separate curves. That is why the signs were matched
    // above: a flip between two keys would drag all four through zero.
    for (std::size_t component = 0; component < 4; ++component)
        clip.AddCurve(PathOf(rig, bone), properties[component], Smooth(components[component], clip.loop));
}

void AddMoveTrack(Engine::AnimationClip& clip, const std::string& path, ClipProperty property,
                  const std::vector<Vector2>& keys)
{
    clip.AddCurve(path, property, Smooth(keys, clip.loop));
}

void WritePedestrianController(const Rig& rig, const std::string& build, const std::string& controllerPath)
{
    Engine::AnimatorController controller;
    // Each trigger that the transitions below test has to be declared here under the same name.
    for (const char* trigger : {DuckTrigger, DodgeTrigger, FallTrigger})
        controller.parameters.push_back({trigger, Engine::AnimatorParameterType::Trigger});

    Engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = WalkingState;
    Engine::AnimatorState walking;
    walking.name = WalkingState;
    walking.clip = Saved(Walking(rig), build);
    // Walking and standing can both lead to any of the three reactions. No transition here leads
    // back to walking, so the return has to be started from outside the controller.
    walking.transitions = {On(DuckTrigger, DuckingState, 0.1f), On(DodgeTrigger, DodgingState, 0.08f),
                           On(FallTrigger, FallingState, 0.05f)};
    Engine::AnimatorState standing;
    standing.name = StandingState;
    standing.clip = Saved(Standing(rig), build);
    standing.transitions = walking.transitions;
    Engine::AnimatorState ducking;
    ducking.name = DuckingState;
    ducking.clip = Saved(Ducking(rig), build);
    // Played once, so the crouch holds at its last key; falling is the one way out.
    ducking.loop = Engine::AnimatorState::Looping::Once;
    ducking.transitions = {On(FallTrigger, FallingState, 0.05f)};
    Engine::AnimatorState dodging;
    dodging.name = DodgingState;
    dodging.clip = Saved(DodgingBack(rig), build);
    dodging.loop = Engine::AnimatorState::Looping::Once;
    Engine::AnimatorTransition done;
    // The one transition without a trigger: at exit time 1, the end of the clip, the dodge goes
    // over to standing by itself.
    done.destination = StandingState;
    done.hasExitTime = true;
    done.exitTime = 1;
    dodging.transitions = {done, On(FallTrigger, FallingState, 0.05f)};
    // The last stop: this state has no transitions, so the pedestrian stays down.
    Engine::AnimatorState falling;
    falling.name = FallingState;
    falling.clip = Saved(Falling(rig), build);
    falling.loop = Engine::AnimatorState::Looping::Once;
    // The list copies the states, and the layer is copied into the controller next, so changes to
    // these variables after this point would be lost.
    layer.states = {walking, standing, ducking, dodging, falling};
    controller.layers.push_back(layer);
    Engine::Assets::SaveData(controller, controllerPath);
}

} // namespace Content::People
