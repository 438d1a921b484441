/*
 * Checks the model encoder from two sides: through the engine's own loader, which must give back
 * the mesh that went in, and through the tinygltf library, which shows the file as other programs
 * see it. Small helpers pull floats, byte normals and indices out of the library's buffers and
 * rebuild node transforms. The inputs are a lopsided pair of solids in two materials, which brings
 * out a mirrored axis, and a skinned arm on three bones. The last test hands over a rig with too
 * few bones and expects an empty result and a logged error.
 */
#include "content/export/ModelFile.h"

#include "content/paint/Palette.h"
#include "content/rigs/Rig.h"
#include "content/shapes/MeshBuilder.h"
#include "tests/content/ContentTest.h"
#include "tests/content/MeshChecks.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <array>
#include <cstring>

using namespace Content;
using Engine::Vector3;

namespace
{
constexpr float Tolerance = 1e-5f;

/// A box one metre to our right and a wedge three metres ahead, in two materials.
Engine::Mesh RightAndAhead()
{
    MeshBuilder builder;
    builder.Paint(Palette::Coral).Box({1, 1, 1}, 0.1f).At({2, 0, 0});
    // The slot number picks the submesh and the entry of Materials below: slot 1 is the wedge and
    // goes with Ramp.
    builder.InSlot(1).Paint(Palette::Teal).Wedge({1, 1, 1}).At({0, 0, 3});
    return builder.Build("RightAndAhead");
}

const std::array<ModelMaterial, 2> Materials{ModelMaterial{"Body", Palette::Coral},
                                             ModelMaterial{"Ramp", Palette::Teal}};

bool NoImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    return true;
}

/// What the glTF library itself makes of a file, as other tools would open it.
struct Opened
{
    tinygltf::Model model;
    std::string error;
    std::string warning;
    bool loaded = false;
};

Opened Open(const std::vector<std::uint8_t>& bytes)
{
    Opened opened;
    tinygltf::TinyGLTF gltf;
    gltf.SetImageLoader(NoImages, nullptr);
    opened.loaded = gltf.LoadBinaryFromMemory(&opened.model, &opened.error, &opened.warning, bytes.data(),
                                              static_cast<unsigned int>(bytes.size()));
    return opened;
}

// Expects an accessor of tightly packed floats, since it copies them in one run and does not look
// at a stride. Ten entries of three components give 30 values, ten 4 by 4 matrices give 160.
std::vector<float> Floats(const tinygltf::Model& model, int accessorIndex)
{
    const auto& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    const auto& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const auto& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
    std::vector<float> values(accessor.count * static_cast<std::size_t>(tinygltf::GetNumComponentsInType(
                                                   static_cast<std::uint32_t>(accessor.type))));
    // An accessor's offset counts from the start of its buffer view, and the view's from the start
    // of the buffer, so both are added.
    std::memcpy(values.data(), buffer.data.data() + view.byteOffset + accessor.byteOffset,
                values.size() * sizeof(float));
    return values;
}

/// A normal accessor as other tools read it: signed bytes padded to four, each over 127.
std::vector<float> ByteNormals(const tinygltf::Model& model, int accessorIndex)
{
    const auto& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    const auto& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const auto& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
    EXPECT_EQ(accessor.componentType, TINYGLTF_COMPONENT_TYPE_BYTE);
    EXPECT_TRUE(accessor.normalized);
    // glTF wants vertex attributes on four-byte boundaries, so three bytes of normal take a fourth
    // as padding.
    EXPECT_EQ(view.byteStride, 4u);
    // Plain glTF allows only float normals; byte normals need this extension, and listing it as
    // required tells a reader without it not to go on.
    EXPECT_NE(std::find(model.extensionsRequired.begin(), model.extensionsRequired.end(), "KHR_mesh_quantization"),
              model.extensionsRequired.end());
    std::vector<float> values;
    for (std::size_t i = 0; i < accessor.count; ++i)
    {
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            // The buffer holds unsigned bytes, so the cast brings back the sign: 129 becomes -127,
            // which is -1 after the division. The y of vertex 2 lies 4 * 2 + 1 = 9 bytes in.
            const auto raw =
                static_cast<std::int8_t>(buffer.data[view.byteOffset + accessor.byteOffset + 4 * i + axis]);
            values.push_back(static_cast<float>(raw) / 127.0f);
        }
    }
    return values;
}

