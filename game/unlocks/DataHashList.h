#pragma once

#include "game/customization/CustomizationObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The saved form of a list that a hand edit must not change: one list-of-text preference whose last cell is the
/// digest (`HashString`) of the other cells joined with nothing between them. A list whose digest does not match
/// loads as absent.
namespace HashedList
{
/// Writes the cells and their digest under the key, and flushes the store.
void Save(std::string_view dataname, const std::vector<std::string>& cells);
/// The saved data cells, or none when the key holds nothing, or (after an error) when the digest does not match.
std::optional<std::vector<std::string>> Load(std::string_view dataname);
} // namespace HashedList

/// A hashed list of texts.
class DataHashList
{
public:
    std::vector<std::string> data;

    void Save(std::string_view dataname) const;
    /// Appends the saved cells to `data`; false, leaving `data` as it was, when there is no valid saved list.
    bool Load(std::string_view dataname);
};

/// A hashed list of catalogue items, saved as their paths.
template <typename T>
class CustomizationPartList
{
public:
    std::vector<std::shared_ptr<T>> data;

    void Save(std::string_view dataname) const
    {
        std::vector<std::string> cells;
        cells.reserve(data.size());
        for (const auto& item : data)
            cells.push_back(item ? item->Path() : std::string());
        HashedList::Save(dataname, cells);
    }

    /// Appends the item of each saved path (none for a path whose asset is missing); false, leaving `data` as it
    /// was, when there is no valid saved list.
    bool Load(std::string_view dataname)
    {
        const auto cells = HashedList::Load(dataname);
        if (!cells)
            return false;
        for (const std::string& cell : *cells)
            data.push_back(CustomizationObjectHelper::LoadCustomizationObject<T>(cell));
        return true;
    }
};
