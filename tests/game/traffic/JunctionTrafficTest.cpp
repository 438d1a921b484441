/*
 * Runs a whole junction for five simulated minutes and watches that traffic keeps flowing without
 * two car bodies overlapping. The set-up bakes the content, loads templates from it, lays a road,
 * a junction and another road with the level builder, and starts the level. From then on the
 * spawners feed the side road while the test itself feeds and empties the main street. In each
 * step a frame runs first, then the fresh list of cars is counted and compared in pairs, and last
 * the main street's ends are served.
 */
#include "content/Bake.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "game/street/Junction.h"
#include "game/street/WorldCreator.h"
#include "game/traffic/VehicleSpawner.h"
#include "tests/game/traffic/TrafficTest.h"

#include <map>
#include <set>

using Engine::SceneObject;
using Engine::Vector3;

/// A junction laid by the level builder from the street's and the traffic's templates, left running:
/// side-road cars from the spawners (eastward on the bottom lane from the left, westward on the top lane from the
/// right) and main-street cars let in at both ends whenever the way is clear.
class JunctionTrafficTest : public TrafficTest
{
protected:
    static constexpr float mainEntryBack = -30; ///< Where cars toward +z come in, metres along z.
    static constexpr float mainEntryFront = 200;
    static constexpr float mainLane = 3; ///< Metres from the middle of the two-lane main street.

    void SetUp() override
    {
        RegisterEveryLayersTypes();
        // Authoring is on only for the bake. The relaunch after it starts again without authoring,
        // and the templates are loaded from there.
        settings.authoring = true;
        Relaunch();
        // A failed assertion here leaves SetUp at once, and the test body is then not run.
        ASSERT_EQ(Content::BakeAll(), 0) << testing::PrintToString(Errors());
        settings.authoring = false;
        Relaunch();
        // A fixed seed makes the random choices repeat from run to run, so that a collision found
        // once can be found again.
        Engine::Random::Seed(7);

        car = Load("templates/traffic/SedanBlue");
        auto& builder = MakeObject("World Creator").AddComponent<WorldCreator>();
        builder.defaultRoadMaterial = Engine::Assets::Load<Engine::Material>("materials/street/Road");
        builder.sidewalksMaterial = Engine::Assets::Load<Engine::Material>("materials/street/Sidewalk");
        builder.roadsTextures = Engine::Assets::Load<RoadsTextures>("street/RoadsTextures");
        builder.templateJunctionRoad = Load("templates/street/JunctionRoad");
        builder.templateTrafficLight = Load("templates/traffic/TrafficLight");
        builder.templateEnd = Load("templates/street/Ending2");
        builder.buildingsTemplates = {Load("templates/street/Building0"), Load("templates/street/Building1")};
        builder.templatesCar = {car, Load("templates/traffic/BusSun"), Load("templates/traffic/MotoCoral")};
        // Two lanes of 6 m put their middles 3 m to either side of the street's centre, which is
        // the value of mainLane.
        builder.sizeOfLanes = 6;
        builder.lanes = {Lane{{0, 0, -1}}, Lane{{0, 0, 1}}};
        RoadPart road;
        road.roadLenght = 60;
        RoadPart junction;
        junction.typeOfPart = RoadPart::TypeOfPart::Junction;
        junction.openOnTheLeft = true;
        junction.openOnTheRight = true;
        // These two flags switch on one spawner for each direction of the side road, the two that
        // the test expects to find enabled.
        junction.leftSideBottomSpawn = true;
        junction.rightSideTopSpawn = true;
        junction.kindOfVehicle = Obstacle::KindOfVehicle::Car;
        junction.spaceBetweenVehicles = 8;
        junction.vehicleMinMaxSpeed = {6, 9};
        builder.roadParts = {road, junction, road};
        builder.Create_Roads();
        // Problems in building are reported through the error list, so it is checked before any
        // frame runs on a half-built street.
        ASSERT_TRUE(Errors().empty()) << Errors().front();
        RunFrame();
        StartLevel();
    }

    Engine::Ref<SceneObject> Load(const std::string& path)
    {
        auto made = Engine::Assets::Load<Engine::Template>(path);
        // Only a reference to the root is handed out, so the list keeps the loaded template itself
        // alive as long as the fixture.
        templates.push_back(made);
        return made->Root();
    }

    /// Lets a main-street car in at an end when nothing stands within a car's length and a gap of it.
    void LetMainCarsIn(const std::vector<CarBehavior*>& cars)
    {
        // A direction of 1 gives the entry (3, 0, -30) facing +z, and -1 gives (-3, 0, 200) facing
        // -z.
        for (const float direction : {1.0f, -1.0f})
        {
            const Vector3 entry{direction * mainLane, 0, direction > 0 ? mainEntryBack : mainEntryFront};
            // Measured between positions and against cars of both roads. A car made in this same
            // call is not in the list, which does no harm, as the two entries are 230 m apart.
            const bool clear =
                std::ranges::none_of(cars, [entry](const CarBehavior* other)
                                     { return Engine::Distance(other->Owner().Position(), entry) < 20; });
            if (!clear)
                continue;
            SceneObject& made = Engine::Instantiate(*car, entry, Engine::LookRotation({0, 0, direction}), nullptr);
            // The same speed range of 6 to 9 as the junction gives its side-road cars. The
            // orientation must be vertical, since the clean-up below and the test's counts tell
            // the roads apart by it.
            made.GetComponent<CarBehavior>()->Initialize(6, 9, TrafficLight::Orientation::vertical);
        }
        // Takes main-street cars away one metre beyond the ends, past z = 201 or below -31, so
        // that a car standing right at its entry is not removed. Side-road cars are left alone.
        for (CarBehavior* other : cars)
        {
            const float z = other->Owner().Position().z;
            if (other->orientation == TrafficLight::Orientation::vertical &&
                (z > mainEntryFront + 1 || z < mainEntryBack - 1))
                Engine::Destroy(other->Owner());
        }
    }

