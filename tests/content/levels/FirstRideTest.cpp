#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLoseLevelPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "game/camera/BackgroundSphereController.h"
#include "game/camera/CameraFollow.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/rider/BikeController.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/traffic/CarBehavior.h"
#include "sdk/privacy/WelcomePrivacySettingsPopUp.h"
#include "tests/content/levels/TouchedGameTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine;
using State = Maldrek::Panel::EPanelState;

namespace
{
/// The game as a player meets it: started from the persistent scene, played with taps and the touch stick.
class FirstRideTest : public TouchedGameTest
{
protected:
    static constexpr int StreetLevel = 1;      ///< The saved level number of the first street after the lesson.
    static constexpr int StickFinger = 0;      ///< The stick follows the first finger.
    static constexpr float StickTravel = 0.3f; ///< The stick's half travel, as a part of the screen's width.

    static Level* CurrentLevel() { return Scenes::FindObjectOfType<Level>(); }

    /// From the persistent scene to the first level's start panel, then a tap on its ride button and the
    /// camera's intro, until the stick steers; then the stick's finger goes down unless told not to.
    void StartRiding(bool pressStick = true)
    {
        // The first level is the steering lesson, whose own tests ride it; these ride the first street after it,
        // as a player who had come that far would have it.
        Engine::Preferences::SetInt(GameManager::currentLevelKey, StreetLevel);
        Engine::Preferences::Save();
        OpenScene("MainScene");
        AcceptPrivacy();
        ASSERT_TRUE(RunUntil(
            [] { return CurrentLevel() && Panel<Maldrek::DefaultStartMenuPanel>()->CurrentState() == State::eOpenned; },
            10));
        ASSERT_EQ(Scenes::FindObjectOfType<Level>()->Owner().OwningScene()->Name(), "Level02");
        const auto* number = Panel<Maldrek::DefaultLevelNumberPanel>();
        ASSERT_TRUE(number && number->levelNumberText);
        EXPECT_EQ(number->levelNumberText->GetComponent<Text>()->text, "Level 2") << "a player counts from 1";
        // The attract ride behind the panel starts over before the start view's camera leaves the backdrop, which
        // would show it from outside.
        const SceneObject* sphere = Scenes::FindObjectOfType<BackgroundSphereController>()->backGroundSphere.Get();
        ASSERT_NE(sphere, nullptr);
        float closestToTheEdge = 1e9f;
        Drawing(false);
        for (int frame = 0; frame < 300; ++frame)
        {
            RunFrame();
            const float radius = sphere->LossyScale().x; // the sphere's mesh is 1 m round
            closestToTheEdge =
                std::min(closestToTheEdge, radius - Distance(Camera::Main()->Owner().Position(), sphere->Position()));
        }
        EXPECT_GT(closestToTheEdge, 0.5f) << "metres between the start view's camera and the backdrop";
        Shoot("start.png");

        Level& level = *CurrentLevel();
        EXPECT_EQ(level.currentLevelState, Level::e_levelState::Waiting);
        ASSERT_TRUE(Tap(*Panel<Maldrek::DefaultStartMenuPanel>()->startLevelButton));
        ASSERT_TRUE(RunUntil([&] { return level.currentLevelState == Level::e_levelState::Playing; }, 2));
        RunFrame();
        EXPECT_FLOAT_EQ(sphere->LossyScale().x, 0) << "the backdrop is gone as the intro's first shot leaves it";
        ASSERT_TRUE(RunUntil(
            [&]
            {
                const auto* stick = Scenes::FindObjectOfType<Maldrek::Mobile::OneAxisAnalog>();
                return stick && stick->Enabled() && level.playerInput->sendingInput;
            },
            8))
            << "the camera's intro ends and the street is reached";
        EXPECT_TRUE(Scenes::FindObjectOfType<CameraFollow>()->IntroOver());
        pressAt = {static_cast<float>(width) / 2, static_cast<float>(height) / 4};
        if (!pressStick)
            return;
        Device().TouchDown(StickFinger, pressAt);
        RunFrame();
    }

    /// The line to ride: the lane's middle, or beside a vehicle that stands in it within 30 m ahead, as a player
    /// who sees it coming passes it on its right.
    static float LineAround(float laneX, Vector3 rider)
    {
        constexpr float lookAhead = 30;
        constexpr float besideIt = 2.3f; ///< Metres from its middle: half a car, and a metre to spare.
        float line = laneX;
        for (const CarBehavior* car : Scenes::FindObjectsOfType<CarBehavior>())
        {
            const Vector3 at = car->Owner().Position();
            if (at.z > rider.z - 4 && at.z < rider.z + lookAhead && std::abs(at.x - laneX) < besideIt)
                line = at.x + besideIt;
        }
        return line;
    }

    /// Holds the stick's finger where it gives `value`.
    void Stick(float value)
    {
        const float x = pressAt.x + std::clamp(value, -1.0f, 1.0f) * StickTravel * static_cast<float>(width);
        Device().TouchMove(StickFinger, {x, pressAt.y});
    }

    Vector2 pressAt{0, 0};
};
} // namespace

