/*
 * Keeps the lists of locked items in one per-run state, and answers questions about them, changes
 * them and saves them. Initialize builds the lists from the database and the saved counters,
 * leaving out the paths already saved as unlocked. After that an unlock goes through UnlockPath,
 * which saves the path and takes it off the lists. The locked list repeats the paths of the
 * progression and rewarded lists, so code that changes one must change the other. Before
 * Initialize has run the lists are empty, and nothing counts as locked.
 */
#include "game/unlocks/UnlockManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "game/unlocks/DataHashList.h"
#include "game/unlocks/UnlockDatabase.h"

#include <algorithm>
#include <charconv>

namespace
{
// The lists hold paths, not items, so a path whose asset is missing can still be listed and
// unlocked.
struct UnlockState
{
    bool isInitialized = false;
    // In database order; the front is the next item to unlock.
    std::vector<std::string> objectProgressionList;
    std::vector<std::string> lockedObjectList;
    std::vector<std::string> recentlyUnlockedObjects;
    std::vector<UnlockManager::RewardedUnlockObject> rewardedLockedObjects;
};

Engine::PerRun<UnlockState> sUnlocks;

bool Holds(const std::vector<std::string>& list, std::string_view path)
{
    return std::find(list.begin(), list.end(), path) != list.end();
}

// Erases the first match; a path that is not listed changes nothing.
void RemoveFirst(std::vector<std::string>& list, std::string_view path)
{
    const auto found = std::find(list.begin(), list.end(), path);
    if (found != list.end())
        list.erase(found);
}

// The result points into the live list, so adding or erasing an entry makes it invalid. end()
// means that the path has no counter.
std::vector<UnlockManager::RewardedUnlockObject>::iterator FindRewarded(std::string_view path)
{
    auto& rewarded = sUnlocks->rewardedLockedObjects;
    return std::find_if(rewarded.begin(), rewarded.end(),
                        [path](const auto& entry) { return entry.unlockObject == path; });
}

// A list that is absent or fails its digest comes back empty: Load then leaves `data` alone, and
// its result is not looked at.
std::vector<std::string> LoadList(std::string_view key)
{
    DataHashList list;
    list.Load(key);
    return list.data;
}

void SaveList(std::string_view key, const std::vector<std::string>& cells)
{
    DataHashList list;
    list.data = cells;
    list.Save(key);
}

/// Unlocks a locked path: the unlock order and the recent list are saved.
void UnlockPath(const std::string& path)
{
    UnlockState& state = *sUnlocks;
    // Ignoring a path that is not locked keeps a repeated unlock from adding it again to the saved
    // and recent lists.
    if (!Holds(state.lockedObjectList, path))
        return;

    // The unlocked paths have no copy in the state, so the saved list is read, extended at its end
    // and written back.
    std::vector<std::string> unlocked = LoadList(UnlockManager::unlockedObjectData);
    unlocked.push_back(path);
    SaveList(UnlockManager::unlockedObjectData, unlocked);

    // `path` must not refer to a text inside these lists, because the erasing here would destroy
    // it while the lines below still read it. UnlockEveryObjects passes copies for this reason.
    RemoveFirst(state.objectProgressionList, path);
    // The saved counters are not rewritten here. A counter left in the store does no harm, since
    // Initialize skips one whose path is in the unlocked list.
    std::erase_if(state.rewardedLockedObjects, [&path](const auto& entry) { return entry.unlockObject == path; });
    RemoveFirst(state.lockedObjectList, path);

    state.recentlyUnlockedObjects.push_back(path);
    UnlockManager::SaveRecentlyUnlockedObjects();
}
} // namespace

std::string UnlockManager::RewardedUnlockObject::ToString() const
{
    return unlockObject + separator + std::to_string(rewardedRemaining);
}

// Both fields are cleared first, so that each early return leaves an empty entry. "Hat~3" gives
// "Hat" and 3, while "Hat", "Hat~3~1" and "Hat~3x" give no path and 0.
void UnlockManager::RewardedUnlockObject::Deserialize(std::string_view text)
{
    unlockObject.clear();
    rewardedRemaining = 0;
    const auto split = text.find(separator);
    if (split == std::string_view::npos || text.find(separator, split + 1) != std::string_view::npos)
        return;
    const std::string_view count = text.substr(split + 1);
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), parsed);
    // from_chars stops at the first character that is not part of the number and reports no error
    // for it, so "3x" is caught only by `end` falling short. A number too large for 32 bits is
    // caught by `error`.
    if (count.empty() || error != std::errc() || end != count.data() + count.size())
        return;
    unlockObject = std::string(text.substr(0, split));
    rewardedRemaining = parsed;
}

