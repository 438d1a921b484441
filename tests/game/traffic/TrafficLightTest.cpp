/*
 * Builds a crossing out of four linked lights and checks their cycle, and when each lets traffic
 * through. Colour and openness are separate: a light closes halfway through orange, and a green
 * main light stays closed while a side-road car is still in the crossing. That second rule rests
 * on the counts kept by the probes of the side lights, which the tests reach by placing real cars.
 * Most tests start the level to set the lights cycling, while the probe test writes the colours by
 * hand to hold them still.
 */
#include "engine/scene/Schedule.h"
#include "game/level/EndingTrafficLight.h"
#include "tests/game/traffic/TrafficTest.h"

using Engine::Vector3;
using Colour = TrafficLight::E_Lights;

/// A crossing at the origin: the main street along z, 12 m wide, and a side road along x. The main lights
/// stand before the crossing on the right of their traffic, the side lights likewise.
class TrafficLightTest : public TrafficTest
{
protected:
    // Without the right light its pointer stays null and is passed on as null to the other three,
    // which have to cope with a missing neighbour.
    void MakeJunction(bool withRight = true)
    {
        front = &MakeLight({7, 0, -7}, 0);
        back = &MakeLight({-7, 0, 7}, 180);
        left = &MakeLight({-7, 0, -7}, 90);
        if (withRight)
            right = &MakeLight({7, 0, 7}, 270);
        // Seconds of green and then of orange: a main turn lasts 4 + 2 = 6 seconds and a side turn
        // 8 + 2 = 10.
        const TrafficLightProperties main(4, 2);
        const TrafficLightProperties side(8, 2);
        // Each light is given the two lights of the other road, its partner across the crossing,
        // and whether it begins green. They refer to one another, so all of them must be made
        // before the first is initialised.
        back->Initialize(main, left, right, front, true);
        front->Initialize(main, right, left, back, true);
        left->Initialize(side, front, back, right, false);
        if (right)
            right->Initialize(side, back, front, left, false);
        RunFrame();
    }

    TrafficLight* front = nullptr;
    TrafficLight* back = nullptr;
    TrafficLight* left = nullptr;
    TrafficLight* right = nullptr;
};

TEST_F(TrafficLightTest, TheMainStreetAndTheSideRoadTakeTurns)
{
    MakeJunction();
    // The words are crossed between lights and cars: a light for the street along z is horizontal,
    // while a car driving along z is vertical.
    EXPECT_EQ(front->orientation, TrafficLight::Orientation::horizontal);
    EXPECT_EQ(left->orientation, TrafficLight::Orientation::vertical);
    EXPECT_FALSE(front->cycling) << "nothing cycles before the level starts";

    StartLevel();
    EXPECT_EQ(front->currentLight, Colour::green);
    EXPECT_TRUE(Lit(front->greenLights));
    EXPECT_TRUE(Lit(left->redLights));
    EXPECT_TRUE(front->IsTrafficOpen());
    EXPECT_FALSE(left->IsTrafficOpen());

    // At 4.5 s the main lights are half a second into their orange, which began at 4.
    RunSeconds(4.5);
    EXPECT_EQ(front->currentLight, Colour::orange);
    EXPECT_TRUE(Lit(front->orangeLights));
    EXPECT_FALSE(Lit(front->greenLights));
    EXPECT_TRUE(front->IsTrafficOpen()) << "open for the first half of orange";
    // Now at 5.2 s. Orange runs from 4 to 6, so its open half ended at 5.
    RunSeconds(0.7);
    EXPECT_EQ(front->currentLight, Colour::orange);
    EXPECT_FALSE(front->IsTrafficOpen()) << "closed 1 s after orange began";

    // At 6.2 s the main turn is over and the side lights have been green for about 0.2 s, which is
    // why their elapsed time must be under 0.3.
    RunSeconds(1);
    EXPECT_EQ(front->currentLight, Colour::red);
    EXPECT_EQ(back->currentLight, Colour::red);
    EXPECT_TRUE(Lit(front->redLights));
    for (const TrafficLight* side : {left, right})
    {
        EXPECT_EQ(side->currentLight, Colour::green);
        EXPECT_FALSE(Lit(side->redLights));
        // Both main lights started it in the same frame; the second start changed nothing.
        EXPECT_LT(side->elapsedTime, 0.3f);
    }
    EXPECT_TRUE(left->IsTrafficOpen());

    // At 16.2 s the side turn, from 6 to 16, has ended as well.
    RunSeconds(10);
    EXPECT_EQ(left->currentLight, Colour::red);
    EXPECT_EQ(front->currentLight, Colour::green) << "the side lights hand back to the main street";
    EXPECT_TRUE(front->IsTrafficOpen());
}