std::vector<std::uint32_t> Indices(const tinygltf::Model& model, int accessorIndex)
{
    const auto& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    const auto& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const auto& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
    EXPECT_EQ(accessor.componentType, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) << "a small model's corners fit 16 bits";
    std::vector<std::uint16_t> values(accessor.count);
    std::memcpy(values.data(), buffer.data.data() + view.byteOffset + accessor.byteOffset,
                values.size() * sizeof(std::uint16_t));
    // Widened to 32 bits on return, so callers need not know how the file stores its indices.
    return {values.begin(), values.end()};
}

glm::mat4 NodeTransform(const tinygltf::Node& node)
{
    // A glTF node carries either a whole matrix or separate parts, and a part left out stands for
    // no change.
    if (!node.matrix.empty())
    {
        glm::mat4 matrix;
        // glTF writes matrices column by column, as glm keeps them: element 12 lands in
        // matrix[3][0], the x of the translation.
        for (int i = 0; i < 16; ++i)
            matrix[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        return matrix;
    }
    const glm::vec3 translation = node.translation.empty()
                                      ? glm::vec3(0)
                                      : glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
    // glTF orders a quaternion x, y, z, w, while glm's constructor takes w first, hence element 3
    // in front.
    const glm::quat rotation =
        node.rotation.empty() ? glm::quat(1, 0, 0, 0)
                              : glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                          static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
    // Scale is taken as one; a node's own scale is not read.
    return Engine::TRS(translation, rotation, Engine::Vector3One);
}

/// A node's place in the scene: its own transform after its parents'.
glm::mat4 WorldTransform(const tinygltf::Model& model, int node)
{
    glm::mat4 world = NodeTransform(model.nodes[static_cast<std::size_t>(node)]);
    // Nodes list their children but not their parent, so each round searches all nodes for the one
    // that lists the current node. The climb ends when none does, which relies on the nodes
    // forming a tree.
    for (bool found = true; found;)
    {
        found = false;
        for (int parent = 0; parent < static_cast<int>(model.nodes.size()); ++parent)
        {
            const auto& children = model.nodes[static_cast<std::size_t>(parent)].children;
            if (std::find(children.begin(), children.end(), node) != children.end())
            {
                // The parent goes on the left, so that it acts after everything gathered so far.
                world = NodeTransform(model.nodes[static_cast<std::size_t>(parent)]) * world;
                node = parent;
                found = true;
                break;
            }
        }
    }
    return world;
}

/// Hips at the origin, a spine above, and an arm out to the right whose elbow is turned.
Rig ArmRig()
{
    Rig rig;
    // AddBone returns the index that a child names as its parent, so parents are added first. The
    // order also matters to SkinnedArm, which uses the plain numbers 0, 1 and 2 for hips, upper
    // arm and lower arm.
    const int hips = rig.AddBone("Hips", {0, 1, 0}, Rig::NoBone, Engine::HumanBone::Hips);
    const int shoulder =
        rig.AddBone("RightUpperArm", {0.2f, 1.5f, 0}, hips, Engine::HumanBone::RightUpperArm, Engine::Euler(0, 0, -80));
    rig.AddBone("RightLowerArm", {0.5f, 1.45f, 0.05f}, shoulder, Engine::HumanBone::RightLowerArm,
                Engine::Euler(10, 30, -90));
    return rig;
}

Engine::Mesh SkinnedArm(const Rig& rig)
{
    MeshBuilder builder;
    builder.OnBone(0).Slab({0.3f, 0.5f, 0.2f}).At({0, 1, 0});
    rig.Limb(builder, 1, 2, {0.8f, 1.4f, 0.1f}, 0.05f);
    return rig.Skin(builder, "Arm");
}
} // namespace

class ModelFileTest : public ContentTest
{
};

