/*
 * Checks a tilemap that rebuilds its grid from child names such as "Grass[1,2]", and then the ways
 * of setting, moving, measuring and resizing its tiles. MapOver creates the children first and
 * activates the map afterwards; a test then calls the map and reads back its cells, names,
 * reported changes or logged errors. Objects that are replaced or dropped remain as children until
 * a frame has run, so child lists are compared after RunFrame. The last test covers the data
 * container attached to a single tile.
 */
#include "framework/services/tilemap/BaseTilemap.h"

#include "engine/scene/Template.h"
#include "framework/services/tilemap/BaseTile.h"
#include "framework/services/tilemap/TileDataContainer.h"
#include "tests/framework/services/ServicesTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Engine::SceneObject;
using Engine::Vector2Int;
using Maldrek::BaseTile;
using Maldrek::BaseTilemap;

namespace
{
/// A map that counts what it is told.
class CountingTilemap : public BaseTilemap
{
public:
    // One entry for each report, in order, so comparing the whole list also catches a repeated or
    // needless call.
    std::vector<Vector2Int> changedTiles;
    int moves = 0;

protected:
    void OnTileChanged(int x, int y) override { changedTiles.emplace_back(x, y); }
    void OnTilesMoved(EDirection) override { ++moves; }
};

class BaseTilemapTest : public ServicesTest
{
protected:
    BaseTilemapTest()
    {
        StartFrameworkWithLog();
        // The tile's name becomes the first part of the object's name, as in "Grass[1,2]".
        grass->SetName("Grass");
    }

    /// A map over children of these names, made as a scene would load it.
    static CountingTilemap& MapOver(const std::vector<std::string>& names)
    {
        // Kept inactive until every child exists, because the map sizes and fills its grid from
        // the children it finds when it comes to life.
        SceneObject& object = MakeObject("Map");
        object.SetActive(false);
        for (const std::string& name : names)
            SceneObject::Create(name, &object);
        auto& map = object.AddComponent<CountingTilemap>();
        object.SetActive(true);
        return map;
    }

    static std::vector<std::string> ChildNames(const BaseTilemap& map)
    {
        // Reads the hierarchy and not the grid, so it also shows objects that no cell refers to.
        std::vector<std::string> names;
        for (SceneObject* child : map.Owner().Children())
            names.push_back(child->Name());
        return names;
    }

    std::shared_ptr<BaseTile> grass = std::make_shared<BaseTile>();
};
} // namespace

TEST_F(BaseTilemapTest, TheGridComesBackFromTheChildrensNamesAndADuplicateGoes)
{
    CountingTilemap& map = MapOver({"Grass[0,0]", "Road[2,1]", "Road[2,1]"});
    // The size is the highest index plus one on each axis, so [2,1] gives 3 by 2. Of two children
    // naming the same cell, the first keeps it.
    EXPECT_EQ(map.GetMapSize(), Vector2Int(3, 2));
    EXPECT_EQ(map.GetTileObject(2, 1), map.Owner().Child(1));
    EXPECT_TRUE(map.IsTileEmpty(1, 0));
    RunFrame();
    EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"Grass[0,0]", "Road[2,1]"}));
    // False although cell (1, 0) is empty, so one empty cell is not enough to make this true.
    EXPECT_FALSE(map.IsReferencingNull());
}

// Covers a name without brackets, a letter for a number, a letter after one, missing numbers,
// reversed brackets, a negative index, an index too far out and one too large for 32 bits. [1,1]
// alone gives the size of 2 by 2.
TEST_F(BaseTilemapTest, NamesWithoutTwoWholeNumbersOrWithFarCellsAreLeftOut)
{
    // Each of these would once have been read as a cell, or grown the grid without end.
    CountingTilemap& map = MapOver({"Grass[1,1]", "Stone", "Stone[a,2]", "Stone[1,2x]", "Stone[,]", "Stone]1,2[",
                                    "Stone[-3,0]", "Stone[2000000000,1]", "Stone[1,99999999999]"});
    EXPECT_EQ(map.GetMapSize(), Vector2Int(2, 2)) << "only the sound name sized the grid";
    const std::vector<std::string> errors = Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "<BaseTilemap>Tile :Stone not the right format"), 2)
        << "once while sizing, once while placing";
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "<BaseTilemap>Tile :Stone[a,2] not the right format"), 2);
    RunFrame();
    // Children with rejected names are destroyed, not merely left out of the grid.
    EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"Grass[1,1]"}));
}

