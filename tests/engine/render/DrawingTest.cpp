#include "engine/render/Atmosphere.h"
#include "engine/render/Graphics.h"
#include "engine/render/Overlay.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/render/RenderTest.h"

#include <fmt/format.h>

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

TEST_F(RenderTest, ATransparentLitFaceLetsTheSceneBehindShowAndTakesTheSun)
{
    const Camera& camera = MakeCamera({0, 0, -6});
    MakeCube({0, 0, 4}, Color::Red, {8, 8, 1});
    MeshRenderer& glass = MakeCube({0, 0, 0}, Color(1, 1, 1, 0.5f), {2, 2, 2}, "Transparent/Diffuse");
    glass.Owner().SetEulerAngles({0, 45, 0});
    MakeSun({0, 90, 0});

    const Color32 behind = PixelOf(camera, {2.5f, 0, 4});
    const Color32 lit = PixelOf(camera, {-0.6f, 0, -0.6f});
    const Color32 shaded = PixelOf(camera, {0.6f, 0, -0.6f});
    EXPECT_TRUE(Near(behind, Red));
    EXPECT_GT(lit.r, 200) << "The red behind shows through";
    EXPECT_GT(lit.g, 60) << "The white glass is laid over it";
    EXPECT_LT(lit.g, 200);
    EXPECT_GT(lit.g, shaded.g + 20) << "The face turned to the sun is brighter";
}

