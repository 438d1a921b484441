#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Maldrek
{

class BaseTile;

/// A rectangular grid of tile objects, the children of the map's object, laid on the map's x-z plane. A tile
/// object's name ends with its cell, "Grass[3,1]", so the grid comes back from the children whenever the map
/// is made. Derived maps hear of changes through the five notifications.
class BaseTilemap : public Engine::Behaviour
{
public:
    enum class ETilePlacement : std::int32_t
    {
        eCentered = 0,       ///< In the middle of its cell.
        eLeftDownCorner = 1, ///< On the cell's lowest corner.
    };

    enum class EDirection : std::int32_t
    {
        eUp = 0,    ///< (0, 1)
        eDown = 1,  ///< (0, -1)
        eRight = 2, ///< (1, 0)
        eLeft = 3,  ///< (-1, 0)
        eNone = 4,  ///< (0, 0)
    };

    static void Describe(auto& fields)
    {
        fields("tileSize", &BaseTilemap::tileSize);
        fields("tilePlacement", &BaseTilemap::tilePlacement);
        fields("savedMapSize", &BaseTilemap::savedMapSize);
        fields.Method("OnSettingsChanged", &BaseTilemap::OnSettingsChanged);
    }

    static constexpr float MinTileSize = 0.05f; ///< Metres, on each axis.
    /// The most cells a name may place along one axis; a name beyond it is left out of the grid, so that a
    /// stray name cannot make the map allocate without end.
    static constexpr int MaxCellsPerAxis = 4096;

    Engine::Vector2 tileSize{1, 1}; ///< One cell along the map's x and z, in metres.
    ETilePlacement tilePlacement = ETilePlacement::eCentered;
    Engine::Vector2Int savedMapSize{1, 1}; ///< Not read.

    static Engine::Vector2Int DirectionToVector(EDirection direction);

    Engine::Vector2Int GetMapSize() const { return {width, height}; }
    Engine::Vector2Int GetMapArraySize() const { return {width - 1, height - 1}; }
    /// Metres along x and z.
    Engine::Vector2 MapSize() const;

    Engine::Vector2 GetTileLocalPosition(int x, int y) const { return GetTileLocalPosition(x, y, tilePlacement); }
    Engine::Vector2 GetTileLocalPosition(int x, int y, ETilePlacement placement) const;
    Engine::Vector3 GetLocalPosition3D(int x, int y) const { return GetLocalPosition3D(x, y, tilePlacement); }
    Engine::Vector3 GetLocalPosition3D(int x, int y, ETilePlacement placement) const;
    Engine::Vector3 GetWorldPosition(int x, int y) const { return GetWorldPosition(x, y, tilePlacement); }
    Engine::Vector3 GetWorldPosition(int x, int y, ETilePlacement placement) const;
    Engine::Vector3 GetLocalCenter() const;
    Engine::Vector3 GetWorldCenter() const;
    /// The cell under a world point, one unit of the map's space to a cell: its local x and z, truncated.
    Engine::Vector2Int FromWorldToTile(Engine::Vector3 worldPos) const;

    bool IsInBounds(int x, int y) const;
    /// The cell's object; none, after an error, out of bounds.
    Engine::SceneObject* GetTileObject(int x, int y) const;
    /// False, after an error, out of bounds.
    bool IsTileEmpty(int x, int y) const;
    bool IsReferencingNull() const;

    /// Puts a new object of the tile in the cell, in place of what was there.
    void SetTile(BaseTile& tile, int x, int y);
    void DestroyTile(int x, int y);
    void FillWithTile(BaseTile& tile);
    void FillEmptyWith(BaseTile& tile);
    /// Moves every object one cell; what falls off the grid is destroyed.
    void MoveAllTiles(EDirection direction);
    /// Sizes below 1 are raised to 1.
    void SetMapSize(Engine::Vector2Int newSize);
    void ChangeSize(Engine::Vector2Int newSize);
    void ChangeMapSize(int x, int y);
    /// Rebuilds the grid from the children's names; children that cannot be placed are destroyed.
    void RetrieveTiles();
    /// Puts every cell's object at its cell.
    void ReplaceTiles();

    /// The cell in an object's name; the null cell, after an error, when the name has no "[x,y]".
    Engine::Vector2Int ParseTilePositionByName(const Engine::SceneObject& object) const;
    void ChangeTilePositionName(Engine::SceneObject& object, int x, int y) const;
    static void DestroyOldTile(Engine::SceneObject& object);

    /// After its settings change: keeps the cells at least `MinTileSize` and lays the grid out again.
    void OnSettingsChanged();

protected:
    void OnComponentCreated() override;

    virtual void OnTileChanged(int x, int y);
    virtual void OnBeforeChangeSize(Engine::Vector2Int newSize);
    virtual void OnSizeChanged();
    virtual void OnTilesBeforeMove(EDirection direction);
    virtual void OnTilesMoved(EDirection direction);

private:
    using Grid = std::vector<Engine::Ref<Engine::SceneObject>>;

    std::size_t Cell(int x, int y) const;
    bool HasCell(Engine::Vector2Int cell) const { return IsInBounds(cell.x, cell.y); }
    void ReportOutOfBounds(int x, int y) const;
    void SizeFromNames();
    std::vector<Engine::SceneObject*> LiveChildren() const;

    Grid tiles; ///< The object of cell (x, y) at x + y x width.
    int width = 0;
    int height = 0;
    bool gridMade = false;
};

} // namespace Maldrek