TEST_F(BaseTilemapTest, AnEmptyMapIsOneCellAndSizesAreAtLeastOne)
{
    CountingTilemap& map = MapOver({});
    EXPECT_EQ(map.GetMapSize(), Vector2Int(1, 1));
    EXPECT_TRUE(map.IsReferencingNull());
    // The width of 0 is raised to 1 and the height of 5 is kept. GetMapArraySize gives the last
    // valid index on each axis, hence (0, 4).
    map.SetMapSize({0, 5});
    EXPECT_EQ(map.GetMapSize(), Vector2Int(1, 5));
    EXPECT_EQ(map.GetMapArraySize(), Vector2Int(0, 4));
}

TEST_F(BaseTilemapTest, SettingATileReplacesTheCellsObjectAndOutsideTheGridChangesNothing)
{
    // Sizes the grid at 4 by 4, so (1, 2) starts empty and (3, 3) is occupied. Filling an empty
    // cell and replacing a tile each report one change.
    CountingTilemap& map = MapOver({"Old[3,3]"});
    ASSERT_EQ(map.GetMapSize(), Vector2Int(4, 4));
    SceneObject* old = map.GetTileObject(1, 2);
    EXPECT_EQ(old, nullptr);

    map.SetTile(*grass, 1, 2);
    map.SetTile(*grass, 3, 3);
    EXPECT_EQ(map.GetTileObject(1, 2)->Name(), "Grass[1,2]");
    EXPECT_EQ(map.GetTileObject(3, 3)->Name(), "Grass[3,3]");
    EXPECT_EQ(map.changedTiles, (std::vector<Vector2Int>{{1, 2}, {3, 3}}));

    // Valid indices run from 0 to 3, so column 5 is refused with one logged error and no report.
    map.SetTile(*grass, 5, 2);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"<BaseTilemap>Coordinate are not managed [5,2] (size:(4, 4))"}));
    EXPECT_EQ(map.changedTiles.size(), 2u);
    EXPECT_EQ(map.GetTileObject(-1, 0), nullptr);
    EXPECT_FALSE(map.IsTileEmpty(0, 4)) << "out of bounds is not empty";
    RunFrame();
    EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"Grass[1,2]", "Grass[3,3]"}));
}

TEST_F(BaseTilemapTest, MovingARowPushesTheLastTileOffAndRenamesTheOthers)
{
    CountingTilemap& map = MapOver({"Grass[0,0]", "Grass[1,0]", "Grass[2,0]"});
    SceneObject* first = map.GetTileObject(0, 0);
    SceneObject* second = map.GetTileObject(1, 0);
    SceneObject* last = map.GetTileObject(2, 0);
    // Each tile goes one column up: 0 to 1 and 1 to 2, while the tile in column 2 has nowhere to
    // go. The objects themselves move, so the earlier pointers identify them, and their names and
    // positions follow.
    map.MoveAllTiles(BaseTilemap::EDirection::eRight);

    EXPECT_TRUE(map.IsTileEmpty(0, 0));
    EXPECT_EQ(map.GetTileObject(1, 0), first);
    EXPECT_EQ(map.GetTileObject(2, 0), second);
    EXPECT_EQ(first->Name(), "Grass[1,0]");
    EXPECT_EQ(second->LocalPosition(), map.GetLocalPosition3D(2, 0));
    // No frame has run yet, so the object is only marked for destruction and can still be asked.
    EXPECT_TRUE(last->IsBeingDestroyed());
    EXPECT_EQ(map.moves, 1);
}

TEST_F(BaseTilemapTest, CellsSitByTheirPlacementAndWorldPointsFindTheirCell)
{
    CountingTilemap& map = MapOver({"Grass[3,3]"});
    map.tileSize = {2, 2};
    // The grid's second axis lies along world z. With tiles of 2, cell (1, 0) has its corner at x
    // 2 and z 0 and its centre one further on both, at (3, 0, 1), which is the default placement.
    EXPECT_EQ(map.GetLocalPosition3D(1, 0), Engine::Vector3(3, 0, 1));
    EXPECT_EQ(map.GetLocalPosition3D(1, 0, BaseTilemap::ETilePlacement::eLeftDownCorner), Engine::Vector3(2, 0, 0));
    EXPECT_EQ(map.MapSize(), Engine::Vector2(8, 8));
    EXPECT_EQ(map.GetLocalCenter(), Engine::Vector3(4, 0, 4));

    map.Owner().SetPosition({10, 0, 20});
    EXPECT_EQ(map.GetWorldPosition(1, 0), Engine::Vector3(13, 0, 21));
    EXPECT_EQ(map.FromWorldToTile({12.5f, 0, 23.9f}), Vector2Int(2, 3));

    // A plain assignment does not apply the lower limit. OnSettingsChanged raises 0.01 to
    // MinTileSize, leaves 3 alone and puts the standing tiles at their new positions.
    map.tileSize = {0.01f, 3};
    map.OnSettingsChanged();
    EXPECT_EQ(map.tileSize, Engine::Vector2(BaseTilemap::MinTileSize, 3));
    EXPECT_EQ(map.GetTileObject(3, 3)->LocalPosition(), map.GetLocalPosition3D(3, 3));
}

