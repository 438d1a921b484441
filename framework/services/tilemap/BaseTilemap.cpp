/*
 * Keeps a grid of references to the map's child objects, with each child's cell also written in
 * its name. Creating or resizing the map rebuilds the grid by reading those names back, and
 * destroys children whose cell lies outside the grid or is already taken. Setting or moving a tile
 * must therefore update both the slot and the name, or the next rebuild would undo the change.
 * Positions are derived from the slots, so objects are laid out after the slots are settled.
 */
#include "framework/services/tilemap/BaseTilemap.h"

#include "engine/scene/Schedule.h"
#include "framework/core/log/Log.h"
#include "framework/core/maths/Math.h"
#include "framework/services/tilemap/BaseTile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace Maldrek
{

namespace
{
constexpr const char* Tag = "BaseTilemap";

/// The whole text is one integer.
bool ParseInt(std::string_view text, int& value)
{
    const char* first = text.data();
    const char* end = first + text.size();
    const auto [stop, error] = std::from_chars(first, end, value);
    // `from_chars` stops at the first character it cannot use, so the end check is what turns down
    // "3a" or "3 ". A minus sign is accepted, which leaves negative cells for the callers to
    // reject.
    return error == std::errc() && stop == end && !text.empty();
}

/// Where the cell of a name lies: its last "[", "," and "]", in that order.
struct CellMarks
{
    std::size_t open = std::string::npos;
    std::size_t comma = std::string::npos;
    std::size_t close = std::string::npos;

    // Searching from the back lets the tile's own name hold brackets: "Wall[old][2,5]" gives the
    // marks at 9, 11 and 13, so the cell is (2, 5).
    explicit CellMarks(std::string_view name) : open(name.rfind('[')), comma(name.rfind(',')), close(name.rfind(']')) {}

    bool Found() const
    {
        return open != std::string::npos && comma != std::string::npos && close != std::string::npos && open < comma &&
               comma < close;
    }
};

void ReportFormat(const Engine::SceneObject& object)
{
    Log::LogMsg(Log::EMsgType::eError, Tag, "Tile :" + object.Name() + " not the right format", &object);
}
} // namespace

Engine::Vector2Int BaseTilemap::DirectionToVector(EDirection direction)
{
    switch (direction)
    {
    case EDirection::eUp:
        return {0, 1};
    case EDirection::eDown:
        return {0, -1};
    case EDirection::eRight:
        return {1, 0};
    case EDirection::eLeft:
        return {-1, 0};
    case EDirection::eNone:
        break;
    }
    return {0, 0};
}

void BaseTilemap::OnComponentCreated()
{
    RetrieveTiles();
}

Engine::Vector2 BaseTilemap::MapSize() const
{
    return {static_cast<float>(width) * tileSize.x, static_cast<float>(height) * tileSize.y};
}

Engine::Vector2 BaseTilemap::GetTileLocalPosition(int x, int y, ETilePlacement placement) const
{
    // With cells of 2 by 1, cell (3, 1) has its corner at (6, 1) and its centre at (7, 1.5).
    Engine::Vector2 local{tileSize.x * static_cast<float>(x), tileSize.y * static_cast<float>(y)};
    if (placement == ETilePlacement::eCentered)
        local += tileSize / 2.0f;
    return local;
}

Engine::Vector3 BaseTilemap::GetLocalPosition3D(int x, int y, ETilePlacement placement) const
{
    const Engine::Vector2 local = GetTileLocalPosition(x, y, placement);
    return {local.x, 0, local.y};
}

Engine::Vector3 BaseTilemap::GetWorldPosition(int x, int y, ETilePlacement placement) const
{
    const Engine::Vector3 local = GetLocalPosition3D(x, y, placement);
    const Engine::Vector3 up = Owner().Up();
    return local - glm::dot(local, up) * up + Owner().Position();
}

Engine::Vector3 BaseTilemap::GetLocalCenter() const
{
    const Engine::Vector2 size = MapSize();
    return {size.x / 2, 0, size.y / 2};
}

Engine::Vector3 BaseTilemap::GetWorldCenter() const
{
    return Owner().TransformPoint(GetLocalCenter());
}

Engine::Vector2Int BaseTilemap::FromWorldToTile(Engine::Vector3 worldPos) const
{
    const Engine::Vector3 local = Owner().InverseTransformPoint(worldPos);
    return {static_cast<int>(local.x), static_cast<int>(local.z)};
}

bool BaseTilemap::IsInBounds(int x, int y) const
{
    return x >= 0 && x < width && y >= 0 && y < height;
}

Engine::SceneObject* BaseTilemap::GetTileObject(int x, int y) const
{
    if (!IsInBounds(x, y))
    {
        ReportOutOfBounds(x, y);
        return nullptr;
    }
    // Null here means an empty cell and logs nothing, unlike the null returned out of bounds.
    return tiles[Cell(x, y)].Get();
}

bool BaseTilemap::IsTileEmpty(int x, int y) const
{
    if (!IsInBounds(x, y))
    {
        ReportOutOfBounds(x, y);
        return false;
    }
    return !tiles[Cell(x, y)];
}

bool BaseTilemap::IsReferencingNull() const
{
    // A grid that has not been made yet counts as holding nothing.
    return !gridMade ||
           std::ranges::none_of(tiles, [](const Engine::Ref<Engine::SceneObject>& tile) { return bool(tile); });
}

void BaseTilemap::SetTile(BaseTile& tile, int x, int y)
{
    if (!IsInBounds(x, y))
    {
        ReportOutOfBounds(x, y);
        return;
    }

    const Engine::Vector2 local = GetTileLocalPosition(x, y);
    Engine::SceneObject& made = tile.ConstructTileObject(&Owner(), {local.x, 0, local.y});
    // Clears the slot as well as destroying the old object, so it has to come before the new
    // object is stored.
    DestroyTile(x, y);
    tiles[Cell(x, y)] = made;
    // Until this the new object's name need not hold its cell, and a rebuild could not put it back
    // in this slot.
    made.SetName(fmt::format("{}[{},{}]", tile.Name(), x, y));
    OnTileChanged(x, y);
}

void BaseTilemap::DestroyTile(int x, int y)
{
    // Unlike `SetTile`, this ignores a cell out of bounds without logging an error.
    if (!IsInBounds(x, y))
        return;
    Engine::Ref<Engine::SceneObject>& cell = tiles[Cell(x, y)];
    if (cell)
        DestroyOldTile(*cell);
    cell = nullptr;
}

void BaseTilemap::FillWithTile(BaseTile& tile)
{
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            SetTile(tile, x, y);
}

void BaseTilemap::FillEmptyWith(BaseTile& tile)
{
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
            if (!tiles[Cell(x, y)])
                SetTile(tile, x, y);
    }
}

