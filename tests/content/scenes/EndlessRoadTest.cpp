/*
 * Rides the baked endless road for 120 simulated seconds and checks that its population stays
 * steady while chunks, cars and passers-by are replaced. The fixture adds physics and animation to
 * the application before it opens the scene, then looks up the road, the traffic and the follower
 * by component. The test advances one second at a time with drawing switched off and samples the
 * scene after each, so the peaks it records are those of the samples. The final checks compare
 * these peaks and the objects left at the end with the distance ridden.
 */
#include "content/scenes/EndlessRoad.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "game/endless/CarBehavior_legacy.h"
#include "game/endless/Friend.h"
#include "game/endless/ObstaclesGenerator.h"
#include "game/endless/RoadGenerator.h"
#include "game/endless/WorldChunk.h"
#include "game/traffic/TrafficLight.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Engine;

namespace
{
/// The baked endless road, run as the game runs it for two simulated minutes, drawn now and then from the ride's
/// view (kept under KERBSIDE_SHOTS).
class EndlessRoadTest : public BakedSceneTest
{
protected:
    void SetUp() override
    {
        BakedSceneTest::SetUp();
        // A return inside the base's SetUp does not end this one, so a skip or a fatal failure
        // there has to be checked for here.
        if (IsSkipped() || HasFatalFailure())
            return;
        App().AddSystem(physics);
        App().AddSystem(animation);
        OpenScene("EndlessRoad");
        road = Find<RoadGenerator>();
        traffic = Find<ObstaclesGenerator>();
        follower = Find<Friend>();
        // The next line dereferences the road, so a missing component has to end the setup here.
        ASSERT_TRUE(road && traffic && follower);
        player = road->player.Get();
    }

    void TearDown() override
    {
        // The two systems are members of this fixture, so they are taken out of the application
        // before they are destroyed, in the reverse of the order they were added.
        App().RemoveSystem(animation);
        App().RemoveSystem(physics);
        BakedSceneTest::TearDown();
    }

    /// Runs without drawing: two minutes of frames drawn in software would take minutes.
    void RunUndrawn(double seconds)
    {
        // Both are put back after the run, the renderer before the interface, so that a later
        // Frame() can draw again. Physics and animation keep running meanwhile.
        App().RemoveSystem(*ui);
        App().RemoveSystem(*renderer);
        RunSeconds(seconds);
        App().AddSystem(*renderer);
        App().AddSystem(*ui);
    }

    template <typename T>
    static T* Find()
    {
        // Gives the first match in the scene's order, or null when no object has the component.
        for (SceneObject* object : Scenes::ActiveScene().Get()->AllObjects())
            if (T* found = object->GetComponent<T>())
                return found;
        return nullptr;
    }

    template <typename T>
    static std::size_t Count()
    {
        std::size_t count = 0;
        // Counts objects, so one that carried the component twice would still count once.
        for (SceneObject* object : Scenes::ActiveScene().Get()->AllObjects())
            if (object->GetComponent<T>())
                ++count;
        return count;
    }

    PhysicsSystem physics;
    AnimationSystem animation;
    // These point into the opened scene, which owns what they refer to. They stay null when the
    // setup returns early.
    RoadGenerator* road = nullptr;
    ObstaclesGenerator* traffic = nullptr;
    Friend* follower = nullptr;
    SceneObject* player = nullptr;
};
} // namespace

TEST_F(EndlessRoadTest, ChunksComeAndGoTrafficPassesAndTheFollowerKeepsUpForTwoMinutes)
{
    Keep(Frame(), "endless-start.png");
    ASSERT_EQ(road->spawnedChunks.size(), 32u);
    EXPECT_EQ(traffic->obstacles.size(), 50u);
    // Subscribed after the first 32 chunks are laid, so it counts only those generated during the
    // ride.
    int laid = 0;
    road->OnChunkGenerated += RoadGenerator::RoadGeneratorEvent([&laid](SceneObject&) { ++laid; });

    std::size_t mostObjects = 0;
    std::size_t mostCars = 0;
    // Adds up sightings, not separate cars: a car that stands still through three samples adds
    // three.
    std::size_t stoppedCars = 0;
    bool lightTurned = false;
    float farthestFollower = 0;
    for (int second = 1; second <= 120; ++second)
    {
        // Everything below is read once per simulated second, so a state that comes and goes
        // between two samples is not seen.
        RunUndrawn(1);
        mostObjects = std::max(mostObjects, Scenes::ActiveScene().Get()->AllObjects().size());
        mostCars = std::max(mostCars, traffic->obstacles.size());
        farthestFollower = std::max(farthestFollower, Distance(follower->Owner().Position(), player->Position()));
        for (SceneObject* object : Scenes::ActiveScene().Get()->AllObjects())
        {
            if (const auto* car = object->GetComponent<CarBehavior_legacy>(); car && car->TargetedSpeed() == 0)
                ++stoppedCars;
            if (const auto* light = object->GetComponent<TrafficLight>();
                light && light->currentLight == TrafficLight::E_Lights::red && light->Owner().Name() == "Crossing Up")
                lightTurned = true;
        }
        if (second == 30 || second == 90)
            Keep(Frame(), "endless-" + std::to_string(second) + "s.png");
    }

    const float ridden = player->Position().z;
    // The ride's length follows from the rider's speed alone: 1440 m in 120 s is 12 m/s, give or
    // take 5 m over the whole way.
    EXPECT_NEAR(ridden, 120 * Content::EndlessRoadView::RiderSpeed, 5);
    // About 1440 m at 40 m a chunk: some 36 chunks were dropped behind and as many laid ahead.
    EXPECT_GT(laid, 30);
    EXPECT_LT(laid, 40);
    // The same number as at the start, so each chunk dropped was matched by one laid. It also
    // makes sure that front() below has an element to give.
    ASSERT_EQ(road->spawnedChunks.size(), 32u);
    const WorldChunk& nearest = *road->spawnedChunks.front();
    // With 1440 m ridden, the oldest chunk has to stand between 1380 and 1480.
    EXPECT_GT(nearest.Owner().Position().z, ridden - 60) << "nothing far behind is kept";
    EXPECT_LT(nearest.Owner().Position().z, ridden + 40) << "the road reaches back to the rider";

    const std::size_t objectsAtTheEnd = Scenes::ActiveScene().Get()->AllObjects().size();
    EXPECT_LT(mostCars, 80u) << "cars are removed behind the rider";
    EXPECT_LT(objectsAtTheEnd, mostObjects * 11 / 10 + 1);
    EXPECT_GT(stoppedCars, 0u) << "cars stopped at the crossings' red lights";
    EXPECT_TRUE(lightTurned) << "the crossings' lights take turns";
    // Compares the cars in the scene with the largest size of the traffic's own list, so cars that
    // left the list but stayed in the scene would show.
    EXPECT_LE(Count<CarBehavior_legacy>(), mostCars + 1);
    EXPECT_GT(follower->Owner().Position().z, ridden - 60) << "the follower came along";
    EXPECT_LT(farthestFollower, 80);
    std::size_t walkers = 0;
    // Adds at most one per chunk, so the total equals the number of chunks only if none lacks a
    // passer-by.
    for (const auto& chunk : road->spawnedChunks)
        walkers += chunk->Owner().Find("Passer-by(Clone)") ? 1 : 0;
    EXPECT_EQ(walkers, road->spawnedChunks.size()) << "a passer-by on every chunk";
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}
