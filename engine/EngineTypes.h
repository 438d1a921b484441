#pragma once

namespace Engine
{

/// Registers the engine's component and data types, so that scenes and data files can name them, and the
/// loaders of the engine's kinds of asset (meshes, textures, materials, sprites).
void RegisterEngineTypes();

} // namespace Engine
