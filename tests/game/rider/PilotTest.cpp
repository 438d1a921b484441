#include "engine/core/Maths.h"
#include "tests/game/RideTest.h"

#include <cmath>
#include <deque>

namespace
{
/// What the pilot saw of the ride at one moment.
struct Sight
{
    float offset = 0; ///< Metres from the rider to the lane's centre, positive when the lane lies to the right.
    float lateralSpeed = 0;
    float lean = 0;
    float angularSpeed = 0;
};

/// A careful pilot: it steers by the stick alone, from what it saw `reaction` seconds ago.
class CarefulPilot
{
public:
    explicit CarefulPilot(float reaction) : reaction(reaction) {}

    float Stick(const Sight& now, float frameSeconds)
    {
        seen.push_back(now);
        const auto lateFrames = static_cast<std::size_t>(std::lround(reaction / frameSeconds));
        while (seen.size() > lateFrames + 1)
            seen.pop_front();
        const Sight& late = seen.front();

        constexpr float maxAim = 0.8f;
        const float aim = Engine::Clamp(0.09f * late.offset, -maxAim, maxAim);
        return Engine::Clamp(aim - 0.07f * late.lateralSpeed + 0.02f * late.lean - 0.007f * late.angularSpeed, -1.0f,
                             1.0f);
    }

private:
    float reaction;
    std::deque<Sight> seen;
};
} // namespace

class PilotTest : public RideTest
{
protected:
    /// Rides for `seconds` toward lane centres that change every `laneSeconds`; gives the largest distance from
    /// the lane after the first three seconds of each lane, or a negative value after a fall.
    float Ride(double fps, float reaction, float seconds, float laneSeconds)
    {
        const Rider rider = MakeRider({0, 0, 0});
        StartRiding(rider);
        CarefulPilot pilot(reaction);
        const float frameSeconds = static_cast<float>(1 / fps);
        constexpr float lanes[] = {0, 3, -3, 0};

        float worst = 0;
        for (float elapsed = 0; elapsed < seconds; elapsed += frameSeconds)
        {
            const auto laneIndex = static_cast<std::size_t>(elapsed / laneSeconds) % 4;
            const float target = lanes[laneIndex] + 1.5f;
            const Sight sight{target - rider.root->Position().x, rider.bike->lateralSpeed, rider.bike->currentAngle,
                              rider.bike->angularSpeed};
            Steer(rider, pilot.Stick(sight, frameSeconds));
            RunFrame(frameSeconds);

            if (std::abs(rider.bike->currentAngle) > rider.bike->maxLateralAngle)
                return -1;
            if (std::fmod(elapsed, laneSeconds) > 3)
                worst = std::max(worst, std::abs(sight.offset));
        }
        return worst;
    }
};

TEST_F(PilotTest, ACarefulLatePilotHoldsALaneForAMinute)
{
    for (const double fps : {30.0, 60.0, 144.0})
    {
        for (const float reaction : {0.18f, 0.25f, 0.32f})
        {
            SCOPED_TRACE(testing::Message() << fps << " fps, " << reaction << " s late");
            const float worst = Ride(fps, reaction, 60, 60);
            EXPECT_GE(worst, 0) << "fell";
            EXPECT_LT(worst, 1);
        }
    }
}

TEST_F(PilotTest, ACarefulPilotChangesLanesWithoutFalling)
{
    const float worst = Ride(60, 0.25f, 60, 6);
    EXPECT_GE(worst, 0) << "fell";
    EXPECT_LT(worst, 1.5f);
}