void BaseTilemap::MoveAllTiles(EDirection direction)
{
    OnTilesBeforeMove(direction);

    const Engine::Vector2Int step = DirectionToVector(direction);
    // A second grid is filled because moving in place would overwrite cells not yet read: going
    // right, the object of (0, 0) would land on (1, 0) before that one had moved. All objects take
    // the same step, so no two share a target.
    Grid moved(tiles.size());
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
        {
            Engine::SceneObject* object = tiles[Cell(x, y)].Get();
            if (!object)
                continue;
            const Engine::Vector2Int target = Engine::Vector2Int{x, y} + step;
            if (!HasCell(target))
            {
                DestroyOldTile(*object);
                continue;
            }
            moved[Cell(target.x, target.y)] = object;
            // The name moves with the slot; otherwise the next rebuild would put the object back
            // in its old cell.
            ChangeTilePositionName(*object, target.x, target.y);
        }
    }
    tiles = std::move(moved);

    // Reads the new grid, so it must follow the assignment above. `OnTilesMoved` then finds the
    // objects already in place.
    ReplaceTiles();
    OnTilesMoved(direction);
}

void BaseTilemap::SetMapSize(Engine::Vector2Int newSize)
{
    ChangeSize(glm::max(newSize, Engine::Vector2Int{1, 1}));
}

void BaseTilemap::ChangeSize(Engine::Vector2Int newSize)
{
    // Called while the old grid is still whole, and with the size as requested: `ChangeMapSize`
    // may still raise a negative value to 0. `OnSizeChanged` comes once the new grid is filled and
    // laid out.
    OnBeforeChangeSize(newSize);
    ChangeMapSize(newSize.x, newSize.y);
    OnSizeChanged();
}

void BaseTilemap::ChangeMapSize(int x, int y)
{
    // Unlike `SetMapSize`, this allows 0. A zero on either axis leaves no cells, so the retrieval
    // below destroys every live child.
    width = std::max(0, x);
    height = std::max(0, y);
    // Old slots cannot be kept, as an index depends on the width: going from 3 to 4 columns moves
    // cell (0, 1) from index 3 to 4. The objects are still children, so their names bring them
    // back.
    tiles.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), nullptr);
    // Must be set before `RetrieveTiles`, which would otherwise replace the requested size with
    // one worked out from the names.
    gridMade = true;
    RetrieveTiles();
    ReplaceTiles();
}

void BaseTilemap::RetrieveTiles()
{
    // Only the first retrieval takes its size from the names. Later ones keep the current size and
    // the filled slots.
    if (!gridMade)
        SizeFromNames();

    for (Engine::SceneObject* child : LiveChildren())
    {
        const Engine::Vector2Int cell = ParseTilePositionByName(*child);
        if (!HasCell(cell))
        {
            DestroyOldTile(*child);
            continue;
        }
        // The first live child to name a cell gets it, and later ones naming the same cell are
        // destroyed. Meeting the slot's own object again, as on a repeated call, changes nothing.
        Engine::Ref<Engine::SceneObject>& slot = tiles[Cell(cell.x, cell.y)];
        if (!slot)
            slot = child;
        else if (slot.Get() != child)
            DestroyOldTile(*child);
    }
}

