/*
 * Checks the camera's conversions between world, viewport and screen, the choice and order of
 * cameras, layer masks, and the bend that lowers distant points. The fixture fixes the screen size
 * first, since the expected pixel positions depend on it.
 */
#include "engine/render/Camera.h"

#include "engine/render/WorldBendController.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

class CameraTest : public EngineTest
{
protected:
    CameraTest()
    {
        // A 200 by 400 screen puts the centre of the view at pixel (100, 200), which the tests
        // count on.
        ScreenInfo screen;
        screen.width = 200;
        screen.height = 400;
        Device().SetScreen(screen);
    }

    Camera& MakeCamera(Vector3 position, Vector3 eulerAngles)
    {
        SceneObject& object = MakeObject("Camera");
        object.SetPosition(position);
        object.SetEulerAngles(eulerAngles);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ScreenPointsGoBackToTheWorldPointsTheyCameFrom)
{
    const Camera& camera = MakeCamera({1, 5, -10}, {15, 20, 0});
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{3, 1, 8}, Vector3{-4, 2, 30}})
    {
        SCOPED_TRACE(world.z);
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // The z of a screen point carries its depth in metres ahead of the camera; without it the
        // way back could not tell near points from far ones on the same pixel.
        const Vector3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(Distance(back, world), 0, 1e-3f);
    }
}

TEST_F(CameraTest, TheCentreOfTheViewLooksAlongTheCamerasForwardAxis)
{
    const Camera& camera = MakeCamera({0, 2, 0}, {0, 90, 0});
    const Ray ray = camera.ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_NEAR(ray.direction.x, 1, 1e-5f);
    EXPECT_NEAR(ray.origin.x, camera.nearClipPlane, 1e-4f);

    const Vector3 screen = camera.WorldToScreenPoint({10, 2, 0});
    EXPECT_NEAR(screen.x, 100, 1e-3f);
    EXPECT_NEAR(screen.y, 200, 1e-3f);
    EXPECT_NEAR(screen.z, 10, 1e-4f);
    // Facing +x, the camera has -z on its right.
    EXPECT_GT(camera.WorldToScreenPoint({10, 2, -1}).x, 100) << "Right of the view is to the camera's right";
}

TEST_F(CameraTest, TheMainCameraIsTheFirstOnTaggedSo)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& other = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera& main = MakeCamera({0, 0, 0}, {0, 0, 0});
    main.Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &main);
    // A switched-off camera no longer counts, even with the tag, and the untagged one does not
    // step in.
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    other.depth = 2;
    main.SetEnabled(true);
    ASSERT_EQ(Camera::AllCameras().size(), 2u);
    // The other camera was made first, so order of creation would put it in front; its depth of 2
    // moves it behind.
    EXPECT_EQ(Camera::AllCameras().front(), &main) << "Lower depths draw first";
}

TEST_F(CameraTest, TheCullingMaskPicksLayers)
{
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.cullingMask = (1u << 0) | (1u << 10);
    EXPECT_TRUE(camera.SeesLayer(10));
    EXPECT_FALSE(camera.SeesLayer(17));
    // Layer 40 lies past the mask's 32 bits and must be refused: a bare shift by 40 is undefined
    // and could wrap to bit 8.
    EXPECT_FALSE(camera.SeesLayer(40));
}

TEST_F(CameraTest, TheBendSinksWithTheSquareOfTheDistanceFromThePivot)
{
    SceneObject& rider = MakeObject("Rider");
    rider.SetPosition({2, 0, 100});
    WorldBendController& bend = MakeObject("Bend").AddComponent<WorldBendController>();
    bend.bendAmount = 0.001f;
    bend.SetPivot(&rider);

    EXPECT_EQ(WorldBendController::Active(), &bend);
    // At the pivot's x and z nothing sinks, though the point is 3 m higher: height does not count
    // as distance.
    EXPECT_EQ(bend.BentPosition({2, 3, 100}), Vector3(2, 3, 100));
    EXPECT_NEAR(bend.BentPosition({2, 3, 150}).y, 3 - 0.001f * 50 * 50, 1e-4f);
    // Both ground axes count: 3 and 4 away give 3 * 3 + 4 * 4 = 25.
    EXPECT_NEAR(bend.BentPosition({5, 0, 104}).y, -0.001f * 25, 1e-5f);
    EXPECT_EQ(bend.BentPosition({2, 0, 150}).z, 150) << "Only the height changes";
}
