/*
 * Tests the endless road, the traffic on it and a simple mover by moving a player along z and
 * running frames. The road keeps a fixed number of chunks: when the player has left the first one
 * behind, it is removed and a new one is laid at the far end. The traffic generator listens for
 * new chunks to place passers-by and spawns cars on a timer, dropping those far behind. Chunk
 * positions are middles, so every distance here has to count half a chunk length. A test first
 * sets up templates and listeners, then calls StartRoad.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/endless/CarExample.h"
#include "game/endless/LanesGenerator.h"
#include "game/endless/ObstaclesGenerator.h"
#include "game/endless/RoadGenerator.h"
#include "game/endless/WorldChunk.h"
#include "tests/game/traffic/TrafficTest.h"

#include <memory>
#include <set>

using Engine::SceneObject;
using Engine::Vector3;

/// An endless road of two chunk templates (40 m and 20 m, a 24 m road with 12 m sidewalks), a player that the
/// test moves along z, and the traffic's generator with a car and a passer-by that stand still.
class EndlessRoadTest : public TrafficTest
{
protected:
    EndlessRoadTest()
    {
        pieces = std::make_shared<Engine::Template>("templates/Chunks");
        for (const float length : {40.0f, 20.0f})
            chunkTemplates.push_back(&MakeChunkTemplate(length));
        SceneObject& car = pieces->CreateRoot("Car");
        car.AddComponent<Engine::BoxCollider>();
        carTemplate = &car;
        passerByTemplate = &pieces->CreateRoot("Passer-by");

        player = &MakeObject("Player");
        road = &MakeObject("Road").AddComponent<RoadGenerator>();
        road->player = player;
        // The road stays off until StartRoad has placed a first chunk, because new chunks are
        // attached to the last one.
        road->SetEnabled(false);
        for (WorldChunk* chunk : chunkTemplates)
            road->templatesRoadChunk.emplace_back(*chunk);
    }

    WorldChunk& MakeChunkTemplate(float length)
    {
        SceneObject& root = pieces->CreateRoot("Chunk");
        auto& chunk = root.AddComponent<WorldChunk>();
        chunk.chunkLenght = length;
        SceneObject& surface = SceneObject::Create("Road", &root);
        // The box is 1 thick, so with its middle at -0.5 its top lies at height 0.
        surface.SetLocalPosition({0, -0.5f, 0});
        surface.SetLocalScale({24, 1, length});
        surface.AddComponent<Engine::BoxCollider>();
        chunk.road = surface;
        chunk.leftSidewalk = SceneObject::Create("Left Sidewalk", &root);
        chunk.rightSidewalk = SceneObject::Create("Right Sidewalk", &root);
        return chunk;
    }

    /// Lays the first chunk by hand, as the scene does, and starts the road.
    void StartRoad(int chunks = 32)
    {
        // The number includes the chunk laid by hand: with 32 the road itself adds 31.
        road->numberOfChunk = chunks;
        // The first template is the 40 m one. Placed at 0 it covers z from -20 to 20, which the
        // sums in the tests build on.
        WorldChunk& first = Engine::Instantiate(*chunkTemplates.front(), &road->Owner());
        road->spawnedChunks.emplace_back(first);
        road->SetEnabled(true);
        RunFrame();
    }

    // The lanes and the car count are filled in after the components are added, so callers run a
    // frame before they look for cars.
    ObstaclesGenerator& MakeTraffic(std::vector<float> lanes, std::vector<float> walks, int initialCars)
    {
        SceneObject& object = MakeObject("Traffic");
        auto& places = object.AddComponent<LanesGenerator>();
        places.roadLanesPositions = std::move(lanes);
        places.sideWalksLanesPositions = std::move(walks);
        auto& traffic = object.AddComponent<ObstaclesGenerator>();
        traffic.lanesGenerator = places;
        traffic.roadGenerator = road;
        traffic.player = player;
        traffic.templateMovingCar = carTemplate;
        traffic.templatePasserBy = passerByTemplate;
        traffic.initialNumberOfCarSpawned = initialCars;
        return traffic;
    }

    /// Whether every chunk starts where the one before ends.
    bool EndToEnd() const
    {
        // Starting at 1 leaves each chunk with one before it; a road of one chunk or none counts
        // as end to end.
        for (std::size_t index = 1; index < road->spawnedChunks.size(); ++index)
        {
            const WorldChunk& before = *road->spawnedChunks[index - 1];
            const WorldChunk& after = *road->spawnedChunks[index];
            // Start of the later chunk minus end of the earlier one. A 40 m chunk at 0 and a 20 m
            // chunk at 30 give (30 - 10) - (0 + 20) = 0.
            const float gap = (after.Owner().Position().z - after.chunkLenght / 2) -
                              (before.Owner().Position().z + before.chunkLenght / 2);
            // A millimetre of slack takes up the rounding of float positions.
            if (std::abs(gap) > 1e-3f)
                return false;
        }
        return true;
    }

    // The far edge of the last chunk. At least one chunk has to be placed, as back() on an empty
    // list is undefined.
    float RoadEnd() const
    {
        const WorldChunk& last = *road->spawnedChunks.back();
        return last.Owner().Position().z + last.chunkLenght / 2;
    }

    // The raw template pointers below point to objects made in here, so it has to live as long as
    // they are used.
    std::shared_ptr<Engine::Template> pieces;
    std::vector<WorldChunk*> chunkTemplates;
    SceneObject* carTemplate = nullptr;
    SceneObject* passerByTemplate = nullptr;
    SceneObject* player = nullptr;
    RoadGenerator* road = nullptr;
};

TEST_F(EndlessRoadTest, LaysItsChunksEndToEndAndReplacesEachOneThatFallsBehind)
{
    // One length only, so that all positions can be worked out exactly.
    road->templatesRoadChunk = {*chunkTemplates.front()};
    std::vector<SceneObject*> told;
    // The listener is added before the road starts; otherwise the first 31 chunks would go
    // unheard.
    road->OnChunkGenerated +=
        RoadGenerator::RoadGeneratorEvent([&told](SceneObject& chunk) { told.push_back(&chunk); });
    StartRoad();

    ASSERT_EQ(road->spawnedChunks.size(), 32u);
    EXPECT_EQ(told.size(), 31u) << "each chunk laid after the first is told";
    EXPECT_TRUE(EndToEnd());
    // The road begins at -20, half a chunk before the first middle, and so ends at 1260.
    EXPECT_FLOAT_EQ(RoadEnd() - (-20), 1280) << "32 chunks of 40 m";
    EXPECT_EQ(road->spawnedChunks.back()->Owner().Parent(), &road->Owner());

    // The first chunk's middle is at 0: it goes once the player is more than 20 m past it, and not before.
    player->SetPosition({0, 0, 20});
    RunFrame();
    // At z 20 the distance is exactly 20, which isn't yet more than half the chunk.
    EXPECT_EQ(told.size(), 31u);
    player->SetPosition({0, 0, 20.5f});
    RunFrame();
    EXPECT_EQ(told.size(), 32u);
    EXPECT_EQ(road->spawnedChunks.size(), 32u);
    EXPECT_FLOAT_EQ(road->spawnedChunks.front()->Owner().Position().z, 40);
    // One chunk gone and one added: 1260 + 40.
    EXPECT_FLOAT_EQ(RoadEnd(), 1300);

    // A long jump leaves many behind: one goes each frame.
    player->SetPosition({0, 0, 420});
    RunFrame();
    EXPECT_EQ(told.size(), 33u);
    // At z 420 the chunks with middles from 40 to 360 are behind, nine in all, while the one at
    // 400 is exactly 20 m back and stays. One has gone already, so 20 frames are more than enough
    // for the other eight, and 32 + 9 = 41.
    RunFrames(20);
    EXPECT_EQ(told.size(), 41u) << "nine chunks were behind";
    EXPECT_EQ(road->spawnedChunks.size(), 32u);
    EXPECT_TRUE(EndToEnd());
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(EndlessRoadTest, MixedLengthsMeetAtTheirEnds)
{
    // The chunk laid by hand is 40 m long, so a second length can come only from the eleven that
    // the road picks.
    StartRoad(12);
    std::set<float> lengths;
    for (const auto& chunk : road->spawnedChunks)
        lengths.insert(chunk->chunkLenght);
    EXPECT_EQ(lengths.size(), 2u) << "both templates are picked";
    EXPECT_TRUE(EndToEnd());
}

TEST_F(EndlessRoadTest, AnEmptyChunkListOrNoPlacedChunkIsReportedNotIndexed)
{
    road->templatesRoadChunk.clear();
    StartRoad(4);
    // Four chunks were asked for, but only the one laid by hand is there.
    EXPECT_EQ(road->spawnedChunks.size(), 1u);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "has no chunk templates"));

    ClearLog();
    // The templates are put back so that the missing last chunk is the only thing that can stop
    // the spawn.
    road->templatesRoadChunk = {*chunkTemplates.front()};
    road->spawnedChunks.clear();
    road->SpawnRoadChunk();
    EXPECT_TRUE(road->spawnedChunks.empty());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "has no placed chunk"));
}

TEST_F(EndlessRoadTest, AChunkFitsItsSidewalksToTheEdgesOfItsRoad)
{
    StartRoad(2);
    // The last chunk is one the road laid itself, not the one placed by hand.
    const WorldChunk& chunk = *road->spawnedChunks.back();
    EXPECT_FLOAT_EQ(chunk.roadBounds.Min().x, -12);
    EXPECT_FLOAT_EQ(chunk.roadBounds.Max().x, 12);
    // The road's edge is at 12 and a sidewalk is 12 wide, so its middle lies at 12 + 6 = 18 on
    // either side.
    EXPECT_FLOAT_EQ(chunk.leftSidewalk->Position().x, -18);
    EXPECT_FLOAT_EQ(chunk.rightSidewalk->Position().x, 18);
    EXPECT_FLOAT_EQ(chunk.leftSidewalk->LocalScale().x, 12);
    EXPECT_FLOAT_EQ(chunk.rightSidewalk->Position().z, chunk.Owner().Position().z) << "only across is changed";
}

TEST_F(EndlessRoadTest, TheFirstCarsFormTwoColumnsAheadOfThePlayer)
{
    // The player is away from 0 to show that the spawn distance counts from the player: 100 + 50 =
    // 150.
    player->SetPosition({0, 0, 100});
    ObstaclesGenerator& traffic = MakeTraffic({-9, -3, 3, 9}, {-18, 18}, 50);
    RunFrame();

    ASSERT_EQ(traffic.obstacles.size(), 50u);
    ASSERT_FALSE(traffic.leftlinesCars.empty());
    ASSERT_FALSE(traffic.rightlinesCars.empty());
    EXPECT_EQ(traffic.leftlinesCars.size() + traffic.rightlinesCars.size(), 50u);
    // Holds a reference to the generator's own list, so it is valid only while the generator lives
    // and the list isn't changed.
    struct Side
    {
        const ObstaclesGenerator::ObjectList& cars;
        float spacing;
        float forwardZ;
    };
    // Cars on the left, at negative x, face toward minus z and stand 30 m apart; those on the
    // right face plus z at 15 m. The spacing holds within a side, not between cars spawned one
    // after the other.
    for (const auto& [cars, spacing, forwardZ] :
         {Side{traffic.leftlinesCars, 30, -1}, Side{traffic.rightlinesCars, 15, 1}})
    {
        SCOPED_TRACE(spacing);
        EXPECT_FLOAT_EQ(cars.front()->Position().z, 150) << "the first on each side at the spawn distance";
        for (std::size_t index = 0; index < cars.size(); ++index)
        {
            const SceneObject& car = *cars[index];
            EXPECT_NEAR(car.Forward().z, forwardZ, 1e-4f);
            EXPECT_EQ((car.Position().x < 0), (forwardZ < 0));
            // The first car of a side has none before it to measure from.
            if (index > 0)
            {
                EXPECT_FLOAT_EQ(car.Position().z - cars[index - 1]->Position().z, spacing);
            }
        }
    }
}

TEST_F(EndlessRoadTest, CarsComeAtTheirRateAndGoOnceFarBehind)
{
    // The only lane has a positive x, so every car here belongs to the right-hand list.
    ObstaclesGenerator& traffic = MakeTraffic({3}, {18}, 1);
    RunFrame();
    ASSERT_EQ(traffic.obstacles.size(), 1u);
    // This kind of reference turns false once its object is destroyed, which the last check needs;
    // a plain pointer would dangle.
    const Engine::Ref<SceneObject> first = traffic.obstacles.front();

    // 0.3 cars a second: the next one after 3.33 s.
    RunSeconds(3.2);
    EXPECT_EQ(traffic.obstacles.size(), 1u);
    // Makes 3.5 s in all, just past 1 / 0.3 = 3.33 s.
    RunSeconds(0.3);
    EXPECT_EQ(traffic.obstacles.size(), 2u);

    // The first stands at z 50: it goes once the player is more than 40 m past it.
    player->SetPosition({0, 0, 90});
    RunFrame();
    // 90 - 50 is exactly 40, so the car still stays.
    EXPECT_EQ(traffic.obstacles.size(), 2u);
    player->SetPosition({0, 0, 90.5f});
    RunFrame();
    EXPECT_EQ(traffic.obstacles.size(), 1u);
    // A dropped car has to leave the list of its side as well as the common one, or that list
    // would keep a reference to a destroyed object.
    EXPECT_EQ(traffic.rightlinesCars.size(), 1u);
    EXPECT_FALSE(first) << "destroyed at the end of the frame";
}

TEST_F(EndlessRoadTest, EachNewChunkGetsOnePasserByOnASidewalk)
{
    MakeTraffic({3}, {-18, 18}, 0);
    road->templatesRoadChunk = {*chunkTemplates.front()};
    StartRoad(6);
    // The road laid its first chunks before the traffic listened; the chunks laid since have their passers-by.
    EXPECT_EQ(road->spawnedChunks.back()->Owner().Find("Passer-by"), nullptr);
    for (int step = 0; step < 4; ++step)
    {
        SCOPED_TRACE(step);
        // The middles lie at 0, 40, 80 and 120, so each step puts the player 21 m past the next
        // one and brings exactly one new chunk.
        player->SetPosition({0, 0, 21.0f + 40.0f * static_cast<float>(step)});
        RunFrame();
        const SceneObject& chunk = road->spawnedChunks.back()->Owner();
        ASSERT_EQ(chunk.Children().size(), 4u) << "road, sidewalks and one passer-by";
        const SceneObject* walker = chunk.Find("Passer-by(Clone)");
        ASSERT_NE(walker, nullptr);
        // Either sidewalk may be picked, so only the distance from the middle of the road is
        // fixed.
        EXPECT_FLOAT_EQ(std::abs(walker->Position().x), 18);
        EXPECT_FLOAT_EQ(walker->Position().z, chunk.Position().z);
    }
}

TEST_F(EndlessRoadTest, EmptyLaneListsAreReportedOnceAndNothingIsLaid)
{
    ObstaclesGenerator& traffic = MakeTraffic({}, {}, 5);
    StartRoad(4);
    // The moves make the road replace chunks, and the 9 s cover two car intervals of 3.33 s, so
    // each empty list is needed more than once.
    for (const float z : {40.0f, 80.0f, 120.0f})
    {
        player->SetPosition({0, 0, z});
        RunSeconds(3);
    }
    EXPECT_TRUE(traffic.obstacles.empty());
    EXPECT_EQ(road->spawnedChunks.size(), 4u) << "the road goes on without its passers-by";
    const auto errors = Errors();
    // The count has to be exactly one: the error is reported, but not again each time a lane is
    // wanted.
    EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line)
                                    { return line.find("road lanes") != std::string::npos; }),
              1);
    EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line)
                                    { return line.find("sidewalk lanes") != std::string::npos; }),
              1);
}

TEST_F(EndlessRoadTest, TheTestMoverSlidesTowardMinusZ)
{
    SceneObject& object = MakeObject("Mover");
    object.AddComponent<CarExample>().speed = 6;
    RunSeconds(2);
    // 6 m a second for 2 s is 12 m. The slack of 0.15 m allows for 0.025 s of movement more or
    // less.
    EXPECT_NEAR(object.Position().z, -12, 0.15f);
    EXPECT_FLOAT_EQ(object.Position().x, 0);
}
