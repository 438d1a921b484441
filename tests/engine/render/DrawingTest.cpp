#include "engine/render/Primitives.h"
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
