/*
 * Turns a level number into a scene name in two steps: `GetSceneName` picks the default or the
 * loop list and rebases the number, then `GetIndex` applies the limit rule within that list. The
 * choice is kept as an index plus its list, which `GetLastSceneName` reads back later. Both
 * searches at the end go through `GetSceneName`, so they overwrite that choice as they run.
 */
#include "framework/services/flow/LevelList.h"

#include "engine/core/Random.h"
#include "framework/core/log/Log.h"
#include "framework/core/scenes/SceneManager.h"

#include <algorithm>

namespace Maldrek
{

namespace
{
constexpr std::string_view LogTag = "LevelList";

void LogError(const std::string& message)
{
    Log::LogMsg(Log::EMsgType::eError, LogTag, message);
}

int Size(const std::vector<std::string>& list)
{
    return static_cast<int>(list.size());
}
} // namespace

int LevelList::LevelCount() const
{
    return Size(defaultLevelList) + Size(loopLevelList);
}

std::string LevelList::GetSceneName(int index)
{
    // A saved level number can be edited by hand; the first level is the nearest one that exists.
    if (index < 0)
    {
        LogError("Unable to select the level " + std::to_string(index) + ", the first one is used instead [Negative]");
        index = 0;
    }

    const std::vector<std::string>* list = &defaultLevelList;
    // With 3 default and 2 loop scenes, level 4 becomes index 1 of the loop list. Without loop
    // scenes it stays 4 in the default list, and `eMod` then gives 4 % 3 = 1.
    if (index >= Size(defaultLevelList) && !loopLevelList.empty())
    {
        index -= Size(defaultLevelList);
        list = &loopLevelList;
    }

    const int selected = GetIndex(index, *list);
    // Only an empty list gives -1; leaving here keeps the previous selection as it was.
    if (selected < 0)
        return {};

    lastSelectedIndex = selected;
    // A copy, so a later change to the public lists does not alter what `GetLastSceneName`
    // returns.
    lastSelectedList = *list;
    return (*list)[static_cast<std::size_t>(selected)];
}

int LevelList::GetIndex(int index, const std::vector<std::string>& list) const
{
    const int count = Size(list);
    if (count == 0)
    {
        LogError("Unable to select a level in an empty list [NoLevel]");
        return -1;
    }
    if (index < 0)
    {
        LogError("Unable to select the level " + std::to_string(index) + ", the first one is used instead [Negative]");
        return 0;
    }

    switch (indexLimitManagement)
    {
    case EIndexLimit::eClamp:
        return std::min(index, count - 1);
    case EIndexLimit::eMod:
        return index % count;
    case EIndexLimit::eRand:
    {
        // Numbers inside the list keep their order; only those past its end are drawn.
        if (index < count)
            return index;
        int drawn = Engine::Random::Range(0, count);
        // Without the `count > 1` test, a list of one scene could repeat the same draw forever.
        while (drawn == lastSelectedIndex && count > 1)
            drawn = Engine::Random::Range(0, count);
        return drawn;
    }
    case EIndexLimit::eNone:
        break;
    }

    if (index >= count)
    {
        LogError("Unable to select the level " + std::to_string(index) + " in a list of " + std::to_string(count) +
                 ", the last one is used instead [OutOfRange]");
        return count - 1;
    }
    return index;
}

std::string LevelList::GetLastSceneName() const
{
    if (!lastSelectedList || lastSelectedIndex < 0 || lastSelectedIndex >= Size(*lastSelectedList))
    {
        LogError("Unable to retieve the last level : None Selected");
        return {};
    }
    return (*lastSelectedList)[static_cast<std::size_t>(lastSelectedIndex)];
}

int LevelList::GetIndexFromScene(const std::string& sceneName)
{
    // Every number below `LevelCount` falls inside one of the lists, so the limit rule never
    // alters it here. A scene listed twice gives its lowest level number.
    for (int level = 0; level < LevelCount(); ++level)
    {
        if (GetSceneName(level) == sceneName)
            return level;
    }
    return -1;
}

int LevelList::GetLevelSceneLoadedIndex()
{
    if (!SceneManager::IsValid())
        return -1;
    for (int level = 0; level < LevelCount(); ++level)
    {
        if (SceneManager::Instance()->IsSceneLoaded(GetSceneName(level)))
            return level;
    }
    return -1;
}

} // namespace Maldrek
