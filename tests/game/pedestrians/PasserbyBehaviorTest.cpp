#include "game/pedestrians/PasserbyBehavior.h"

#include "engine/core/Console.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationBox.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "game/traffic/TrafficLight.h"
#include "tests/game/RideTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace
{
constexpr float SidewalkX = 5; ///< The middle of the walk, a road's half away from the origin.

/// A sidewalk along +z with its navigation mesh, and pedestrians on it that look out for the rider and the lights.
class PasserbyBehaviorTest : public RideTest
{
protected:
    /// A walk `width` metres across, from z 0 to 40, away from the origin.
    static void Sidewalk(float width)
    {
        SceneObject& street = MakeObject("Street");
        auto& surface = street.AddComponent<NavMeshSurface>();
        SceneObject& walk = SceneObject::Create("Walk", &street);
        walk.SetPosition({SidewalkX, -0.5f, 20});
        walk.AddComponent<NavigationBox>().size = {width, 1, 40};
        surface.BuildNavMesh();
    }

    static PasserbyBehavior& Pedestrian(Vector3 position, float yaw = 0)
    {
        SceneObject& root = MakeObject("Walker");
        root.SetPosition(position);
        root.SetEulerAngles({0, yaw, 0});
        root.SetLayer(LayerMask::NameToLayer("PasserBy"));
        auto& agent = root.AddComponent<NavMeshAgent>();
        agent.speed = 1.3f;
        agent.stoppingDistance = 0.5f;
        agent.radius = 0.35f;
        auto& walker = root.AddComponent<PasserbyBehavior>();
        walker.obstaclesLayerMask = LayerMask::GetMask({"Player", "Bike", "TrafficLights"});
        walker.playerLayers = LayerMask::GetMask({"Player", "Bike"});
        return walker;
    }

    /// A solid box on a layer; the rider's, a light's stop line.
    static SceneObject& Solid(const std::string& name, const char* layer, Vector3 at, Vector3 size,
                              SceneObject* parent = nullptr)
    {
        SceneObject& object = parent ? SceneObject::Create(name, parent) : MakeObject(name);
        object.SetPosition(at);
        object.SetLayer(LayerMask::NameToLayer(layer));
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }

    static int Logged(const std::string& text)
    {
        int count = 0;
        for (const ConsoleEntry& entry : Console::Captured())
            count += entry.text == text ? 1 : 0;
        return count;
    }
};
} // namespace

TEST_F(PasserbyBehaviorTest, WalksToTheFarthestReachablePointAheadAndTurnsBackThere)
{
    Sidewalk(4);
    PasserbyBehavior& walker = Pedestrian({SidewalkX, 0, 5});
    RunFrame();

    // The origin is off the walk and 50 m ahead is past its end: it heads for the walk's far end.
    EXPECT_GT(walker.destination.z, 37);
    EXPECT_LT(walker.destination.z, 40.5f);
    RunSeconds(20);
    EXPECT_GT(walker.Owner().Position().z, 30) << "it walks";
    RunSeconds(20);
    EXPECT_LT(walker.Owner().Forward().z, 0) << "and turns about at the end, to walk back";
    EXPECT_LT(walker.destination.z, 30);
}

TEST_F(PasserbyBehaviorTest, ADestinationSearchThatFindsNothingEndsAndSaysSo)
{
    Sidewalk(3);
    Console::Capture(true);
    // Facing across the street: nothing ahead is walkable.
    PasserbyBehavior& walker = Pedestrian({SidewalkX, 0, 20}, 270);
    walker.GenerateDestination();
    EXPECT_EQ(Logged("No Path Found"), 2) << "once when enabled, once now";
    EXPECT_NEAR(walker.destination.x, SidewalkX - 1, 0.01f) << "candidates down to 2 m ahead were tried";
    Console::Capture(false);
}

