// The engine writes a mesh's geometry and skin, converted to glTF's frame, and reads them back; this adds what
// only other tools read. glTF is right-handed with x to the left, so a pose is mirrored in x on the way out.

#include "content/export/ModelFile.h"

#include "content/rigs/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <sstream>

namespace Content
{

namespace
{
/// A toy's surface: no metal, no shine.
constexpr double Roughness = 1;
constexpr double Metalness = 0;

bool NoImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    return true;
}

void NameMaterials(tinygltf::Model& model, std::span<const ModelMaterial> materials)
{
    for (std::size_t slot = 0; slot < model.materials.size(); ++slot)
    {
        auto& written = model.materials[slot];
        const ModelMaterial given = slot < materials.size() ? materials[slot] : ModelMaterial{};
        written.name = given.name.empty() ? fmt::format("Slot {}", slot) : given.name;
        // glTF's colour factors are in linear light; ours are as a colour picker gives them.
        const Engine::Color linear = given.color.Linear();
        written.pbrMetallicRoughness.baseColorFactor = {linear.r, linear.g, linear.b, linear.a};
        written.pbrMetallicRoughness.roughnessFactor = Roughness;
        written.pbrMetallicRoughness.metallicFactor = Metalness;
    }
}

/// Turns the engine's flat list of joints, each placed in the model's space, into the rig's named hierarchy
/// of bones placed in their parents' spaces.
bool ArrangeBones(tinygltf::Model& model, const Rig& rig)
{
    if (model.skins.empty())
        return true;
    tinygltf::Skin& skin = model.skins.front();
    if (static_cast<int>(skin.joints.size()) != rig.BoneCount())
    {
        Engine::Console::Error(fmt::format("A model skinned on {} bones cannot be written with a rig of {}",
                                           skin.joints.size(), rig.BoneCount()));
        return false;
    }
    auto joint = [&](int bone) -> tinygltf::Node& { return model.nodes[static_cast<std::size_t>(skin.joints[bone])]; };
    std::vector<int> roots;
    for (int bone = 0; bone < rig.BoneCount(); ++bone)
    {
        tinygltf::Node& node = joint(bone);
        node.name = rig.Name(bone);
        node.matrix.clear();
        const Engine::Matrix4 local = rig.LocalPose(bone);
        const Engine::Vector3 position{local[3]};
        const Engine::Quaternion rotation = glm::quat_cast(local);
        // Mirrored in x: the position's x changes sign, and so does the turn about the other two axes.
        node.translation = {-position.x, position.y, position.z};
        node.rotation = {rotation.x, -rotation.y, -rotation.z, rotation.w};
        if (rig.Parent(bone) == Rig::NoBone)
            roots.push_back(skin.joints[static_cast<std::size_t>(bone)]);
        else
            joint(rig.Parent(bone)).children.push_back(skin.joints[static_cast<std::size_t>(bone)]);
    }
    skin.name = "Skin";
    skin.skeleton = roots.size() == 1 ? roots.front() : -1;

    tinygltf::Scene& scene = model.scenes.front();
    std::erase_if(scene.nodes,
                  [&](int node)
                  {
                      const bool isJoint = std::find(skin.joints.begin(), skin.joints.end(), node) != skin.joints.end();
                      return isJoint && std::find(roots.begin(), roots.end(), node) == roots.end();
                  });
    return true;
}
} // namespace

std::vector<std::uint8_t> EncodeModel(const Engine::Mesh& mesh, std::span<const ModelMaterial> materials,
                                      const Rig* rig)
{
    const std::vector<std::uint8_t> geometry = Engine::EncodeGlb(mesh);
    tinygltf::TinyGLTF gltf;
    gltf.SetImageLoader(NoImages, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!gltf.LoadBinaryFromMemory(&model, &error, &warning, geometry.data(),
                                   static_cast<unsigned int>(geometry.size())))
    {
        Engine::Console::Error(fmt::format("The model \"{}\" cannot be written: {}", mesh.name, error));
        return {};
    }

    NameMaterials(model, materials);
    for (tinygltf::Node& node : model.nodes)
        if (node.mesh >= 0)
            node.name = mesh.name;
    if (rig && !ArrangeBones(model, *rig))
        return {};

    std::ostringstream stream;
    gltf.WriteGltfSceneToStream(&model, stream, false, true);
    const std::string bytes = stream.str();
    return {bytes.begin(), bytes.end()};
}

bool WriteModel(const std::string& path, const Engine::Mesh& mesh, std::span<const ModelMaterial> materials,
                const Rig* rig)
{
    const std::vector<std::uint8_t> bytes = EncodeModel(mesh, materials, rig);
    return !bytes.empty() && Engine::Assets::WriteBytes(path + ".glb", bytes);
}

} // namespace Content
