#pragma once

#include "content/rigs/Rig.h"
#include "engine/animation/AnimationClip.h"

#include <string>
#include <vector>

namespace Content::People
{

/// How far a bone turns from its bind pose at one moment, in degrees about its own axes. A limb bone's z runs along
/// it and its y toward where the joint below bends away to, so a positive x swings a leg back and an arm forward,
/// and bends a knee or an elbow; spine, neck and head keep the model's axes, so a positive x bows them.
struct BoneKey
{
    float time;
    Engine::Vector3 degrees;
};

/// Adds the curves that turn `bone` (named as the rig names it) through the keys: rotations from its bind pose,
/// smooth through each key, on the animated object's "Armature/..." path.
void AddBoneTrack(Engine::AnimationClip& clip, const Rig& rig, const std::string& bone,
                  const std::vector<BoneKey>& keys);

/// Adds a curve of one position component of the object at `path`, smooth through the (time, value) keys.
void AddMoveTrack(Engine::AnimationClip& clip, const std::string& path, Engine::ClipProperty property,
                  const std::vector<Engine::Vector2>& keys);

/// Writes the pedestrian's clips for that rig under "animations/people/<build>/", and the controller that plays
/// them (states, triggers and the dodge's event, as `Pedestrians.h` names them) at `controllerPath`.
void WritePedestrianController(const Rig& rig, const std::string& build, const std::string& controllerPath);

} // namespace Content::People
