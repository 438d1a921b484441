/*
 * Implements the shared builders and the two UI fixtures. The builders stack on each other:
 * buttons are made from images, and images and texts from rectangles. UITest feeds touches to the
 * device and runs frames so that the UI can react to them. UIDrawTest draws for real and keeps the
 * last frame's pixels, which At and SaveFrameIfAsked then use. Both fixtures register their
 * UISystem with the app and take it out again before it is destroyed.
 */
#include "tests/engine/ui/UITest.h"

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <cstdlib>
#include <fstream>

using namespace Engine;

namespace UIScene
{

Canvas& MakeCanvas(float matchWidthOrHeight)
{
    SceneObject& object = SceneObject::Create("Canvas");
    object.AddComponent<RectTransform>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    // The match matters only when the two ratios differ: a screen of 540 x 960 is 0.5 of the
    // reference each way, so any match gives the same scale.
    scaler.matchWidthOrHeight = matchWidthOrHeight;
    return object.AddComponent<Canvas>();
}

RectTransform& MakeRect(SceneObject& parent, Vector2 anchor, Vector2 position, Vector2 size, std::string name)
{
    RectTransform& rect = RectTransform::Create(std::move(name), &parent);
    // Equal anchors make sizeDelta the real size. With the pivot at the same point, a position of
    // {0, 0} puts the rectangle flush with that side or corner: anchor {1, 0} fills the parent's
    // lower right corner.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Image& MakeImage(SceneObject& parent, Vector2 anchor, Vector2 position, Vector2 size, Color color, std::string name)
{
    Image& image = MakeRect(parent, anchor, position, size, std::move(name)).Owner().AddComponent<Image>();
    image.color = color;
    return image;
}

Text& MakeText(SceneObject& parent, std::string text, Vector2 position, Vector2 size, int fontSize, Color color)
{
    Text& label = MakeRect(parent, {0.5f, 0.5f}, position, size, "Text").Owner().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    return label;
}

Button& MakeButton(SceneObject& parent, Vector2 position, Vector2 size, std::string name)
{
    Image& face = MakeImage(parent, {0.5f, 0.5f}, position, size, Palette::Coral, std::move(name));
    Button& button = face.Owner().AddComponent<Button>();
    button.targetGraphic = &face;
    return button;
}

} // namespace UIScene

UITest::UITest()
{
    SetScreen(540, 960);
    App().AddSystem(ui);
}

UITest::~UITest()
{
    // The member ui is destroyed before the base class, so the app must let go of it first.
    App().RemoveSystem(ui);
}

void UITest::SetScreen(int width, int height, float dotsPerInch)
{
    ScreenInfo screen;
    screen.width = width;
    screen.height = height;
    screen.dotsPerInch = dotsPerInch;
    screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    Device().SetScreen(screen);
}

void UITest::Tap(Vector2 pixels, int fingerId)
{
    // Press and release each get a frame of their own, so the UI sees the finger down before it
    // sees it lifted.
    Device().TouchDown(fingerId, pixels);
    RunFrame();
    Device().TouchUp(fingerId, pixels);
    RunFrame();
}

void UITest::Drag(Vector2 from, Vector2 to, int steps, bool release, int fingerId)
{
    Device().TouchDown(fingerId, from);
    RunFrame();
    // The last step lands exactly on `to`, since step / steps is then 1. With no steps the loop is
    // passed over and nothing is divided by zero.
    for (int step = 1; step <= steps; ++step)
    {
        Device().TouchMove(fingerId, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrame();
    }
    if (!release)
        return;
    Device().TouchUp(fingerId, to);
    RunFrame();
}

Vector2 UITest::ScreenCentre(const RectTransform& rect)
{
    return rect.ScreenRect().Center();
}

void UIDrawTest::SetUp()
{
    RenderTest::SetUp();
    if (IsSkipped())
        return;
    // The system needs the graphics context, so it is made here, after the base SetUp, and not in
    // a constructor.
    ui = std::make_unique<UISystem>(*context);
    App().AddSystem(*ui);
}

void UIDrawTest::TearDown()
{
    // TearDown also runs after a skipped SetUp, when ui is still null. The system is destroyed
    // before the base class tears down the context it refers to.
    if (ui)
        App().RemoveSystem(*ui);
    ui.reset();
    RenderTest::TearDown();
}

std::vector<Color32> UIDrawTest::Frame()
{
    RunFrame();
    // The pixels stay in the member for At; the caller gets a copy.
    pixels.clear();
    Graphics::ReadPixels(nullptr, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, pixels);
    return pixels;
}

Color32 UIDrawTest::At(int x, int y) const
{
    // Outside the frame, or before the first one is read, the result is a default Color32.
    // Otherwise rows follow each other from the bottom: at width 160, (10, 140) is index 22410.
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty())
        return {};
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

void UIDrawTest::SaveFrameIfAsked(const char* variable) const
{
    const char* file = std::getenv(variable);
    if (!file || pixels.empty())
        return;
    auto shot = Texture::Create(width, height, TextureFormat::RGBA32, false);
    shot->SetPixels32(pixels);
    const auto png = shot->EncodeToPNG();
    // A file that cannot be opened is passed over without a message, so the test's outcome does
    // not depend on it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}
