#pragma once

#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Maldrek
{

/// What the program knows of its own types: the types registered with the engine stand for its code.
class Assemblies
{
public:
    /// Every registered type that derives, directly or not, from T (T itself left out), by name. A type is
    /// tested on a throwaway instance, so registered types without a default constructor are not listed.
    template <typename T>
    static std::vector<const Engine::TypeInfo*> RetieveAllSubclassOfType()
    {
        std::vector<const Engine::TypeInfo*> found;
        for (const Engine::TypeInfo* info : Engine::TypeRegistry::All())
        {
            if (!info->create || *info->type == typeid(T))
                continue;
            const auto sample = info->create();
            if (dynamic_cast<const T*>(sample.get()))
                found.push_back(info);
        }
        return found;
    }

    /// The full name of the value's run-time type.
    template <typename T>
    static std::string GetVariableName(const T& expr)
    {
        return Engine::FullTypeName(typeid(expr));
    }
};

} // namespace Maldrek