void BaseTilemap::ReplaceTiles()
{
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
            if (Engine::SceneObject* object = tiles[Cell(x, y)].Get())
                object->SetLocalPosition(GetLocalPosition3D(x, y));
    }
}

Engine::Vector2Int BaseTilemap::ParseTilePositionByName(const Engine::SceneObject& object) const
{
    const std::string& name = object.Name();
    const CellMarks marks(name);
    Engine::Vector2Int cell{0, 0};
    const std::string_view view(name);
    // `Found` must be tested first, since the lengths below make sense only with the marks present
    // and in order. "Grass[3,1]" has them at 5, 7 and 9, which leaves "3" and "1" to parse. Text
    // after the "]" is ignored.
    if (!marks.Found() || !ParseInt(view.substr(marks.open + 1, marks.comma - marks.open - 1), cell.x) ||
        !ParseInt(view.substr(marks.comma + 1, marks.close - marks.comma - 1), cell.y))
    {
        ReportFormat(object);
        return Math::NullVector2Int;
    }
    return cell;
}

void BaseTilemap::ChangeTilePositionName(Engine::SceneObject& object, int x, int y) const
{
    // Only the last "[" is needed: what precedes it is kept and the rest is written anew, so
    // "Grass[3,1]" moved up becomes "Grass[3,2]" and any text after the bracket is dropped.
    const std::size_t open = object.Name().rfind('[');
    if (open == std::string::npos)
    {
        ReportFormat(object);
        return;
    }
    object.SetName(fmt::format("{}[{},{}]", object.Name().substr(0, open), x, y));
}

void BaseTilemap::DestroyOldTile(Engine::SceneObject& object)
{
    Engine::Destroy(object);
}

void BaseTilemap::OnSettingsChanged()
{
    // Done first because the layout below multiplies by this size.
    tileSize = glm::max(tileSize, Engine::Vector2{MinTileSize, MinTileSize});
    RetrieveTiles();
    ReplaceTiles();
}

void BaseTilemap::OnTileChanged(int x, int y)
{
    (void)x;
    (void)y;
}

void BaseTilemap::OnBeforeChangeSize(Engine::Vector2Int newSize)
{
    (void)newSize;
}

void BaseTilemap::OnSizeChanged() {}

void BaseTilemap::OnTilesBeforeMove(EDirection direction)
{
    (void)direction;
}

void BaseTilemap::OnTilesMoved(EDirection direction)
{
    (void)direction;
}

std::size_t BaseTilemap::Cell(int x, int y) const
{
    // Row after row: with a width of 4, cell (3, 1) is at index 7. Callers check the bounds first,
    // since (4, 0) would otherwise give index 4, which belongs to (0, 1).
    return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
}

void BaseTilemap::ReportOutOfBounds(int x, int y) const
{
    Log::LogMsg(Log::EMsgType::eError, Tag,
                fmt::format("Coordinate are not managed [{},{}] (size:({}, {}))", x, y, width, height), &Owner());
}

/// The grid that holds the largest cell named by a child, at least 1 x 1. Negative cells, and cells past
/// `MaxCellsPerAxis`, count for nothing: those children fall outside the grid.
void BaseTilemap::SizeFromNames()
{
    int largestX = 0;
    int largestY = 0;
    for (Engine::SceneObject* child : LiveChildren())
    {
        const Engine::Vector2Int cell = ParseTilePositionByName(*child);
        // Besides limiting the allocation, this keeps the additions of 1 below from overflowing.
        if (cell.x < 0 || cell.y < 0 || cell.x >= MaxCellsPerAxis || cell.y >= MaxCellsPerAxis)
            continue;
        largestX = std::max(largestX, cell.x);
        largestY = std::max(largestY, cell.y);
    }
    // The largest index plus one: names reaching up to [3,1] give a grid of 4 by 2.
    width = largestX + 1;
    height = largestY + 1;
    tiles.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), nullptr);
    gridMade = true;
}

/// The children, less those already on their way out: a destroyed tile stays a child until the frame ends.
std::vector<Engine::SceneObject*> BaseTilemap::LiveChildren() const
{
    // Without the filter, a tile replaced earlier in the same frame would still name its cell and
    // could claim it in a rebuild.
    std::vector<Engine::SceneObject*> children;
    for (Engine::SceneObject* child : Owner().Children())
        if (!child->IsBeingDestroyed())
            children.push_back(child);
    return children;
}

} // namespace Maldrek
