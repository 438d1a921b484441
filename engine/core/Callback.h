#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine
{

/// A value passed to a method that is called by name (a button's handler, an animation event, a dialog answer).
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string>;

namespace Detail
{
/// Calls a registered method of the target's type by name; false when the type has no such method.
bool CallMethodByName(Object& target, const std::string& method, std::span<const MethodArgument> arguments);

template <typename T>
MethodArgument ToMethodArgument(const T& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return std::monostate{};
}
} // namespace Detail

/// An ordered list of targets to call. Entries are equal when they name the same method of the same object.
/// A call runs the list as it stood when the call began, and skips targets that have been destroyed.
/// The list is shared between copies until one of them changes, so taking it for a call is cheap.
template <typename... Args>
class Callback
{
public:
    Callback() = default;

    template <typename T>
    Callback(std::type_identity_t<T>* object, void (T::*method)(Args...))
    {
        Target target;
        target.identity = object;
        if constexpr (std::derived_from<T, Object>)
            target.handle = static_cast<Object*>(object)->Handle();
        static_assert(sizeof(method) <= sizeof(target.method));
        std::memcpy(target.method.data(), &method, sizeof(method));
        target.thunk = [](const Target& self, Args... args)
        {
            void (T::*stored)(Args...) = nullptr;
            std::memcpy(&stored, self.method.data(), sizeof(stored));
            (const_cast<T*>(static_cast<const T*>(self.identity))->*stored)(std::forward<Args>(args)...);
        };
        targets = std::make_shared<const std::vector<Target>>(1, std::move(target));
    }

    /// A plain function: equal to another entry of the same function.
    Callback(void (*function)(Args...))
    {
        Target target;
        std::memcpy(target.method.data(), &function, sizeof(function));
        target.thunk = [](const Target& self, Args... args)
        {
            void (*stored)(Args...) = nullptr;
            std::memcpy(&stored, self.method.data(), sizeof(stored));
            stored(args...);
        };
        targets = std::make_shared<const std::vector<Target>>(1, std::move(target));
    }

    /// Any callable: equal only to copies of this entry. `owner`, when given, must be alive for it to run.
    template <typename F>
        requires std::invocable<F&, Args...> && (!std::is_pointer_v<std::decay_t<F>>) &&
                 (!std::same_as<std::decay_t<F>, Callback>)
    Callback(F function, const Object* owner = nullptr)
    {
        Target target;
        auto stored = std::make_shared<std::function<void(Args...)>>(std::move(function));
        target.identity = stored.get();
        target.function = std::move(stored);
        if (owner)
            target.handle = owner->Handle();
        target.thunk = [](const Target& self, Args... args) { (*self.function)(std::forward<Args>(args)...); };
        targets = std::make_shared<const std::vector<Target>>(1, std::move(target));
    }

    /// Runs every target, in order, as the list stood when the call began.
    void operator()(const Args&... args) const
    {
        const auto snapshot = targets;
        if (!snapshot)
            return;
        for (const Target& target : *snapshot)
        {
            if (target.handle && !Object::Find(target.handle))
                continue;
            if (target.methodName.empty())
                target.thunk(target, args...);
            else
                CallPersistent(target, args...);
        }
    }

    /// Appends the other list's targets.
    Callback& operator+=(const Callback& other)
    {
        if (other.Empty())
            return *this;
        auto combined = Copy();
        combined.insert(combined.end(), other.targets->begin(), other.targets->end());
        Replace(std::move(combined));
        return *this;
    }

    /// Removes the last place where the other list's targets occur as one run; nothing when they do not.
    Callback& operator-=(const Callback& other)
    {
        if (Empty() || other.Empty() || other.Count() > Count())
            return *this;
        const auto& mine = *targets;
        const auto& theirs = *other.targets;
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;)
        {
            if (!std::equal(theirs.begin(), theirs.end(), mine.begin() + static_cast<std::ptrdiff_t>(start)))
                continue;
            auto remaining = Copy();
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(start),
                            remaining.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()));
            Replace(std::move(remaining));
            break;
        }
        return *this;
    }

    template <typename T>
    void Add(std::type_identity_t<T>* object, void (T::*method)(Args...))
    {
        *this += Callback(object, method);
    }

    template <typename T>
    void Remove(std::type_identity_t<T>* object, void (T::*method)(Args...))
    {
        *this -= Callback(object, method);
    }

    /// An entry saved with a scene: the method is found by name on the target's registered type.
    void AddPersistent(const Object& target, std::string method)
    {
        Target entry;
        entry.identity = &target;
        entry.handle = target.Handle();
        entry.methodName = std::move(method);
        auto list = Copy();
        list.push_back(std::move(entry));
        Replace(std::move(list));
    }

    struct PersistentEntry
    {
        ObjectHandle target;
        std::string method;
    };

    /// The entries that were added by name, which are the ones a scene file keeps.
    std::vector<PersistentEntry> PersistentEntries() const
    {
        std::vector<PersistentEntry> entries;
        if (targets)
        {
            for (const Target& target : *targets)
                if (!target.methodName.empty())
                    entries.push_back({target.handle, target.methodName});
        }
        return entries;
    }

    /// Points the entries added by name at other objects, as a copy of a template needs.
    template <typename Remap>
    void RemapPersistent(Remap&& remap)
    {
        if (PersistentEntries().empty())
            return;
        auto list = Copy();
        for (Target& target : list)
        {
            if (target.methodName.empty())
                continue;
            target.handle = remap(target.handle);
            target.identity = Object::Find(target.handle);
        }
        Replace(std::move(list));
    }

    void Clear() { targets.reset(); }
    bool Empty() const { return !targets || targets->empty(); }
    std::size_t Count() const { return targets ? targets->size() : 0; }

private:
    struct Target
    {
        const void* identity = nullptr;
        ObjectHandle handle; ///< Set when the target is an engine object, so that a destroyed one is skipped.
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        void (*thunk)(const Target&, Args...) = nullptr;
        std::shared_ptr<std::function<void(Args...)>> function;
        std::string methodName; ///< Set for entries added by name.

        bool operator==(const Target& other) const
        {
            return identity == other.identity && method == other.method && thunk == other.thunk &&
                   methodName == other.methodName;
        }
    };

    static void CallPersistent(const Target& target, const Args&... args)
    {
        Object* object = Object::Find(target.handle);
        if (!object)
            return;
        const std::array<MethodArgument, sizeof...(Args)> arguments{Detail::ToMethodArgument(args)...};
        Detail::CallMethodByName(*object, target.methodName, arguments);
    }

    std::vector<Target> Copy() const { return targets ? *targets : std::vector<Target>{}; }

    void Replace(std::vector<Target> list)
    {
        if (list.empty())
            targets.reset();
        else
            targets = std::make_shared<const std::vector<Target>>(std::move(list));
    }

    std::shared_ptr<const std::vector<Target>> targets;
};

} // namespace Engine
