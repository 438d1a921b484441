/*
 * Bakes all the content, opens the baked street scene on an offscreen OpenGL ES surface and judges
 * the result by the pixels it reads back. Setup runs in a fixed order: types are registered, the
 * bake runs in authoring mode, the app is relaunched without it, and then the context, the
 * renderer, the interface and the scene follow. The tests project points of the world onto the
 * screen, sample single pixels there and compare colours by a summed difference. One test also
 * taps a button and compares the sun and the sky before and after. A machine without an offscreen
 * surface skips the tests.
 */
#include "content/Bake.h"
#include "engine/EngineTypes.h"
#include "engine/device/GraphicsContext.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <memory>

using namespace Engine;

// The software renderer and the EGL loader keep some memory until the process ends; it is theirs, not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libEGL\nleak:libGLX\nleak:libGLdispatch\nleak:libglapi\nleak:libgallium\nleak:swrast_dri\n"
           "leak:kms_swrast_dri\nleak:libLLVM\nleak:libdrm\nleak:libgbm\nleak:libwayland\nleak:libxcb\n"
           "leak:libX11\nleak:libexpat\nleak:libSDL2\n";
}

namespace
{
/// The libraries that the driver loaded stay loaded until the process ends, so that the leak checker can name them.
void KeepDriverLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*)
        {
            // RTLD_NOLOAD loads nothing new: it only finds a library that is already resident, and
            // RTLD_NODELETE then pins it. An unloaded library would leave the leak checker with
            // addresses that it cannot match to the names suppressed above. Entries with an empty
            // name, as the main program has, are passed over.
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero keeps the walk going; any other value would end it at this library.
            return 0;
        },
        nullptr);
}

/// The baked street preview, opened as the game opens it and drawn offscreen through the real engine.
class StreetPreviewTest : public EngineTest
{
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    void SetUp() override
    {
        // As the bake tool runs, and then as the game runs.
        RegisterEngineTypes();
        Maldrek::RegisterFrameworkCoreTypes();
        Maldrek::RegisterFrameworkServicesTypes();
        RegisterGameTypes();
        settings.authoring = true;
        Relaunch();
        // A failed bake ends SetUp here with context, renderer and ui still null, which TearDown
        // allows for.
        ASSERT_EQ(Content::BakeAll(), 0) << testing::PrintToString(Errors());
        settings.authoring = false;
        Relaunch();

        // SDL reads this variable when its video starts, so it is set before the context opens;
        // the 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string failure;
        context = GraphicsContext::OpenOffscreen(Width, Height, failure);
        if (!context)
            GTEST_SKIP() << "This machine gives no offscreen OpenGL ES 3 surface: " << failure;
        // Runs after the context has opened, since the driver's libraries are loaded by then.
        KeepDriverLoaded();
        ScreenInfo screen;
        screen.width = Width;
        screen.height = Height;
        screen.safeArea = {0, 0, static_cast<float>(Width), static_cast<float>(Height)};
        Device().SetScreen(screen);
        renderer = std::make_unique<RenderSystem>(*context);
        ui = std::make_unique<UISystem>(*context);
        App().AddSystem(*renderer);
        App().AddSystem(*ui);
        ASSERT_TRUE(Scenes::LoadScene("StreetPreview").IsValid());
        RunFrames(2);
    }

    void TearDown() override
    {
        // Null when SetUp stopped early. Each system leaves the app before it is destroyed, and
        // the context goes last because both systems were built on it.
        if (ui)
            App().RemoveSystem(*ui);
        if (renderer)
            App().RemoveSystem(*renderer);
        ui.reset();
        renderer.reset();
        context.reset();
    }

    static Color32 PixelAt(Vector2 at)
    {
        std::vector<Color32> pixels;
        // Reads a single pixel: the point (135.7, 300.2) becomes the 1 by 1 rectangle at (135,
        // 300). An empty read gives a default colour and does not fail by itself.
        Graphics::ReadPixels(nullptr, Rect{std::floor(at.x), std::floor(at.y), 1, 1}, pixels);
        return pixels.empty() ? Color32{} : pixels.front();
    }

