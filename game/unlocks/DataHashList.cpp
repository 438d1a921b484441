/*
 * Stores a list of texts with a digest as its last cell, and gives the list back only when the
 * digest recomputed on loading matches. DataHashList and the header's item list both go through
 * these two functions, so they share one saved form.
 */
#include "game/unlocks/DataHashList.h"

#include "engine/core/Console.h"
#include "framework/core/prefs/PrefsData.h"
#include "game/unlocks/HashString.h"

using Maldrek::Data::PrefsListString;

void HashedList::Save(std::string_view dataname, const std::vector<std::string>& cells)
{
    PrefsListString saved{std::string(dataname), std::vector<std::string>()};
    // Construction can bring in the cells already stored, as Load relies on, and the new cells
    // must not follow the old ones.
    saved.list.clear();
    std::string joined;
    for (const std::string& cell : cells)
    {
        saved.list.push_back(cell);
        joined += cell;
    }
    // Even an empty list saves this one cell, so it loads as an empty list and not as absent.
    saved.list.push_back(HashString::Hash(joined));
    saved.Save();
    saved.Release();
}

std::optional<std::vector<std::string>> HashedList::Load(std::string_view dataname)
{
    PrefsListString saved{std::string(dataname), std::vector<std::string>()};
    saved.Release();
    if (saved.list.empty())
        return std::nullopt;

    // The check above ensures a last cell, so end() - 1 is valid.
    std::vector<std::string> cells(saved.list.begin(), saved.list.end() - 1);
    std::string joined;
    for (const std::string& cell : cells)
        joined += cell;
    if (HashString::Hash(joined) != saved.list.back())
    {
        Engine::Console::Error("Unable to load data " + std::string(dataname) + " [InvalidHash]");
        return std::nullopt;
    }
    return cells;
}

void DataHashList::Save(std::string_view dataname) const
{
    HashedList::Save(dataname, data);
}

bool DataHashList::Load(std::string_view dataname)
{
    const auto cells = HashedList::Load(dataname);
    if (!cells)
        return false;
    data.insert(data.end(), cells->begin(), cells->end());
    return true;
}
