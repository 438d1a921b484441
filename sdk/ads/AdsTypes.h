#pragma once

namespace VorlaInternal
{

/// Registers the types of consent, ads and the banner insert (called by `RegisterSdkTypes`).
void RegisterAdsAndPrivacyTypes();

} // namespace VorlaInternal
