/*
 * Keeps a skeleton as a flat list of bones in model space and derives the rest from it: local
 * poses, name paths, bind matrices, tube limbs, scene objects and a humanoid map. Bones are added
 * first, then used by the numbers AddBone gave out. A parent's number is lower than its
 * children's, so one forward pass can build the hierarchy and a walk up the parents ends at a
 * root.
 */
#include "content/rigs/Rig.h"

#include "engine/scene/SceneObject.h"

#include <array>
#include <cassert>

namespace Content
{

namespace
{
/// A limb bends over about its own thickness: this many radii either side of the joint.
constexpr float BendRadii = 1.0f;
/// The rings either side of a joint stay within this share of each length of the limb.
constexpr float MostOfALength = 0.4f;
} // namespace

int Rig::AddBone(std::string name, Engine::Vector3 position, int parent, Engine::HumanBone human,
                 Engine::Quaternion rotation)
{
    assert(parent >= NoBone && parent < BoneCount() && "a bone's parent is added before it");
    // The braces follow the field order of Bone, which is not the order of the arguments.
    bones.push_back({std::move(name), parent, human, position, rotation});
    return BoneCount() - 1;
}

const Rig::Bone& Rig::At(int bone) const
{
    assert(bone >= 0 && bone < BoneCount() && "a bone of this rig");
    return bones[static_cast<std::size_t>(bone)];
}

int Rig::Find(Engine::HumanBone human) const
{
    // The lowest number wins if two bones stand for the same humanoid bone.
    for (int bone = 0; bone < BoneCount(); ++bone)
        if (At(bone).human == human)
            return bone;
    return NoBone;
}

Engine::Matrix4 Rig::ModelPose(int bone) const
{
    return Engine::TRS(Position(bone), Rotation(bone), Engine::Vector3One);
}

Engine::Matrix4 Rig::LocalPose(int bone) const
{
    const int parent = Parent(bone);
    if (parent == NoBone)
        return ModelPose(bone);
    // Read from the right: bone to model, then model to parent. With no rotations, a parent at
    // height 1 and a bone at 1.5 give a local height of 0.5.
    return Engine::Inverse(ModelPose(parent)) * ModelPose(bone);
}

std::string Rig::PathOf(int bone) const
{
    std::string path = Name(bone);
    for (int parent = Parent(bone); parent != NoBone; parent = Parent(parent))
        path.insert(0, "/").insert(0, Name(parent));
    return path;
}

std::vector<Engine::Matrix4> Rig::BindPoses() const
{
    std::vector<Engine::Matrix4> poses;
    poses.reserve(static_cast<std::size_t>(BoneCount()));
    for (int bone = 0; bone < BoneCount(); ++bone)
        poses.push_back(Engine::Inverse(ModelPose(bone)));
    return poses;
}

Part Rig::Limb(MeshBuilder& builder, int upper, int lower, Engine::Vector3 end, float radius, int sides) const
{
    const Engine::Vector3 start = Position(upper);
    const Engine::Vector3 joint = Position(lower);
    const float blend = 2 * BendRadii * radius;
    // For a radius of 0.1 the ring sits 0.1 from the joint, but an upper length of 0.2 caps it at
    // 0.08, so it can't pass the start.
    const float before = std::min(blend / 2, MostOfALength * Engine::Distance(start, joint));
    const float after = std::min(blend / 2, MostOfALength * Engine::Distance(joint, end));
    const Engine::Vector3 in = Engine::Normalized(joint - start);
    const Engine::Vector3 out = Engine::Normalized(end - joint);

    // Rings either side of the joint give the bend somewhere to go.
    const std::array<Engine::Vector3, 5> path{start, joint - in * before, joint, joint + out * after, end};
    Part limb = builder.Tube(path, radius, sides);
    // The sum of the two unit directions halves the bend. A limb folded straight back sums to
    // nearly zero and has no such direction, hence the fallback.
    Engine::Vector3 across = in + out;
    if (Engine::SqrMagnitude(across) < Engine::Epsilon)
        across = in;
    limb.Bent(upper, lower, joint, across, blend);
    return limb;
}

Engine::Mesh Rig::Skin(const MeshBuilder& builder, std::string name) const
{
    Engine::Mesh mesh = builder.Build(std::move(name));
    mesh.SetBindPoses(BindPoses());
    return mesh;
}

std::vector<Engine::Ref<Engine::SceneObject>> Rig::MakeBones(Engine::SceneObject& root) const
{
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    for (int bone = 0; bone < BoneCount(); ++bone)
    {
        const int parent = Parent(bone);
        // The parent's object is already in the list, because its number is lower.
        Engine::SceneObject* above = parent == NoBone ? &root : objects[static_cast<std::size_t>(parent)].Get();
        Engine::SceneObject& object = Engine::SceneObject::Create(Name(bone), above);
        const Engine::Quaternion parentRotation = parent == NoBone ? Engine::QuaternionIdentity : Rotation(parent);
        const Engine::Vector3 parentPosition = parent == NoBone ? Engine::Vector3Zero : Position(parent);
        // Positions are in model space, so the offset is turned back into the parent's own axes.
        object.SetLocalPosition(Engine::Rotate(Engine::Inverse(parentRotation), Position(bone) - parentPosition));
        object.SetLocalRotation(Engine::Inverse(parentRotation) * Rotation(bone));
        objects.emplace_back(object);
    }
    return objects;
}

std::shared_ptr<Engine::Avatar> Rig::MakeAvatar() const
{
    auto avatar = std::make_shared<Engine::Avatar>();
    // Bones marked LastBone stand for no humanoid bone and are left out of the map.
    for (int bone = 0; bone < BoneCount(); ++bone)
        if (At(bone).human != Engine::HumanBone::LastBone)
            avatar->bones.push_back({At(bone).human, PathOf(bone)});
    return avatar;
}

std::string Sided(const char* name, float side)
{
    return (side > 0 ? std::string("Right") : std::string("Left")) + name;
}

} // namespace Content
