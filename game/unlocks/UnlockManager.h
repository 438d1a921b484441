#pragma once

#include "game/customization/CustomizationObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Which catalogue items are locked, and how they unlock: the progression, in the unlock database's order, and the
/// rewarded items with the advertisements each still needs. Set up once a run from "Unlock/DefaultDatabase" and
/// three saved hashed lists; every change is written at once. Main thread only.
class UnlockManager
{
public:
    enum class ELockType
    {
        eProgression = 0,
        eRewarded = 1,
        eNone = 2,
    };

    /// A rewarded-locked item and the advertisements it still needs; saved as "path~count".
    struct RewardedUnlockObject
    {
        static constexpr char separator = '~';

        std::string unlockObject;
        std::int32_t rewardedRemaining = 0;

        std::string ToString() const;
        /// Reads "path~count"; anything that is not exactly two parts, the second a number, leaves no path and 0.
        void Deserialize(std::string_view text);
    };

    static constexpr std::string_view unlockedObjectData = "unlockedObjects";
    static constexpr std::string_view recentlyUnlockedObjectData = "recentlyUnlockedObjects";
    static constexpr std::string_view unlockingRewardedObjectData = "currentUnlockingObject";

    /// The set-up; the first call of a run does it, later ones nothing.
    static void Initialize();

    static std::shared_ptr<CustomizationObject> GetNextUnlockableObject();
    static bool ProgressionFinished();
    static bool IsLocked(const CustomizationObject* obj);
    static ELockType GetLockType(const CustomizationObject* obj);
    /// -1 for an item with no rewarded counter.
    static std::int32_t GetRewardedRemainingForObject(const CustomizationObject* obj);
    /// Counts one watched advertisement for the item; true when that unlocked it.
    static bool DecrementRewardedForObject(const std::shared_ptr<CustomizationObject>& obj,
                                           bool automaticallyMarkAsViewed);
    static void UnlockCustomizationObject(const std::shared_ptr<CustomizationObject>& objectToUnlock);
    static void MarkViewed(const CustomizationObject* obj);
    /// The items unlocked and not yet seen, oldest first (none for a path whose asset is missing).
    static std::vector<std::shared_ptr<CustomizationObject>> GetRencentlyUnlockedObjects();
    static void UnlockEveryObjects(bool includeProgression, bool includeRewarded);
    static void SaveRecentlyUnlockedObjects();
    static void AddProgressionObject(const std::string& obj);
    static void AddLockedObject(const RewardedUnlockObject& obj);

    // The state, for the tools and tests that read it.
    static bool IsInitialized();
    static const std::vector<std::string>& ObjectProgressionList();
    static const std::vector<std::string>& LockedObjectList();
    static const std::vector<std::string>& RecentlyUnlockedObjects();
    static const std::vector<RewardedUnlockObject>& RewardedLockedObjects();

private:
    static void SaveRewardedCounters();
};
