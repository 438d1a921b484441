#pragma once

namespace VorlaInternal
{

/// The settings' `skipAdsInEditor`: emulated ads close as soon as they open, and no banner loads.
bool SkipAdsInEditor();

} // namespace VorlaInternal
