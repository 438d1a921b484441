#pragma once

namespace Engine
{

/// Registers the engine's component types, so that scenes and templates can name them. Registering twice changes
/// nothing.
void RegisterEngineTypes();

} // namespace Engine