TEST_F(BaseTilemapTest, ShrinkingDropsWhatFallsOutsideAndFillingEmptyCellsKeepsTheRest)
{
    CountingTilemap& map = MapOver({"Road[0,0]", "Road[2,2]"});
    // Goes from 3 by 3 to 2 by 2, which leaves one road and three empty cells. Filling those gives
    // the four children counted at the end.
    map.ChangeSize({2, 2});
    EXPECT_EQ(map.GetMapSize(), Vector2Int(2, 2));
    ASSERT_NE(map.GetTileObject(0, 0), nullptr);
    EXPECT_EQ(map.GetTileObject(0, 0)->Name(), "Road[0,0]");
    map.FillEmptyWith(*grass);
    EXPECT_EQ(map.GetTileObject(0, 0)->Name(), "Road[0,0]");
    EXPECT_EQ(map.GetTileObject(1, 1)->Name(), "Grass[1,1]");
    RunFrame();
    EXPECT_EQ(ChildNames(map).size(), 4u) << "the road at (2, 2) is gone";
}

TEST_F(BaseTilemapTest, ATileCopiesItsTemplateAndMakesAnEmptyObjectFromAnythingElse)
{
    CountingTilemap& map = MapOver({"Grass[1,0]"});
    // The template is local to the test, so it has to live until SetTile has copied from it.
    Engine::Template kit;
    SceneObject& kerb = kit.CreateRoot("Kerb");
    SceneObject::Create("Stone", &kerb);
    grass->constructorPattern = kerb;
    map.SetTile(*grass, 0, 0);
    ASSERT_NE(map.GetTileObject(0, 0)->Find("Stone"), nullptr) << "a copy of the template";
    EXPECT_EQ(map.GetTileObject(0, 0)->Name(), "Grass[0,0]");
    EXPECT_EQ(map.GetTileObject(0, 0)->Parent(), &map.Owner());

    // Has the same name and child as the template, so the only difference left is that it stands
    // in a scene. The tile made from it is bare but still placed at its cell.
    SceneObject& sceneObject = MakeObject("Kerb");
    SceneObject::Create("Stone", &sceneObject);
    grass->constructorPattern = sceneObject;
    map.SetTile(*grass, 1, 0);
    EXPECT_EQ(map.GetTileObject(1, 0)->ChildCount(), 0u) << "a scene object is no template";
    EXPECT_EQ(map.GetTileObject(1, 0)->LocalPosition(), map.GetLocalPosition3D(1, 0));
    // The fixture's tile outlives the test body, so its link to the scene object is dropped here.
    grass->constructorPattern = nullptr;
}

TEST_F(BaseTilemapTest, ATileCarriesItsBookkeepingOnce)
{
    SceneObject& tile = MakeObject("Grass[0,0]");
    auto* container = Maldrek::TileDataContainer::ConstructBaseTileData("grass", 42, {3, 4}, tile);
    ASSERT_NE(container, nullptr);
    // A second call on the same tile returns null and leaves the first values, 42 and (3, 4), as
    // they were.
    EXPECT_EQ(Maldrek::TileDataContainer::ConstructBaseTileData("grass", 43, {0, 0}, tile), nullptr);
    EXPECT_EQ(container->TileGuid(), "grass");
    EXPECT_EQ(container->LastChangedTimecode(), 42);
    EXPECT_EQ(container->TilePos(), Vector2Int(3, 4));

    EXPECT_EQ(container->GetCustomData<int>(), nullptr);
    container->SetCustomData(7);
    ASSERT_NE(container->GetCustomData<int>(), nullptr);
    EXPECT_EQ(*container->GetCustomData<int>(), 7);
    // Asking for a type other than the stored one gives null and logs an error. The list below
    // holds just that entry, so asking before any data was set logged nothing.
    EXPECT_EQ(container->GetCustomData<std::string>(), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "<TileDataContainer>Unable to read the custom data of Grass[0,0] [InvalidCast]"}));
}
