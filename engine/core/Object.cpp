#include "engine/core/Object.h"

#include "engine/core/NoDestructor.h"

#include <vector>

namespace Engine
{

namespace
{
struct Slot
{
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

/// Slots are reused, newest free first; each reuse bumps the generation so that old handles stay null.
struct ObjectTable
{
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<std::uint32_t> freeSlots;
};

// The table outlives runs: objects of a run are all deleted before the next one starts, so its handles
// never dangle, and generations keep growing so that a handle of an earlier run never matches. It also
// outlives the process's other statics, since an asset that one of them still holds is an object too.
ObjectTable& Table()
{
    static NoDestructor<ObjectTable> table;
    return *table;
}
} // namespace

Object::Object()
{
    auto& table = Table();
    std::uint32_t slot = 0;
    if (table.freeSlots.empty())
    {
        slot = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    else
    {
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    table.slots[slot].object = this;
    handle = {slot, table.slots[slot].generation};
}

Object::~Object()
{
    auto& table = Table();
    auto& slot = table.slots[handle.slot];
    slot.object = nullptr;
    ++slot.generation;
    table.freeSlots.push_back(handle.slot);
}

Object* Object::Find(ObjectHandle handle)
{
    const auto& table = Table();
    if (handle.slot == 0 || handle.slot >= table.slots.size())
        return nullptr;
    const auto& slot = table.slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

} // namespace Engine
