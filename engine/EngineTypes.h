#pragma once

namespace Engine
{

/// Registers the engine's component and data types, so that scenes and data files can name them.
void RegisterEngineTypes();

} // namespace Engine
