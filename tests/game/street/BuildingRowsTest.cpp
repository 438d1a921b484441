/*
 * Builds small streets and measures what stands in the scene afterwards: sidewalk stretches, rows
 * of buildings, poles and obstacles. Create_Roads comes first in each build, and the other steps
 * then place their objects along the street it laid. The usual design has a side road on the left
 * only, so the two sidewalks differ and a mix-up of sides would show. The last tests look at the
 * street as a whole, which has to be repeatable from a seed, and at designs that must log an
 * error.
 */
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "tests/game/street/StreetFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using Engine::SceneObject;
using Engine::Vector2;

class BuildingRowsTest : public StreetFixture
{
protected:
    BuildingRowsTest()
    {
        SetLanes({-1, 1});
        builder->flipBuildingOnRightEdge = true;
        builder->roadParts = {Road(100), JunctionPart(true, false), Road(100)};
    }

    /// The z ranges that a row's buildings cover, in the order placed; the corner building is left out.
    static std::vector<Vector2> RowSpans(const SceneObject& segment)
    {
        std::vector<Vector2> spans;
        for (const SceneObject* building : segment.Children())
        {
            // A turn of 90 degrees marks the corner building, which faces the side road and is no
            // part of the row.
            if (std::abs(building->EulerAngles().y - 90) < 1e-3f)
                continue;
            // World bounds include the scale of the row, so the spans are those really covered on
            // the street.
            const Engine::Bounds box = building->GetComponentInChildren<Engine::Renderer>()->WorldBounds();
            spans.emplace_back(box.Min().z, box.Max().z);
        }
        // Sorting by where they begin makes neighbours in the list neighbours on the street,
        // whatever the order of the children.
        std::sort(spans.begin(), spans.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
        return spans;
    }
};

TEST_F(BuildingRowsTest, SidewalksSplitAtTheSideRoads)
{
    builder->Create_Roads();
    builder->Create_Buildings();

    // 100 m of road, 24 m of junction, 100 m of road and 200 m of ending make 424 m. The left
    // sidewalk breaks off between 100 and 124, where the side road leaves.
    EXPECT_EQ(builder->leftSegments, (std::vector<Vector2>{{0, 100}, {124, 424}}));
    EXPECT_EQ(builder->rightSegments, (std::vector<Vector2>{{0, 424}}));
    EXPECT_EQ(builder->buildingsFolder->Find("Left segment (1)")->Position(), Engine::Vector3(-12, 0.5f, 124));
    EXPECT_NE(builder->buildingsFolder->Find("Right segment (0)"), nullptr);
}

TEST_F(BuildingRowsTest, EachRowFillsItsStretchWithoutGapsOrOverlaps)
{
    // The buildings are drawn at random, so several seeds show that the fit does not hang on one
    // draw.
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u})
    {
        SCOPED_TRACE(seed);
        Engine::Random::Seed(seed);
        builder->Create_Roads();
        builder->Create_Buildings();

        for (const auto& [name, segment] : {std::pair{"Left segment (0)", builder->leftSegments[0]},
                                            {"Left segment (1)", builder->leftSegments[1]},
                                            {"Right segment (0)", builder->rightSegments[0]}})
        {
            SCOPED_TRACE(name);
            const auto spans = RowSpans(*builder->buildingsFolder->Find(name));
            // An empty row has no front or back to read, so the test has to stop here.
            ASSERT_FALSE(spans.empty());
            // With the first building at the start, the last at the end and each touching the one
            // before, the stretch is full.
            EXPECT_NEAR(spans.front().x, segment.x, 1e-3f);
            EXPECT_NEAR(spans.back().y, segment.y, 1e-3f);
            for (std::size_t i = 1; i < spans.size(); ++i)
                EXPECT_NEAR(spans[i].x, spans[i - 1].y, 1e-3f);
        }
        // Right fronts face the road too: turned round, they reach away from it.
        const SceneObject& right = *builder->buildingsFolder->Find("Right segment (0)");
        // The row stands 12 m from the middle; a building not turned round would reach back below
        // that.
        EXPECT_GE(right.Child(0)->GetComponentInChildren<Engine::Renderer>()->WorldBounds().Min().x, 12 - 1e-3f);
    }
}

