#pragma once

#include "game/customization/CustomizationObject.h"
#include "game/unlocks/UnlockManager.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

/// What the avatars share about their lists of worn items: each list holds at most one item of each class, an
/// unlocked item is worn in place of the one of its class, and a locked one is only tried on.
namespace WornItems
{
/// Whether `held` is an item of exactly that class.
template <typename Item>
bool IsOfKind(const std::shared_ptr<Item>& held, const std::type_info& kind)
{
    if (!held)
        return false;
    const Item& object = *held;
    return typeid(object) == kind;
}

/// The first entry of exactly the class of `item`, or none.
template <typename Item>
std::shared_ptr<Item> FindSameKind(const std::vector<std::shared_ptr<Item>>& list, const Item& item)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&item](const auto& held) { return IsOfKind(held, typeid(item)); });
    return found == list.end() ? nullptr : *found;
}

/// Takes out the first entry of the same class as `item`, when there is one.
template <typename Item>
void RemoveSameKind(std::vector<std::shared_ptr<Item>>& list, const Item& item)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&item](const auto& held) { return IsOfKind(held, typeid(item)); });
    if (found != list.end())
        list.erase(found);
}

/// Wears an unlocked item, or tries a locked one on, in place of the item of its class.
template <typename Item>
void Wear(std::vector<std::shared_ptr<Item>>& worn, std::vector<std::shared_ptr<Item>>& previews,
          const std::shared_ptr<Item>& item)
{
    if (UnlockManager::IsLocked(item.get()))
    {
        RemoveSameKind(previews, *item);
        previews.push_back(item);
        return;
    }
    RemoveSameKind(worn, *item);
    RemoveSameKind(previews, *item);
    worn.push_back(item);
}

/// Whether the list holds that very item.
template <typename Item>
bool Holds(const std::vector<std::shared_ptr<Item>>& list, const CustomizationObject* obj)
{
    return std::any_of(list.begin(), list.end(), [obj](const auto& held) { return held.get() == obj; });
}

/// The first entry of exactly the class T, or none.
template <typename T, typename Item>
std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<Item>>& list)
{
    for (const auto& item : list)
        if (IsOfKind(item, typeid(T)))
            return std::static_pointer_cast<T>(item);
    return nullptr;
}
} // namespace WornItems
