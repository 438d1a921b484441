#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{

/// A broken rule of the engine's contract that the caller could have tested first: following a null `Ref`,
/// taking from an empty container. It unwinds to the hook that was running, which logs it as an error naming
/// the component, and the frame goes on.
class CheckedFailure : public std::runtime_error
{
public:
    explicit CheckedFailure(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] void Fail(const std::string& message);

} // namespace Engine
