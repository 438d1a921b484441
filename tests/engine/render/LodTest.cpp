#include "engine/EngineTypes.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshLod.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/RenderTest.h"

using namespace Engine;

namespace
{
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Black{0, 0, 0, 255};
constexpr int CubeTriangles = 12;
constexpr int PlaneTriangles = 2;

/// A unit square facing -z, where the cameras look from.
std::shared_ptr<Mesh> FacingSquare()
{
    auto square = std::make_shared<Mesh>();
    square->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    square->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    square->SetTriangles({0, 1, 2, 0, 2, 3});
    return square;
}
} // namespace

/// Draws with settings of its own.
class LodRenderTest : public RenderTest
{
protected:
    void Use(const RenderSettings& settings)
    {
        App().RemoveSystem(*renderer);
        renderer = std::make_unique<RenderSystem>(*context, settings);
        App().AddSystem(*renderer);
    }
};

TEST(LodChoiceTest, TakesTheLighterMeshBelowItsThresholdAndTheFullOneBackOnlyWellAbove)
{
    Mesh full;
    Mesh near;
    Mesh far;
    const std::vector<MeshLod> lods{{std::shared_ptr<Mesh>(&near, [](Mesh*) {}), 0.3f},
                                    {std::shared_ptr<Mesh>(&far, [](Mesh*) {}), 0.1f}};
    struct Case
    {
        float screenHeight;
        int level;
    };
    // One shrinking and growing renderer: each step starts from where the one before left it.
    LodChoice choice;
    for (const auto [screenHeight, level] :
         {Case{0.5f, 0}, Case{0.31f, 0}, Case{0.29f, 1}, Case{0.33f, 1}, Case{0.35f, 0}, Case{0.05f, 2},
          Case{0.112f, 2}, Case{0.2f, 1}, Case{0.9f, 0}})
    {
        SCOPED_TRACE(screenHeight);
        const Mesh* chosen = choice.Choose(&full, lods, screenHeight, DrawPass::View);
        EXPECT_EQ(choice.Level(DrawPass::View), level);
        EXPECT_EQ(chosen, level == 0 ? &full : level == 1 ? &near : &far);
    }
    EXPECT_EQ(choice.Level(DrawPass::Shadow), 0) << "Each pass keeps its own choice";
    EXPECT_EQ(choice.Choose(&full, {}, 0.001f, DrawPass::Shadow), &full) << "Without lighter meshes";
}

TEST_F(RenderTest, AFarRendererDrawsItsLighterMeshAndNothingPastItsLastLevel)
{
    Camera& camera = MakeCamera({0, 0, -10});
    // A square below a fifth of the view's height, nothing below a fiftieth.
    MeshRenderer& cube = MakeCube({0, 0, 0}, Color::Red);
    cube.lods = {{FacingSquare(), 0.2f}, {nullptr, 0.02f}};
    struct Case
    {
        float distance;
        int triangles;
        int level;
    };
    // The cube's diagonal is 1.73 m; at 60 degrees a metre spans 0.87 of the view's height a metre away.
    for (const auto [distance, triangles, level] :
         {Case{4, CubeTriangles, 0}, Case{12, PlaneTriangles, 1}, Case{120, 0, 2}, Case{4, CubeTriangles, 0}})
    {
        SCOPED_TRACE(distance);
        camera.Owner().SetPosition({0, 0, -distance});
        const Color32 seen = PixelOf(camera, {0, 0, 0});
        EXPECT_EQ(Graphics::LastFrame().triangles, triangles);
        EXPECT_EQ(cube.LodLevel(DrawPass::View), level);
        EXPECT_TRUE(Near(seen, triangles > 0 ? Red : Black));
    }
}

