#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <typeinfo>

namespace Engine
{

namespace Detail
{
[[noreturn]] void FailNullRef(const std::type_info& type);
}

/// A reference to an object that the scene owns: a slot and a generation, null once the target is
/// destroyed. Following a null `Ref` is a checked failure with a message, never undefined behaviour.
/// Two refs are equal when they lead to the same live object, so a destroyed target equals null.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
    Ref(T& object) : Ref(&object) {}

    template <typename U>
        requires std::derived_from<U, T> && (!std::same_as<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    /// The target, or none when it is null or destroyed.
    T* Get() const { return static_cast<T*>(Object::Find(handle)); }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = Get();
        if (!object)
            Detail::FailNullRef(typeid(T));
        return *object;
    }

    explicit operator bool() const { return Get() != nullptr; }

    template <typename U>
    bool operator==(const Ref<U>& other) const
    {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    /// The same target seen as another type, or null when it is not one.
    template <typename U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    ObjectHandle Handle() const { return handle; }
    static Ref FromHandle(ObjectHandle handle)
    {
        Ref ref;
        ref.handle = handle;
        return ref;
    }

private:
    ObjectHandle handle;
};

} // namespace Engine
