/*
 * Drives cars along a straight street toward lights, other cars and riders, and checks their
 * speed, state and stopping place. Each frame a car's speed follows from what lies ahead of its
 * front in its own lane, so the tests arrange the scene, run frames and read the car's public
 * fields. Two static steps, ordering the detections and choosing a state from them, are also
 * called directly. The level is not started here, so a light keeps its colour until a test writes
 * another one.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Schedule.h"
#include "game/rider/PlayerController.h"
#include "tests/game/traffic/TrafficTest.h"

using Engine::Vector3;
using Colour = TrafficLight::E_Lights;

/// Cars on the right-hand lane of a main street (x = 3, toward +z), with a light at z = 0 on the kerb.
class CarBehaviorTest : public TrafficTest
{
protected:
    /// The light before the crossing, with a partner across it so that it can open.
    TrafficLight& MakeStreetLight(Colour colour)
    {
        TrafficLight& light = MakeLight({7, 0, 0}, 0);
        TrafficLight& opposite = MakeLight({-7, 0, 14}, 180);
        // The last argument chooses the starting colour, green when true and red otherwise. The
        // durations are 4 and 2 seconds, but they do not run before the level starts.
        light.Initialize({4, 2}, nullptr, nullptr, &opposite, colour == Colour::green);
        return light;
    }

    // Adds the z offset to the world position as it is, which suits the cars measured with these
    // two helpers: all of them drive toward +z.
    static float Front(const CarBehavior& car) { return car.Owner().Position().z + car.frontOffset.z; }
    static float Rear(const CarBehavior& car) { return car.Owner().Position().z + car.rearOffset.z; }
};

TEST_F(CarBehaviorTest, SlowsByTheBrakingCurveForARedLight)
{
    MakeStreetLight(Colour::red);
    // With the linear curve: full speed from 14 m on, none from 2 m in, half way at 8 m.
    struct Case
    {
        float distance;
        float speed;
    };
    for (const auto [distance, speed] : {Case{20, 10}, Case{14, 10}, Case{8, 5}, Case{2, 0}, Case{1, 0}})
    {
        SCOPED_TRACE(distance);
        // The front is 2 m ahead of the car's position, so the car is placed 2 m further back. For
        // a distance of 8 it stands at z = -10 with its front at -8, where the curve gives (8 - 2)
        // / (14 - 2) = 0.5 of 10 m/s.
        CarBehavior& car = MakeCar({3, 0, -distance - 2}, 0, 10);
        RunFrame();
        // One frame at 10 m/s covers about 0.17 m, which the tolerance of 0.2 allows for.
        EXPECT_NEAR(Front(car), -distance, 0.2f);
        EXPECT_NEAR(car.currentSpeed, speed, 0.05f);
        // Removed at once rather than later in a frame, so the next case has the lane to itself.
        Engine::DestroyImmediately(car.Owner());
    }
}

TEST_F(CarBehaviorTest, AQueueStopsAtRedKeepingItsGapsAndGoesAtGreen)
{
    TrafficLight& light = MakeStreetLight(Colour::red);
    CarBehavior& first = MakeCar({3, 0, -40}, 0, 10);
    // The positions are 12 m apart and each car is 4 m long, so the queue starts with a gap of 8
    // m.
    CarBehavior& second = MakeCar({3, 0, -52}, 0, 10);
    RunFrame();
    EXPECT_EQ(first.orientation, TrafficLight::Orientation::vertical);
    EXPECT_EQ(first.carMovementDirection, CarBehavior::CarMovementDirection::positive);
    EXPECT_NEAR(first.frontOffset.z - first.rearOffset.z, 4, 1e-4f);

    // Both limits are checked in every frame of the 15 seconds, since a car that overran and was
    // then corrected would not show in the final positions.
    for (int frame = 0; frame < 60 * 15; ++frame)
    {
        RunFrame();
        ASSERT_LT(Front(first), 0) << "never past a red light";
        ASSERT_GE(Rear(first) - Front(second), second.stoppedDistance - 0.01f) << "never closer than its stop";
    }
    // The curve brings a car to its stop ever more slowly.
    EXPECT_NEAR(first.currentSpeed, 0, 0.02f);
    EXPECT_NEAR(second.currentSpeed, 0, 0.02f);
    EXPECT_NEAR(Front(first), -first.stoppedDistance, 0.1f);
    // Only the first car waits for the light. The second takes its speed from the car ahead, and
    // so stops without the light being its reason.
    EXPECT_EQ(first.currentState.carState, CarBehavior::CarState::trafficWait);
    EXPECT_EQ(second.currentState.carState, CarBehavior::CarState::matchingSpeed);

    // The colour is written straight into the field, which is enough for the waiting car to go.
    light.currentLight = Colour::green;
    RunSeconds(1);
    EXPECT_NEAR(first.currentSpeed, 2, 0.1f) << "two metres per second squared back up to speed";
    EXPECT_EQ(first.currentState.carState, CarBehavior::CarState::freeDriving);
    // At 2 m/s² the first car needs 5 seconds to reach 10 m/s, so by now it has long been at full
    // speed.
    RunSeconds(10);
    EXPECT_GT(Rear(second), 0) << "both drove through";
    EXPECT_NEAR(first.currentSpeed, 10, 1e-3f);
}

TEST_F(CarBehaviorTest, AFastCarFollowsASlowOneAtItsSpeed)
{
    CarBehavior& slow = MakeCar({3, 0, 0}, 0, 4);
    // The gap starts at 26 m, from the slow car's rear at z = -2 to the fast one's front at -28,
    // and closes at 6 m/s until the fast car begins to brake.
    CarBehavior& fast = MakeCar({3, 0, -30}, 0, 10);
    CarBehavior& oncoming = MakeCar({-3, 0, 20}, 180, 10);
    RunFrame();
    EXPECT_EQ(oncoming.carMovementDirection, CarBehavior::CarMovementDirection::negative);

    for (int frame = 0; frame < 60 * 30; ++frame)
    {
        RunFrame();
        ASSERT_GE(Rear(slow) - Front(fast), fast.stoppedDistance - 0.01f);
    }
    EXPECT_NEAR(fast.currentSpeed, 4, 0.05f);
    // The slow car is still within view, so the 4 m/s comes from following it and not from an
    // empty road.
    EXPECT_LT(Rear(slow) - Front(fast), fast.viewDistance);
    EXPECT_NEAR(oncoming.currentSpeed, 10, 1e-3f) << "the car on the next lane is no car ahead";
}

TEST_F(CarBehaviorTest, BrakesVisiblyForTheRiderOnceAndOnlyFromSpeed)
{
    Engine::SceneObject& rider = MakeObject("Rider");
    rider.SetLayer(Engine::LayerMask::NameToLayer("Player"));
    rider.SetPosition({3, 0, 30});
    rider.AddComponent<Engine::BoxCollider>().SetSize({0.6f, 2, 1.8f});
    rider.AddComponent<PlayerController>();
    // A second rider stands in the other lane, so that each car meets one of its own and the two
    // differ in speed alone.
    Engine::SceneObject& otherRider = MakeObject("Rider");
    otherRider.SetLayer(Engine::LayerMask::NameToLayer("Player"));
    otherRider.SetPosition({-3, 0, 30});
    otherRider.AddComponent<Engine::BoxCollider>().SetSize({0.6f, 2, 1.8f});
    otherRider.AddComponent<PlayerController>();

    CarBehavior& fast = MakeCar({3, 0, 0}, 0, 10);
    CarBehavior& slow = MakeCar({-3, 0, 10}, 0, 3);
    int fastBrakes = 0;
    int slowBrakes = 0;
    fast.OnBrake += Engine::Callback<>([&fastBrakes] { ++fastBrakes; });
    slow.OnBrake += Engine::Callback<>([&slowBrakes] { ++slowBrakes; });

    RunSeconds(10);
    EXPECT_EQ(fastBrakes, 1);
    EXPECT_TRUE(fast.braking);
    EXPECT_EQ(fast.currentState.carState, CarBehavior::CarState::playerBrake);
    EXPECT_NEAR(fast.currentSpeed, 0, 0.02f);
    // The stop is measured from the rider's position at z = 30, not from the near face of its 1.8
    // m long box.
    EXPECT_NEAR(Front(fast), 30 - fast.stoppedDistance, 0.1f) << "short of the rider's place on its line";
    EXPECT_EQ(slowBrakes, 0) << "too slow to show a brake";
    EXPECT_FALSE(slow.braking);
    EXPECT_LT(slow.currentSpeed, 1) << "but it slows all the same";

    // The rider moves off and comes back in front of the fast car: no second brake.
    rider.SetPosition({3, 0, 200});
    // Eight seconds are more than the five needed to regain 10 m/s, so the car is again fast
    // enough to show a brake when the rider returns. A count that stays at 1 therefore means once
    // per car, not once per stop.
    RunSeconds(8);
    // Twelve metres from the car's position is 10 m from its front.
    rider.SetPosition({3, 0, fast.Owner().Position().z + 12});
    RunSeconds(2);
    EXPECT_EQ(fastBrakes, 1);
}

TEST_F(CarBehaviorTest, TheNearestDetectionAheadDecides)
{
    // Turned by 180 degrees, the car drives toward -z, so the nearest thing ahead is the one with
    // the greatest z: -5 comes before -12.
    CarBehavior& car = MakeCar({3, 0, 0}, 180, 10);
    RunFrame();
    using Type = CarBehavior::DetectionType;
    // The car and the light share z = -12, which makes their order in the result depend on the
    // sort being stable.
    const std::vector<CarBehavior::Detection> found{{Type::car, {3, 0, -12}, nullptr},
                                                    {Type::player, {3, 0, -5}, nullptr},
                                                    {Type::trafficLight, {3, 0, -12}, nullptr}};
    const auto ordered =
        CarBehavior::OrderByPosition(found, car.orientation, CarBehavior::CarMovementDirection::negative);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].type, Type::player);
    EXPECT_EQ(ordered[1].type, Type::car) << "equal places keep their order";
    EXPECT_EQ(ordered[2].type, Type::trafficLight);
    EXPECT_EQ(CarBehavior::GetState(ordered).carState, CarBehavior::CarState::playerBrake);
    // No list at all counts as a free road.
    EXPECT_EQ(CarBehavior::GetState(std::nullopt).carState, CarBehavior::CarState::freeDriving);

    // Toward +z the same list runs the other way, from -12 up to -5, and the car leads because it
    // came before the light in the input.
    const auto ascending =
        CarBehavior::OrderByPosition(found, car.orientation, CarBehavior::CarMovementDirection::positive);
    EXPECT_EQ(ascending[0].type, Type::car);
}

TEST_F(CarBehaviorTest, IgnoresLightsOfItsOwnOrientationFacingAwayOrBehindItsFront)
{
    // A side-road light across the lane, a light facing the oncoming traffic, and a red light just passed.
    TrafficLight& side = MakeLight({7, 0, 10}, 90, 20);
    TrafficLight& facing = MakeLight({7, 0, 14}, 180, 20);
    TrafficLight& passed = MakeLight({7, 0, -1}, 0);
    // The last argument leaves all three lights red, so the car would slow down for any one that
    // it took as its own.
    for (TrafficLight* light : {&side, &facing, &passed})
        light->Initialize({4, 2}, nullptr, nullptr, &side, false);
    // The car's front is at z = 2 and the passed light at -1, beside its body: what counts is the
    // front, not the middle of the car.
    CarBehavior& car = MakeCar({3, 0, 0}, 0, 10);
    RunSeconds(3);
    // Three seconds at 10 m/s make 30 m, so the car has driven by the lights at z = 10 and 14 as
    // well.
    EXPECT_GT(car.Owner().Position().z, 25);
    EXPECT_NEAR(car.currentSpeed, 10, 1e-3f);
}
