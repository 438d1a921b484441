#pragma once

namespace Content
{

/// Writes "EndlessRoad": the endless road's chunks laid ahead of a rider who rides on for ever, the older cars
/// coming and going on its four lanes, a passer-by on each new chunk, the crossings' lights taking turns, and the
/// follower, a little drone, riding along; seen from behind the rider.
void MakeEndlessRoad();

/// The rider's speed and where the camera rides behind it.
namespace EndlessRoadView
{
inline constexpr float RiderSpeed = 12; ///< Metres per second along +z.
} // namespace EndlessRoadView

} // namespace Content
