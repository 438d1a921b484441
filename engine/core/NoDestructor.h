#pragma once

#include <memory>
#include <new>
#include <utility>

namespace Engine
{

/// Holds a static value that is built on first use and never destroyed, for tables that other statics may
/// still reach while the process ends (an asset cache that releases its objects, say). What it holds stays
/// reachable, so the leak checker does not count it.
template <typename T>
class NoDestructor
{
public:
    template <typename... Args>
    explicit NoDestructor(Args&&... args)
    {
        std::construct_at(Pointer(), std::forward<Args>(args)...);
    }

    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;

    T& operator*() { return *Pointer(); }
    T* operator->() { return Pointer(); }

private:
    T* Pointer() { return std::launder(reinterpret_cast<T*>(storage)); }

    alignas(T) unsigned char storage[sizeof(T)];
};

} // namespace Engine
