/*
 * Moves a customisation camera between named poses and checks where it stands, first by calling
 * SetPosition directly and then through CustomizationController, which passes on a tab's id and
 * shows that tab's objects. Time advances only when a test runs frames, so a position read right
 * after a call tells a jump from a glide.
 */
#include "game/customization/CameraCustomization.h"

#include "engine/core/Maths.h"
#include "game/GameTypes.h"
#include "game/customization/CustomizationController.h"
#include "tests/framework/core/FrameworkTest.h"

namespace
{
class CameraCustomizationTest : public FrameworkTest
{
protected:
    CameraCustomizationTest()
    {
        RegisterEveryLayersTypes();
        Engine::SceneObject& view = MakeObject("Camera");
        camera = &view.AddComponent<CameraCustomization>();
        // "Bike" appears twice on purpose, as the last pose with an id is the one used. "Hair" is
        // the only pose that refuses a transition.
        camera->cameraPositions = {Pose("Body", {0, 1, -4}, {10, 0, 0}), Pose("Bike", {1, 1, -3}, {0, 30, 0}),
                                   Pose("Hair", {0, 2, -1}, {0, 0, 0}, true), Pose("Bike", {2, 1, -3}, {0, 60, 0})};
        RunFrame();
    }

    static CameraCustomizationSetting Pose(std::string id, Engine::Vector3 position, Engine::Vector3 rotation,
                                           bool jump = false)
    {
        CameraCustomizationSetting pose;
        pose.id = std::move(id);
        pose.position = position;
        pose.rotation = rotation;
        pose.noTransition = jump;
        return pose;
    }

    Engine::Vector3 At() const { return camera->Owner().LocalPosition(); }

    CameraCustomization* camera = nullptr;
};
} // namespace

TEST_F(CameraCustomizationTest, TheCameraGlidesToTheLastPoseOfAnIdOverItsLerpTime)
{
    camera->SetPosition("Body", true);
    EXPECT_EQ(At(), Engine::Vector3(0, 1, -4)) << "a jump is at once";

    camera->SetPosition("Bike", false);
    // The glide runs from x = 0 to x = 2, so half the time gives about 1. Heading for the first
    // Bike pose, at x = 1, would give about 0.5 and fail.
    RunSeconds(camera->lerpTime / 2);
    EXPECT_NEAR(At().x, 1, 0.15f) << "about half way to the second of the two Bike poses";
    // The extra 0.05 seconds makes up for time lost to whole frames, so the end can be compared
    // exactly.
    RunSeconds(camera->lerpTime / 2 + 0.05);
    EXPECT_EQ(At(), Engine::Vector3(2, 1, -3));
    EXPECT_NEAR(Engine::EulerAngles(camera->Owner().LocalRotation()).y, 60, 0.01f);

    // A pose that asks for no transition jumps even when the caller would glide; a new move replaces a running one.
    camera->SetPosition("Body", false);
    RunFrame();
    // The glide to Body has run for one frame and is unfinished here, so it would go on moving the
    // camera if the jump did not end it.
    camera->SetPosition("Hair", false);
    EXPECT_EQ(At(), Engine::Vector3(0, 2, -1));
    RunSeconds(1);
    EXPECT_EQ(At(), Engine::Vector3(0, 2, -1)) << "the replaced glide does not pull it back";
}

TEST_F(CameraCustomizationTest, AMissingPoseWarnsAndLeavesTheCameraBe)
{
    camera->SetPosition("Body", true);
    camera->SetPosition("pegs", false);
    RunSeconds(1);
    EXPECT_EQ(At(), Engine::Vector3(0, 1, -4));
    EXPECT_TRUE(Logged(Engine::LogLevel::Warning, "NO CAMERA SETTING FOR THE ID pegs"));
}

TEST_F(CameraCustomizationTest, TheControllerShowsTheTabsObjectsAndJumpsOnlyOnItsFirstTab)
{
    Engine::SceneObject& stand = MakeObject("Bike Stand");
    Engine::SceneObject& mirror = MakeObject("Mirror");
    Engine::SceneObject& root = MakeObject("Stage");
    root.SetActive(false);
    auto& controller = root.AddComponent<CustomizationController>();
    controller.camera = camera;
    controller.specialObjects = {{"Bike", stand}, {"Body", mirror}};
    root.SetActive(true);
    // Starts the camera away from the Body pose, so that arriving there without running a frame
    // proves a jump.
    camera->SetPosition("Bike", true);

    controller.SetCategory("Body");
    EXPECT_EQ(At(), Engine::Vector3(0, 1, -4)) << "the first tab after opening is taken at once";
    EXPECT_FALSE(stand.ActiveSelf());
    EXPECT_TRUE(mirror.ActiveSelf());

    controller.SetCategory("Bike");
    // No frame has run since the call, so x is still near 0; a jump would have put it at 2.
    EXPECT_LT(At().x, 0.5f) << "later tabs glide";
    EXPECT_TRUE(stand.ActiveSelf());
    EXPECT_FALSE(mirror.ActiveSelf());
    RunSeconds(1);
    EXPECT_EQ(At(), Engine::Vector3(2, 1, -3));

    // Opening the screen again takes its first tab at once again.
    root.SetActive(false);
    // Activating the controller again is what makes the next tab count as the first.
    root.SetActive(true);
    controller.SetCategory("Body");
    EXPECT_EQ(At(), Engine::Vector3(0, 1, -4));
}
