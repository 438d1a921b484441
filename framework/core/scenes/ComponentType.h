#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Maldrek::Helper
{

/// A component type chosen at run time, as the scene object helpers take it: it tells whether a component is
/// of the type or of one derived from it.
class ComponentType
{
public:
    template <typename T>
        requires std::derived_from<T, Engine::Component>
    static ComponentType Of()
    {
        return ComponentType(typeid(T),
                             [](const Engine::Component& component)
                             {
                                 if constexpr (std::is_same_v<T, Engine::Component>)
                                 {
                                     return true;
                                 }
                                 else
                                 {
                                     return dynamic_cast<const T*>(&component) != nullptr;
                                 }
                             });
    }

    bool IsTypeOf(const Engine::Component& component) const { return matches(component); }

    /// With its namespaces, as "Engine::Animator".
    std::string FullName() const { return Engine::FullTypeName(*type); }

private:
    using Matcher = bool (*)(const Engine::Component&);

    ComponentType(const std::type_info& type, Matcher matches) : type(&type), matches(matches) {}

    const std::type_info* type;
    Matcher matches;
};

} // namespace Maldrek::Helper