void UnlockManager::Initialize()
{
    UnlockState& state = *sUnlocks;
    if (state.isInitialized)
        return;

    // Without a database the set-up still goes on with the saved counters and the recent list, and
    // counts as done.
    const auto database = Engine::Assets::Load<UnlockDatabase>(UnlockDatabase::resourcePath);
    if (!database)
        Engine::Console::Error("Unable to load the unlock database " + std::string(UnlockDatabase::resourcePath) +
                               " [NotFound]");

    // Read before the lists are filled, because each step below leaves out the paths found here.
    const std::vector<std::string> unlocked = LoadList(unlockedObjectData);
    if (database)
    {
        for (const auto& entry : database->UnlockableObjectProgression())
            if (!entry.ObjectPath().empty() && !Holds(unlocked, entry.ObjectPath()))
                AddProgressionObject(entry.ObjectPath());
    }

    // Saved counters are taken as they stand, but a cell that is not "path~count" locks nothing, and neither
    // does a counter of an item that is unlocked already.
    for (const std::string& cell : LoadList(unlockingRewardedObjectData))
    {
        RewardedUnlockObject counter;
        counter.Deserialize(cell);
        // When two cells name the same path, the first one counts.
        if (counter.unlockObject.empty() || Holds(unlocked, counter.unlockObject) ||
            FindRewarded(counter.unlockObject) != state.rewardedLockedObjects.end())
            continue;
        AddLockedObject(counter);
    }

    if (database)
    {
        // The database comes after the saved counters, so that it adds only items that have none
        // yet. With a database count of 5 and a saved "Hat~2", the item is found already and keeps
        // its 2.
        for (const auto& entry : database->UnlockableObjectsRewarded())
        {
            if (entry.ObjectPath().empty() || Holds(unlocked, entry.ObjectPath()) ||
                FindRewarded(entry.ObjectPath()) != state.rewardedLockedObjects.end())
                continue;
            AddLockedObject({entry.ObjectPath(), entry.rewardedCount});
        }
    }

    state.recentlyUnlockedObjects = LoadList(recentlyUnlockedObjectData);
    state.isInitialized = true;
    // The database is not kept: nothing reads it again this run.
    Engine::Assets::Unload(UnlockDatabase::resourcePath);
}

// Only looks: the item stays first until it is unlocked, so repeated calls name the same path.
// Null can mean a finished progression or a first path whose asset is missing; ProgressionFinished
// tells the two apart.
std::shared_ptr<CustomizationObject> UnlockManager::GetNextUnlockableObject()
{
    const auto& progression = sUnlocks->objectProgressionList;
    if (progression.empty())
        return nullptr;
    return CustomizationObjectHelper::LoadCustomizationObject<CustomizationObject>(progression.front());
}

bool UnlockManager::ProgressionFinished()
{
    return sUnlocks->objectProgressionList.empty();
}

bool UnlockManager::IsLocked(const CustomizationObject* obj)
{
    return obj && Holds(sUnlocks->lockedObjectList, obj->Path());
}

// The rewarded list is asked first, so an item that is in both lists counts as rewarded.
UnlockManager::ELockType UnlockManager::GetLockType(const CustomizationObject* obj)
{
    if (!obj)
        return ELockType::eNone;
    if (FindRewarded(obj->Path()) != sUnlocks->rewardedLockedObjects.end())
        return ELockType::eRewarded;
    if (Holds(sUnlocks->objectProgressionList, obj->Path()))
        return ELockType::eProgression;
    return ELockType::eNone;
}

std::int32_t UnlockManager::GetRewardedRemainingForObject(const CustomizationObject* obj)
{
    if (!obj)
        return -1;
    const auto found = FindRewarded(obj->Path());
    return found == sUnlocks->rewardedLockedObjects.end() ? -1 : found->rewardedRemaining;
}

