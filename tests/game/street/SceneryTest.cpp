/*
 * Lays a two-lane street, lets FixedScenerySpawner spread areas beside it and checks where the
 * areas and their pieces end up. The spawner takes the stretches and road corners from the
 * builder, so the constructor creates the roads and buildings before it sets up the spawner. One
 * test runs SpawnAreas repeatedly on that street, another drives a single FixedSceneryArea by
 * hand, and the last looks at the pictures that decals show after a frame.
 */
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/street/FixedSceneryArea.h"
#include "game/street/FixedScenerySpawner.h"
#include "game/street/RandomGraffitis.h"
#include "tests/game/street/StreetFixture.h"

#include <set>

using Engine::SceneObject;
using Engine::Vector2;

/// The roadside scenery areas and the decals' random pictures, over a street of two stretches on the left
/// (a side road opens there) and one on the right.
class SceneryTest : public StreetFixture
{
protected:
    SceneryTest()
    {
        SetLanes({-1, 1});
        builder->roadParts = {Road(100), JunctionPart(true, false), Road(100)};
        builder->Create_Roads();
        builder->Create_Buildings();

        // The fixture's own pointer keeps the template alive for the whole test, while the spawner
        // gets just a Ref to its root.
        areaTemplate = std::make_shared<Engine::Template>("templates/Area");
        areaTemplate->CreateRoot("Area").AddComponent<FixedSceneryArea>();

        preset = std::make_shared<FixedSceneryPreset>();
        preset->sceneryTemplates = {BuildingTemplate("Shed", 4, 4)};

        spawner = &MakeObject("Scenery").AddComponent<FixedScenerySpawner>();
        spawner->worldCreator = builder;
        spawner->fixedSceneryArea = areaTemplate->Root();
        // The x value is the distance from the road edge to the areas, and the y value is the gap
        // left before each area along the street.
        spawner->offset = {2, 4};
        spawner->presets = {preset};
        // Half of the maximum of 40 gives 20, the lower end of the budget of pieces. The limit on
        // asked pieces in the first test follows from these two values.
        spawner->buildingDensity = 0.5f;
        spawner->maxBuildingNumber = 40;
    }

    std::shared_ptr<Engine::Template> areaTemplate;
    std::shared_ptr<FixedSceneryPreset> preset;
    FixedScenerySpawner* spawner = nullptr;
};

TEST_F(SceneryTest, AreasTileEachStretchAndTheirSceneryStaysInsideWithoutOverlapping)
{
    for (const std::uint64_t seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE(seed);
        // Fixed seeds vary the layout yet let a failure be repeated from the seed in the trace.
        Engine::Random::Seed(seed);
        spawner->SpawnAreas();

        // The areas of one stretch follow one another along it, each `offset.y` after the last, and together
        // with their gaps fill the stretch.
        const float leftX = builder->roadBottomLeftCorner.x - spawner->offset.x;
        // The areas are matched to their side by exact comparison with these sums, so they must be
        // formed just as the spawner forms them; even a rounding difference would leave a row
        // empty.
        const float rightX = builder->roadBottomRightCorner.x + spawner->offset.x;
        std::size_t placed = 0;
        int asked = 0;
        for (const auto& [segments, x, left] :
             {std::tuple{builder->leftSegments, leftX, true}, std::tuple{builder->rightSegments, rightX, false}})
        {
            // A segment is an interval along the street, with its start in x and its end in y.
            for (const Vector2 segment : segments)
            {
                std::vector<const FixedSceneryArea*> row;
                // The spawner keeps the areas of both sides in one list, so a row is picked out by
                // its x and by the stretch in which it starts.
                for (const auto& area : spawner->areas)
                    if (area->spawnArea.x == x && area->spawnArea.y >= segment.x && area->spawnArea.y < segment.y)
                        row.push_back(area.Get());
                // This has to stop the test on failure, since the row's size is a divisor below.
                ASSERT_TRUE(row.size() == 2 || row.size() == 3) << row.size();
                std::sort(row.begin(), row.end(),
                          [](const auto* a, const auto* b) { return a->spawnArea.y < b->spawnArea.y; });
                float cursor = segment.x;
                for (const FixedSceneryArea* area : row)
                {
                    const Engine::Rect& rect = area->spawnArea;
                    EXPECT_NEAR(rect.y, cursor + spawner->offset.y, 1e-3f);
                    // Each area gets an equal share of the stretch less its gap. In a stretch of
                    // 100 m with two areas, each is 100 / 2 - 4 = 46 long: the first runs from 4
                    // to 50 and the second from 54 to 100.
                    EXPECT_NEAR(rect.height, (segment.y - segment.x) / static_cast<float>(row.size()) - 4, 1e-3f);
                    EXPECT_GE(std::abs(rect.width), 30);
                    EXPECT_LE(std::abs(rect.width), 70);
                    // The sign of the width gives the direction, so areas on the left have a
                    // negative one.
                    EXPECT_EQ(rect.width < 0, left) << "the areas reach away from the street";
                    cursor = rect.y + rect.height;
                }
                EXPECT_NEAR(cursor, segment.y, 1e-3f);
            }
        }

        for (const auto& area : spawner->areas)
        {
            asked += area->objectsNumber;
            std::vector<Engine::Bounds> boxes;
            for (const auto& scenery : area->fixedScenerySpawnedObjetcs)
            {
                // A piece that found no place leaves an empty entry, which still counts towards
                // the size checked after this loop.
                if (!scenery)
                    continue;
                ++placed;
                const Engine::Vector3 at = scenery->Position();
                const Engine::Rect& rect = area->spawnArea;
                // Because the width can be negative, XMin may lie beyond XMax, so the two are put
                // in order first. The position is what must stay inside; a piece's box may reach
                // over the edge.
                EXPECT_GE(at.x, std::min(rect.XMin(), rect.XMax()) - 1e-3f);
                EXPECT_LE(at.x, std::max(rect.XMin(), rect.XMax()) + 1e-3f);
                EXPECT_GE(at.z, rect.YMin() - 1e-3f);
                EXPECT_LE(at.z, rect.YMax() + 1e-3f);
                const Engine::Bounds box = FixedSceneryArea::GetObjectBounds(*scenery);
                for (const Engine::Bounds& other : boxes)
                    EXPECT_FALSE(other.Intersects(box)) << "two pieces of one area overlap";
                boxes.push_back(box);
            }
            EXPECT_EQ(area->fixedScenerySpawnedObjetcs.size(), static_cast<std::size_t>(area->objectsNumber));
        }
        // The budget lies in [20, 40), and each area takes less than half of what is left.
        EXPECT_LT(asked, 40);
        // Without any piece placed, the checks inside the loops above would pass without testing
        // anything.
        EXPECT_GT(placed, 0u);
        EXPECT_EQ(spawner->Owner().ChildCount(), spawner->areas.size()) << "the areas of the last run are gone";
    }
}

