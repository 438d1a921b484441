/*
 * Checks that meshes come through the glb format and the asset loader unchanged, and that bad
 * input is refused with an error. One group of tests encodes a mesh and decodes it, or reads the
 * encoded bytes directly. Another writes files into the data folder and loads them by path without
 * the extension. The rest cover primitives saved with a scene template and the rules for triangle
 * indices.
 */
#include "engine/render/Mesh.h"

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

#include <string>

using namespace Engine;

namespace
{
/// Two triangles in two submeshes, skinned to two bones, with every kind of vertex value.
std::shared_ptr<Mesh> TwoPartMesh()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Flag";
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}});
    mesh->SetNormals(std::vector<Vector3>(6, Vector3Back));
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.25f, 0}, {0.25f, 0.75f}});
    mesh->SetColors({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 1}, {1, 2, 3, 4}, {5, 6, 7, 8}});
    BoneWeight first;
    BoneWeight second;
    // Bone 1 pulls with 0.75 and bone 0 with 0.25, which add up to 1; the last two slots have no
    // weight. The order 1, 0 would reveal bones that were sorted or swapped.
    second.bones = {1, 0, 0, 0};
    second.weights = {0.75f, 0.25f, 0, 0};
    mesh->SetBoneWeights({first, first, first, second, second, second});
    // The second pose is both moved and turned, so a mistake in converting either part shows.
    mesh->SetBindPoses({Matrix4(1), TRS({-1, 0, 0}, Euler(0, 30, 0), Vector3One)});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    // The order 3, 5, 4 winds clockwise seen from -z, like 0, 1, 2 above; 3, 4, 5 would face the
    // other way.
    mesh->SetTriangles({3, 5, 4}, 1);
    return mesh;
}

void ExpectNear(const Matrix4& a, const Matrix4& b)
{
    // Compared element by element with a tolerance, as the turned pose holds rounded sines and
    // cosines.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            EXPECT_NEAR(a[column][row], b[column][row], 1e-5f);
}
} // namespace

class MeshTest : public EngineTest
{
protected:
    MeshTest() { RegisterEngineTypes(); }
};

TEST_F(MeshTest, AGlbFileKeepsEverythingAMeshHolds)
{
    const auto original = TwoPartMesh();
    const auto bytes = EncodeGlb(*original);
    const auto loaded = DecodeGlb(bytes, "flag.glb");
    ASSERT_NE(loaded, nullptr);

    EXPECT_EQ(loaded->name, "Flag");
    EXPECT_EQ(loaded->Vertices(), original->Vertices());
    EXPECT_EQ(loaded->Normals(), original->Normals());
    ASSERT_EQ(loaded->UVs().size(), original->UVs().size());
    // A 16-bit step over the range 0 to 1 is about 0.000015, so a value such as 0.25 may come back
    // slightly off and exact equality would fail.
    for (std::size_t i = 0; i < original->UVs().size(); ++i)
        EXPECT_LT(Distance(loaded->UVs()[i], original->UVs()[i]), 1e-5f) << i << ": kept in 16 bits an axis";
    EXPECT_EQ(loaded->Colors(), original->Colors());
    ASSERT_EQ(loaded->SubMeshCount(), 2);
    EXPECT_EQ(loaded->Triangles(0), original->Triangles(0));
    EXPECT_EQ(loaded->Triangles(1), original->Triangles(1));
    ASSERT_TRUE(loaded->IsSkinned());
    // Vertex 4 is one of the three with two bones, so it tests more than the default weights
    // would.
    EXPECT_EQ(loaded->BoneWeights()[4].bones, original->BoneWeights()[4].bones);
    EXPECT_EQ(loaded->BoneWeights()[4].weights, original->BoneWeights()[4].weights);
    ASSERT_EQ(loaded->BindPoses().size(), 2u);
    ExpectNear(loaded->BindPoses()[1], original->BindPoses()[1]);
    EXPECT_EQ(loaded->GetBounds(), original->GetBounds());
}