TEST_F(ModelFileTest, AModelReadsBackWithTheSameVerticesAndWinding)
{
    const Engine::Mesh built = RightAndAhead();
    ASSERT_TRUE(WriteModel("models/RightAndAhead", built, Materials));

    const auto read = Engine::Assets::Load<Engine::Mesh>("models/RightAndAhead");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, "RightAndAhead");
    // Exact equality is fair here: turning the x axis round only flips a float's sign, and doing
    // so twice gives back the same value.
    EXPECT_EQ(read->Vertices(), built.Vertices());
    ASSERT_EQ(read->Normals().size(), built.Normals().size());
    for (std::size_t i = 0; i < built.Normals().size(); ++i)
    {
        // Bytes alone would leave lengths a little off one, so this holds only if the loader
        // normalizes what it reads.
        EXPECT_NEAR(glm::length(read->Normals()[i]), 1, 1e-6f) << i;
        EXPECT_GT(glm::dot(read->Normals()[i], built.Normals()[i]), 0.9999f) << i << ": kept in bytes, within a degree";
    }
    EXPECT_EQ(read->Colors(), built.Colors());
    ASSERT_EQ(read->UVs().size(), built.UVs().size());
    for (std::size_t i = 0; i < built.UVs().size(); ++i)
        EXPECT_NEAR(Engine::Distance(read->UVs()[i], built.UVs()[i]), 0, Tolerance);
    ASSERT_EQ(read->SubMeshCount(), 2);
    // The indices must match in order as well, so a triangle whose winding had changed would fail.
    for (int subMesh = 0; subMesh < 2; ++subMesh)
        EXPECT_EQ(read->Triangles(subMesh), built.Triangles(subMesh));
    EXPECT_TRUE(MeshChecks::IsClosedAndConsistent(*read));
    EXPECT_GT(MeshChecks::SignedVolume(*read), 0) << "faces still point out";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ModelFileTest, OtherToolsSeeOurForwardAsTheirsAndOurRightAsTheirMinusX)
{
    const Opened opened = Open(EncodeModel(RightAndAhead(), Materials));
    ASSERT_TRUE(opened.loaded) << opened.error;
    EXPECT_EQ(opened.warning, "");
    ASSERT_EQ(opened.model.meshes.size(), 1u);
    const auto& primitives = opened.model.meshes.front().primitives;
    ASSERT_EQ(primitives.size(), 2u);

    // The box lies from 1.5 to 2.5 metres to our right, the wedge from 2.5 to 3.5 ahead.
    const int positionAccessor = primitives.front().attributes.at("POSITION");
    const auto& bounds = opened.model.accessors[static_cast<std::size_t>(positionAccessor)];
    // The box's far side at 2.5 to our right becomes -2.5, the least x. The wedge, half a metre to
    // either side of the middle, gives the greatest x of 0.5. These bounds come from the first
    // primitive's accessor yet take in both solids, so it has to hold the vertices of both.
    EXPECT_NEAR(bounds.minValues[0], -2.5, Tolerance);
    EXPECT_NEAR(bounds.maxValues[0], 0.5, Tolerance);
    EXPECT_NEAR(bounds.maxValues[2], 3.5, Tolerance);
    EXPECT_NEAR(bounds.minValues[1], -0.5, Tolerance);

    // glTF's front faces turn anticlockwise, facing along (b - a) x (c - a) in its right-handed frame: out of
    // the solid, and the way the normals point.
    const std::vector<float> positions = Floats(opened.model, positionAccessor);
    // Read once from the first primitive and used for both, as the primitives share their vertices
    // and differ in their indices.
    const std::vector<float> normals = ByteNormals(opened.model, primitives.front().attributes.at("NORMAL"));
    auto at = [](const std::vector<float>& values, std::uint32_t i)
    { return glm::vec3(values[std::size_t{i} * 3], values[std::size_t{i} * 3 + 1], values[std::size_t{i} * 3 + 2]); };
    float volume = 0;
    for (const auto& primitive : primitives)
    {
        const std::vector<std::uint32_t> indices = Indices(opened.model, primitive.indices);
        // Written as i + 2 < size because size - 2 would wrap round to a huge number on an empty
        // list.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            const glm::vec3 a = at(positions, indices[i]);
            const glm::vec3 face = glm::cross(at(positions, indices[i + 1]) - a, at(positions, indices[i + 2]) - a);
            // Adds the signed volume of the tetrahedron between the origin and this triangle. Over
            // closed solids the parts outside cancel, and the sum is positive when the faces are
            // wound outwards.
            volume += glm::dot(a, face) / 6;
            EXPECT_GT(glm::dot(face, at(normals, indices[i])), 0);
        }
    }
    EXPECT_GT(volume, 0);

    ASSERT_EQ(opened.model.materials.size(), 2u);
    EXPECT_EQ(opened.model.materials[0].name, "Body");
    EXPECT_EQ(opened.model.materials[1].name, "Ramp");
    // glTF's base colour is linear, so the palette's colour is converted before its green is
    // compared.
    EXPECT_NEAR(opened.model.materials[1].pbrMetallicRoughness.baseColorFactor[1], Palette::Teal.Linear().g, Tolerance);
}

