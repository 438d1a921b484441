/*
 * Stores one TypeInfo per registered name and finds it again by name or by C++ type. Add fills
 * both indexes, the Find overloads read them, and CallMethodByName goes from an object's runtime
 * type to its TypeInfo and on to the named method. The registry is an ordinary static, not a
 * PerRun value, so pointers handed out in one run still hold in the next.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Console.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine
{

namespace
{
/// Types are registered once per process; later runs find them already there.
struct Registry
{
    // Owns the infos; `byType` only points at them. The transparent comparison lets a string_view
    // be looked up without building a string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& Types()
{
    static Registry registry;
    return registry;
}
} // namespace

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const
{
    for (const MethodInfo& method : methods)
        if (method.name == methodName)
            return &method;
    return nullptr;
}

const TypeInfo& TypeRegistry::Add(TypeInfo info)
{
    auto& registry = Types();
    // The first registration of a name wins: a repeat returns the stored info and drops the new
    // one, its run order included. Only a different C++ type under that name is reported.
    if (const auto known = registry.byName.find(info.name); known != registry.byName.end())
    {
        if (known->second->type != info.type)
            Console::Error(fmt::format("Two types are registered as {}: {} and {}", info.name,
                                       FullTypeName(*known->second->type), FullTypeName(*info.type)));
        return *known->second;
    }
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    // The info lives on the heap, so this reference stays valid when `owned` moves into the map.
    const TypeInfo& added = *owned;
    registry.byType[std::type_index(*added.type)] = &added;
    registry.byName.emplace(added.name, std::move(owned));
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name)
{
    const auto& registry = Types();
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type)
{
    const auto& registry = Types();
    const auto found = registry.byType.find(std::type_index(type));
    return found == registry.byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All()
{
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : Types().byName)
        all.push_back(info.get());
    return all;
}

bool Detail::CallMethodByName(Object& target, const std::string& method, std::span<const MethodArgument> arguments)
{
    // The typeid of a polymorphic reference is the object's most derived type, which is what makes
    // the downcast inside `call` valid.
    const TypeInfo* type = TypeRegistry::Find(typeid(target));
    const MethodInfo* found = type ? type->FindMethod(method) : nullptr;
    if (!found)
    {
        Console::Error(
            fmt::format("{} has no method {} to call", type ? type->name : ShortTypeName(typeid(target)), method),
            &target);
        return false;
    }
    // A missing argument, or one of another type than the parameter, reaches the method as a
    // value-initialised one, and the result is still true.
    found->call(target, arguments);
    return true;
}

} // namespace Engine