    /// Where a point of the world shows on the screen.
    static Vector2 OnScreen(Vector3 world)
    {
        // Needs a main camera. The depth in z is dropped, so a point behind the camera is not told
        // apart.
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Sum of the three channel distances, with alpha left out. Black against white gives 3 * 255 =
    // 765, and (200, 220, 255) against (90, 90, 100) gives 110 + 130 + 155 = 395.
    static int Difference(Color32 a, Color32 b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    static Button* FindButton(std::string_view name)
    {
        for (Button* button : Scenes::FindObjectsOfType<Button>())
            if (button->Owner().Name() == name)
                return button;
        return nullptr;
    }

    // The press and the release each get a frame of their own, so the interface meets them one
    // after the other.
    void Tap(Vector2 at)
    {
        Device().TouchDown(0, at);
        RunFrame();
        Device().TouchUp(0, at);
        RunFrame();
    }

    std::unique_ptr<GraphicsContext> context;
    std::unique_ptr<RenderSystem> renderer;
    std::unique_ptr<UISystem> ui;
};
} // namespace

TEST_F(StreetPreviewTest, ShowsASkyOverTheRoadAndTheTitleInBothScripts)
{
    ASSERT_NE(Camera::Main(), nullptr);
    const Vector3 eye = Camera::Main()->Owner().Position();
    // Between the title card and the horizon, down the middle of the street.
    const Vector2 sky = OnScreen(eye + Vector3{0, 6.5f, 150});
    const Vector2 road = OnScreen({1.5f, 0, 6});
    // Screen y grows upwards, so the higher point has the larger y.
    ASSERT_GT(sky.y, road.y);
    EXPECT_GT(Difference(PixelAt(sky), PixelAt(road)), 60) << "the sky and the road differ";
    EXPECT_GT(PixelAt(sky).b, PixelAt(road).b) << "the sky is the bluer";

    std::vector<Text*> chinese;
    for (Text* text : Scenes::FindObjectsOfType<Text>())
        if (text->text == "街边骑行")
            chinese.push_back(text);
    ASSERT_EQ(chinese.size(), 1u);
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_NE(font, nullptr);
    // Decoding first makes the loop visit four whole characters and not the twelve bytes that
    // encode them.
    for (const char32_t character : DecodeUtf8(chinese.front()->text))
        EXPECT_GE(font->FaceOf(character), 0) << "a face draws every character";
    const TextLayout& layout = chinese.front()->CurrentLayout();
    EXPECT_EQ(layout.lineCount, 1) << "the line fits its card";
    EXPECT_FALSE(layout.glyphs.empty());
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(StreetPreviewTest, TheCoralButtonTurnsTheSunAndTheSkyToTheNextTimeOfDay)
{
    Button* button = FindButton("TimeOfDay");
    ASSERT_NE(button, nullptr);
    const auto* time = Scenes::FindObjectOfType<TimeOfDay>();
    ASSERT_NE(time, nullptr);
    ASSERT_NE(time->sun.Get(), nullptr);
    const DayTime before = time->Time();
    // The direction and the sky's colour are copied before the tap, as the same sun and the same
    // screen point are read again after it.
    const Vector3 sunBefore = time->sun.Get()->Owner().Forward();
    const Vector3 eye = Camera::Main()->Owner().Position();
    const Vector2 sky = OnScreen(eye + Vector3{0, 6.5f, 150});
    const Color32 skyBefore = PixelAt(sky);

    Tap(button->GetComponent<RectTransform>()->ScreenRect().Center());

    EXPECT_NE(time->Time(), before);
    // Between two unit directions a distance of 0.1 is a turn of a little under 6 degrees.
    EXPECT_GT(Distance(time->sun.Get()->Owner().Forward(), sunBefore), 0.1f) << "the sun has moved";
    EXPECT_GT(Difference(PixelAt(sky), skyBefore), 20) << "and the sky shows it";
}
