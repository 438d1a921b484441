#pragma once

namespace Maldrek
{

/// Registers the framework core's component and data types, so that scenes and data files can name them.
void RegisterFrameworkCoreTypes();

/// The framework's start-up steps, run once per run before the first scene is built: the event bus table,
/// the preferences registry and the log settings.
void StartFrameworkCore();

} // namespace Maldrek
