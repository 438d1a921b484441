/*
 * Checks the ride before a level: the rider loops on a runway, a start event sends it toward the
 * road, and the first downward contact with the street ends the intro. The fixture lays runway and
 * road end to end at z 0, so that the moment of the change can be checked by position. The same
 * generator also places the flock and the intro box, and reads the oncoming lanes and vehicles
 * from the world builder.
 */
#include "game/level/IntroGenerator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/rider/GameplayEvents.h"
#include "game/street/WorldCreator.h"
#include "tests/game/RideTest.h"

namespace GameEvent = Maldrek::Game::GlobalEvent;

class IntroGeneratorTest : public RideTest
{
protected:
    /// A runway on the default layer before z 0, and the road from there on, three lanes of 6 m (the left one
    /// toward the rider); the generator stands at z -10.
    void MakeIntro(float startX = 1.5f)
    {
        builder = &MakeObject("World Creator").AddComponent<WorldCreator>();
        builder->sizeOfLanes = 6;
        // Three lanes of 6 m span x -9 to 9. Only the first points toward -z, which makes it the
        // oncoming one.
        builder->lanes = {Lane{{0, 0, -1}}, Lane{{0, 0, 1}}, Lane{{0, 0, 1}}};
        builder->templatesMoto = {&MakeObject("Moto")};
        builder->templatesCar = {&MakeObject("Car"), &MakeObject("Van")};
        builder->templatesBus = {&MakeObject("Bus")};
        Engine::SceneObject& runway = MakeObject("Runway");
        // The runway covers z -40 to 0 and the road z 0 to 200, both with their top at y 0, so the
        // ride is level and only the layer changes at z 0.
        runway.SetPosition({0, -0.5f, -20});
        runway.AddComponent<Engine::BoxCollider>().SetSize({30, 1, 40});
        MakeGround("Road", {0, -0.5f, 100}, {18, 1, 200});

        rider = MakeRider();
        Engine::SceneObject& levelObject = MakeObject("Level");
        level = &levelObject.AddComponent<Level>();
        level->playerXPositionStart = startX;
        boids = &MakeObject("Flock");
        introBox = &MakeObject("Intro box");
        Engine::SceneObject& generatorObject = MakeObject("Intro");
        generatorObject.SetPosition({0, 0, -10});
        generator = &generatorObject.AddComponent<IntroGenerator>();
        generator->level = level;
        generator->worldCreator = builder;
        generator->boids = boids;
        generator->introBox = introBox;
        rider.input->SetEnabled(false);
        // The first frame lets the components start, which puts the rider, the flock and the box
        // in their places; the tests read those straight after.
        RunFrame();
    }

    Rider rider;
    WorldCreator* builder = nullptr;
    Level* level = nullptr;
    IntroGenerator* generator = nullptr;
    Engine::SceneObject* boids = nullptr;
    Engine::SceneObject* introBox = nullptr;
};

TEST_F(IntroGeneratorTest, TheAttractRideLoopsOnTheRunwayUntilTheLevelStarts)
{
    MakeIntro();
    EXPECT_FLOAT_EQ(rider.root->Position().x, 1.5f);
    EXPECT_NEAR(rider.root->Position().z, -32.5f, 0.01f);
    EXPECT_EQ(boids->Position(), Engine::Vector3(0, 0, 40));

    float farthest = -100;
    for (int frame = 0; frame < 60 * 20; ++frame)
    {
        RunFrame();
        farthest = std::max(farthest, rider.bike->Owner().Position().z);
    }
    // The generator stands at z -10, and the half metre allows for the ground covered in a frame
    // before the rider is sent back.
    EXPECT_LT(farthest, -9.5f) << "the rider never passes the generator";
    EXPECT_FALSE(rider.controller->onTheRoad);
}

