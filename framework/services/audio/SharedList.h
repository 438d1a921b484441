#pragma once

#include "engine/core/Fields.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Maldrek::Audio
{

/// A list that several holders can share, as the copies of one sound share its clips, markers and live sources.
/// Copying a `SharedList` shares the list; `Clone` gives a list of its own with the same items. Saved, loaded and
/// copied with a scene as the plain list it holds.
template <typename T>
class SharedList
{
public:
    SharedList() = default;

    /// A new list with copies of the items.
    SharedList Clone() const
    {
        SharedList clone;
        *clone.items = *items;
        return clone;
    }

    std::vector<T>& Items() const { return *items; }
    bool SharesWith(const SharedList& other) const { return items == other.items; }

    auto begin() const { return items->begin(); }
    auto end() const { return items->end(); }
    std::size_t size() const { return items->size(); }
    bool empty() const { return items->empty(); }
    T& operator[](std::size_t index) const { return (*items)[index]; }
    T& front() const { return items->front(); }
    void push_back(T item) const { items->push_back(std::move(item)); }
    void clear() const { items->clear(); }

private:
    std::shared_ptr<std::vector<T>> items = std::make_shared<std::vector<T>>();
};

} // namespace Maldrek::Audio

/// A shared list is saved as its items; loading and copying fill the holder's list in place, so whoever shares
/// it sees the new items.
template <typename T>
struct Engine::ValueTraits<Maldrek::Audio::SharedList<T>>
{
    using List = Maldrek::Audio::SharedList<T>;

    static Data Save(const List& list, SaveContext& context) { return Detail::SaveValue(list.Items(), context); }
    static void Load(const Data& saved, List& list, LoadContext& context)
    {
        Detail::LoadValue(saved, list.Items(), context);
    }
    static void Copy(const List& from, List& to)
    {
        if (!from.SharesWith(to))
            Detail::CopyValue(from.Items(), to.Items());
    }
    static void Remap(List& list, RemapContext& context) { Detail::RemapValue(list.Items(), context); }
};