TEST_F(RenderTest, ACubeInTheShadowOfAnotherIsDarker)
{
    Camera& camera = MakeTopDownCamera();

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

TEST_F(RenderTest, ACasterCastsFromTheFacesTurnedToTheSunUnlessItCastsFromBothSides)
{
    Camera& camera = MakeTopDownCamera();
    MakeCube({-2, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    MakeCube({2, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    MakeSun({60, 0, 0});

    // A sheet hangs where the slab of the test above does, with its face up to the sun or down from it.
    struct Case
    {
        float turn;
        Vector3 scale;
        ShadowCastingMode mode;
        bool casts;
    };
    for (const auto [turn, scale, mode, casts] : {Case{0, {0.2f, 1, 0.2f}, ShadowCastingMode::ShadowsOnly, true},
                                                  Case{180, {0.2f, 1, 0.2f}, ShadowCastingMode::ShadowsOnly, false},
                                                  Case{180, {0.2f, 1, 0.2f}, ShadowCastingMode::TwoSided, true},
                                                  Case{0, {-0.2f, 1, 0.2f}, ShadowCastingMode::ShadowsOnly, true}})
    {
        SCOPED_TRACE(fmt::format("turned {}, mirrored {}, two-sided {}", turn, scale.x < 0,
                                 mode == ShadowCastingMode::TwoSided));
        SceneObject& sheet = MakeObject("Sheet");
        sheet.SetPosition({2, 6.2f, -3});
        sheet.SetEulerAngles({turn, 0, 0});
        sheet.SetLocalScale(scale);
        MeshRenderer& plane = sheet.AddComponent<MeshRenderer>();
        plane.mesh = Primitives::Plane();
        plane.sharedMaterials = {std::make_shared<Material>("Standard")};
        plane.shadowCastingMode = mode;
        if (casts)
        {
            EXPECT_GT(Brightness(PixelOf(camera, {-2, 1, 0})), Brightness(PixelOf(camera, {2, 1, 0})) + 60);
        }
        else
        {
            EXPECT_TRUE(Near(PixelOf(camera, {-2, 1, 0}), PixelOf(camera, {2, 1, 0})));
        }
        plane.SetEnabled(false);
    }
}

TEST_F(RenderTest, ShadowsFadeOutOverTheLastFifthOfTheShadowDistance)
{
    Camera& camera = MakeTopDownCamera();
    MakeCube({-2, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    MakeCube({2, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    MakeSun({60, 0, 0}, 0.5f); // Dim enough that the lit top is not clipped to white.
    MakeCube({2, 6.2f, -3}, Color::White, {2, 0.5f, 2}, "Standard").shadowCastingMode = ShadowCastingMode::ShadowsOnly;

    // The cubes' tops lie some 19 m from the camera: inside the distance, in its last fifth, and past it.
    const auto shade = [&](float shadowDistance)
    {
        App().RemoveSystem(*renderer);
        RenderSettings settings;
        settings.shadowDistance = shadowDistance;
        renderer = std::make_unique<RenderSystem>(*context, settings);
        App().AddSystem(*renderer);
        return Brightness(PixelOf(camera, {-2, 1, 0})) - Brightness(PixelOf(camera, {2, 1, 0}));
    };
    const int full = shade(40);
    const int fading = shade(21);
    EXPECT_GT(full, 60);
    EXPECT_GT(fading, 10);
    EXPECT_LT(fading, full - 10);
    EXPECT_LE(std::abs(shade(18.5f)), 8) << "Past the shadow distance";
}

TEST_F(RenderTest, AReceiverThatReachesIntoTheShadowDistanceTakesShadowsThoughItsMiddleLiesPastIt)
{
    Camera& camera = MakeTopDownCamera();
    MakeCube({-2, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    // A long kerb runs from under the camera some 200 m away: its middle lies far past the 50 m of shadow.
    MakeCube({2, 0.5f, 100}, Color::White, {1, 1, 204}, "Standard");
    MakeSun({60, 0, 0});
    MakeCube({2, 6.2f, -3}, Color::White, {2, 0.5f, 2}, "Standard").shadowCastingMode = ShadowCastingMode::ShadowsOnly;

    EXPECT_GT(Brightness(PixelOf(camera, {-2, 1, 0})), Brightness(PixelOf(camera, {2, 1, 0})) + 60);
}

TEST_F(RenderTest, OnlyCastersWhoseShadowCanFallInViewAreDrawnIntoTheShadowMap)
{
    SceneObject& view = MakeObject("Camera");
    view.SetPosition({0, 20, 0});
    view.SetEulerAngles({90, 0, 0});
    view.AddComponent<Camera>();
    MakeCube({-2, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    MakeSun({60, 0, 0});
    // Unseen both: the slab's shadow falls on the cube below, the post's lies on the ground far behind the view.
    MeshRenderer& slab = MakeCube({2, 6.2f, -3}, Color::White, {2, 0.5f, 2}, "Standard");
    slab.shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    MeshRenderer& post = MakeCube({0, 1, -25}, Color::White, {1, 2, 1}, "Standard");
    post.shadowCastingMode = ShadowCastingMode::ShadowsOnly;

    PixelAt(0, 0);
    const FrameStats stats = Graphics::LastFrame();
    EXPECT_EQ(stats.shadowTriangles, 2 * 12) << "The seen cube and the slab cast, the post does not";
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
    MakeCube(far, Color::Red, {6, 6, 0.2f});

    const Vector3 bent = bend.BentPosition(far);
    EXPECT_NEAR(bent.y, -0.002f * 60 * 60, 1e-3f);
    EXPECT_TRUE(Near(PixelOf(camera, bent), Red));
    EXPECT_TRUE(Near(PixelOf(camera, far), Black));

    bend.SetEnabled(false);
    EXPECT_TRUE(Near(PixelOf(camera, far), Red));
}

TEST_F(RenderTest, WhatSinksUnderTheBentHorizonIsNotDrawnNorCastsButWhatRisesOverItIs)
{
    // Seen from 2 m over a ground bent 1 cm per square metre, the horizon lies some 17 m off: a crate 50 m off has
    // sunk 25 m, still inside the view's lower half but under the line that grazes the ground. A tower there rises
    // over it. Both lie where the shadow map reaches.
    Camera& camera = MakeCamera({0, 2, 0});
    MakeObject("Bend").AddComponent<WorldBendController>().bendAmount = 0.01f;
    MakeSun({50, 30, 0});
    struct Case
    {
        float height;
        bool shows;
    };
    for (const auto [height, shows] : {Case{2, false}, Case{50, true}})
    {
        SCOPED_TRACE(height);
        MeshRenderer& far = MakeCube({0, height / 2, 50}, Color::Red, {2, height, 2}, "Standard");
        PixelAt(0, 0);
        const FrameStats stats = Graphics::LastFrame();
        EXPECT_EQ(stats.visibleRenderers, shows ? 1 : 0);
        EXPECT_EQ(stats.triangles - stats.shadowTriangles, shows ? 12 : 0);
        EXPECT_EQ(stats.shadowTriangles, shows ? 12 : 0);
        if (shows)
        {
            EXPECT_GT(PixelOf(camera, {0, height - 25.5f, 49}).r, 100) << "The tower's top shows over the horizon";
        }
        far.SetEnabled(false);
    }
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

TEST_F(RenderTest, WhatALoadedSceneHoldsIsOnTheCardBeforeItFirstShows)
{
    const Camera& camera = MakeCamera();
    RunFrame();

    // A scene that arrives holds a textured cube switched off and a sprite on an object not yet active, as the
    // street's culling and the level's panels keep them until they show.
    Scenes::SetActiveScene(Scenes::CreateScene("Arrived"));
    MeshRenderer& cube = MakeCube({-1, 0, 0}, Color::White, {1, 1, 1});
    auto picture = Texture::Create(4, 4);
    picture->SetPixels32(std::vector<Color32>(16, Red));
    picture->Apply();
    cube.sharedMaterials.front()->SetMainTexture(picture);
    cube.SetEnabled(false);
    SceneObject& sign = MakeObject("Sign");
    sign.SetPosition({1, 0, 0});
    auto signPicture = Texture::Create(2, 2);
    signPicture->SetPixels32(std::vector<Color32>(4, Red));
    signPicture->Apply();
    sign.AddComponent<SpriteRenderer>().sprite = Sprite::Create(signPicture, Rect{0, 0, 2, 2}, {0.5f, 0.5f}, 2);
    sign.SetActive(false);

    RunFrame();
    EXPECT_EQ(Graphics::LastFrame().visibleRenderers, 0);
    EXPECT_GE(Graphics::LastFrame().uploads, 3); // The texture, the sprite's picture and its quad.
    EXPECT_GT(Graphics::LastFrame().programsBuilt, 0);

    // Shown later, they cost the frame nothing more.
    cube.SetEnabled(true);
    sign.SetActive(true);
    EXPECT_TRUE(Near(PixelOf(camera, {-1, 0, 0}), Red));
    EXPECT_TRUE(Near(PixelOf(camera, {1, 0, 0}), Red));
    EXPECT_EQ(Graphics::LastFrame().uploads, 0);
    EXPECT_EQ(Graphics::LastFrame().programsBuilt, 0);

    // What is made in a scene already there goes on the card when it first shows.
    MeshRenderer& late = MakeCube({0, 2, 0}, Color::White, {1, 1, 1});
    auto latePicture = Texture::Create(2, 2);
    latePicture->Apply();
    late.sharedMaterials.front()->SetMainTexture(latePicture);
    RunFrame();
    EXPECT_EQ(Graphics::LastFrame().uploads, 1);
}

TEST_F(RenderTest, ACameraThatALaterOnePaintsOverIsNotDrawn)
{
    // Under the view, as the menu's camera sits under a level's, a camera sees a red cube of its own.
    Camera& under = MakeCamera({0, -100, -10});
    under.depth = -10;
    MakeCube({0, -100, 0}, Color::Red, {4, 4, 4});
    Camera& view = MakeCamera({0, 0, -10}, Color::Blue);

    const struct
    {
        CameraClearFlags clear;
        bool underShows;
    } cases[] = {
        {CameraClearFlags::SolidColor, false},
        {CameraClearFlags::Sky, false},
        {CameraClearFlags::Depth, true},
        {CameraClearFlags::Nothing, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.clear));
        view.clearFlags = each.clear;
        EXPECT_EQ(Near(PixelAt(Width / 2, Height / 2), Red), each.underShows);
        EXPECT_EQ(Graphics::LastFrame().visibleRenderers, each.underShows ? 1 : 0);
    }

    // Alone, it draws.
    view.SetEnabled(false);
    EXPECT_TRUE(Near(PixelAt(Width / 2, Height / 2), Red));
}

TEST_F(RenderTest, ManyRenderersOfOneMeshAndMaterialDrawInOneBatch)
{
    MakeCamera({0, 0, -30});
    std::vector<MeshRenderer*> cubes;
    auto shared = std::make_shared<Material>("Unlit");
    for (int x = 0; x < 20; ++x)
    {
        for (int y = 0; y < 20; ++y)
        {
            MeshRenderer& cube =
                MakeCube({static_cast<float>(x) - 10, static_cast<float>(y) - 10, 0}, Color::Red, {0.5f, 0.5f, 0.5f});
            cube.sharedMaterials = {shared};
            cubes.push_back(&cube);
        }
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

TEST_F(RenderTest, RenderersDrawnTogetherKeepTheirOwnColoursAndTransforms)
{
    // Cubes of one mesh in three paints, each turned, stretched or mirrored its own way: one draw for each paint,
    // and one more for each paint's mirrored cubes, which turn their triangles round. Every cube still shows its
    // own colour where its own transform puts it.
    const Camera& camera = MakeCamera({0, 0, -12});
    const std::array<Color, 3> paints{Color::Red, Color::Green, Color::Blue};
    std::array<std::shared_ptr<Material>, 3> materials;
    for (std::size_t i = 0; i < paints.size(); ++i)
    {
        materials[i] = std::make_shared<Material>("Unlit");
        materials[i]->SetMainColor(paints[i]);
    }
    struct Case
    {
        Vector3 position;
        Vector3 scale;
        float yaw;
        std::size_t paint;
    };
    const Case cases[] = {
        {{-4, 1.5f, 0}, {0.8f, 0.8f, 0.8f}, 0, 0},  {{-2, -1.5f, 0}, {0.8f, 1.6f, 0.8f}, 30, 1},
        {{0, 1.5f, 0}, {-0.8f, 0.8f, 0.8f}, 0, 2},  {{2, -1.5f, 0}, {0.8f, 0.8f, 0.8f}, 45, 0},
        {{4, 1.5f, 0}, {0.8f, 0.8f, -0.8f}, 10, 1}, {{4, -1.5f, 0}, {1.2f, 0.4f, 0.8f}, 0, 2},
    };
    for (const Case& cube : cases)
    {
        MeshRenderer& renderer = MakeCube(cube.position, Color::White, cube.scale);
        renderer.Owner().SetEulerAngles({0, cube.yaw, 0});
        renderer.sharedMaterials = {materials[cube.paint]};
    }

    RunFrame();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 3 + 2);
    for (const Case& cube : cases)
    {
        SCOPED_TRACE(cube.position.x);
        EXPECT_TRUE(Near(PixelOf(camera, cube.position), paints[cube.paint].ToColor32()));
        // Just past its stretched height is the background, unless the cube were drawn with another's matrix.
        const float top = cube.position.y + std::abs(cube.scale.y) / 2 + 0.3f;
        EXPECT_TRUE(Near(PixelOf(camera, {cube.position.x, top, -0.5f}), Black));
    }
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

TEST_F(RenderTest, ASkinnedMeshFollowsItsBones)
{
    const Camera& camera = MakeCamera();
    SceneObject& bone = MakeObject("Bone");
    bone.SetPosition({0, 1, 0});

    // A cube round the bone where it was bound, at (0, 1, 0), every vertex on that one bone.
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> positions = Primitives::Cube()->Vertices();
    for (Vector3& position : positions)
        position += Vector3{0, 1, 0};
    mesh->SetVertices(positions);
    mesh->SetNormals(Primitives::Cube()->Normals());
    mesh->SetTriangles(Primitives::Cube()->Triangles());
    mesh->SetBoneWeights(std::vector<BoneWeight>(positions.size()));
    mesh->SetBindPoses({Inverse(TRS({0, 1, 0}, QuaternionIdentity, Vector3One))});

    SkinnedMeshRenderer& skin = MakeObject("Skin").AddComponent<SkinnedMeshRenderer>();
    skin.mesh = mesh;
    skin.bones = {&bone};
    auto material = std::make_shared<Material>("Unlit");
    material->SetMainColor(Color::Red);
    skin.sharedMaterials = {material};
    EXPECT_TRUE(Near(PixelOf(camera, {0, 1, 0}), Red));

    bone.SetPosition({2, -1, 0});
    EXPECT_TRUE(Near(PixelOf(camera, {2, -1, 0}), Red));
    EXPECT_TRUE(Near(PixelOf(camera, {0, 1, 0}), Black));
}

TEST_F(RenderTest, ASpriteShowsItsPictureAndMirrorsIt)
{
    const Camera& camera = MakeCamera();
    auto picture = Texture::Create(2, 1);
    picture->SetPixel(0, 0, Color::Red);
    picture->SetPixel(1, 0, Color::Green);
    picture->filterMode = FilterMode::Point;
    picture->Apply();
    SpriteRenderer& sprite = MakeObject("Sign").AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Create(picture, Rect{0, 0, 2, 1}, {0.5f, 0.5f}, 1);

    EXPECT_TRUE(Near(PixelOf(camera, {-0.5f, 0, 0}), Red));
    EXPECT_TRUE(Near(PixelOf(camera, {0.5f, 0, 0}), {0, 255, 0, 255}));
    sprite.flipX = true;
    EXPECT_TRUE(Near(PixelOf(camera, {-0.5f, 0, 0}), {0, 255, 0, 255}));
}

TEST_F(RenderTest, OverlayLinesAreDrawnOverTheSceneInScreenParts)
{
    MakeCamera();
    MakeCube({0, 0, 0}, Color::Red, {4, 4, 4});
    const int middleRow = Height / 2;
    const float row = (static_cast<float>(middleRow) + 0.5f) / Height;
    Overlay::Line({0, row}, {1, row}, Color::White);
    EXPECT_TRUE(Near(PixelAt(Width / 2, Height / 2), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(Width / 2, Height / 2), Red)) << "A line lasts one frame";
}

TEST_F(RenderTest, TheEdgeFilterSoftensTheStepsAlongEdges)
{
    MakeCamera();
    MakeCube({0, 0, 0}, Color::Red, {4, 4, 1}).Owner().SetEulerAngles({0, 0, 20});
    const auto softPixels = [&](AntiAliasing antiAliasing)
    {
        App().RemoveSystem(*renderer);
        RenderSettings settings;
        settings.antiAliasing = antiAliasing;
        renderer = std::make_unique<RenderSystem>(*context, settings);
        App().AddSystem(*renderer);
        RunFrame();
        std::vector<Color32> pixels;
        Graphics::ReadPixels(nullptr, Rect{0, 0, Width, Height}, pixels);
        return std::count_if(pixels.begin(), pixels.end(), [](Color32 p) { return p.r > 40 && p.r < 215; });
    };
    EXPECT_EQ(softPixels(AntiAliasing::None), 0);
    EXPECT_GT(softPixels(AntiAliasing::EdgeFilter), 20);
    EXPECT_GT(softPixels(AntiAliasing::Multisample), 20);
}

TEST_F(RenderTest, TheRoadLaysItsLaneLinesAcrossItsWidthInTheWorld)
{
    SceneObject& view = MakeObject("Camera");
    view.SetPosition({0, 30, 10});
    view.SetEulerAngles({90, 0, 0});
    Camera& camera = view.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;

    // A line texture clear but for its middle column: one line down the middle of the road.
    auto lines = Texture::Create(8, 8, TextureFormat::RGBA32, false);
    lines->filterMode = FilterMode::Point;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            lines->SetPixel(x, y, x == 4 ? Color::White : Color::Clear);
    lines->Apply();
    auto road = std::make_shared<Material>("Road");
    road->SetMainColor(Color::Blue);
    road->SetTexture("_Lines", lines);
    road->SetFloat("_planeScale", 16);
    MakeSun({90, 0, 0});
    for (int z = 0; z < 20; z += 2)
    {
        MeshRenderer& unit = MakeCube({0, -0.5f, static_cast<float>(z)}, Color::Blue, {16, 1, 2});
        unit.sharedMaterials = {road};
    }

    // The middle column covers x from 0 to 2 of the 16 metres, wherever along the road.
    const Color32 line = PixelOf(camera, {1, 0, 4});
    const Color32 lane = PixelOf(camera, {-4, 0, 12});
    EXPECT_GT(line.r, 200);
    EXPECT_GT(line.g, 200);
    EXPECT_LT(lane.r, 60);
    EXPECT_GT(lane.b, 150);
}

TEST_F(RenderTest, ACharacterTakesItsSkinFromTheGlobalColour)
{
    const Camera& camera = MakeCamera();
    auto mesh = std::make_shared<Mesh>(*Primitives::Cube());
    // Alpha 1 marks the skin; the colour itself shades it.
    mesh->SetColors(std::vector<Color32>(static_cast<std::size_t>(mesh->VertexCount()), Color32{255, 255, 255, 1}));
    MeshRenderer& body = MakeCube({0, 0, 0}, Color::White, {2, 2, 2});
    body.mesh = mesh;
    body.SharedMaterial()->SetShaderName("Character");
    MakeObject("Light").AddComponent<Light>().intensity = 0;

    Shader::SetGlobalColor("Color_Skin", Color::Green);
    const Color32 green = PixelOf(camera, {0, 0, -1});
    Shader::SetGlobalColor("Color_Skin", Color::Red);
    const Color32 red = PixelOf(camera, {0, 0, -1});
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(red.r, red.g + 40);
}

TEST_F(RenderTest, ARowOfCubesLooksTheSameWithRowCubesInsideIt)
{
    // A kerb of unit cubes laid end to end, seen from above and behind and from above and ahead, lit from the side
    // so that each face has a shade of its own: a missing face that showed would change pixels.
    MakeSun({40, 60, 0});
    std::vector<MeshRenderer*> row;
    for (int k = 0; k < 12; ++k)
    {
        row.push_back(&MakeCube({0, 0.25f, static_cast<float>(k)}, Color::White, {3, 0.5f, 1}, "Standard"));
        row.back()->shadowCastingMode = ShadowCastingMode::Off;
    }
    Camera& camera = MakeCamera({1, 3, -4});
    for (const Vector3 eye : {Vector3{1, 3, -4}, Vector3{-2, 2, 16}})
    {
        SCOPED_TRACE(eye.z);
        camera.Owner().SetPosition(eye);
        camera.Owner().LookAt({0, 0, 5.5f});
        const auto frame = [&]
        {
            RunFrame();
            std::vector<Color32> pixels;
            EXPECT_TRUE(Graphics::ReadPixels(nullptr, Rect{0, 0, Width, Height}, pixels));
            return pixels;
        };
        for (MeshRenderer* cube : row)
            cube->mesh = Primitives::Cube();
        const auto whole = frame();
        for (std::size_t k = 1; k + 1 < row.size(); ++k)
            row[k]->mesh = Primitives::RowCube();
        const auto inner = frame();
        int differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i)
            differing += Near(whole[i], inner[i], 2) ? 0 : 1;
        // Where two whole cubes meet, an end face may take a pixel of the seam from the tops; a face left out that
        // could show would change a band of pixels.
        EXPECT_LE(differing, 2);
        EXPECT_EQ(Primitives::RowCube()->GetBounds().extents, Primitives::Cube()->GetBounds().extents);
        EXPECT_EQ(Graphics::LastFrame().triangles, 2 * 12 + 10 * 6) << "the ends and the undersides are left out";
    }
}
