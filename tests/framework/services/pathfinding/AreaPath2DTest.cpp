/*
 * Lays a grid of cells over an area, blocks some with wall colliders and checks the paths found,
 * both in one call and spread over frames. `AreaPath2D` builds its grid in the first frame after
 * being placed, so settings and walls come before that frame. Later changes to a wall count only
 * after `ComputeReachablePoints` or a runtime refresh. The first test uses `AreaGrid2D` alone,
 * with no colliders involved.
 */
#include "framework/services/pathfinding/AreaPath2D.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "tests/framework/services/ServicesTest.h"

#include <optional>
#include <string>
#include <vector>

using Engine::Vector2;
using Engine::Vector2Int;
using Maldrek::AreaGrid2D;
using Maldrek::AreaPath2D;

namespace
{
constexpr int WallLayer = 8;

class AreaPath2DTest : public ServicesTest
{
protected:
    AreaPath2DTest() { StartFrameworkWithLog(); }

    /// A 10 x 10 m area of 1 m cells round the origin, blocked by the wall layer; started after one frame.
    static AreaPath2D& PlaceArea(float pathSize = 1)
    {
        auto& area = MakeObject("Area").AddComponent<AreaPath2D>();
        area.areaSize = {10, 10};
        area.pathSize = pathSize;
        area.layerMask = Engine::LayerMask::Of(WallLayer);
        return area;
    }

    /// A wall across the area at x, from the bottom up to `top`.
    static Engine::BoxCollider2D& BuildWall(float x, float top, bool trigger = false)
    {
        Engine::SceneObject& object = MakeObject("Wall");
        object.SetLayer(WallLayer);
        // The area's bottom edge is at -5. For a `top` of 3 the centre is at (3 - 5) / 2 = -1 and
        // the height is 8, which spans -5 to 3.
        object.SetPosition({x, (top - 5) / 2, 0});
        auto& wall = object.AddComponent<Engine::BoxCollider2D>();
        // At x = 0.5 a width of 0.4 covers 0.3 to 0.7, inside the one column of cells from 0 to 1.
        wall.SetSize({0.4f, top + 5});
        wall.SetIsTrigger(trigger);
        return wall;
    }

    /// The world positions of cells of the area's grid.
    static std::vector<Vector2> PointsOf(const AreaGrid2D& grid, const std::vector<Vector2Int>& cells)
    {
        std::vector<Vector2> points;
        points.reserve(cells.size());
        for (const Vector2Int cell : cells)
            points.push_back(grid.GetGridPoint(cell).position);
        return points;
    }

    /// Asks for a spread-out path and tells what the callback gave, once it has.
    static std::optional<std::vector<Vector2>>& AskAsync(AreaPath2D& area, Vector2 from, Vector2 to)
    {
        // Static because the callback runs frames after this function has returned. All calls
        // share it, so a new question also clears the answer that an earlier reference points to.
        static std::optional<std::vector<Vector2>> answer;
        answer.reset();
        area.FindPathAsync(from, to, [](const std::vector<Vector2>& path) { answer = path; });
        return answer;
    }
};
} // namespace

TEST_F(AreaPath2DTest, TheSearchTakesDiagonalsFirstAndRunsFromStartToEnd)
{
    const AreaGrid2D grid({10, 10}, {0, 0}, 1);
    std::vector<Vector2> path;
    ASSERT_TRUE(grid.ConstructPath({0, 0}, {3, 1}, path));
    // Three columns and one row apart: one diagonal step covers the row, and two straight steps
    // cover the rest.
    EXPECT_EQ(path, PointsOf(grid, {{0, 0}, {1, 1}, {2, 1}, {3, 1}}));

    // The list still holds the four points from before, so this also shows that a result replaces
    // the content and is not appended.
    ASSERT_TRUE(grid.ConstructPath({4, 4}, {4, 4}, path));
    EXPECT_EQ(path, PointsOf(grid, {{4, 4}}));
}

TEST_F(AreaPath2DTest, TheAreaIsCutIntoWholeCells)
{
    struct Case
    {
        Vector2 areaSize;
        float pathSize;
        Vector2Int gridSize;
    };
    // A remainder is dropped, not rounded: 5 / 2 = 2.5 gives 2 cells and 3 / 2 = 1.5 gives 1.
    for (const auto [areaSize, pathSize, gridSize] : {Case{{5, 3}, 0.5f, {10, 6}}, Case{{5, 3}, 2, {2, 1}}})
    {
        SCOPED_TRACE(pathSize);
        AreaPath2D& area = PlaceArea(pathSize);
        area.areaSize = areaSize;
        RunFrame();
        ASSERT_NE(area.grid, nullptr);
        EXPECT_EQ(area.grid->GridSize(), gridSize);
    }
}

TEST_F(AreaPath2DTest, ACellSizeOfZeroOrLessIsAnErrorAndFindsNothing)
{
    for (const float pathSize : {0.0f, -1.0f})
    {
        SCOPED_TRACE(pathSize);
        // Removes the error of the previous round, so that the count of one below belongs to this
        // cell size.
        ClearLog();
        AreaPath2D& area = PlaceArea(pathSize);
        RunFrame();
        EXPECT_EQ(area.grid, nullptr);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_TRUE(Errors().front().starts_with("<AreaPath2D>Unable to compute the area of Area")) << Errors().front();

        std::vector<Vector2> path{{1, 1}};
        EXPECT_FALSE(area.FindPath({0, 0}, {1, 1}, path));
        // With no grid the callback is not called at all, whereas a point outside an existing grid
        // is answered with an empty path.
        auto& answer = AskAsync(area, {0, 0}, {1, 1});
        RunFrames(3);
        EXPECT_FALSE(answer.has_value()) << "without a grid nothing is searched";
    }
}

