#include "engine/render/Atmosphere.h"
#include "engine/render/Graphics.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBendController.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Black{0, 0, 0, 255};
} // namespace

TEST_F(RenderTest, ACubeShowsWhereTheProjectionPutsIt)
{
    const Camera& camera = MakeCamera();
    MakeCube({2, 1, 0}, Color::Red);

    const Vector3 center = camera.WorldToScreenPoint({2, 1, 0});
    EXPECT_GT(center.x, Width / 2.0f);
    EXPECT_GT(center.y, Height / 2.0f);
    EXPECT_NEAR(center.z, 10, 1e-4f);

    EXPECT_TRUE(Near(PixelOf(camera, {2, 1, 0}), Red));
    EXPECT_TRUE(Near(PixelOf(camera, {-2, -1, 0}), Black));
    EXPECT_TRUE(Near(PixelOf(camera, {2, 1 + 0.8f, 0}), Black));
}

TEST_F(RenderTest, AFaceTurnedToTheSunIsBrighterThanOneTurnedAway)
{
    const Camera& camera = MakeCamera({0, 0, -6});
    MeshRenderer& cube = MakeCube({0, 0, 0}, Color::White, {2, 2, 2}, "Standard");
    cube.Owner().SetEulerAngles({0, 45, 0});
    // Light from the left: the face turned to -x is lit, the one turned to +x only takes the ambient light.
    MakeSun({0, 90, 0});

    const Color32 left = PixelOf(camera, {-0.6f, 0, -0.6f});
    const Color32 right = PixelOf(camera, {0.6f, 0, -0.6f});
    EXPECT_GT(Brightness(left), Brightness(right) + 100);
    EXPECT_GT(right.b, right.r) << "The shade is lit cool, not black";
}

