/*
 * Makes compiler type names readable for error messages, falling back to the raw name when
 * demangling fails.
 */
#include "engine/core/TypeName.h"

#include "engine/core/Failure.h"
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine
{

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string full = FullTypeName(type);
    const auto templateStart = full.find('<');
    // Searching back from the first '<' skips colons inside template arguments:
    // "Engine::Ref<Engine::Object>" gives "Ref<Engine::Object>".
    const auto lastColon = full.rfind("::", templateStart);
    return lastColon == std::string::npos ? full : full.substr(lastColon + 2);
}

void Detail::FailNullRef(const std::type_info& type)
{
    Fail("Followed a null reference to " + ShortTypeName(type));
}

} // namespace Engine
