/*
 * Sets up and tears down offscreen drawing for the render tests, builds their small scenes and
 * reads pixels back. SetUp opens the surface and adds a renderer to the app. The Make helpers then
 * add objects, and PixelAt runs a whole frame before reading, so scene changes must come before
 * it.
 */
#include "tests/engine/render/RenderTest.h"

#include "engine/core/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/Primitives.h"

#include <string>

using namespace Engine;

void RenderTest::SetUp()
{
    std::string failure;
    context = OpenOffscreenScreen(width, height, failure);
    // Skipping returns at once and leaves `renderer` null. TearDown still runs after a skip, which
    // is why it checks the pointer.
    if (!context)
        GTEST_SKIP() << "This machine gives no offscreen OpenGL ES 3 surface: " << failure;
    renderer = std::make_unique<RenderSystem>(*context, renderSettings);
    App().AddSystem(*renderer);
}

void RenderTest::TearDown()
{
    if (renderer)
        App().RemoveSystem(*renderer);
    // The renderer was built on a reference to the context, so it has to go first.
    renderer.reset();
    context.reset();
}

Camera& RenderTest::MakeCamera(Vector3 position, Color background)
{
    SceneObject& object = MakeObject("Camera");
    object.SetTag("MainCamera");
    object.SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = background;
    return camera;
}

Camera& RenderTest::MakeTopDownCamera()
{
    SceneObject& view = MakeObject("Camera");
    view.SetPosition({0, 20, 0});
    // A pitch of 90 degrees turns the view from +z to straight down.
    view.SetEulerAngles({90, 0, 0});
    Camera& camera = view.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    return camera;
}

MeshRenderer& RenderTest::MakeCube(Vector3 position, Color color, Vector3 scale, const char* shader)
{
    SceneObject& object = MakeObject("Cube");
    object.SetPosition(position);
    object.SetLocalScale(scale);
    MeshRenderer& cube = object.AddComponent<MeshRenderer>();
    cube.mesh = Primitives::Cube();
    auto material = std::make_shared<Material>(shader);
    material->SetMainColor(color);
    // A new material for each cube, so recolouring one leaves the others alone.
    cube.sharedMaterials = {material};
    return cube;
}

Light& RenderTest::MakeSun(Vector3 eulerAngles, float intensity)
{
    SceneObject& object = MakeObject("Sun");
    object.SetEulerAngles(eulerAngles);
    Light& sun = object.AddComponent<Light>();
    sun.color = Color::White;
    sun.intensity = intensity;
    return sun;
}

Color32 RenderTest::PixelAt(int x, int y) const
{
    // RunFrame is not const, hence the cast. Each call advances the engine by a frame, so two
    // reads see two different frames.
    const_cast<RenderTest*>(this)->RunFrame();
    std::vector<Color32> pixels;
    if (!Graphics::ReadPixels(nullptr, Rect{static_cast<float>(x), static_cast<float>(y), 1, 1}, pixels))
        return {};
    return pixels.front();
}

Color32 RenderTest::PixelOf(const Camera& camera, Vector3 world) const
{
    // The point is projected before the frame runs, so the camera must already be in place.
    // Fractions are cut off: 48.7 reads pixel 48.
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return PixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

bool Near(Color32 a, Color32 b, int tolerance)
{
    // Alpha is ignored. With the default tolerance of 8, a channel of 247 matches 255 but 246 does
    // not.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int Brightness(Color32 color)
{
    return color.r + color.g + color.b;
}
