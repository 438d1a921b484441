/*
 * Sets a rider down on either side of a kerb and checks the height, the surface and the events
 * that the climber answers with. The street is built before the rider, and the counters subscribe
 * before the ride starts, so that an event of the first frame counts too. Horizontal movement is
 * off in these tests, which leaves x to the test and y to the climber.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "tests/game/RideTest.h"

#include <cmath>

namespace GameEvent = Maldrek::Game::GlobalEvent;

class SidewalkClimberTest : public RideTest
{
protected:
    /// A road from x -9 to 9 (its top at y 0) and a sidewalk from 9 to 14, 0.2 m higher.
    static void MakeStreet(float x = 0)
    {
        // A box's position is its centre: -0.5 + 0.5 puts the road's top at 0, -0.3 + 0.5 the
        // sidewalk's at 0.2, and 11.5 - 2.5 puts the kerb at x 9.
        MakeGround("Road", {x, -0.5f, 0}, {18, 1, 400});
        MakeGround("Sidewalk", {x + 11.5f, -0.3f, 0}, {5, 1, 400});
    }

    /// How often the climber has told of a way up onto the sidewalk and of a way down.
    struct Crossings
    {
        int enters = 0;
        int exits = 0;
    };

    // The callbacks hold the counters by reference, so these have to live as long as the climber
    // can raise its events.
    static void Count(const Rider& rider, Crossings& crossings)
    {
        rider.climber->OnSidewalkEnter += Engine::Callback<>([&crossings] { ++crossings.enters; });
        rider.climber->OnSidewalkExit += Engine::Callback<>([&crossings] { ++crossings.exits; });
    }
};

TEST_F(SidewalkClimberTest, TheRiderClimbsTheKerbSmoothlyAndComesDownAgain)
{
    for (const double fps : {30.0, 60.0, 144.0})
    {
        SCOPED_TRACE(fps);
        // The loop does not remove a street, so each rate gets its own, at x 300, 600 or 1440,
        // clear of the others.
        const auto x = static_cast<float>(fps) * 10;
        MakeStreet(x);
        const Rider rider = MakeRider({x + 8, 0, -100});
        rider.bike->horizontalMovement = false;
        Crossings crossings;
        Count(rider, crossings);
        StartRiding(rider);
        RunFrames(10, 1 / fps);
        ASSERT_TRUE(rider.controller->onTheRoad);
        EXPECT_EQ(rider.climber->currentSurface, SidewalkClimber::onSurface::road);

        rider.root->SetPosition({x + 10, 0, rider.root->Position().z});
        float last = 0;
        for (int frame = 0; frame < fps; ++frame)
        {
            RunFrame(1 / fps);
            const float y = rider.root->Position().y;
            EXPECT_GE(y, last);
            // No frame may climb more than its share of the speed, which a jump straight to 0.2
            // would break.
            EXPECT_LE(y - last, rider.climber->sidewalkClimbingSpeed / fps + 1e-5f);
            last = y;
        }
        EXPECT_FLOAT_EQ(rider.root->Position().y, 0.2f);
        EXPECT_EQ(crossings.enters, 1);
        EXPECT_EQ(rider.climber->currentSurface, SidewalkClimber::onSurface::sidewalk);

        rider.root->SetPosition({x + 5, rider.root->Position().y, rider.root->Position().z});
        RunSeconds(1, 1 / fps);
        EXPECT_FLOAT_EQ(rider.root->Position().y, 0);
        EXPECT_EQ(crossings.exits, 1);
        EXPECT_EQ(crossings.enters, 1);
    }
}

TEST_F(SidewalkClimberTest, ARideThatStartsOnTheSidewalkStartsThereWithoutAnEnter)
{
    MakeStreet();
    const Rider rider = MakeRider({12, 0.2f, -100});
    rider.bike->horizontalMovement = false;
    Crossings crossings;
    Count(rider, crossings);
    StartRiding(rider);
    RunSeconds(0.5);

    EXPECT_EQ(rider.climber->currentSurface, SidewalkClimber::onSurface::sidewalk);
    EXPECT_FLOAT_EQ(rider.climber->yOnRoad, 0);
    EXPECT_FLOAT_EQ(rider.root->Position().y, 0.2f);
    EXPECT_EQ(crossings.enters, 0);
}

TEST_F(SidewalkClimberTest, AMovementIsToldAsItStartsWaitsWhileTimeStandsAndTurnsBackAtOnce)
{
    MakeStreet();
    const Rider rider = MakeRider({8, 0, -100});
    rider.bike->horizontalMovement = false;
    Crossings crossings;
    Count(rider, crossings);
    StartRiding(rider);
    // The limit turns a rider who never lands into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 120 && !rider.controller->onTheRoad; ++frame)
        RunFrame();
    ASSERT_TRUE(rider.controller->onTheRoad);
    // With the rider halted, the z read here stays right for the later moves.
    rider.bike->forwardMovement = false;
    const float z = rider.root->Position().z;

    rider.root->SetPosition({12, 0, z});
    RunFrames(2);
    EXPECT_EQ(crossings.enters, 1) << "told as the climb starts";
    const float part = rider.root->Position().y;
    EXPECT_GT(part, 0);
    EXPECT_LT(part, 0.2f) << "still on its way up";

    Engine::Time::SetTimeScale(0);
    RunFrames(10);
    EXPECT_EQ(rider.root->Position().y, part) << "while time stands the climb waits";

    rider.root->SetPosition({5, part, z});
    // The time scale is still 0 here: the exit is told and the surface changes without any time
    // passing.
    RunFrame();
    EXPECT_EQ(crossings.exits, 1) << "back over the road, the way down starts at once";
    EXPECT_EQ(rider.climber->currentSurface, SidewalkClimber::onSurface::road);
    Engine::Time::SetTimeScale(1);
    float last = part;
    for (int frame = 0; frame < 30; ++frame)
    {
        RunFrame();
        EXPECT_LE(rider.root->Position().y, last) << "from where the climb stopped, only down";
        last = rider.root->Position().y;
    }
    EXPECT_FLOAT_EQ(last, 0);
}
