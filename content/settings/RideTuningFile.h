#pragma once

namespace Content
{

/// Copies the ride's tuning, content/tuning/Ride.json, into the data folder once it has read back whole.
void CopyRideTuning();

} // namespace Content
