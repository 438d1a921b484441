#pragma once

namespace Maldrek
{

/// Registers the framework services' component and data types, so that scenes and data files can name them.
void RegisterFrameworkServicesTypes();

} // namespace Maldrek
