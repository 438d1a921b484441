#pragma once

#include <string>
#include <typeinfo>

namespace Engine
{

/// The readable name of a C++ type, with its namespaces ("Maldrek::SceneManager").
std::string FullTypeName(const std::type_info& type);

/// The name without namespaces or template arguments' namespaces ("SceneManager").
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string FullTypeName()
{
    return FullTypeName(typeid(T));
}

template <typename T>
std::string ShortTypeName()
{
    return ShortTypeName(typeid(T));
}

} // namespace Engine
