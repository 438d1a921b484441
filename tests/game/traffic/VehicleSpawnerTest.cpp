/*
 * Checks when a spawner sends cars and when it takes them away. The fixture builds a car template
 * and a spawner at x = -60, turned to face +x, and gives both speed bounds the same value, so that
 * positions follow from the time run. The tests set the spacing and the removal distance, send the
 * start event, step frames and compare car positions.
 */
#include "game/traffic/VehicleSpawner.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Template.h"
#include "tests/game/traffic/TrafficTest.h"

#include <memory>

using Engine::SceneObject;
using Engine::Vector3;

/// A spawner on a side road left of the main street, sending 4 m cars toward it (+x).
class VehicleSpawnerTest : public TrafficTest
{
protected:
    VehicleSpawnerTest()
    {
        made = std::make_shared<Engine::Template>("templates/Car");
        SceneObject& root = made->CreateRoot("Car");
        SceneObject& body = SceneObject::Create("Body", &root);
        body.SetLocalPosition({0, 0.75f, 0});
        body.SetLocalScale({2, 1.5f, 4});
        body.AddComponent<Engine::MeshRenderer>().mesh = Engine::Primitives::Cube();
        root.AddComponent<CarBehavior>().carBody = body;

        SceneObject& object = MakeObject("Spawner");
        object.SetPosition({-60, 0.5f, 3});
        object.SetEulerAngles({0, 90, 0});
        spawner = &object.AddComponent<VehicleSpawner>();
        spawner->vehiclesPool = {made->Root()};
        spawner->vehicleMinMaxSpeed = {5, 5};
    }

    // Kept for the whole test, because the spawner's pool refers to this template's root.
    std::shared_ptr<Engine::Template> made;
    VehicleSpawner* spawner = nullptr;
};

TEST_F(VehicleSpawnerTest, SendsTheNextCarOnceTheLastHasLeftRoom)
{
    RunSeconds(1);
    EXPECT_TRUE(spawner->SpawnedVehicles().empty()) << "nothing before the level starts";

    StartLevel();
    ASSERT_EQ(spawner->SpawnedVehicles().size(), 1u);
    // Bound to the car itself and not to the spawner's handle, so it still means this car when
    // lastSpawnedVehicle moves on.
    const SceneObject& first = *spawner->lastSpawnedVehicle;
    EXPECT_LT(Engine::Distance(first.Position(), {-60, 0.5f, 3}), 1e-4f);
    EXPECT_EQ(first.Parent(), nullptr);
    EXPECT_EQ(first.OwningScene(), spawner->Owner().OwningScene());
    const auto& car = *first.GetComponent<CarBehavior>();
    EXPECT_EQ(car.orientation, TrafficLight::Orientation::horizontal);
    EXPECT_FLOAT_EQ(car.speed, 5);

    // With no spacing, the next car comes once the last one's rear is past one car extent (its front's place).
    float rearWhenSent = 0;
    while (spawner->SpawnedVehicles().size() == 1)
    {
        // Half the 4 m length behind the centre. It is read before the frame runs, so after the
        // loop it holds the rear's place one frame before the next car was seen; hence the
        // tolerance of one frame's travel, 5/60 m.
        rearWhenSent = first.Position().x - 2;
        RunFrame();
    }
    // The car starts with its rear at -62 and must bring it to -58, so it drives 4 m.
    EXPECT_NEAR(rearWhenSent, -60 + 2, 5.0f / 60 + 1e-3f);

    spawner->spawnMinDistance = 10;
    const SceneObject& second = *spawner->lastSpawnedVehicle;
    while (spawner->SpawnedVehicles().size() == 2)
    {
        rearWhenSent = second.Position().x - 2;
        RunFrame();
    }
    // The spacing adds to the car's extent: with 10 the rear must reach -48.
    EXPECT_NEAR(rearWhenSent, -60 + 2 + 10, 5.0f / 60 + 1e-3f);
}

TEST_F(VehicleSpawnerTest, TakesAwayCarsFarOutOfSightButNeverTheLastOne)
{
    spawner->spawnMinDistance = 1000; // one car only
    // Measured from the spawner at x = -60, so the limit lies at x = 40.
    spawner->removeDistance = 100;
    RunFrame();
    StartLevel();
    // 150 m at 5 m/s puts the car at about x = 90, well past the limit; being the last one is what
    // keeps it.
    RunSeconds(30);
    ASSERT_TRUE(spawner->lastSpawnedVehicle) << "150 m away and still there: the spawner's last car";
    EXPECT_GT(spawner->lastSpawnedVehicle->Position().x, 60);

    // The waiting car is already further away than this, so new ones follow and it loses its place
    // as the last.
    spawner->spawnMinDistance = 20;
    RunSeconds(60);
    EXPECT_TRUE(spawner->lastSpawnedVehicle);
    // 100 m of road at 5 m/s between cars 24 m apart: at most five on it.
    EXPECT_LE(spawner->SpawnedVehicles().size(), 6u);
    for (const auto& vehicle : spawner->SpawnedVehicles())
    {
        // The last car is exempt from the limit. The others may overshoot it by one frame's
        // travel, about 0.083 m, which the 0.1 allows for.
        if (vehicle != spawner->lastSpawnedVehicle)
        {
            EXPECT_LE(vehicle->Position().x, -60 + 100 + 0.1f);
        }
    }
}

TEST_F(VehicleSpawnerTest, ADisabledSpawnerIsInert)
{
    // Switched off before the first frame and before the event, so the level's start must not set
    // it going.
    spawner->SetEnabled(false);
    RunFrame();
    StartLevel();
    RunSeconds(5);
    EXPECT_TRUE(spawner->SpawnedVehicles().empty());
}
