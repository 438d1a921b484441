/*
 * Bakes the level scenes, opens them as the game does and checks what they hold and how they look.
 * Some tests compare data: the scene names against the build list, the built street's folders, and
 * two saves of one level. Others judge colour, either from drawn pixels or from the tint and
 * material that a play picked. For the pixel checks, Draw poses the main camera, runs a frame and
 * stores the picture in the fixture, and At then looks a world point up in that stored picture, so
 * a Draw has to come first.
 */
#include "content/levels/Levels.h"
#include "engine/assets/Assets.h"
#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "framework/services/colors/ColorSetupManager.h"
#include "game/camera/CameraFollow.h"
#include "game/street/WorldCreator.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
/// Every level design, baked and then opened as the game opens it.
class LevelSceneTest : public BakedSceneTest
{
protected:
    /// Draws the open scene from a camera placed so, with the gameplay camera's own moves held.
    void Draw(Vector3 position, Vector3 eulerAngles)
    {
        if (auto* follow = Scenes::FindObjectOfType<CameraFollow>())
            follow->SetEnabled(false);
        Camera::Main()->Owner().SetPosition(position);
        Camera::Main()->Owner().SetEulerAngles(eulerAngles);
        RunFrame();
        pixels = Frame();
    }

    // Projects through the camera as it stands now but reads the picture of the last Draw, so the
    // two agree only while the camera has not moved since. The screen position is cut down to a
    // whole pixel.
    Color32 At(Vector3 world) const
    {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return PixelAt(pixels, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Sums the distances of the three colour channels and leaves alpha out. Colours that differ by
    // 30, 10 and 0 give 40, and a difference of 20 in each channel gives 60, which does not pass
    // the "greater than 60" checks below.
    static int Difference(Color32 a, Color32 b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    std::vector<Color32> pixels;
};
} // namespace

TEST_F(LevelSceneTest, EveryDesignIsListedAsAScene)
{
    const auto names = Content::LevelSceneNames();
    ASSERT_GE(names.size(), 3u);
    const auto list = ParseJson(*Assets::ReadText("scenes/build.json"));
    ASSERT_TRUE(list.has_value());
    for (const std::string& name : names)
    {
        // The check runs one way: each level must be in the list, while the list may hold other
        // scenes too, in whatever order.
        bool listed = false;
        for (const Data& entry : list->Items())
            listed = listed || entry.AsString() == name;
        EXPECT_TRUE(listed) << name;
    }
}

// Once every level has been played the game plays the later ones again: a run of the last levels, never the lesson.
TEST_F(LevelSceneTest, TheLoopListIsTheLaterLevels)
{
    const auto names = Content::LevelSceneNames();
    const auto loop = Content::LoopLevelSceneNames();
    ASSERT_FALSE(loop.empty());
    // Strictly shorter, so at least the first level is left out. It also keeps the iterator
    // arithmetic below inside the names: with 10 names and 7 in the loop, the loop is compared
    // with names 3 to 9, order included.
    ASSERT_LT(loop.size(), names.size());
    EXPECT_TRUE(std::equal(loop.begin(), loop.end(), names.end() - static_cast<std::ptrdiff_t>(loop.size())));
}

TEST_F(LevelSceneTest, ALevelOpensWithItsStreetBuilt)
{
    for (const std::string& name : Content::LevelSceneNames())
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Scenes::LoadScene(name).IsValid());
        RunFrame();
        const auto* builder = Scenes::FindObjectOfType<WorldCreator>();
        ASSERT_NE(builder, nullptr);
        ASSERT_TRUE(builder->roadsFolder);
        EXPECT_TRUE(builder->roadParts.back().isEnding);
        EXPECT_GT(builder->roadsFolder->ChildCount(), 2u);
        EXPECT_GT(builder->buildingsFolder->ChildCount(), 2u);
        ASSERT_TRUE(builder->obstaclesFolder);
        EXPECT_FALSE(builder->obstaclesFolder->ActiveSelf()) << "the obstacles wait for the level's start";
        // The obstacles exist already at this point; it is only their folder that is inactive.
        EXPECT_FALSE(builder->spawnedObstacles.empty());
        // The streamed message is evaluated only when the check fails, so front() is not reached
        // on an empty list.
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
}

TEST_F(LevelSceneTest, ALevelLoadedAgainHoldsWhatItHeldAtItsFirstLoad)
{
    // What a load builds, before the start hooks pick a play's graffiti: the first time with nothing of the level
    // loaded before, the second with its models, textures and materials already in, as at a restart.
    const std::string name = Content::LevelSceneNames().back();
    std::vector<Data> saved;
    for (int load = 0; load < 2; ++load)
    {
        // Both loads start from the same seed, so random choices made while loading come out alike
        // and a difference between the saves comes from the load itself.
        Random::Seed(5);
        const SceneHandle level = Scenes::LoadScene(name);
        ASSERT_TRUE(level.IsLoaded());
        saved.push_back(SceneFile::Save(*level.Get()));
    }
    // Guards the comparison below, which two nearly empty saves would pass as well.
    EXPECT_GT(saved[0]["objects"].Items().size(), 1000u);
    EXPECT_TRUE(saved[0] == saved[1]);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LevelSceneTest, TheStreetReadsAsAStreetFromTheRideAndFromAbove)
{
    ASSERT_TRUE(Scenes::LoadScene("Level03").IsValid());
    RunFrame();
    const auto* builder = Scenes::FindObjectOfType<WorldCreator>();
    ASSERT_NE(builder, nullptr);
    // The middle of the right sidewalk: an edge at 6 with a sidewalk 4 wide would give 8.
    const float sidewalkX = builder->xRightEdge + builder->rightSidewalkSize / 2;

    Draw({0, 6, 60}, {16, 0, 0});
    Keep(pixels, "Level03-ride.png");
    // Low in the middle lies the road; high up, the sky.
    const Color32 road =
        pixels[static_cast<std::size_t>(height / 8) * width + static_cast<std::size_t>(width / 2 - width / 6)];
    // Rows count from the bottom of the picture. At 540 by 960 the sky is read at row 900, column
    // 270, and the road at row 120, column 180.
    const Color32 sky =
        pixels[static_cast<std::size_t>(height - height / 16) * width + static_cast<std::size_t>(width / 2)];
    EXPECT_GT(Difference(road, sky), 60) << "the road and the sky differ";
    EXPECT_GT(road.b, road.r) << "the road is the cool blue-grey of tarmac";

    Draw({0, 120, 60}, {90, 0, 0});
    Keep(pixels, "Level03-above.png");
    // Both points lie at the same distance along the street, so only the surface differs. The
    // sidewalk's point is raised to its own height so that it projects onto the top of it.
    EXPECT_GT(Difference(At({builder->LaneCenter(1), 0, 60}), At({sidewalkX, builder->sidewalksHeight, 60})), 60);
}

TEST_F(LevelSceneTest, EachPlayOfALevelTintsItsBackdropAndItsRoad)
{
    std::set<std::string> skies;
    std::set<std::string> roads;
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
    {
        SCOPED_TRACE(seed);
        // Seeded before the load, so each round is a different play that can still be repeated
        // from the seed in the trace.
        Random::Seed(seed);
        ASSERT_TRUE(Scenes::LoadScene("Level02").IsValid());
        RunFrame();

        const Maldrek::ColorSetup* road = Maldrek::ColorSetupManager::FindColorByName(Shader::RoadTint);
        const Maldrek::ColorSetup* backdrop = Maldrek::ColorSetupManager::FindColorByName("Color_Backdrop");
        ASSERT_NE(road, nullptr);
        ASSERT_NE(backdrop, nullptr);
        const Color tint = Shader::GetGlobalColor(Shader::RoadTint);
        EXPECT_NE(std::ranges::find(road->colors, tint), road->colors.end()) << "the road takes one of its tints";
        roads.insert(tint.ToHex());

        SceneObject* sphere = nullptr;
        // Goes through all objects without stopping, so the last one of that name would win. With
        // none, the pointer stays null and the assertion below ends the test.
        for (SceneObject* object : Scenes::ActiveScene().Get()->AllObjects())
            if (object->Name() == "Background Sphere")
                sphere = object;
        ASSERT_NE(sphere, nullptr);
        const Color sky = sphere->GetComponent<MeshRenderer>()->SharedMaterial()->GetMainColor();
        EXPECT_NE(std::ranges::find(backdrop->colors, sky), backdrop->colors.end());
        skies.insert(sky.ToHex());
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
    // Sets drop repeats, so this counts distinct colours over the eight plays. Two are enough, as
    // different seeds may well pick the same tint.
    EXPECT_GE(skies.size(), 2u) << "the backdrop varies from play to play";
    EXPECT_GE(roads.size(), 2u) << "and so does the road";
}
