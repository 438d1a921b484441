#pragma once

#include "engine/assets/Assets.h"
#include "engine/storage/PreferenceStore.h"
#include "game/GameTypes.h"
#include "game/customization/BodyModifiers.h"
#include "game/customization/Database.h"
#include "game/unlocks/UnlockDatabase.h"
#include "game/unlocks/UnlockManager.h"
#include "tests/framework/core/FrameworkTest.h"
#include "tests/framework/services/HeldAdsManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// A run with every layer's types and a catalogue of colour items written into the data folder, with an unlock
/// database over them; `StartUnlocks` sets the progression up from it as a launch would.
class UnlockTest : public FrameworkTest
{
protected:
    UnlockTest()
    {
        RegisterEveryLayersTypes();
        StartFramework();
    }

    /// A skin colour item at "Items/<name>"; its identity is that path with the extension.
    std::shared_ptr<SkinColorModifier> MakeItem(const std::string& name)
    {
        const std::string path = "Items/" + name;
        SkinColorModifier item;
        item.path = path + ".json";
        item.skinColor = Engine::Color::FromRgb24(0xC08060 + static_cast<std::uint32_t>(items.size()) * 0x10);
        Engine::Assets::SaveData(item, path);
        auto loaded = Engine::Assets::Load<SkinColorModifier>(path);
        items.push_back(loaded);
        return loaded;
    }

    /// The unlock database: the progression in order, and the rewarded items with their counts.
    static void WriteUnlocks(const std::vector<std::shared_ptr<SkinColorModifier>>& progression,
                             const std::vector<std::pair<std::shared_ptr<SkinColorModifier>, int>>& rewarded = {})
    {
        UnlockDatabase database;
        for (const auto& item : progression)
            database.unlockableObjectsProgression.push_back({item->Path()});
        for (const auto& [item, count] : rewarded)
        {
            UnlockDatabase::RewardedObject entry;
            entry.objectPath = item->Path();
            entry.rewardedCount = count;
            database.unlockableObjectsRewarded.push_back(entry);
        }
        Engine::Assets::SaveData(database, UnlockDatabase::resourcePath);
    }

    static void StartUnlocks() { UnlockManager::Initialize(); }

    static int Stored() { return Engine::Preferences::GetInt("UnlockSliderValue", -1); }
    static void Store(int value) { Engine::Preferences::SetInt("UnlockSliderValue", value); }

    static bool IsUnlocked(const std::shared_ptr<SkinColorModifier>& item)
    {
        return !UnlockManager::IsLocked(item.get());
    }

    std::vector<std::shared_ptr<SkinColorModifier>> items;
};
