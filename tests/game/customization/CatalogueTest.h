#pragma once

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "game/GameTypes.h"
#include "game/customization/CustomizationObject.h"
#include "game/unlocks/UnlockDatabase.h"
#include "game/unlocks/UnlockManager.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// A headless run with every layer's types and the preferences, where a test writes the catalogue's items and
/// unlock database into the data folder, as the bake would, and loads them back as the game does.
class CatalogueTest : public EngineTest
{
protected:
    CatalogueTest()
    {
        Engine::RegisterEngineTypes();
        Maldrek::RegisterFrameworkCoreTypes();
        Maldrek::RegisterFrameworkServicesTypes();
        RegisterGameTypes();
        Maldrek::StartFrameworkCore();
    }

    /// Saves an item of class T at `resource`, its `path` that with ".json" unless `fill` changes it, and gives
    /// the item as the game loads it.
    template <typename T>
    std::shared_ptr<T> SaveItem(const std::string& resource, const std::function<void(T&)>& fill = {})
    {
        T item;
        item.path = resource + ".json";
        if (fill)
            fill(item);
        Engine::Assets::SaveData(item, resource);
        return Engine::Assets::Load<T>(resource);
    }

    /// Writes the unlock database: the progression's paths in order, and the rewarded paths with their counts.
    static void SaveUnlockDatabase(const std::vector<std::string>& progression,
                                   const std::vector<std::pair<std::string, int>>& rewarded)
    {
        UnlockDatabase database;
        for (const std::string& path : progression)
            database.unlockableObjectsProgression.push_back({path});
        for (const auto& [path, count] : rewarded)
        {
            UnlockDatabase::RewardedObject entry;
            entry.objectPath = path;
            entry.rewardedCount = count;
            database.unlockableObjectsRewarded.push_back(entry);
        }
        Engine::Assets::SaveData(database, UnlockDatabase::resourcePath);
    }

    /// A saved list's cells, digest included.
    static std::vector<std::string> SavedCells(std::string_view key)
    {
        std::vector<std::string> cells;
        const std::string text = Engine::Preferences::GetString(key);
        std::size_t start = 0;
        for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start))
        {
            cells.push_back(text.substr(start, bar - start));
            start = bar + 1;
        }
        return cells;
    }
};