TEST_F(BuildingRowsTest, ARowTooShortForAnyBuildingStaysEmptyAndUnscaled)
{
    // No building fits into 5 m. The empty row has no length to fit to its stretch, so its scale
    // has to stay 1, and a stretch this short is no error.
    builder->roadParts = {Road(5), JunctionPart(true, false), Road(100)};
    builder->Create_Roads();
    builder->Create_Buildings();

    const SceneObject& shortRow = *builder->buildingsFolder->Find("Left segment (0)");
    EXPECT_EQ(shortRow.ChildCount(), 0u);
    EXPECT_EQ(shortRow.LocalScale(), Engine::Vector3(1, 1, 1));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BuildingRowsTest, PolesStandAtTheirSpacingAndSpanTheJunctionToTheNextStretch)
{
    builder->electricPolesOnLeftSidewalk = true;
    builder->roadParts = {Road(25), JunctionPart(true, false), Road(30)};
    builder->Create_Roads();
    builder->Create_Buildings();

    const auto poles = ChildrenNamed(*builder->buildingsFolder, "Pole(Clone)");
    // 25 m: poles at 0, 10 and 20; then from 49 over the next 230 m of street and ending.
    ASSERT_EQ(poles.size(), 3u + 23u);
    // The second stretch ends at 49 + 230 = 279, so its 23 poles stand from 49 to 269.
    for (const auto& [index, z] : {std::pair{0, 0.0f}, {1, 10.0f}, {2, 20.0f}, {3, 49.0f}})
    {
        EXPECT_FLOAT_EQ(poles[static_cast<std::size_t>(index)]->Position().z, z);
        EXPECT_FLOAT_EQ(poles[static_cast<std::size_t>(index)]->Position().x, -6 - 1);
    }
    // A pole's child is scaled by the distance to the next pole over 20: 10 m gives 0.5, the 29 m
    // from 20 to 49 give 1.45, and the last pole, with none after it, gets 0.
    EXPECT_FLOAT_EQ(poles[0]->Child(0)->LocalScale().z, 0.5f);
    EXPECT_FLOAT_EQ(poles[2]->Child(0)->LocalScale().z, 1.45f);
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "distanceToNextPole space : 29"));
    EXPECT_FLOAT_EQ(poles.back()->Child(0)->LocalScale().z, 0);
}

TEST_F(BuildingRowsTest, PlacedObstaclesStandInTheirLanesAndHideUntilTheLevelStarts)
{
    Obstacle car;
    // Lanes count from 0, so with two of them this is the second, at x 3.
    car.laneNumber = 1;
    car.zPosition = 40;
    Obstacle cone;
    cone.kindOfObstacle = Obstacle::KindOfObstacle::PathObstacle;
    cone.obstacleTemplate = builder->trashTemplates[0];
    cone.leftSidewalk = true;
    cone.distanceFromEdge = 2;
    cone.zPosition = 12;
    builder->obstacleGroups = {ObstacleGroup{"Street", {car, cone}}};
    builder->Create_Roads();
    builder->Create_Obstacles();

    ASSERT_EQ(builder->spawnedObstacles.size(), 2u);
    EXPECT_EQ(builder->obstacles.size(), 2u);
    EXPECT_EQ(builder->spawnedObstacles[0].reference->Position(), Engine::Vector3(3, 0.5f, 40));
    // The road's left edge is at x -6, and 2 m further out is -8.
    EXPECT_EQ(builder->spawnedObstacles[1].reference->Position(), Engine::Vector3(-8, 0.5f, 12));
    EXPECT_EQ(builder->obstaclesFolder->ChildCount(), 2u);

    // Played: a copy of the builder hides its obstacles at once and shows them at the level's start.
    const auto saved = std::shared_ptr<Engine::Template>(Engine::Template::CopyOf(builder->Owner(), "templates/Level"));
    // The checks below look at the copy's own folder; the frame lets the copy start before they
    // do.
    SceneObject& played = Engine::Instantiate(*saved->Root());
    RunFrame();
    SceneObject& folder = *played.Find("Obstacles");
    EXPECT_FALSE(folder.ActiveSelf());
    Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::StartLevel);
    EXPECT_TRUE(folder.ActiveSelf());
    // A restart brings back the state from before the start.
    Maldrek::Game::GlobalGameEvents::DispatchEvent(Maldrek::Game::GlobalEvent::Game::LevelRestart);
    EXPECT_FALSE(folder.ActiveSelf());
}

