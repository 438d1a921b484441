#pragma once

namespace Engine
{

/// Registers the engine's component and data types, so that scenes and data files can name them, and the
/// loaders of its kinds of asset. The application calls it once at start.
void RegisterEngineTypes();

} // namespace Engine
