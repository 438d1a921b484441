#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

class TypeInfo;

/// A slot in the object table and the generation that was current when the object took it. A handle whose
/// generation no longer matches its slot names an object that has been destroyed.
struct ObjectHandle
{
    std::uint32_t slot = 0; ///< 0 is never used, so a default handle is null.
    std::uint32_t generation = 0;

    bool operator==(const ObjectHandle&) const = default;
    explicit operator bool() const { return slot != 0; }
};

/// Anything that a `Ref` can point at and that can be destroyed: scene objects and their components.
/// It takes a slot in the object table when it is made and gives it back when it is deleted.
class Object
{
public:
    Object();
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return handle; }

    /// The registered type, or none for types that were never registered.
    virtual const TypeInfo* Type() const { return nullptr; }

    /// A name for messages: the scene object's name, or its owner's for a component.
    virtual std::string DisplayName() const = 0;

    /// Finds a live object by its handle, or none.
    static Object* Find(ObjectHandle handle);

private:
    ObjectHandle handle;
};

} // namespace Engine
