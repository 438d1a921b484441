#include "framework/core/FrameworkCore.h"

#include "engine/core/TypeRegistry.h"

namespace Maldrek
{

void RegisterFrameworkCoreTypes() {}

void StartFrameworkCore() {}

} // namespace Maldrek
