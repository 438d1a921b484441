/*
 * Rides the bicycle with a set stick and checks how it leans, drifts, falls, freezes and rolls out
 * after a win. A test makes a rider, calls StartRiding, steers, and then runs frames while reading
 * the controller's angle and speeds. Several tests repeat the ride at different frame times, since
 * the outcome must not hang on the frame rate.
 */
#include "engine/core/Maths.h"
#include "framework/core/events/GlobalEvent.h"
#include "tests/game/RideTest.h"

#include <cmath>

namespace GameEvent = Maldrek::Game::GlobalEvent;

class BikeControllerTest : public RideTest
{
protected:
    /// Seconds until the lean passes the limit under a steady stick, or -1 when it holds for `limit` seconds.
    float SecondsToFall(const Rider& rider, float stick, float frameSeconds, float limit)
    {
        // The stick is set once and left; the frames below run on that one setting.
        Steer(rider, stick);
        for (float elapsed = 0; elapsed < limit; elapsed += frameSeconds)
        {
            RunFrame(frameSeconds);
            // Takes the absolute angle so that a fall to either side counts. A fall in the first
            // frame returns 0, which stays distinct from the -1 of a ride that holds.
            if (std::abs(rider.bike->currentAngle) > rider.bike->maxLateralAngle)
                return elapsed;
        }
        return -1;
    }
};

TEST_F(BikeControllerTest, FullStickFallsInAboutTwoSecondsAtAnyFrameRate)
{
    for (const double fps : {30.0, 60.0, 144.0})
    {
        SCOPED_TRACE(fps);
        // Earlier riders are not removed between rounds, so the frame rate doubles as a sideways
        // position and sets them apart at x 30, 60 and 144.
        const Rider rider = MakeRider({static_cast<float>(fps), 0, 0});
        StartRiding(rider);

        const float seconds = SecondsToFall(rider, 1, static_cast<float>(1 / fps), 5);
        EXPECT_GT(seconds, 1.3f);
        EXPECT_LT(seconds, 2.5f);
    }
}

TEST_F(BikeControllerTest, ASteadySmallStickHoldsALeanToItsSide)
{
    for (const float stick : {0.15f, -0.15f})
    {
        SCOPED_TRACE(stick);
        const Rider rider = MakeRider({stick * 100, 0, 0});
        StartRiding(rider);

        EXPECT_EQ(SecondsToFall(rider, stick, 1.0f / 60, 10), -1);
        // The lean swings about a point on the stick's side, not about upright.
        float sum = 0;
        for (int frame = 0; frame < 600; ++frame)
        {
            RunFrame();
            sum += rider.bike->currentAngle;
        }
        // The product is positive only when the mean lean and the stick share a sign: a mean of -4
        // with a stick of -0.15 gives 0.6.
        EXPECT_GT(sum / 600 * stick, 0);
    }
}

TEST_F(BikeControllerTest, TheLeanShowsAsARollTowardTheSideOfTravel)
{
    const Rider rider = MakeRider();
    StartRiding(rider);
    const float startX = rider.root->Position().x;

    Steer(rider, 0.3f);
    RunSeconds(0.8);

    ASSERT_GT(rider.bike->currentAngle, 5);
    EXPECT_GT(rider.root->Position().x, startX + 0.1f);
    EXPECT_GT(rider.bike->lateralSpeed, 0);
    // The model's up tilts to the right, the way it moves, and it points ahead, not away from its travel.
    EXPECT_GT(rider.model->Up().x, 0.05f);
    EXPECT_GT(rider.model->Up().y, 0.5f);
    EXPECT_GE(rider.model->Forward().x, -0.05f);
    EXPECT_GT(rider.model->Forward().z, 0.8f);
}

TEST_F(BikeControllerTest, SpeedsStayWithinTheirLimits)
{
    const Rider rider = MakeRider();
    StartRiding(rider);

    Steer(rider, 1);
    // Full stick soon brings a fall, so the loop also ends when the rider stops playing or the
    // lean passes 80 degrees, rather than always running its 600 frames.
    for (int frame = 0; frame < 600 && rider.controller->playing; ++frame)
    {
        RunFrame();
        EXPECT_LE(rider.bike->forwardSpeed, rider.bike->maxForwardSpeed);
        EXPECT_LE(std::abs(rider.bike->lateralSpeed), rider.bike->maxLateralSpeed);
        if (std::abs(rider.bike->currentAngle) > 80)
            break;
    }
}

TEST_F(BikeControllerTest, NothingMovesOrTurnsWhileTimeStands)
{
    const Rider rider = MakeRider();
    StartRiding(rider);
    Steer(rider, 0.5f);
    RunSeconds(0.5);

    // Time stops while the bicycle is moving and the stick is still held over, so a step that
    // ignored the time scale would show in the exact comparison of positions.
    Engine::Time::SetTimeScale(0);
    const Engine::Vector3 position = rider.root->Position();
    const float lean = BikeController::GetCurrentAngle(rider.bike->Owner());
    RunSeconds(0.5);

    EXPECT_EQ(rider.root->Position(), position);
    EXPECT_FLOAT_EQ(BikeController::GetCurrentAngle(rider.bike->Owner()), lean);
}

TEST_F(BikeControllerTest, AfterAWinTheBicycleStandsUprightThenRollsOut)
{
    for (const double fps : {30.0, 60.0, 144.0, 1.0 / 0.05})
    {
        SCOPED_TRACE(fps);
        const Rider rider = MakeRider({static_cast<float>(fps), 0, 0});
        StartRiding(rider);
        Steer(rider, 0.4f);
        RunSeconds(0.6, 1 / fps);
        // Without a clear lean at the moment of the win, standing upright two seconds later would
        // prove nothing.
        ASSERT_GT(std::abs(rider.bike->currentAngle), 5);

        Dispatch(GameEvent::Game::LevelWin);
        RunSeconds(2, 1 / fps);
        EXPECT_NEAR(BikeController::GetCurrentAngle(rider.bike->Owner()), 0, 0.01f);
        const Engine::Vector3 standing = rider.bike->Owner().Position();
        RunSeconds(0.5, 1 / fps);
        EXPECT_EQ(rider.bike->Owner().Position(), standing);

        Dispatch(GameEvent::Game::LevelFinished);
        // Six seconds run but only five seconds' travel at the outro speed is expected, within
        // half a metre: the roll-out falls a second short of full speed throughout.
        RunSeconds(6, 1 / fps);
        EXPECT_NEAR(rider.bike->Owner().Position().z - standing.z, 5 * rider.bike->outroBikeSpeed, 0.5f);
    }
}

TEST_F(BikeControllerTest, ObjectVelocityKeepsItsValueThroughAFrozenFrame)
{
    const Rider rider = MakeRider();
    StartRiding(rider);
    RunSeconds(1);
    const Engine::Vector3 moving = rider.velocity->velocity;
    ASSERT_GT(moving.z, 1);

    Engine::Time::SetTimeScale(0);
    RunFrames(3);
    EXPECT_EQ(rider.velocity->velocity, moving);
    // A distance divided by a frame time of zero would give infinity or, with no movement, NaN.
    EXPECT_TRUE(std::isfinite(rider.velocity->velocity.z));
}