TEST_F(TrafficLightTest, ASideOpenOnOneSideOnlyLeavesTheMainLightsToTheirColour)
{
    MakeJunction(false);
    // Empty lamp lists must not stop the cycle: the colour goes on changing with nothing to show
    // it.
    left->greenLights.clear();
    left->orangeLights.clear();
    left->redLights.clear();
    // A side-road car that entered the crossing and stays there.
    MakeCar({-5, 0, -3}, 90, 0);
    RunFrame();
    // The probe has counted the car in, and with no light on the right there is no second probe to
    // count it out. The main light has to open in spite of that, or it would stay closed for good.
    ASSERT_EQ(left->carProbeCollider->inGoingCars, 1);

    StartLevel();
    EXPECT_TRUE(front->IsTrafficOpen());
    RunSeconds(6.2);
    EXPECT_EQ(front->currentLight, Colour::red);
    EXPECT_EQ(left->currentLight, Colour::green) << "a light without lamps still cycles";
    // At 14.5 s, since the side light turns orange at 6 + 8 = 14 and red at 16.
    RunSeconds(8.3);
    EXPECT_EQ(left->currentLight, Colour::orange);
    RunSeconds(2);
    EXPECT_EQ(left->currentLight, Colour::red);
    EXPECT_EQ(front->currentLight, Colour::green);
    EXPECT_TRUE(front->IsTrafficOpen());
}

TEST_F(TrafficLightTest, MainStreetLightsAreThoseTurnedByHalfTurnsAllowingForRounding)
{
    struct Case
    {
        float yaw;
        TrafficLight::Orientation orientation;
    };
    // The tolerance lies between the cases: 179.996 is 0.004 degrees off a half turn and still
    // counts as one, while 179 and 1 are a full degree off and do not.
    for (const auto [yaw, orientation] :
         {Case{0, TrafficLight::Orientation::horizontal}, Case{180, TrafficLight::Orientation::horizontal},
          Case{179.996f, TrafficLight::Orientation::horizontal}, Case{359.997f, TrafficLight::Orientation::horizontal},
          Case{-180, TrafficLight::Orientation::horizontal}, Case{90, TrafficLight::Orientation::vertical},
          Case{270, TrafficLight::Orientation::vertical}, Case{1, TrafficLight::Orientation::vertical},
          Case{179, TrafficLight::Orientation::vertical}})
    {
        SCOPED_TRACE(yaw);
        EXPECT_EQ(TrafficLight::OrientationOfYaw(yaw), orientation);
        // The yaw goes through the object's rotation here and may come back slightly changed,
        // which the static function alone would not show.
        EXPECT_EQ(MakeLight({0, 0, 0}, yaw).orientation, orientation) << "as the turned object reads back";
    }
}

TEST_F(TrafficLightTest, LightsOfZeroDurationsThatStartEachOtherTakeTurnsFrameByFrame)
{
    TrafficLight& a = MakeLight({7, 0, -7}, 0);
    TrafficLight& b = MakeLight({-7, 0, -7}, 90);
    // A turn of no length ends as soon as it begins and starts the other light, which does the
    // same. Getting through the frames below at all shows that the chain does not run on endlessly
    // within one of them.
    a.Initialize({0, 0}, &b, nullptr, &b, true);
    b.Initialize({0, 0}, &a, nullptr, &a, false);
    RunFrame();

    StartLevel();
    for (int frame = 0; frame < 10; ++frame)
    {
        RunFrame();
        EXPECT_EQ(a.currentLight, Colour::red);
        EXPECT_EQ(b.currentLight, Colour::red);
        EXPECT_FALSE(a.IsTrafficOpen());
    }
    EXPECT_TRUE(a.cycling) << "the next turn waits for the next frame";
}

