/*
 * Measures how far each wheel turns in one frame: the front one by its own fixed speed, the back
 * one by the length of the bicycle's forward and lateral speed times a factor. After a loss both
 * turns have to be exactly zero.
 */
#include "game/rider/Wheels.h"

#include "tests/game/RideTest.h"

#include <tuple>

class WheelsTest : public RideTest
{
};

TEST_F(WheelsTest, TheFrontWheelSpinsSteadilyTheBackOneByTheSpeedAndBothStopOnALoss)
{
    Rider rider = MakeRider();
    rider.bike->SetEnabled(false); // the test sets the speeds
    Engine::SceneObject& frontObject = MakeObject("Front wheel");
    auto& front = frontObject.AddComponent<FrontWheel>();
    front.frontWheelSpeed = 600;
    Engine::SceneObject& backObject = MakeObject("Back wheel");
    auto& back = backObject.AddComponent<BackWheel>();
    back.bikeController = rider.bike;
    back.speedFactor = 100;
    RunFrame();

    // The turn of one frame about the wheel's own forward axis, in degrees (negative: the wheel rolls forward).
    const auto turnOf = [this](const Engine::SceneObject& wheel)
    {
        const Engine::Quaternion before = wheel.LocalRotation();
        RunFrame();
        // Undoing the earlier rotation leaves the turn in the wheel's own axes, however far it has
        // already rolled.
        const Engine::Quaternion turn = glm::inverse(before) * wheel.LocalRotation();
        return Engine::SignedAngle(Engine::Vector3Up, turn * Engine::Vector3Up, Engine::Vector3Forward);
    };
    for (const auto& [forward, lateral] : {std::tuple{3.0f, 0.0f}, {6.0f, 8.0f}})
    {
        rider.bike->forwardSpeed = forward;
        rider.bike->lateralSpeed = lateral;
        EXPECT_NEAR(turnOf(frontObject), -600.0f / 60, 1e-2f);
        // Speeds 3 and 0 give 5 degrees a frame; 6 and 8 make 10, so 16.67 degrees.
        EXPECT_NEAR(turnOf(backObject), -100 * std::hypot(forward, lateral) / 60, 1e-2f) << forward << ", " << lateral;
    }

    Dispatch(Maldrek::Game::GlobalEvent::Game::LevelLose);
    EXPECT_EQ(turnOf(frontObject), 0);
    EXPECT_EQ(turnOf(backObject), 0);
}
