#pragma once

namespace Engine
{

/// Registers the engine's component and data types, and the loaders of its kinds of asset, so that scenes, data
/// files and `Assets::Load` can name them. Registering twice changes nothing.
void RegisterEngineTypes();

} // namespace Engine