TEST_F(SceneryTest, SceneryThatFindsNoFreePlaceIsLostButKeepsItsSlot)
{
    SceneObject& holder = MakeObject("Tight");
    auto& area = holder.AddComponent<FixedSceneryArea>();
    // The shed is 4 by 4 and positions in this area differ by at most 1 along either axis, so a
    // second shed overlaps the first wherever it is tried.
    area.spawnArea = Engine::Rect{0, 0, 1, 1};
    area.availableTemplatesPreset = preset;
    area.objectsNumber = 3;

    area.SpawnFixedScenery();
    ASSERT_EQ(area.fixedScenerySpawnedObjetcs.size(), 3u);
    EXPECT_TRUE(area.fixedScenerySpawnedObjetcs[0]) << "the first piece always fits";
    EXPECT_FALSE(area.fixedScenerySpawnedObjetcs[1]);
    EXPECT_FALSE(area.fixedScenerySpawnedObjetcs[2]);
    // A piece that finds no place leaves no object under the area, just its empty slot.
    EXPECT_EQ(holder.ChildCount(), 1u);

    // Spawning again starts over rather than adding to what stands.
    area.objectsNumber = 1;
    area.SpawnFixedScenery();
    EXPECT_EQ(area.fixedScenerySpawnedObjetcs.size(), 1u);
    EXPECT_EQ(holder.ChildCount(), 1u);
}

TEST_F(SceneryTest, EveryGraffitiCanBeShown)
{
    auto texture = Engine::Texture::Create(4, 4, Engine::TextureFormat::RGBA32, false);
    // Both sprites share one texture but are separate objects, and the set below tells them apart
    // by address.
    const std::vector<std::shared_ptr<Engine::Sprite>> pictures{Engine::Sprite::Create(texture),
                                                                Engine::Sprite::Create(texture)};
    std::set<const Engine::Sprite*> shown;
    // If both pictures are equally likely, 20 decals all show the same one with a chance of 2 in
    // 2^20, about one in 500000.
    for (int i = 0; i < 20; ++i)
    {
        SceneObject& decal = MakeObject("Graffiti");
        decal.AddComponent<Engine::SpriteRenderer>();
        decal.AddComponent<RandomGraffitis>().graffitis = pictures;
    }
    // The decals receive their pictures after the component is added, so a frame has to run before
    // the choice can be read.
    RunFrame();
    for (const auto* decal : Engine::Scenes::FindObjectsOfType<RandomGraffitis>())
        shown.insert(decal->rend->sprite.get());
    EXPECT_EQ(shown, (std::set<const Engine::Sprite*>{pictures[0].get(), pictures[1].get()}));
}
