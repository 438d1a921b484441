#pragma once

namespace VorlaInternal
{

/// Registers the types of analytics and its back-ends, the rating manager and the emulation (called by
/// `RegisterSdkTypes`).
void RegisterAnalyticsRatingAndEmulationTypes();

} // namespace VorlaInternal
