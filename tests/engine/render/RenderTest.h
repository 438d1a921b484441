#pragma once

#include "engine/device/GraphicsContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

#include <memory>

/// A headless run that draws into an offscreen OpenGL ES 3 surface, so that a test can build a small scene,
/// run a frame and read the pixels back. Where the machine gives no such surface, the test is skipped and
/// says why.
class RenderTest : public EngineTest
{
protected:
    static constexpr int Width = 96;
    static constexpr int Height = 96;

    /// The surface's size; a fixture may change it before `SetUp`.
    int width = Width;
    int height = Height;

    void SetUp() override;
    void TearDown() override;

    /// A camera at `position` looking along +z, cleared to `background`.
    Engine::Camera& MakeCamera(Engine::Vector3 position = {0, 0, -10}, Engine::Color background = Engine::Color::Black);
    /// A camera 20 m above the origin looking straight down, cleared to a solid colour: the shadow tests' view.
    Engine::Camera& MakeTopDownCamera();
    Engine::MeshRenderer& MakeCube(Engine::Vector3 position, Engine::Color color, Engine::Vector3 scale = {1, 1, 1},
                                   const char* shader = "Unlit");
    Engine::Light& MakeSun(Engine::Vector3 eulerAngles, float intensity = 1);

    /// Draws a frame and reads the pixel at (x, y), from the bottom left of the frame.
    Engine::Color32 PixelAt(int x, int y) const;
    /// The pixel where a world point shows through the camera.
    Engine::Color32 PixelOf(const Engine::Camera& camera, Engine::Vector3 world) const;

    Engine::RenderSettings renderSettings;
    std::unique_ptr<Engine::GraphicsContext> context;
    std::unique_ptr<Engine::RenderSystem> renderer;
};

/// Colours compare by channel within a tolerance, to allow for filtering and rounding.
bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 8);
int Brightness(Engine::Color32 color);