TEST_F(AreaPath2DTest, APointOutsideTheAreaFindsNoPath)
{
    AreaPath2D& area = PlaceArea();
    RunFrame();
    // Filled beforehand, so that a list left alone can be told from one that was cleared.
    std::vector<Vector2> path{{7, 7}};
    // The area ends at x = 5, so here the goal is outside; the spread-out search below has its
    // start outside instead.
    EXPECT_FALSE(area.FindPath({0, 0}, {6, 0}, path));
    EXPECT_EQ(path, (std::vector<Vector2>{{7, 7}})) << "the list is left as it was";
    auto& answer = AskAsync(area, {-6, 0}, {0, 0});
    RunFrames(2);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->empty());

    // A negative cell is outside, not the last point of the row before it.
    EXPECT_EQ(area.grid->GetGridPointIndex({-1, 1}), -1);
    EXPECT_FALSE(area.grid->IsInBounds(Vector2Int{-1, 1}));
}

TEST_F(AreaPath2DTest, AWallWithoutAGapBlocksAndOneWithAGapIsWalkedRound)
{
    // Built before the area's first frame, so that the first probe already sees it. A top of 5
    // reaches the upper edge and leaves no way round.
    Engine::BoxCollider2D& wall = BuildWall(0.5f, 5);
    AreaPath2D& area = PlaceArea();
    area.timeSlicedPathFindingMs = 0;
    RunFrame();
    std::vector<Vector2> path;
    EXPECT_FALSE(area.FindPath({-4.5f, -4.5f}, {4.5f, -4.5f}, path));
    EXPECT_TRUE(path.empty());
    auto& blocked = AskAsync(area, {-4.5f, -4.5f}, {4.5f, -4.5f});
    // At one pick a frame, the 5 x 10 cells left of the wall are used up well within 200 frames.
    RunFrames(200);
    ASSERT_TRUE(blocked.has_value());
    EXPECT_TRUE(blocked->empty());

    // Lowered, the wall leaves the top row open, and a trigger never blocks.
    wall.Owner().SetPosition({0.5f, -1, 0});
    // The wall is 10 high, so centred at -1 it spans -6 to 4 and frees the row from 4 to 5.
    // Without this call the grid would keep what it probed before the move.
    area.ComputeReachablePoints();
    ASSERT_TRUE(area.FindPath({-4.5f, -4.5f}, {4.5f, -4.5f}, path));
    EXPECT_EQ(path.front(), Vector2(-4.5f, -4.5f));
    EXPECT_EQ(path.back(), Vector2(4.5f, -4.5f));
    for (const Vector2 point : path)
    {
        // Cell centres lie on halves, which a float holds exactly, so comparing with == is
        // reliable here.
        if (point.x == 0.5f)
        {
            EXPECT_EQ(point.y, 4.5f) << "the wall is crossed only through the gap over it";
        }
    }

    wall.SetIsTrigger(true);
    area.ComputeReachablePoints();
    ASSERT_TRUE(area.FindPath({-4.5f, -4.5f}, {4.5f, -4.5f}, path));
    // From -4.5 to 4.5 in steps of 1 there are ten cell centres, both ends included.
    EXPECT_EQ(path.size(), 10u) << "straight along the bottom row";
}

TEST_F(AreaPath2DTest, ASpreadOutSearchGivesTheSamePathOverSeveralFramesTwoAtATime)
{
    BuildWall(0.5f, 3);
    AreaPath2D& area = PlaceArea();
    area.timeSlicedPathFindingMs = 0; // A pick a frame: the headless clock stands still inside a frame.
    RunFrame();
    std::vector<Vector2> expected;
    ASSERT_TRUE(area.FindPath({-4.5f, -4.5f}, {4.5f, -4.5f}, expected));

    std::vector<std::vector<Vector2>> answers;
    for (int i = 0; i < 3; ++i)
        area.FindPathAsync({-4.5f, -4.5f}, {4.5f, -4.5f},
                           [&answers](const std::vector<Vector2>& path) { answers.push_back(path); });
    // The ends are nine columns apart, so five frames of one pick each cannot reach the goal.
    RunFrames(5);
    EXPECT_TRUE(answers.empty()) << "still searching";
    int frames = 5;
    // The frame limits here and below turn a callback that never comes into a failed check instead
    // of an endless loop.
    while (answers.size() < 2 && frames < 500)
    {
        RunFrame();
        ++frames;
    }
    // Exactly two: the third request is not answered along with them but needs further frames.
    ASSERT_EQ(answers.size(), 2u) << "the first two run together";
    while (answers.size() < 3 && frames < 1000)
    {
        RunFrame();
        ++frames;
    }
    ASSERT_EQ(answers.size(), 3u);
    for (const std::vector<Vector2>& path : answers)
        EXPECT_EQ(path, expected);
}

TEST_F(AreaPath2DTest, ARuntimeRefreshSeesAWallThatCameLater)
{
    AreaPath2D& area = PlaceArea();
    area.runtimeRefresh = true;
    area.refreshTime = 0.5f;
    // The grid is probed in this frame, before the wall exists.
    RunFrame();
    BuildWall(0.5f, 5);
    std::vector<Vector2> path;
    EXPECT_TRUE(area.FindPath({-4.5f, 0.5f}, {4.5f, 0.5f}, path)) << "not probed yet";
    // Just longer than `refreshTime`, so one refresh is due without any call to
    // `ComputeReachablePoints`.
    RunSeconds(0.6);
    EXPECT_FALSE(area.FindPath({-4.5f, 0.5f}, {4.5f, 0.5f}, path));
}
