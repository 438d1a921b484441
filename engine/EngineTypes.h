#pragma once

namespace Engine
{

/// Registers the engine's component types, so that scenes and templates can name them, and the loaders of
/// its kinds of asset. The application calls it once at start.
void RegisterEngineTypes();

} // namespace Engine