TEST_F(PasserbyBehaviorTest, CarsLightsStopTheWalkWhileTheyShowGreenOrOrange)
{
    Sidewalk(4);
    PasserbyBehavior& walker = Pedestrian({SidewalkX, 0, 5});
    // The side road's light, whose stop line lies across the walk 10 m ahead.
    SceneObject& post = MakeObject("Light");
    post.SetPosition({SidewalkX + 6, 0, 15});
    auto& light = post.AddComponent<TrafficLight>();
    Solid("Stop Line", "TrafficLights", {SidewalkX, 1, 15}, {12, 2, 0.3f}, &post);

    struct Case
    {
        TrafficLight::E_Lights colour;
        float speed;
    };
    for (const Case test : {Case{TrafficLight::E_Lights::green, 0}, Case{TrafficLight::E_Lights::orange, 0},
                            Case{TrafficLight::E_Lights::red, 1.3f}})
    {
        SCOPED_TRACE(static_cast<int>(test.colour));
        light.currentLight = test.colour;
        RunFrame();
        EXPECT_FLOAT_EQ(walker.navMeshAgent->speed, test.speed);
        EXPECT_EQ(walker.passerByCurrentState, PasserbyBehavior::PasserByState::WalkFree);
    }
}

TEST_F(PasserbyBehaviorTest, TheRiderAheadStopsItForGoodAndItDodgesAwayFromTheRidersSideOrDucks)
{
    struct Case
    {
        const char* name;
        float riderX;  ///< Across from the pedestrian.
        float crouch;  ///< `chancesOfcrouch`.
        float facingX; ///< The sign of its forward's x after the dodge: its back to where it hops.
    };
    for (const Case test :
         {Case{"rider on the left", -1, 0, -1}, Case{"rider on the right", 1, 0, 1}, Case{"ducks", -1, 1, 0}})
    {
        SCOPED_TRACE(test.name);
        Sidewalk(6);
        PasserbyBehavior& walker = Pedestrian({SidewalkX, 0, 5});
        walker.chancesOfcrouch = test.crouch;
        RunFrame();
        SceneObject& rider = Solid("Rider", "Player", {SidewalkX + test.riderX, 0.5f, 14}, {0.3f, 1, 2});
        RunFrame();

        EXPECT_EQ(walker.passerByCurrentState, PasserbyBehavior::PasserByState::BrakeForPlayer);
        EXPECT_EQ(walker.detectedPlayer.Get(), &rider);
        const float facing = walker.Owner().Forward().x;
        if (test.facingX == 0)
            EXPECT_NEAR(facing, 0, 1e-3f) << "it ducks where it stands";
        else
            EXPECT_GT(facing * test.facingX, 0.5f);

        // Past it, the rider leaves it standing: a pedestrian that saw the rider stays stopped.
        rider.SetPosition({SidewalkX - 20, 0.5f, 14});
        RunSeconds(2);
        EXPECT_EQ(walker.passerByCurrentState, PasserbyBehavior::PasserByState::BrakeForPlayer);
        EXPECT_TRUE(walker.navMeshAgent->isStopped);
        Schedule::Destroy(rider);
        Schedule::Destroy(walker.Owner());
        Schedule::Destroy(Scenes::FindObjectOfType<NavMeshSurface>()->Owner());
        RunFrame();
    }
}

TEST_F(PasserbyBehaviorTest, ADodgeWithNowhereToGoEndsWhateverItsLength)
{
    Sidewalk(2.4f); // too narrow for a sideways step of 1.5 m or more
    Console::Capture(true);
    // Each retry flips the side: the search gives up on the side it came to last.
    struct Case
    {
        float length;
        float facingX;
    };
    for (const auto [length, facingX] : {Case{2, -1}, Case{2.5f, 1}, Case{3.2f, -1}})
    {
        SCOPED_TRACE(length);
        PasserbyBehavior& walker = Pedestrian({SidewalkX, 0, 5});
        walker.chancesOfcrouch = 0;
        walker.dodgeLenght = length;
        RunFrame();
        SceneObject& rider = Solid("Rider", "Player", {SidewalkX - 1, 0.5f, 14}, {0.3f, 1, 2});
        RunFrame();
        EXPECT_EQ(walker.passerByCurrentState, PasserbyBehavior::PasserByState::BrakeForPlayer);
        EXPECT_GT(walker.Owner().Forward().x * facingX, 0.5f) << "it still turns its back to a side";
        Schedule::Destroy(rider);
        Schedule::Destroy(walker.Owner());
        RunFrame();
    }
    EXPECT_EQ(Logged("Walker didn't find any place to dodge to"), 3);
    Console::Capture(false);
}