    static Engine::Bounds Body(const CarBehavior& car)
    {
        Engine::Bounds body = car.carBody->GetComponent<Engine::MeshRenderer>()->WorldBounds();
        // Takes a little off the box on each axis, so that two bodies which merely touch or brush
        // do not count as being in one place.
        body.extents = body.extents - Vector3{0.05f, 0.05f, 0.05f};
        return body;
    }

    Engine::Ref<SceneObject> car;
    std::vector<std::shared_ptr<Engine::Template>> templates;
};

TEST_F(JunctionTrafficTest, FiveMinutesOfTrafficFlowOnBothRoadsWithoutTwoCarsInOnePlace)
{
    auto spawners = Engine::Scenes::FindObjectsOfType<VehicleSpawner>();
    // The junction also holds spawners that are switched off; only the enabled ones send cars.
    std::erase_if(spawners, [](const VehicleSpawner* spawner) { return !spawner->Enabled(); });
    ASSERT_EQ(spawners.size(), 2u) << "the two enabled spawners";
    auto lights = Engine::Scenes::FindObjectsOfType<TrafficLight>();
    std::erase_if(lights, [](const TrafficLight* light) { return !light->carProbeCollider; }); // the finish's
    ASSERT_EQ(lights.size(), 4u);
    // Read from the built junction rather than worked out from the road lengths, and used below to
    // tell which side of the crossing a car is on.
    const float middleZ = lights.front()->Owner().Parent()->Find("Junction_Collider")->Position().z;

    std::map<Engine::ObjectHandle, Vector3,
             decltype([](auto a, auto b) { return std::pair(a.slot, a.generation) < std::pair(b.slot, b.generation); })>
        firstSeen;
    // Slot and generation together name one car. A slot used again by a later car has another
    // generation, so the two count separately. Index 0 is for cars toward +z, or +x on the side
    // road, and index 1 for those coming the other way.
    std::set<std::pair<std::uint32_t, std::uint32_t>> crossedMain[2];
    std::set<std::pair<std::uint32_t, std::uint32_t>> crossedSide[2];
    std::size_t mostCars = 0;
    constexpr double frame = 1.0 / 30.0;
    // 30 frames a second for 300 seconds, 9000 steps in all.
    for (int step = 0; step < 30 * 300; ++step)
    {
        RunFrame(frame);
        // Fetched anew after each frame, because cars come and go and a pointer from the step
        // before may no longer be valid.
        const auto cars = Engine::Scenes::FindObjectsOfType<CarBehavior>();
        mostCars = std::max(mostCars, cars.size());
        for (std::size_t i = 0; i < cars.size(); ++i)
        {
            const Vector3 position = cars[i]->Owner().Position();
            const auto key = std::pair(cars[i]->Handle().slot, cars[i]->Handle().generation);
            if (cars[i]->orientation == TrafficLight::Orientation::vertical)
            {
                const bool north = cars[i]->Owner().Forward().z > 0;
                // A car counts as through once it is more than 15 m beyond the middle in its own
                // direction. It is inserted again in each later step, which the set ignores.
                if (north ? position.z > middleZ + 15 : position.z < middleZ - 15)
                    crossedMain[north ? 0 : 1].insert(key);
            }
            else
            {
                const bool east = cars[i]->Owner().Forward().x > 0;
                if (east ? position.x > 10 : position.x < -10)
                    crossedSide[east ? 0 : 1].insert(key);
            }
            // Starting at i + 1 compares each pair once and never a car with itself.
            for (std::size_t j = i + 1; j < cars.size(); ++j)
            {
                ASSERT_FALSE(Body(*cars[i]).Intersects(Body(*cars[j])))
                    << "at " << step * frame << " s: " << position.x << ", " << position.z << " and "
                    << cars[j]->Owner().Position().x << ", " << cars[j]->Owner().Position().z;
            }
        }
        // Comes last in the step because it may destroy cars in the list, which is not used again
        // afterwards.
        LetMainCarsIn(cars);
    }

    for (int road = 0; road < 2; ++road)
    {
        SCOPED_TRACE(road);
        // Requiring more than 20 for each direction guards against a junction that avoids
        // collisions by standing still.
        EXPECT_GT(crossedMain[road].size(), 20u) << "main-street cars through the junction";
        EXPECT_GT(crossedSide[road].size(), 20u) << "side-road cars across the main street";
    }
    // Cars far out of sight are taken away, and the probes forget them, so a level left running stays its size.
    EXPECT_LT(mostCars, 60u);
    for (const VehicleSpawner* spawner : spawners)
    {
        // The limit is on the cars a spawner still holds, which must stay small however many it
        // has sent.
        EXPECT_LT(spawner->SpawnedVehicles().size(), 25u);
        EXPECT_TRUE(spawner->lastSpawnedVehicle) << "the last car sent is never taken away";
    }
    // A probe keeps a record for each car it has met, so this number would grow with the running
    // time if records of removed cars stayed.
    for (const TrafficLight* light : lights)
        EXPECT_LT(light->carProbeCollider->traversingCars.size(), 30u);
}
