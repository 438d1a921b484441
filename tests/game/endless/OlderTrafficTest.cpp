/*
 * Checks three independent pieces of the endless game: an older car that brakes for traffic
 * lights, the measures of road parts, and a follower that stays near a player. The two fixtures
 * build their scene objects by hand, write the public fields, let frames run, and then read
 * positions, speeds and logged lines back. The car and the follower need frames to do anything,
 * whereas the road parts are plain values that are computed on the spot. Random choices are seeded
 * where a test depends on them, and physics is added to the app only for the follower.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Schedule.h"
#include "game/endless/CarBehavior_legacy.h"
#include "game/endless/Friend.h"
#include "game/endless/RoadCreator.h"
#include "tests/game/traffic/TrafficTest.h"

using Engine::SceneObject;
using Engine::Vector3;
using Colour = TrafficLight::E_Lights;

/// The older car, driving +z along x = 0 from the origin, with its probe at its front; and traffic lights from
/// the traffic's fixture, whose stop lines reach across its way.
class OlderCarTest : public TrafficTest
{
protected:
    CarBehavior_legacy& MakeOlderCar(float z = 0)
    {
        SceneObject& root = MakeObject("Older Car");
        root.SetPosition({0, 0, z});
        SceneObject& probe = SceneObject::Create("Probe", &root);
        // The probe is a child, so it travels with the car: with the car at z 21 it stands at z
        // 23, 0.75 m above the ground.
        probe.SetLocalPosition({0, 0.75f, 2});
        auto& car = root.AddComponent<CarBehavior_legacy>();
        car.probe = probe;
        // Both layers are named, so the lights' stop lines count as well as ordinary obstacles.
        car.obstaclesLayerMask = Engine::LayerMask::GetMask({"Obstacles", "TrafficLights"});
        return car;
    }

    TrafficLight& LightAt(float z, Colour colour)
    {
        TrafficLight& light = MakeLight({7, 0, z}, 0);
        // The colour is written after Initialize, so the one the case asks for is what stands when
        // the car first looks.
        light.Initialize(TrafficLightProperties(4, 2), nullptr, nullptr, nullptr, true);
        light.currentLight = colour;
        return light;
    }
};

TEST_F(OlderCarTest, DrivesAFixedDistanceEachFrameWhateverTheFrameTime)
{
    // The car draws its speed at random, so the seed makes a failure repeatable. The bounds below
    // hold for the whole range, not just for this draw.
    Engine::Random::Seed(3);
    CarBehavior_legacy& car = MakeOlderCar();
    const float speed = car.currentSpeed;
    EXPECT_GE(speed, 0.2f);
    EXPECT_LE(speed, 0.35f);
    EXPECT_EQ(car.originalSpeed, speed);
    EXPECT_EQ(car.TargetedSpeed(), speed);

    RunFrames(30, 1.0 / 60);
    RunFrames(30, 1.0 / 20);
    // Speed here is metres per frame. The 60 frames last 0.5 s and then 1.5 s, yet a car at 0.3
    // must have gone 18 m; any scaling by frame time would show up as a different distance.
    EXPECT_NEAR(car.Owner().Position().z, 60 * speed, 1e-3f);
}

TEST_F(OlderCarTest, StopsForRedAndForAnOrangeStillFarAheadButDrivesOnAtGreen)
{
    struct Case
    {
        Colour colour;
        float carStart;
        bool stops;
    };
    // The car first sees the line 12 m ahead of its position; orange counts while it is over 10 m short of it, so
    // only a car that is already closer when it turns orange drives on.
    for (const auto [colour, carStart, stops] : {Case{Colour::red, 0, true}, Case{Colour::green, 0, false},
                                                 Case{Colour::orange, 0, true}, Case{Colour::orange, 21, false}})
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(colour) << " from " << carStart);
        TrafficLight& light = LightAt(30, colour);
        CarBehavior_legacy& car = MakeOlderCar(carStart);
        // From z 21 the line is 9 m ahead, inside the 10 m limit for orange. At 0.1 m a frame the
        // car is still about that far away when it first looks, whatever speed it drew.
        if (carStart > 0)
            car.currentSpeed = 0.1f;
        RunSeconds(3);
        EXPECT_EQ(car.currentSpeed == 0, stops);
        EXPECT_EQ(car.TargetedSpeed() == 0, stops);
        EXPECT_EQ(Logged(Engine::LogLevel::Info, "Older Car is changing its speed from"), stops);
        if (stops)
        {
            // The car brakes gradually, so it may roll past the line at z 30; the bound only says
            // that it does come to rest soon after.
            EXPECT_LT(car.Owner().Position().z, 30 + 15) << "it takes a second to stop";
        }
        // The next case puts its own light at z 30 and searches the log for the same words, so the
        // old car, the old light and the old lines must all be gone first.
        Engine::Destroy(car.Owner());
        Engine::Destroy(light.Owner());
        RunFrame();
        ClearLog();
    }
}

TEST_F(OlderCarTest, ASpeedChangeEasesOverItsTimeAndAnotherReplacesIt)
{
    CarBehavior_legacy& car = MakeOlderCar();
    // Without a probe the car has nothing to look ahead with, so the only speed changes are those
    // the test asks for.
    car.probe = nullptr;
    car.ChangeSpeed(0.4f, 1);
    const float start = car.currentSpeed;
    RunSeconds(0.5);
    // Halfway through the time the speed is halfway between start and target: from 0.3 toward 0.4
    // it is 0.35 after half a second.
    EXPECT_NEAR(car.currentSpeed, (start + 0.4f) / 2, 0.02f);
    car.ChangeSpeed(0.4f, 1);
    EXPECT_EQ(std::ranges::count_if(Infos(),
                                    [](const std::string& line) { return line.find("changing") != std::string::npos; }),
              1)
        << "the same target changes nothing";
    // The first change still has about half a second to run. Had it kept going beside the new one,
    // the speed would not be exactly 0 after 0.6 s, nor would the car stand still in the second
    // after that.
    car.ChangeSpeed(0, 0.5f);
    RunSeconds(0.6);
    EXPECT_EQ(car.currentSpeed, 0);
    const float stoppedAt = car.Owner().Position().z;
    RunSeconds(1);
    EXPECT_EQ(car.Owner().Position().z, stoppedAt);
}

TEST(RoadCreatorTest, LanesPartsAndTheirMeasures)
{
    using Lane = RoadCreator::Lane;
    using Part = RoadCreator::RoadPart;
    Part part;
    for (int lane = 0; lane < 3; ++lane)
        part.lanes.push_back({Lane::ELaneType::RoadLane, 4, Lane::EDirection::Forward});
    EXPECT_FLOAT_EQ(part.Width(), 12);
    EXPECT_EQ(part.LaneCount(), 3);
    // Lanes are laid from the left edge, with the part centred on its offset: 12 m wide puts the
    // edge at -6, and half a 4 m lane further gives -4.
    EXPECT_FLOAT_EQ(part.GetCenterOfLane(0), -4);
    EXPECT_FLOAT_EQ(part.GetCenterOfLane(1), 0);
    EXPECT_FLOAT_EQ(part.GetCenterOfLane(2), 4);
    EXPECT_FLOAT_EQ(part.GetCenterOfLane(3), 0) << "past the last lane";
    EXPECT_FLOAT_EQ(part.GetCenterOfLane(-1), 0);
    part.xOffset = 10;
    part.lanes[0].width = 2;
    // The widths are now 2, 4 and 4, so the part is 10 m wide and its left edge is at 10 - 5 = 5.
    // Lane 0 is centred at 6, and lane 2 at 5 + 2 + 4 + 2 = 13.
    EXPECT_FLOAT_EQ(part.GetCenterOfLane(0), 10 - 5 + 1);
    EXPECT_FLOAT_EQ(part.GetCenterOfLane(2), 10 - 5 + 2 + 4 + 2);

    EXPECT_FLOAT_EQ(part.Length(), 20);
    part.SetLength(35);
    EXPECT_FLOAT_EQ(part.Length(), 35);
    EXPECT_EQ(part.GetGUIColor(), (Engine::Color{0.3f, 0.8f, 0.8f, 1}));

    part.type = Part::ERoadPartType::Junction;
    part.leftLanes = {Lane{}, Lane{}};
    part.rightLanes = {Lane{Lane::ELaneType::RoadLane, 6, Lane::EDirection::Backward}};
    // A junction is as long as its wider side road: two default lanes on the left make 8 m against
    // 6 m on the right. The 35 m set earlier no longer counts.
    EXPECT_FLOAT_EQ(part.Length(), 8) << "the wider side road";
    EXPECT_EQ(part.GetGUIColor(), (Engine::Color{0.3f, 0.6f, 0.4f, 1}));

    Part next;
    next.Validate(&part);
    EXPECT_EQ(next.PreviousPart(), &part);
    EXPECT_FALSE(Lane{}.HaveDirection());
    EXPECT_TRUE(part.rightLanes.front().HaveDirection());
}

/// The follower, a ball on a body without gravity, 14 m/s along +z, and a player that the test places.
class FriendTest : public TrafficTest
{
protected:
    FriendTest()
    {
        App().AddSystem(physics);
        player = &MakeObject("Player");
        SceneObject& root = MakeObject("Friend");
        root.SetPosition({0, 3, 0});
        root.AddComponent<Engine::SphereCollider>();
        auto& body = root.AddComponent<Engine::RigidBody>();
        body.SetUseGravity(false);
        body.SetFreezeRotation(true);
        follower = &root.AddComponent<Friend>();
        follower->player = player;
        follower->speed = 14;
        follower->collisionLayers = Engine::LayerMask::GetMask({"Default"});
        model = &MakeObject("Model");
        follower->mesh = model;
    }

    // The members of this class are destroyed before the base fixture, so the app has to let go of
    // physics here, while it still exists.
    ~FriendTest() override { App().RemoveSystem(physics); }

    Engine::PhysicsSystem physics;
    SceneObject* player = nullptr;
    Friend* follower = nullptr;
    SceneObject* model = nullptr;
};

TEST_F(FriendTest, GoesForwardWanderingAndItsModelEasesAfterIt)
{
    Engine::Random::Seed(5);
    RunFrame();
    const Vector3 wander = follower->CurrentMovement();
    EXPECT_NEAR(Engine::Magnitude(wander), 1, 1e-4f) << "a direction is picked at once";
    EXPECT_EQ(wander.z, 0);

    // The follower rides from z 0 to 28 in the two seconds, so a player at z 14 is about 14 m away
    // at most and does not call it back.
    player->SetPosition({0, 3, 14});
    RunSeconds(2);
    const Vector3 at = follower->Owner().Position();
    EXPECT_NEAR(at.z, 28, 1);
    // The wander is one metre a second on top of the forward speed, so two seconds carry it twice
    // the direction's x to the side.
    EXPECT_NEAR(at.x, 2 * wander.x, 0.3f);
    EXPECT_LT(Engine::Distance(model->Position(), at), 2.5f);

    RunSeconds(3.5);
    EXPECT_NE(follower->CurrentMovement(), wander) << "a new direction after five seconds";
}

TEST_F(FriendTest, HeadsBackOnceTooFarFromThePlayer)
{
    player->SetPosition({0, 3, -60});
    RunFrame();
    // Only the first digit is matched, because the distance is about 60 m but need not print as
    // exactly that.
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Distance from player : 6"));
    const Vector3 back = follower->CurrentMovement();
    EXPECT_NEAR(back.z, -30, 0.5f) << "half the distance a second, toward the player";
    RunSeconds(1);
    // The pull back starts at 30 m/s against 14 m/s forward, a net 16 m/s toward the player, and
    // weakens as the gap closes.
    EXPECT_LT(follower->Owner().Position().z, -10) << "the way back outruns its own speed";
}

TEST_F(FriendTest, HoldsItsLineWhileItTouchesSomethingOfItsLayers)
{
    // Skimming a floor on "Default": while it touches it, it asks its body for its own speed alone.
    SceneObject& floor = MakeObject("Floor");
    // The floor's top is at y 2.5 and it runs from z -50 to 250. The follower's centre, at 2.98,
    // is low enough for the ball to touch it all along the 7 m it rides.
    floor.SetPosition({0, 2, 100});
    floor.AddComponent<Engine::BoxCollider>().SetSize({40, 1, 300});
    follower->Owner().SetPosition({0, 2.98f, 0});
    player->SetPosition({0, 3, 30});
    RunSeconds(0.5);
    ASSERT_GT(follower->Touching(), 0u);
    // The wander is still there, so the zero x and y below show that it is held back during
    // contact, not that there was none.
    EXPECT_NE(follower->CurrentMovement(), Vector3(0, 0, 0));
    const Vector3 asked = follower->Owner().GetComponent<Engine::RigidBody>()->Velocity();
    EXPECT_NEAR(asked.x, 0, 1e-4f);
    EXPECT_NEAR(asked.y, 0, 1e-4f);
    EXPECT_NEAR(asked.z, 14, 1e-4f);

    Engine::Destroy(floor);
    RunFrames(2);
    EXPECT_EQ(follower->Touching(), 0u) << "a destroyed collider is let go";
    // With the contact gone, the sideways wander is part of the velocity again.
    EXPECT_NEAR(follower->Owner().GetComponent<Engine::RigidBody>()->Velocity().x, follower->CurrentMovement().x,
                1e-4f);
}
