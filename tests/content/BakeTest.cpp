/*
 * Checks the content bake from both ends: a second bake must leave the same files with the same
 * bytes as the first, and the engine's own asset loader must accept what was written. The fixture
 * only relaunches in authoring mode, so each test runs the bake itself before it looks at the data
 * folder.
 */
#include "content/Bake.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "tests/content/ContentTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace
{
/// Every file of a folder, by its path within it, with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file())
        {
            std::ifstream file(entry.path(), std::ios::binary);
            // Keys are relative with forward slashes on any platform, so the literal names looked
            // up in the tests match.
            files[std::filesystem::relative(entry.path(), folder).generic_string()] =
                std::string(std::istreambuf_iterator<char>(file), {});
        }
    }
    return files;
}
} // namespace

class BakeTest : public ContentTest
{
};

TEST_F(BakeTest, TheSameBakeTwiceGivesTheSameBytes)
{
    ASSERT_EQ(Content::BakeAll(), 0);
    const auto first = Snapshot(DataFolder().Path());
    ASSERT_EQ(Content::BakeAll(), 0);

    // Map equality compares paths as well as bytes, so a file that the second bake adds or drops
    // fails too.
    EXPECT_EQ(Snapshot(DataFolder().Path()), first);
    // Two empty snapshots would also be equal; these names prove that the bake wrote something.
    for (const char* file : {"models/Bench.glb", "models/LampPost.glb", "models/BoxTree.glb",
                             "textures/RoadMarkings.png", "sounds/Chime.wav"})
        EXPECT_TRUE(first.contains(file)) << file;
}

TEST_F(BakeTest, TheExampleAssetsLoadAsTheGameLoadsThem)
{
    ASSERT_EQ(Content::BakeAll(), 0);

    for (const char* model : {"models/Bench", "models/LampPost", "models/BoxTree"})
    {
        const auto mesh = Engine::Assets::Load<Engine::Mesh>(model);
        ASSERT_NE(mesh, nullptr) << model;
        EXPECT_GT(mesh->TriangleCount(), 0);
        EXPECT_NEAR(mesh->GetBounds().Min().y, 0, 1e-4f) << model << " stands on the ground";
    }
    // The loop above has asserted that this model loads, so the pointer is used directly.
    EXPECT_EQ(Engine::Assets::Load<Engine::Mesh>("models/LampPost")->SubMeshCount(), 2);
    EXPECT_NE(Engine::Assets::Load<Engine::Texture>("textures/RoadMarkings"), nullptr);
    const auto chime = Engine::Assets::Load<Engine::AudioClip>("sounds/Chime");
    ASSERT_NE(chime, nullptr);
    EXPECT_GT(chime->LengthSeconds(), 0.5f);
    EXPECT_TRUE(Errors().empty());
}
