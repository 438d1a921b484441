#pragma once

namespace VorlaInternal
{

/// Registers the SDK's component and data types, so that scenes, templates and data files can name them.
void RegisterSdkTypes();

} // namespace VorlaInternal