TEST_F(TrafficLightTest, HiddenStopsAndTheFinishLightNeverOpen)
{
    TrafficLight& stop = MakeLight({7, 0, -7}, 0);
    stop.InitializeAsInvisibleStop();
    EXPECT_FALSE(stop.meshes->ActiveSelf());

    TrafficLight& finish = MakeLight({0, 6, 40}, 0);
    finish.Owner().AddComponent<EndingTrafficLight>();
    // Set to green before the first frame, so that the red found afterwards must come from the
    // ending component.
    finish.currentLight = Colour::green;
    RunFrame();
    EXPECT_EQ(finish.currentLight, Colour::red);
    EXPECT_EQ(finish.greenLightDuration, 0);

    StartLevel();
    EXPECT_TRUE(Lit(finish.redLights));
    // Thirty seconds are long enough for several turns of an ordinary light, so one that could
    // still cycle would have left red.
    RunSeconds(30);
    for (const TrafficLight* light : {&stop, &finish})
    {
        EXPECT_EQ(light->currentLight, Colour::red);
        EXPECT_FALSE(light->IsTrafficOpen());
    }
}

/// The probes of a side road open on both sides, as a main-street light reads them.
TEST_F(TrafficLightTest, TheMainStreetWaitsUntilEverySideCarHasLeftTheCrossing)
{
    MakeJunction();
    left->currentLight = Colour::green; // the side road has its turn, without cycling
    front->currentLight = Colour::green;
    CarBehavior& sideCar = MakeCar({-20, 0, -3}, 90, 8);
    CarBehavior& mainCar = MakeCar({-3, 0, -20}, 0, 0);
    // The car keeps the orientation of the main street, so the left probe must not count it
    // although it stands inside. The expected count of 1 further down is the side car alone.
    mainCar.Owner().SetPosition({-5, 0, -1}); // standing in the left probe, on its own road
    RunFrame();

    bool closedWhileCrossing = false;
    // Six seconds at 8 m/s take the side car from x = -20 to about 28, well clear of the crossing.
    for (int frame = 0; frame < 60 * 6; ++frame)
    {
        RunFrame();
        const float x = sideCar.Owner().Position().x;
        // From the left probe until the car's front reaches the right one.
        if (x > -3 && x < 1.5f)
        {
            closedWhileCrossing = true;
            EXPECT_FALSE(front->IsTrafficOpen()) << "at x " << x;
        }
    }
    // Makes sure that the check inside the loop was reached at all; a car that never entered the
    // range would otherwise pass unnoticed.
    EXPECT_TRUE(closedWhileCrossing);
    EXPECT_GT(sideCar.Owner().Position().x, 10) << "the side car drove through";
    EXPECT_EQ(left->carProbeCollider->inGoingCars, 1) << "counted once, however long it was in the box";
    EXPECT_EQ(left->carProbeCollider->outGoingCars, 0);
    // One car in at the left and one out at the right leave nobody between the probes, and the
    // main light opens again.
    EXPECT_EQ(right->carProbeCollider->outGoingCars, 1);
    EXPECT_EQ(right->carProbeCollider->inGoingCars, 0);
    EXPECT_TRUE(front->IsTrafficOpen());

    // A car taken out of the level leaves its counts behind, and its records go.
    Engine::Destroy(sideCar.Owner());
    // The records are dropped but both totals stay. If only one of them were lowered, they would
    // no longer balance and the main light would misjudge the crossing.
    RunFrames(2);
    EXPECT_TRUE(left->carProbeCollider->traversingCars.empty());
    EXPECT_EQ(left->carProbeCollider->inGoingCars, 1);
    EXPECT_EQ(right->carProbeCollider->outGoingCars, 1);
    EXPECT_TRUE(front->IsTrafficOpen());
}