TEST_F(LodRenderTest, TheShadowPassChoosesByTheShadowMapsTexelsNotByTheView)
{
    Use({.shadowMapSize = 128});
    Camera& camera = MakeCamera({0, 3, -6});
    camera.Owner().SetEulerAngles({20, 0, 0});
    MakeSun({60, 0, 0});
    MeshRenderer& floor = MakeCube({0, -0.5f, 5}, Color::White, {20, 0.2f, 20}, "Standard");
    floor.shadowCastingMode = ShadowCastingMode::Off;
    // Near the camera the cube fills much of the view, but covers few of a coarse map's texels.
    MeshRenderer& cube = MakeCube({0, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard");
    cube.lods = {{FacingSquare(), 0.1f}};

    PixelAt(0, 0);
    EXPECT_EQ(cube.LodLevel(DrawPass::View), 0);
    EXPECT_EQ(cube.LodLevel(DrawPass::Shadow), 1);
    const FrameStats stats = Graphics::LastFrame();
    EXPECT_EQ(stats.shadowTriangles, PlaneTriangles);
    EXPECT_EQ(stats.triangles - stats.shadowTriangles, 2 * CubeTriangles);
}

TEST_F(LodRenderTest, CountingMeshesSharesTheFramesTrianglesOutByMeshAndPass)
{
    Use({.shadowMapSize = 128});
    Camera& camera = MakeCamera({0, 3, -6});
    camera.Owner().SetEulerAngles({20, 0, 0});
    MakeSun({60, 0, 0});
    MeshRenderer& floor = MakeCube({0, -0.5f, 5}, Color::White, {20, 0.2f, 20}, "Standard");
    floor.shadowCastingMode = ShadowCastingMode::Off;
    const std::shared_ptr<Mesh> square = FacingSquare();
    square->name = "Square";
    MakeCube({0, 0.5f, 0}, Color::White, {1, 1, 1}, "Standard").lods = {{square, 0.1f}};

    PixelAt(0, 0);
    EXPECT_TRUE(renderer->LastMeshCounts().empty()) << "Only when asked to";
    renderer->CountMeshes(true);
    PixelAt(0, 0);

    // The floor and the cube share the cube's mesh in the view; the cube casts with its square.
    const std::vector<MeshTally>& counts = renderer->LastMeshCounts();
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].mesh, floor.mesh->AssetPath());
    EXPECT_EQ(counts[0].viewTriangles, 2 * CubeTriangles);
    EXPECT_EQ(counts[0].viewInstances, 2);
    EXPECT_EQ(counts[0].shadowInstances, 0);
    EXPECT_EQ(counts[1].mesh, "Square");
    EXPECT_EQ(counts[1].viewInstances, 0);
    EXPECT_EQ(counts[1].shadowTriangles, PlaneTriangles);
    EXPECT_EQ(counts[1].shadowInstances, 1);
    EXPECT_EQ(counts[0].Triangles() + counts[1].Triangles(), Graphics::LastFrame().triangles);
}

TEST_F(LodRenderTest, ACasterWhoseShadowFallsOnlyPastTheShadowDistanceIsNotDrawnIntoTheMap)
{
    Use({.shadowDistance = 30});
    Camera& camera = MakeCamera({0, 2, 0});
    camera.farClipPlane = 500;
    MakeSun({90, 0, 0}); // Straight down: a shadow falls under its caster.
    // Both lie in the map, which is square round the sphere of the view's first 30 m; the second lies in a corner
    // of it, 49 m away.
    for (const Vector3 at : {Vector3{0, 0.5f, 20}, Vector3{20, 0.5f, 45}})
        MakeCube(at, Color::White, {1, 1, 1}, "Standard");

    PixelAt(0, 0);
    EXPECT_EQ(Graphics::LastFrame().shadowTriangles, CubeTriangles) << "Only the nearer cube casts";
}

TEST_F(RenderTest, LighterMeshesAreSavedWithTheRenderer)
{
    RegisterEngineTypes();
    SceneObject& original = MakeObject("Kerb");
    MeshRenderer& renderer = original.AddComponent<MeshRenderer>();
    renderer.mesh = Primitives::Cube();
    renderer.lods = {{Primitives::Plane(), 0.2f}, {nullptr, 0.02f}};

    const auto saved = SceneFile::Save(*Template::CopyOf(original, "templates/Kerb"));
    const auto loaded = SceneFile::LoadTemplate(saved, "templates/Kerb");

    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->Root(), nullptr);
    const auto* loadedRenderer = loaded->Root()->GetComponent<MeshRenderer>();
    ASSERT_NE(loadedRenderer, nullptr) << (Errors().empty() ? std::string() : Errors().front());
    const auto& lods = loadedRenderer->lods;
    ASSERT_EQ(lods.size(), 2u);
    EXPECT_EQ(lods[0].mesh, Primitives::Plane());
    EXPECT_FLOAT_EQ(lods[0].screenHeight, 0.2f);
    EXPECT_EQ(lods[1].mesh, nullptr);
    EXPECT_FLOAT_EQ(lods[1].screenHeight, 0.02f);
    EXPECT_TRUE(Errors().empty());
}
