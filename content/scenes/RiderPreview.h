#pragma once

namespace Content
{

/// "RiderPreview": the rider seated on the bicycle on a short stretch of street in daylight, hands on the grips and
/// feet on the pedals, seen from behind and above as the ride sees it.
void MakeRiderPreview();

} // namespace Content
