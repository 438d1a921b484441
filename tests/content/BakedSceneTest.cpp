/*
 * Bakes the content under authoring settings, relaunches without them, and attaches a renderer and
 * a UI system that both draw through one offscreen context. Tests then open a scene, draw a frame
 * into a pixel vector and look up single pixels in it.
 */
#include "tests/content/BakedSceneTest.h"

#include "content/Bake.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/GameTypes.h"

#include <cstdlib>
#include <fstream>

using namespace Engine;

void BakedSceneTest::SetUp()
{
    RegisterEveryLayersTypes();
    settings.authoring = true;
    Relaunch();
    ASSERT_EQ(Content::BakeAll(), 0) << testing::PrintToString(Errors());
    settings.authoring = false;
    Relaunch();

    std::string failure;
    context = OpenOffscreenScreen(width, height, failure);
    // The skip leaves before either system exists, yet GoogleTest still calls TearDown, hence its
    // null checks.
    if (!context)
        GTEST_SKIP() << "This machine gives no offscreen OpenGL ES 3 surface: " << failure;
    renderer = std::make_unique<RenderSystem>(*context);
    ui = std::make_unique<UISystem>(*context);
    App().AddSystem(*renderer);
    App().AddSystem(*ui);
}

void BakedSceneTest::TearDown()
{
    if (ui)
        App().RemoveSystem(*ui);
    if (renderer)
        App().RemoveSystem(*renderer);
    // Both systems were built on a reference to the context, so they are detached from the
    // application and destroyed before it.
    ui.reset();
    renderer.reset();
    context.reset();
}

void BakedSceneTest::OpenScene(const std::string& name)
{
    ASSERT_TRUE(Scenes::LoadScene(name).IsValid()) << name;
    RunFrames(2);
}

std::vector<Color32> BakedSceneTest::Frame()
{
    RunFrame();
    std::vector<Color32> pixels;
    Graphics::ReadPixels(nullptr, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, pixels);
    return pixels;
}

Color32 BakedSceneTest::PixelAt(const std::vector<Color32>& frame, int x, int y) const
{
    // A point outside the surface gives a default colour instead of reading past the vector.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    // Rows lie end to end: at width 540, x 10 and y 2 give index 1090.
    return frame[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
}

void BakedSceneTest::Keep(const std::vector<Color32>& frame, const std::string& name) const
{
    const char* folder = std::getenv("KERBSIDE_SHOTS");
    if (!folder)
        return;
    auto shot = Texture::Create(width, height, TextureFormat::RGBA32, false);
    shot->SetPixels32(frame);
    const auto png = shot->EncodeToPNG();
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}