TEST_F(IntroGeneratorTest, TheOncomingLanesAndTheirVehiclesComeFromTheBuilder)
{
    MakeIntro();
    ASSERT_EQ(generator->RetrieveOppositeLanes().size(), 1u);
    // The left edge is at -9, and half a lane further in gives the centre at -6.
    EXPECT_EQ(generator->RetrieveOppositeLanesXPos(), std::vector<float>{-6});
    std::vector<std::string> pool;
    for (const auto& vehicle : generator->RetrieveVehiclePool())
        pool.push_back(vehicle->Name());
    // The pool is flat and keeps the order of the kinds, motorbikes, cars, then buses, and the
    // templates' order within a kind.
    EXPECT_EQ(pool, (std::vector<std::string>{"Moto", "Car", "Van", "Bus"}));
}

TEST_F(IntroGeneratorTest, TheStartPutsTheRiderBackAndTheFlockKeepsItsDistance)
{
    MakeIntro();
    // The rider is 20 m past its starting place when the level starts. It goes back by that much,
    // and the flock must shift equally, from z 40 to 20, or the gap between them would jump.
    rider.root->SetPosition({1.5f, 0, -12.5f});
    Dispatch(GameEvent::Game::StartLevel);

    EXPECT_FLOAT_EQ(rider.root->Position().z, -32.5f);
    EXPECT_FLOAT_EQ(boids->Position().z, 20);
}

TEST_F(IntroGeneratorTest, TheIntroEndsAtTheFirstRayThatMeetsTheStreet)
{
    MakeIntro();
    int finished = 0;
    float hitZ = 0;
    // The callback is kept in a variable because the same one has to be removed at the end: the
    // event is static and would otherwise go on holding references to this test's locals.
    const GameplayEvents::IntroFinishedEvent listen(
        [&](const Engine::RaycastHit& hit)
        {
            ++finished;
            hitZ = hit.point.z;
        });
    *GameplayEvents::OnIntroFinishedEvent += listen;

    Dispatch(GameEvent::Game::StartLevel);
    // The frame limit ends the loop even if the street is not met, and the count below then fails.
    for (int frame = 0; frame < 60 * 10 && finished == 0; ++frame)
    {
        RunFrame();
        if (finished == 0)
        {
            // The probe reaches the road at z 0 when the rider is at -2; the half metre covers one
            // frame's ride.
            EXPECT_LT(rider.root->Position().z, 0 - 2 + 0.5f) << "the probe 2 m ahead is still over the runway";
        }
    }
    EXPECT_EQ(finished, 1);
    EXPECT_GE(hitZ, 0);
    EXPECT_LT(hitZ, 0.5f);

    Dispatch(GameEvent::Game::StartLevel);
    RunFrames(10);
    EXPECT_EQ(finished, 1) << "a second start raises no second intro end";
    *GameplayEvents::OnIntroFinishedEvent -= listen;
}

TEST_F(IntroGeneratorTest, AStartBeyondTheRoadEdgeIsRaisedOntoTheSidewalk)
{
    struct Case
    {
        float x;
        float y;
    };
    // The road ends at x 9 on either side. A start at 12 or -12 is beyond it and is raised by 0.2,
    // while exactly 9 still counts as road and stays at 0.
    for (const auto [x, y] : {Case{12, 0.2f}, Case{9, 0}, Case{-12, 0.2f}})
    {
        SCOPED_TRACE(x);
        Relaunch();
        // The relaunch starts afresh, so physics and the framework core have to be set up again
        // before the scene is built.
        App().AddSystem(physics);
        Maldrek::StartFrameworkCore();
        MakeIntro(x);
        EXPECT_FLOAT_EQ(rider.root->Position().x, x);
        EXPECT_FLOAT_EQ(rider.root->Position().y, y);
        // The box rises by twice the rider's height: 0.4 for a rider at 0.2.
        EXPECT_FLOAT_EQ(introBox->Position().y, 2 * y);
        EXPECT_FLOAT_EQ(introBox->Position().z, -29);
    }
}
