#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/TimeOfDay.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace Engine;

namespace
{
/// The baked street preview, opened as the game opens it and drawn offscreen through the real engine.
class StreetPreviewTest : public BakedSceneTest
{
protected:
    void SetUp() override
    {
        width = GameWidth / 2;
        height = GameHeight / 2;
        BakedSceneTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            OpenScene("StreetPreview");
    }

    static Color32 PixelAt(Vector2 at)
    {
        std::vector<Color32> pixels;
        Graphics::ReadPixels(nullptr, Rect{std::floor(at.x), std::floor(at.y), 1, 1}, pixels);
        return pixels.empty() ? Color32{} : pixels.front();
    }

    /// Where a point of the world shows on the screen.
    static Vector2 OnScreen(Vector3 world)
    {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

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

    void Tap(Vector2 at)
    {
        Device().TouchDown(0, at);
        RunFrame();
        Device().TouchUp(0, at);
        RunFrame();
    }
};
} // namespace

TEST_F(StreetPreviewTest, ShowsASkyOverTheRoadAndTheTitleInBothScripts)
{
    ASSERT_NE(Camera::Main(), nullptr);
    const Vector3 eye = Camera::Main()->Owner().Position();
    // Between the title card and the horizon, down the middle of the street.
    const Vector2 sky = OnScreen(eye + Vector3{0, 6.5f, 150});
    const Vector2 road = OnScreen({1.5f, 0, 6});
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
    for (const char32_t character : DecodeUtf8(chinese.front()->text))
        EXPECT_GE(font->FaceOf(character), 0) << "a face draws every character";
    const TextLayout& layout = chinese.front()->CurrentLayout();
    EXPECT_EQ(layout.lineCount, 1) << "the line fits its card";
    EXPECT_FALSE(layout.glyphs.empty());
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
    const Vector3 sunBefore = time->sun.Get()->Owner().Forward();
    const Vector3 eye = Camera::Main()->Owner().Position();
    const Vector2 sky = OnScreen(eye + Vector3{0, 6.5f, 150});
    const Color32 skyBefore = PixelAt(sky);

    Tap(button->GetComponent<RectTransform>()->ScreenRect().Center());

    EXPECT_NE(time->Time(), before);
    EXPECT_GT(Distance(time->sun.Get()->Owner().Forward(), sunBefore), 0.1f) << "the sun has moved";
    EXPECT_GT(Difference(PixelAt(sky), skyBefore), 20) << "and the sky shows it";
}