TEST_F(ModelFileTest, ASkinnedModelCarriesItsNamedBonesAtTheBindPose)
{
    const Rig rig = ArmRig();
    const Engine::Mesh arm = SkinnedArm(rig);
    const std::vector<std::uint8_t> bytes = EncodeModel(arm, {}, &rig);

    const Opened opened = Open(bytes);
    ASSERT_TRUE(opened.loaded) << opened.error;
    EXPECT_EQ(opened.warning, "");
    ASSERT_EQ(opened.model.skins.size(), 1u);
    const auto& skin = opened.model.skins.front();
    ASSERT_EQ(skin.joints.size(), 3u);
    // joints holds node indices in the order of the rig's bones, so bone 2 must be looked up
    // through it and not used as a node number.
    const auto& elbow = opened.model.nodes[static_cast<std::size_t>(skin.joints[2])];
    EXPECT_EQ(elbow.name, "RightLowerArm");
    const auto& children = opened.model.nodes[static_cast<std::size_t>(skin.joints[1])].children;
    EXPECT_EQ(children, std::vector<int>{skin.joints[2]}) << "the lower arm hangs from the upper";

    // Each bone, placed through its parents, undoes its inverse bind matrix.
    const std::vector<float> inverseBinds = Floats(opened.model, skin.inverseBindMatrices);
    for (std::size_t bone = 0; bone < skin.joints.size(); ++bone)
    {
        glm::mat4 inverseBind;
        // Both sides are 16 floats stored by columns, so a plain copy will do; bone 2 starts at
        // float 32.
        std::memcpy(&inverseBind[0][0], &inverseBinds[bone * 16], sizeof inverseBind);
        // At the bind pose a bone's place times its inverse bind matrix is the identity, which
        // means that the skin is not deformed.
        const glm::mat4 product = WorldTransform(opened.model, skin.joints[bone]) * inverseBind;
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(product[column][row], column == row ? 1 : 0, 1e-4f) << "bone " << bone;
    }
    // In their frame, the arm reaches out to -x.
    EXPECT_LT(WorldTransform(opened.model, skin.joints[2])[3].x, -0.4f);

    const auto read = Engine::DecodeGlb(bytes, "arm");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->BindPoses().size(), 3u);
    for (std::size_t bone = 0; bone < 3; ++bone)
    {
        for (int column = 0; column < 4; ++column)
        {
            // Compares the x, y and z of each column; the conversion to Vector3 drops the bottom
            // row.
            EXPECT_NEAR(
                Engine::Distance(Vector3(read->BindPoses()[bone][column]), Vector3(arm.BindPoses()[bone][column])), 0,
                1e-5f);
        }
    }
    ASSERT_EQ(read->BoneWeights().size(), arm.BoneWeights().size());
    for (std::size_t i = 0; i < arm.BoneWeights().size(); ++i)
    {
        // Bone numbers and weights are compared exactly, so the file must store the weights
        // without rounding them.
        EXPECT_EQ(read->BoneWeights()[i].bones, arm.BoneWeights()[i].bones);
        EXPECT_EQ(read->BoneWeights()[i].weights, arm.BoneWeights()[i].weights);
    }
}

TEST_F(ModelFileTest, ARigThatDoesNotFitTheSkinIsRefused)
{
    const Rig rig = ArmRig();
    Rig smaller;
    smaller.AddBone("Hips", {0, 1, 0});

    // The arm is skinned to three bones and this rig has one, so no bytes come back.
    EXPECT_TRUE(EncodeModel(SkinnedArm(rig), {}, &smaller).empty());
    // The log must speak of the mesh's three bones, which tells a refusal for the mismatch from a
    // failure for some other reason.
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "3 bones"));
}