// A counter of 3 drops to 2 and is only saved; a counter of 1 drops to 0 and unlocks the item. One
// that starts at 0 or below unlocks at the first call. False covers no item, no counter, and views
// still to go.
bool UnlockManager::DecrementRewardedForObject(const std::shared_ptr<CustomizationObject>& obj,
                                               bool automaticallyMarkAsViewed)
{
    if (!obj)
        return false;
    auto found = FindRewarded(obj->Path());
    if (found == sUnlocks->rewardedLockedObjects.end())
        return false;

    bool unlocked = false;
    if (--found->rewardedRemaining <= 0)
    {
        // `found` must not be used after this call, which erases the entry it points to.
        UnlockCustomizationObject(obj);
        std::erase_if(sUnlocks->rewardedLockedObjects,
                      [&obj](const auto& entry) { return entry.unlockObject == obj->Path(); });
        // The unlock has just put the item on the recent list; this takes it off again, so that it
        // is not offered as new.
        if (automaticallyMarkAsViewed)
            MarkViewed(obj.get());
        unlocked = true;
    }
    // Runs for both outcomes: it stores either the lower count or the list without the unlocked
    // item.
    SaveRewardedCounters();
    return unlocked;
}

void UnlockManager::UnlockCustomizationObject(const std::shared_ptr<CustomizationObject>& objectToUnlock)
{
    if (objectToUnlock)
        UnlockPath(objectToUnlock->Path());
}

void UnlockManager::MarkViewed(const CustomizationObject* obj)
{
    if (!obj)
        return;
    RemoveFirst(sUnlocks->recentlyUnlockedObjects, obj->Path());
    SaveRecentlyUnlockedObjects();
}

// The result has one entry for each recent path, so callers must test the entries for null.
std::vector<std::shared_ptr<CustomizationObject>> UnlockManager::GetRencentlyUnlockedObjects()
{
    std::vector<std::shared_ptr<CustomizationObject>> recent;
    for (const std::string& path : sUnlocks->recentlyUnlockedObjects)
        recent.push_back(CustomizationObjectHelper::LoadCustomizationObject<CustomizationObject>(path));
    return recent;
}

void UnlockManager::UnlockEveryObjects(bool includeProgression, bool includeRewarded)
{
    // By the listed paths, not by the items they load: an item whose own path differs from the one listed, or
    // whose asset is missing, would otherwise stay first in the list for ever.
    if (includeProgression)
        for (const std::string& path : std::vector(sUnlocks->objectProgressionList))
            UnlockPath(path);
    if (includeRewarded)
    {
        // The paths are copied out because UnlockPath erases from the list that would otherwise be
        // walked.
        std::vector<std::string> paths;
        for (const auto& entry : sUnlocks->rewardedLockedObjects)
            paths.push_back(entry.unlockObject);
        for (const std::string& path : paths)
            UnlockPath(path);
    }
}

void UnlockManager::SaveRecentlyUnlockedObjects()
{
    SaveList(recentlyUnlockedObjectData, sUnlocks->recentlyUnlockedObjects);
}

// Changes the state only and saves nothing. The path must go into both lists: UnlockPath ignores
// one that is not in the locked list. Duplicates are not looked for here.
void UnlockManager::AddProgressionObject(const std::string& obj)
{
    sUnlocks->objectProgressionList.push_back(obj);
    sUnlocks->lockedObjectList.push_back(obj);
}

// Like AddProgressionObject, it expects the caller to have ruled out a path that already has a
// counter, as Initialize does.
void UnlockManager::AddLockedObject(const RewardedUnlockObject& obj)
{
    sUnlocks->rewardedLockedObjects.push_back(obj);
    sUnlocks->lockedObjectList.push_back(obj.unlockObject);
}

void UnlockManager::SaveRewardedCounters()
{
    std::vector<std::string> cells;
    for (const auto& entry : sUnlocks->rewardedLockedObjects)
        cells.push_back(entry.ToString());
    SaveList(unlockingRewardedObjectData, cells);
}

bool UnlockManager::IsInitialized()
{
    return sUnlocks->isInitialized;
}

// This and the getters below return the live list, which the next unlock changes. Copy it before
// unlocking inside a loop over it.
const std::vector<std::string>& UnlockManager::ObjectProgressionList()
{
    return sUnlocks->objectProgressionList;
}

const std::vector<std::string>& UnlockManager::LockedObjectList()
{
    return sUnlocks->lockedObjectList;
}

const std::vector<std::string>& UnlockManager::RecentlyUnlockedObjects()
{
    return sUnlocks->recentlyUnlockedObjects;
}

const std::vector<UnlockManager::RewardedUnlockObject>& UnlockManager::RewardedLockedObjects()
{
    return sUnlocks->rewardedLockedObjects;
}
