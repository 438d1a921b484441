#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

#include <any>
#include <cstdint>
#include <string>

namespace Maldrek
{

/// Bookkeeping that a tile map's tools keep on a tile object: which constructor made it, when it last changed
/// and its cell, and any data of the tool's own.
class TileDataContainer : public Engine::Behaviour
{
public:
    struct TileData
    {
        static void Describe(auto& fields)
        {
            fields("tileConstructorId", &TileData::tileConstructorId);
            fields("lastTimeChangedTimecode", &TileData::lastTimeChangedTimecode);
            fields("tilePosition", &TileData::tilePosition);
        }

        std::string tileConstructorId;
        std::int64_t lastTimeChangedTimecode = 0;
        Engine::Vector2Int tilePosition{0, 0};
    };

    static void Describe(auto& fields) { fields("tileData", &TileDataContainer::tileData); }

    TileData tileData;
    std::any customData; ///< Kept for the run only.

    const std::string& TileGuid() const { return tileData.tileConstructorId; }
    std::int64_t LastChangedTimecode() const { return tileData.lastTimeChangedTimecode; }
    Engine::Vector2Int TilePos() const { return tileData.tilePosition; }

    /// A new container on `tileAttach`; none when the object has one already.
    static TileDataContainer* ConstructBaseTileData(std::string constructorId, std::int64_t lastTimeChanged,
                                                    Engine::Vector2Int tilePos, Engine::SceneObject& tileAttach);

    void SetCustomData(std::any data) { customData = std::move(data); }
    /// The data as T; none when there is none, and none after an error when it is of another type.
    template <typename T>
    T* GetCustomData()
    {
        if (!customData.has_value())
            return nullptr;
        T* data = std::any_cast<T>(&customData);
        if (!data)
            ReportInvalidCast();
        return data;
    }
    void UpdatePosition(Engine::Vector2Int tilePos) { tileData.tilePosition = tilePos; }

private:
    void ReportInvalidCast() const;
};

} // namespace Maldrek
