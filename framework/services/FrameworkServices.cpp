#include "framework/services/FrameworkServices.h"

#include "engine/core/TypeRegistry.h"

namespace Maldrek
{

void RegisterFrameworkServicesTypes()
{
}

} // namespace Maldrek
