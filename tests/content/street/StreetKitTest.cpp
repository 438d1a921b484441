#include "content/Bake.h"
#include "content/street/StreetTemplates.h"
#include "engine/EngineTypes.h"
#include "engine/device/GraphicsContext.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "framework/core/FrameworkCore.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

using namespace Engine;

namespace
{
/// The baked street kit drawn offscreen at the game's size, from the ride camera and from the side. Set
/// KERBSIDE_STREET_SHOTS to a folder to keep the frames as PNG files.
class StreetKitTest : public EngineTest
{
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override
    {
        RegisterEngineTypes();
        Maldrek::RegisterFrameworkCoreTypes();
        settings.authoring = true;
        Relaunch();
        ASSERT_EQ(Content::BakeAll(), 0) << testing::PrintToString(Errors());
        settings.authoring = false;
        Relaunch();

        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string failure;
        context = GraphicsContext::OpenOffscreen(Width, Height, failure);
        if (!context)
            GTEST_SKIP() << "This machine gives no offscreen OpenGL ES 3 surface: " << failure;
        ScreenInfo screen;
        screen.width = Width;
        screen.height = Height;
        screen.safeArea = {0, 0, static_cast<float>(Width), static_cast<float>(Height)};
        Device().SetScreen(screen);
        renderer = std::make_unique<RenderSystem>(*context);
        App().AddSystem(*renderer);
        ASSERT_TRUE(Scenes::LoadScene("StreetKit").IsValid());
        RunFrames(2);
    }

    void TearDown() override
    {
        if (renderer)
            App().RemoveSystem(*renderer);
        renderer.reset();
        context.reset();
    }

    static std::vector<Color32> Frame()
    {
        std::vector<Color32> pixels;
        Graphics::ReadPixels(nullptr, Rect{0, 0, Width, Height}, pixels);
        return pixels;
    }

    static void Keep(const std::vector<Color32>& pixels, const char* name)
    {
        const char* folder = std::getenv("KERBSIDE_STREET_SHOTS");
        if (!folder)
            return;
        auto shot = Texture::Create(Width, Height, TextureFormat::RGBA32, false);
        shot->SetPixels32(pixels);
        const auto png = shot->EncodeToPNG();
        std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    /// How many different colours, coarsely binned, the frame shows: a street of many pieces shows many.
    static int Variety(const std::vector<Color32>& pixels)
    {
        std::vector<bool> seen(4096);
        int count = 0;
        for (const Color32& pixel : pixels)
        {
            const int bin = (pixel.r >> 4) << 8 | (pixel.g >> 4) << 4 | (pixel.b >> 4);
            if (!seen[static_cast<std::size_t>(bin)])
                ++count;
            seen[static_cast<std::size_t>(bin)] = true;
        }
        return count;
    }

    std::unique_ptr<GraphicsContext> context;
    std::unique_ptr<RenderSystem> renderer;
};
} // namespace

TEST_F(StreetKitTest, TheRideViewShowsTheStreetUnderTheSkyWithoutAnError)
{
    ASSERT_NE(Camera::Main(), nullptr);
    RunFrame();
    const std::vector<Color32> pixels = Frame();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(Width * Height));
    Keep(pixels, "street-ride.png");

    const Color32 top = pixels[static_cast<std::size_t>((Height - 4) * Width + Width / 2)];
    const Color32 road = pixels[static_cast<std::size_t>(Height / 10 * Width + Width / 2)];
    EXPECT_GT(top.b, top.r) << "sky at the top";
    EXPECT_LT(road.r + road.g + road.b, top.r + top.g + top.b) << "the road is darker than the sky";
    EXPECT_GT(Variety(pixels), 120) << "buildings, props and markings in many colours";
    const FrameStats stats = Graphics::LastFrame();
    EXPECT_LT(stats.triangles, 400000) << "the street stays within what the software renderer draws in a frame";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(StreetKitTest, FromTheSideTheRowsStandOnTheSidewalk)
{
    // Across the street from the right, at the height of a first floor, looking left at the junction.
    SceneObject& view = Camera::Main()->Owner();
    view.SetPosition({14, 3.0f, 60});
    view.SetEulerAngles({4, 300, 0});
    RunFrame();
    const std::vector<Color32> pixels = Frame();
    Keep(pixels, "street-side.png");
    EXPECT_GT(Variety(pixels), 80);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(StreetKitTest, TheFinishGateRisesOverTheRoadAhead)
{
    SceneObject& view = Camera::Main()->Owner();
    view.SetPosition({6, 5.5f, 120});
    RunFrame();
    const std::vector<Color32> pixels = Frame();
    Keep(pixels, "street-finish.png");
    // The gate's coral posts and cream banner stand where the road meets the sky.
    const Vector3 banner = Camera::Main()->WorldToScreenPoint({0, 6.5f, 164 + Content::StreetKit::FinishLineZ});
    ASSERT_GT(banner.z, 0);
    const Color32 seen =
        pixels[static_cast<std::size_t>(static_cast<int>(banner.y) * Width + static_cast<int>(banner.x))];
    EXPECT_GT(seen.r, 200) << "the banner is cream, not sky or road";
    EXPECT_GT(seen.g, 180);
}
