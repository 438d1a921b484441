#include "content/Bake.h"
#include "content/levels/Levels.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/device/GraphicsContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "game/GameTypes.h"
#include "game/street/WorldCreator.h"
#include "partners/PartnerTypes.h"
#include "sdk/SdkTypes.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace Engine;

namespace
{
/// Every level design, baked and then opened as the game opens it.
class LevelSceneTest : public EngineTest
{
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override
    {
        RegisterEngineTypes();
        Partners::RegisterPartnerTypes();
        VorlaInternal::RegisterSdkTypes();
        Maldrek::RegisterFrameworkCoreTypes();
        Maldrek::RegisterFrameworkServicesTypes();
        RegisterGameTypes();
        settings.authoring = true;
        Relaunch();
        ASSERT_EQ(Content::BakeAll(), 0) << testing::PrintToString(Errors());
        settings.authoring = false;
        Relaunch();
    }

    /// Draws the open scene from a camera placed so, offscreen; false where the machine has no such surface.
    bool Draw(Vector3 position, Vector3 eulerAngles)
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string failure;
        if (!context)
            context = GraphicsContext::OpenOffscreen(Width, Height, failure);
        if (!context)
            return false;
        ScreenInfo screen;
        screen.width = Width;
        screen.height = Height;
        screen.safeArea = {0, 0, static_cast<float>(Width), static_cast<float>(Height)};
        Device().SetScreen(screen);
        if (!renderer)
        {
            renderer = std::make_unique<RenderSystem>(*context);
            App().AddSystem(*renderer);
        }
        Camera::Main()->Owner().SetPosition(position);
        Camera::Main()->Owner().SetEulerAngles(eulerAngles);
        RunFrames(2);
        return Graphics::ReadPixels(nullptr, Rect{0, 0, Width, Height}, pixels);
    }

    void TearDown() override
    {
        if (renderer)
            App().RemoveSystem(*renderer);
        renderer.reset();
        context.reset();
    }

    Color32 At(Vector3 world) const
    {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x);
        const int y = static_cast<int>(screen.y);
        if (x < 0 || y < 0 || x >= Width || y >= Height)
            return {};
        return pixels[static_cast<std::size_t>(y * Width + x)];
    }

    /// Writes the frame to the folder named by KERBSIDE_LEVEL_SHOTS, when it is set, to look at.
    void SaveShot(const std::string& name) const
    {
        const char* folder = std::getenv("KERBSIDE_LEVEL_SHOTS");
        if (!folder)
            return;
        auto shot = Texture::Create(Width, Height, TextureFormat::RGBA32, false);
        shot->SetPixels32(pixels);
        const auto png = shot->EncodeToPNG();
        std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    static int Difference(Color32 a, Color32 b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    std::unique_ptr<GraphicsContext> context;
    std::unique_ptr<RenderSystem> renderer;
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
        bool listed = false;
        for (const Data& entry : list->Items())
            listed = listed || entry.AsString() == name;
        EXPECT_TRUE(listed) << name;
    }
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
        EXPECT_FALSE(builder->spawnedObstacles.empty());
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
}

TEST_F(LevelSceneTest, TheStreetReadsAsAStreetFromTheRideAndFromAbove)
{
    ASSERT_TRUE(Scenes::LoadScene("Level02").IsValid());
    RunFrame();
    const auto* builder = Scenes::FindObjectOfType<WorldCreator>();
    ASSERT_NE(builder, nullptr);
    const float sidewalkX = builder->xRightEdge + builder->rightSidewalkSize / 2;

    if (!Draw({0, 6, 60}, {16, 0, 0}))
        GTEST_SKIP() << "This machine gives no offscreen OpenGL ES 3 surface";
    SaveShot("Level02-ride");
    // Low in the middle lies the road; high up, the sky.
    const Color32 road = pixels[static_cast<std::size_t>(Height / 8 * Width + Width / 2 - Width / 6)];
    const Color32 sky = pixels[static_cast<std::size_t>((Height - Height / 16) * Width + Width / 2)];
    EXPECT_GT(Difference(road, sky), 60) << "the road and the sky differ";
    EXPECT_GT(road.b, road.r) << "the road is the cool blue-grey of tarmac";

    ASSERT_TRUE(Draw({0, 120, 60}, {90, 0, 0}));
    SaveShot("Level02-above");
    EXPECT_GT(Difference(At({builder->LaneCenter(1), 0, 60}), At({sidewalkX, builder->sidewalksHeight, 60})), 60);
}