TEST_F(MeshTest, MeshesLoadFromTheDataFolderByPath)
{
    const auto bytes = EncodeGlb(*Primitives::Cube());
    WriteData("models/Crate.glb", std::string(bytes.begin(), bytes.end()));

    const auto crate = Assets::Load<Mesh>("models/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->AssetPath(), "models/Crate");
    EXPECT_EQ(crate->TriangleCount(), 12);
    EXPECT_EQ(crate->GetBounds().Size(), Vector3(1, 1, 1));
    // Loading the same path again gives the same mesh object, not a second copy.
    EXPECT_EQ(Assets::Load<Mesh>("models/Crate"), crate);
}

TEST_F(MeshTest, APrimitiveIsSavedByItsPathAndLoadsAsTheSameMesh)
{
    SceneObject& original = MakeObject("Kerb");
    original.AddComponent<MeshRenderer>().mesh = Primitives::Cube();

    const auto saved = SceneFile::Save(*Template::CopyOf(original, "templates/Kerb"));
    const auto loaded = SceneFile::LoadTemplate(saved, "templates/Kerb");

    ASSERT_NE(loaded, nullptr);
    // The pointers are compared: the loaded renderer must refer to the shared cube, not to an
    // equal mesh stored in the template.
    EXPECT_EQ(loaded->Root()->GetComponent<MeshRenderer>()->mesh, Primitives::Cube());
    EXPECT_EQ(Assets::Load<Mesh>("primitives/Sphere"), Primitives::Sphere());
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(MeshTest, ADamagedOrMissingFileLoadsAsNoneWithAnError)
{
    const auto bytes = EncodeGlb(*TwoPartMesh());
    const std::string whole(bytes.begin(), bytes.end());
    struct Case
    {
        const char* what;
        std::string content;
    };
    // The half file still begins like a real glb, so it gets further into decoding than the plain
    // text does. The case's name is also its file name, which lets the log check find it.
    for (const auto& [what, content] :
         {Case{"cut short", whole.substr(0, whole.size() / 2)}, Case{"not a glb", "just some text"}, Case{"empty", ""}})
    {
        SCOPED_TRACE(what);
        // Cleared for each case, so that an earlier error cannot satisfy this one's check.
        ClearLog();
        WriteData(std::string("models/") + what + ".glb", content);
        EXPECT_EQ(Assets::Load<Mesh>(std::string("models/") + what), nullptr);
        EXPECT_TRUE(Logged(LogLevel::Error, what));
    }
    ClearLog();
    EXPECT_EQ(Assets::Load<Mesh>("models/Nothing"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "models/Nothing"));
}

TEST_F(MeshTest, TrianglesMustNameVerticesTheMeshHas)
{
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // Three vertices have indices 0 to 2, so 3 is one too far. The next call gives two indices,
    // which is no whole triangle. Each call logs one error and leaves the mesh without triangles.
    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, 1});
    EXPECT_TRUE(mesh.Triangles().empty());
    EXPECT_EQ(Errors().size(), 2u);

    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.TriangleCount(), 1);
    // The edges from the first vertex are (0, 1, 0) and (1, 1, 0); their cross product is (0, 0,
    // -1).
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.Normals()[0], Vector3Back) << "A clockwise triangle seen from -z faces -z";
}

TEST_F(MeshTest, AGlbFileIsRightHandedForOtherTools)
{
    Mesh mesh;
    // All x values are positive, so mirroring moves the bounds from 1..2 to -2..-1. A mesh centred
    // on x = 0 would hide a missing mirror.
    mesh.SetVertices({{1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    const auto bytes = EncodeGlb(mesh);

    // A glb file is a 12-byte header, then a chunk of JSON: its length (4 bytes), its kind (4), its text.
    ASSERT_GT(bytes.size(), 20u);
    // The length is stored lowest byte first. The top byte is cast before its shift because a
    // value of 128 or more would not fit a signed int. The text then starts at 12 + 4 + 4 = 20.
    const std::uint32_t length =
        bytes[12] | bytes[13] << 8 | bytes[14] << 16 | static_cast<std::uint32_t>(bytes[15]) << 24;
    const auto json = ParseJson(std::string(bytes.begin() + 20, bytes.begin() + 20 + length));
    ASSERT_TRUE(json);
    const Data& positions = (*json)["accessors"][0];
    EXPECT_EQ(positions["min"][0].AsDouble(), -2) << "x is mirrored on the way out";
    EXPECT_EQ(positions["max"][0].AsDouble(), -1);
}