TEST_F(FirstRideTest, TheFirstLevelIsRiddenByTouchToTheFinishAndTheEndPanel)
{
    StartRiding();
    Level& level = *CurrentLevel();
    BikeController& bike = *level.bikeController;
    SceneObject& rider = level.playerController->Owner();
    const float laneX = level.playerXPositionStart;

    // The pilot keeps to its lane with the stick alone: toward the lane, against the drift, with the lean.
    bool shotRide = false;
    float hardestLean = 0;
    // The model turns toward the travel smoothly: its heading never jumps between two frames.
    const SceneObject& model = *rider.Find("Bike/Upright/Heading");
    const auto yaw = [&] { return std::atan2(model.Forward().x, model.Forward().z) * Rad2Deg; };
    float lastYaw = yaw();
    float sharpestTurn = 0;
    const bool arrived = RunUntil(
        [&]
        {
            sharpestTurn = std::max(sharpestTurn, std::abs(DeltaAngle(lastYaw, yaw())));
            lastYaw = yaw();
            const float offset = LineAround(laneX, rider.Position()) - rider.Position().x;
            Stick(0.09f * offset - 0.07f * bike.lateralSpeed + 0.02f * bike.currentAngle - 0.007f * bike.angularSpeed);
            hardestLean = std::max(hardestLean, std::abs(bike.currentAngle));
            if (!shotRide && rider.Position().z > 60)
            {
                Shoot("ride.png");
                shotRide = true;
            }
            return level.currentLevelState != Level::e_levelState::Playing;
        },
        90);
    ASSERT_TRUE(arrived) << "at z " << rider.Position().z << ", speed " << bike.forwardSpeed;
    EXPECT_EQ(level.currentLevelState, Level::e_levelState::Finished) << "at z " << rider.Position().z;
    EXPECT_LT(hardestLean, bike.maxLateralAngle);
    EXPECT_LT(sharpestTurn, 3) << "degrees of heading in one frame";
    EXPECT_GT(rider.Position().z, level.endingPoint ? level.endingPoint->Position().z - 2 : 0);

    Device().TouchUp(StickFinger, pressAt);
    auto* end = Panel<Maldrek::DefaultEndLevelPanel>();
    ASSERT_TRUE(RunUntil([&] { return end->CurrentState() == State::eOpenned; }, 30)) << "the end panel opens";
    // The rider rolls out under the end panel, and stays in the held view for as long as a player reads it.
    const Camera& view = *Camera::Main();
    SceneObject& body = *rider.Find("Bike/Upright/Heading/RiderMount/Rider/Armature/Hips");
    for (int second = 0; second <= 8; ++second)
    {
        const Vector3 seen = view.WorldToViewportPoint(body.Position());
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f)
            << second << " s into the end panel the rider is at " << seen.x << ", " << seen.y << ", " << seen.z;
        RunFrames(60);
    }
    Shoot("win.png");
    // The sound manager has no sounds of the town yet, and says so; nothing else may go wrong.
    for (const std::string& error : Errors())
        EXPECT_NE(error.find("It has no audio clips"), std::string::npos) << error;
}

TEST_F(FirstRideTest, AFullStickFallsAndTheLosePanelRestartsTheLevel)
{
    StartRiding();
    Level& level = *CurrentLevel();
    BikeController& bike = *level.bikeController;
    bool shotLean = false;
    Stick(1);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            if (!shotLean && bike.currentAngle > 0.7f * bike.maxLateralAngle)
            {
                Shoot("lean-right.png");
                shotLean = true;
            }
            return level.currentLevelState == Level::e_levelState::Lost;
        },
        6))
        << "a full stick leans past the limit";
    EXPECT_GT(bike.currentAngle, 0) << "a stick to the right leans to the right";
    EXPECT_FALSE(level.playerController->playing);

    Device().TouchUp(StickFinger, pressAt);
    auto* lose = Panel<Maldrek::DefaultLoseLevelPanel>();
    ASSERT_TRUE(RunUntil([&] { return lose->CurrentState() == State::eOpenned; }, 10)) << "the lose panel opens";
    RunFrames(30);
    Shoot("fall.png");

    ASSERT_TRUE(Tap(*lose->restartLevelButton));
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const Level* again = CurrentLevel();
            return again && again != &level && again->currentLevelState == Level::e_levelState::Waiting &&
                   Panel<Maldrek::DefaultStartMenuPanel>()->CurrentState() == State::eOpenned;
        },
        10))
        << "the level is loaded again behind its start panel";
    EXPECT_EQ(CurrentLevel()->Owner().OwningScene()->Name(), "Level02") << "a lost level is played again";
}

TEST_F(FirstRideTest, AFullStickToTheLeftLeansLeft)
{
    StartRiding();
    Level& level = *CurrentLevel();
    BikeController& bike = *level.bikeController;
    Stick(-1);
    ASSERT_TRUE(RunUntil([&] { return bike.currentAngle < -0.7f * bike.maxLateralAngle; }, 6));
    Shoot("lean-left.png");
    EXPECT_LT(level.playerController->Owner().Position().x, level.playerXPositionStart) << "drifting left";
}

TEST_F(FirstRideTest, AFingerThatLandsAndSlidesWithinOneSlowFrameSteers)
{
    // The window draws a dozen frames a second: a finger put down and slid at once arrives in one frame.
    StartRiding(false);
    Level& level = *CurrentLevel();
    BikeController& bike = *level.bikeController;
    Device().TouchDown(StickFinger, pressAt);
    Stick(1);
    constexpr double slowFrame = 1.0 / 12;
    float hardestLean = 0;
    for (int frame = 0; frame < 6 / slowFrame && level.currentLevelState == Level::e_levelState::Playing; ++frame)
    {
        RunFrame(slowFrame);
        hardestLean = std::max(hardestLean, bike.currentAngle);
    }
    EXPECT_EQ(level.currentLevelState, Level::e_levelState::Lost) << "a full stick falls; leaned " << hardestLean;
    EXPECT_GT(level.playerController->Owner().Position().x, level.playerXPositionStart) << "drifting right";
}
