#pragma once

namespace Maldrek
{

/// Registers the framework services' component and data types, so that scenes and data files can name them.
void RegisterFrameworkServicesTypes();

/// The start-up step that runs once the first scene's objects exist: the touch layer's finger records.
void StartFrameworkServices();

} // namespace Maldrek
