#include "tools/playtest/Playtest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <vector>

namespace
{
/// A shipped street with traffic and people, whose comings and goings the generator decides.
constexpr int Street = 3;

/// One attempt at the street under the careful pilot, from the game's shipped data.
Playtest::Attempt Ride(std::uint64_t seed, Playtest::PilotStyle pilot = Playtest::PilotStyle::Careful)
{
    Playtest::Options options;
    options.pilot = pilot;
    options.level = Street;
    options.seed = seed;
    options.fps = 30;
    std::vector<Playtest::Attempt> attempts;
    const int status = Playtest::Run(options, [&](const Playtest::Attempt& attempt) { attempts.push_back(attempt); });
    EXPECT_EQ(status, 0) << "seed " << seed;
    EXPECT_EQ(attempts.size(), 1u) << "seed " << seed;
    if (attempts.empty())
        return {};
    std::cout << "seed " << seed << ": " << Playtest::JsonLine(attempts.front()) << " path " << std::hex
              << attempts.front().pathDigest << std::dec << " over " << attempts.front().rideFrames << " frames\n";
    return attempts.front();
}

/// Everything that a ride's figures and the rider's way say of it.
void ExpectTheSame(const Playtest::Attempt& ride, const Playtest::Attempt& again)
{
    EXPECT_EQ(again.outcome, ride.outcome);
    EXPECT_EQ(again.seconds, ride.seconds);
    EXPECT_EQ(again.score, ride.score);
    EXPECT_EQ(again.tricks, ride.tricks);
    EXPECT_EQ(again.rideFrames, ride.rideFrames);
    EXPECT_EQ(again.pathDigest, ride.pathDigest) << "the rider's path differs";
}

TEST(SameSeedTest, OneSeedGivesOneRideTwice)
{
    const Playtest::Attempt ride = Ride(1);
    ASSERT_EQ(ride.outcome, Playtest::Outcome::Won);
    ASSERT_GT(ride.rideFrames, 100);
    ExpectTheSame(ride, Ride(1));
}

/// A fall's push is drawn by the generator: the same seed falls the same way, another seed another way.
TEST(SameSeedTest, AFallFollowsItsSeed)
{
    const Playtest::Attempt fall = Ride(1, Playtest::PilotStyle::Reckless);
    ASSERT_EQ(fall.outcome, Playtest::Outcome::Lost);
    ExpectTheSame(fall, Ride(1, Playtest::PilotStyle::Reckless));
    EXPECT_NE(Ride(2, Playtest::PilotStyle::Reckless).pathDigest, fall.pathDigest)
        << "the seed did not change the fall";
}
} // namespace
