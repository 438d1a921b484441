/*
 * Reports a broken rule by throwing `CheckedFailure`, so control never returns.
 */
#include "engine/core/Failure.h"

namespace Engine
{

void Fail(const std::string& message)
{
    throw CheckedFailure(message);
}

} // namespace Engine