TEST_F(RenderTest, ACubeInTheShadowOfAnotherIsDarker)
{
    SceneObject& view = MakeObject("Camera");
    view.SetPosition({0, 20, 0});
    view.SetEulerAngles({90, 0, 0});
    Camera& camera = view.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;

    MakeCube({-2, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    MakeCube({2, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    // The sun falls at 60 degrees toward +z; a slab that casts but is not seen hangs up its ray from the cube
    // at +x.
    MakeSun({60, 0, 0});
    MeshRenderer& slab = MakeCube({2, 6.2f, -3}, Color::White, {2, 0.5f, 2}, "Standard");
    slab.shadowCastingMode = ShadowCastingMode::ShadowsOnly;

    const Color32 open = PixelOf(camera, {-2, 1, 0});
    const Color32 shaded = PixelOf(camera, {2, 1, 0});
    EXPECT_GT(Brightness(open), Brightness(shaded) + 60);

    slab.shadowCastingMode = ShadowCastingMode::Off;
    EXPECT_TRUE(Near(PixelOf(camera, {2, 1, 0}), open));
}

TEST_F(RenderTest, HazePullsAFarObjectTowardTheHazeColour)
{
    Atmosphere& atmosphere = MakeObject("Atmosphere").AddComponent<Atmosphere>();
    atmosphere.hazeColor = Color::Blue;
    atmosphere.hazeStart = 30;
    atmosphere.hazeEnd = 200;
    Camera& camera = MakeCamera({0, 0, 0});
    camera.farClipPlane = 500;
    MakeCube({-2, 0, 20}, Color::Red, {2, 2, 2});
    MakeCube({30, 0, 250}, Color::Red, {20, 20, 20});

    const Color32 near = PixelOf(camera, {-2, 0, 19});
    const Color32 far = PixelOf(camera, {30, 0, 240});
    EXPECT_TRUE(Near(near, Red));
    EXPECT_TRUE(Near(far, {0, 0, 255, 255}));
}

TEST_F(RenderTest, TheBendLowersAFarPointAsTheControllerSays)
{
    Camera& camera = MakeCamera({0, 0, 0});
    WorldBendController& bend = MakeObject("Bend").AddComponent<WorldBendController>();
    bend.bendAmount = 0.002f;
    const Vector3 far{0, 0, 60};
    MakeCube(far, Color::Red, {2, 2, 0.2f});

    const Vector3 bent = bend.BentPosition(far);
    EXPECT_NEAR(bent.y, -0.002f * 60 * 60, 1e-3f);
    EXPECT_TRUE(Near(PixelOf(camera, bent), Red));
    EXPECT_TRUE(Near(PixelOf(camera, far), Black));

    bend.SetEnabled(false);
    EXPECT_TRUE(Near(PixelOf(camera, far), Red));
}

TEST_F(RenderTest, AMirroredCubeShowsItsOuterFaces)
{
    const Camera& camera = MakeCamera({0, 0, -6});
    MakeSun({0, 0, 0});
    MakeCube({-1.5f, 0, 0}, Color::White, {1, 1, 1}, "Standard");
    MakeCube({1.5f, 0, 0}, Color::White, {-1, 1, 1}, "Standard");

    // Drawn inside out, the mirrored cube would show its far face, which is turned from the sun.
    const Color32 plain = PixelOf(camera, {-1.5f, 0, -0.5f});
    const Color32 mirrored = PixelOf(camera, {1.5f, 0, -0.5f});
    EXPECT_TRUE(Near(plain, mirrored, 4));
    EXPECT_GT(Brightness(mirrored), 600);
}

TEST_F(RenderTest, ARendererSwitchedOffDrawsNothing)
{
    const Camera& camera = MakeCamera();
    MeshRenderer& cube = MakeCube({0, 0, 0}, Color::Red);

    cube.SetEnabled(false);
    EXPECT_TRUE(Near(PixelOf(camera, {0, 0, 0}), Black));
    EXPECT_EQ(Graphics::LastFrame().visibleRenderers, 0);

    cube.SetEnabled(true);
    EXPECT_TRUE(Near(PixelOf(camera, {0, 0, 0}), Red));
}

TEST_F(RenderTest, ManyRenderersOfOneMeshAndMaterialDrawInOneBatch)
{
    MakeCamera({0, 0, -30});
    std::vector<MeshRenderer*> cubes;
    auto shared = std::make_shared<Material>("Unlit");
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
        {
            MeshRenderer& cube = MakeCube({x - 10.0f, y - 10.0f, 0}, Color::Red, {0.5f, 0.5f, 0.5f});
            cube.sharedMaterials = {shared};
            cubes.push_back(&cube);
        }
    RunFrame();
    EXPECT_EQ(Graphics::LastFrame().visibleRenderers, 400);
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
    EXPECT_EQ(Graphics::LastFrame().triangles, 400 * 12);

    // The cost follows what is on: the visiting skips what was switched off.
    for (std::size_t i = 0; i < 300; ++i)
        cubes[i]->SetEnabled(false);
    RunFrame();
    EXPECT_EQ(Graphics::LastFrame().visibleRenderers, 100);
    EXPECT_EQ(Renderer::EnabledRenderers().size(), 100u);
}

TEST_F(RenderTest, ACameraDrawsIntoARenderTextureThatCanBeReadBack)
{
    Camera& camera = MakeCamera({0, 0, -10}, Color::Blue);
    camera.targetTexture = RenderTexture::Create(32, 16);
    MakeCube({0, 0, 0}, Color::Red);
    RunFrame();

    RenderTexture::SetActive(camera.targetTexture);
    auto copy = Texture::Create(32, 16);
    copy->ReadPixels(Rect{0, 0, 32, 16}, 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(copy->GetPixel(16, 8).ToColor32(), Red));
    EXPECT_TRUE(Near(copy->GetPixel(1, 1).ToColor32(), {0, 0, 255, 255}));

    std::vector<Color32> pixels;
    EXPECT_FALSE(Graphics::ReadPixels(camera.targetTexture.get(), Rect{30, 0, 4, 4}, pixels));
    EXPECT_FALSE(Errors().empty());
}
