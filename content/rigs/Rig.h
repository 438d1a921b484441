#pragma once

#include "content/shapes/MeshBuilder.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace Content
{

/// A skeleton to skin meshes on: named bones in a hierarchy, each placed at its bind pose in the model's
/// space, some of them standing for a humanoid bone. A bone is its number, in the order it was added, which
/// is also its number in a skinned mesh's weights; a parent comes before its children.
class Rig
{
public:
    static constexpr int NoBone = -1;

    /// Gives the new bone's number. `parent` must be a bone already added, or none for a root.
    int AddBone(std::string name, Engine::Vector3 position, int parent = NoBone,
                Engine::HumanBone human = Engine::HumanBone::LastBone,
                Engine::Quaternion rotation = Engine::QuaternionIdentity);

    int BoneCount() const { return static_cast<int>(bones.size()); }
    const std::string& Name(int bone) const { return At(bone).name; }
    int Parent(int bone) const { return At(bone).parent; }
    Engine::Vector3 Position(int bone) const { return At(bone).position; }
    Engine::Quaternion Rotation(int bone) const { return At(bone).rotation; }
    /// The bone that stands for a humanoid bone, or `NoBone`.
    int Find(Engine::HumanBone human) const;
    /// From the bone's space into its parent's (the model's, for a root), at the bind pose.
    Engine::Matrix4 LocalPose(int bone) const;
    /// Where the bone sits, as a path of names from the root: "Hips/Spine/Chest".
    std::string PathOf(int bone) const;

    /// From the model's space into each bone's, at the bind pose, as a skinned mesh holds them.
    std::vector<Engine::Matrix4> BindPoses() const;

    /// A tube from one bone's joint through the next one's to `end`, which bends at the middle joint without
    /// a gap: each vertex follows one of the two bones, or moves between them near the joint.
    Part Limb(MeshBuilder& builder, int upper, int lower, Engine::Vector3 end, float radius, int sides = 6) const;

    /// The built mesh with this rig's bind poses.
    Engine::Mesh Skin(const MeshBuilder& builder, std::string name = {}) const;

    /// Makes an object for each bone under `root`, at its bind pose, and gives them in bone order, as a
    /// skinned mesh renderer takes them.
    std::vector<Engine::Ref<Engine::SceneObject>> MakeBones(Engine::SceneObject& root) const;

    /// The humanoid map of the rig, with the paths that `MakeBones` lays out.
    std::shared_ptr<Engine::Avatar> MakeAvatar() const;

private:
    struct Bone
    {
        std::string name;
        int parent = NoBone;
        Engine::HumanBone human = Engine::HumanBone::LastBone;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };

    const Bone& At(int bone) const;
    Engine::Matrix4 ModelPose(int bone) const;

    std::vector<Bone> bones;
};

/// The name of a bone of one side: "Right" before it for a positive side, else "Left".
std::string Sided(const char* name, float side);

} // namespace Content
