/*
 * Attaches tile bookkeeping to an object at most once, filled in as it is created, and logs an
 * error when custom data is read as the wrong type.
 */
#include "framework/services/tilemap/TileDataContainer.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/log/Log.h"

namespace Maldrek
{

TileDataContainer* TileDataContainer::ConstructBaseTileData(std::string constructorId, std::int64_t lastTimeChanged,
                                                            Engine::Vector2Int tilePos, Engine::SceneObject& tileAttach)
{
    if (tileAttach.GetComponent<TileDataContainer>())
        return nullptr;
    auto& container = tileAttach.AddComponent<TileDataContainer>();
    // Filled by position, so the values must follow the member order of `TileData`: id, time,
    // cell.
    container.tileData = {std::move(constructorId), lastTimeChanged, tilePos};
    return &container;
}

void TileDataContainer::ReportInvalidCast() const
{
    Log::LogMsg(Log::EMsgType::eError, "TileDataContainer",
                "Unable to read the custom data of " + Owner().Name() + " [InvalidCast]", &Owner());
}

} // namespace Maldrek