TEST_F(BuildingRowsTest, TheSameSeedBuildsTheSameStreet)
{
    builder->electricPolesOnRightSidewalk = true;
    builder->minTrashNumber = 5;
    builder->maxTrashNumber = 10;
    const auto build = [this]
    {
        // Seeding inside the lambda gives both builds the same draws; a seed set once outside
        // would let the second go on where the first ended.
        Engine::Random::Seed(7);
        builder->Create_Roads();
        builder->Create_Buildings();
        builder->Create_Obstacles();
        // The whole scene is compared, so anything left over from an earlier build would show as
        // well.
        return Engine::ToJson(Engine::SceneFile::Save(*Engine::Scenes::ActiveScene().Get()));
    };
    EXPECT_EQ(build(), build());
}

TEST_F(BuildingRowsTest, ADesignThatCannotBeBuiltNamesTheSettingAtFault)
{
    struct Case
    {
        const char* what;
        // A plain function pointer cannot capture, so the fixture is passed in for the case that
        // needs a template from it.
        void (*spoil)(WorldCreator&, StreetFixture&);
        const char* setting;
    };
    // Indices in the expected names count from 0: three building templates are there already, so
    // the added one is number 3.
    const std::vector<Case> cases{
        {"no road parts", [](WorldCreator& b, StreetFixture&) { b.roadParts.clear(); }, "roadParts"},
        {"a lane that does not exist",
         [](WorldCreator& b, StreetFixture&)
         {
             Obstacle car;
             car.laneNumber = 2;
             b.obstacleGroups = {ObstacleGroup{"Cars", {car}}};
         },
         "obstacles[0].laneNumber"},
        {"poles 0 apart",
         [](WorldCreator& b, StreetFixture&)
         {
             b.electricPolesOnRightSidewalk = true;
             // At a spacing of 0 the next pole would never get any further along the street.
             b.rDistanceBetweenPoles = 0;
         },
         "rDistanceBetweenPoles"},
        {"a building of no length", [](WorldCreator& b, StreetFixture& f)
         { b.buildingsTemplates.push_back(f.FlatTemplate("Flat")); }, "buildingsTemplates[3]"},
        {"one building", [](WorldCreator& b, StreetFixture&) { b.buildingsTemplates.resize(1); }, "buildingsTemplates"},
        {"no trash to draw",
         [](WorldCreator& b, StreetFixture&)
         {
             b.maxTrashNumber = 3;
             // With at least one piece of trash wanted, the empty list cannot go unnoticed.
             b.minTrashNumber = 1;
             b.trashTemplates.clear();
         },
         "trashTemplates"},
    };
    for (const Case& spoilt : cases)
    {
        SCOPED_TRACE(spoilt.what);
        ClearLog();
        // Each case spoils a fresh copy of the sound design, so no fault carries over into the
        // next.
        WorldCreator& spoiltBuilder = MakeObject(spoilt.what).AddComponent<WorldCreator>();
        Engine::CopyDescribed(*builder, spoiltBuilder);
        spoilt.spoil(spoiltBuilder, *this);

        // All three steps run, whichever of them reports the setting.
        spoiltBuilder.Create_Roads();
        spoiltBuilder.Create_Buildings();
        spoiltBuilder.Create_Obstacles();

        ASSERT_FALSE(Errors().empty());
        // Only the first error has to name the setting, as later steps may add their own.
        EXPECT_THAT(Errors().front(), testing::HasSubstr(std::string("WorldCreator: ") + spoilt.setting));
    }
}
