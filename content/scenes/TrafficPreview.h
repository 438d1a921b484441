#pragma once

namespace Content
{

/// Writes "TrafficPreview": the street's templates laid out as the level builder lays them (three lanes, a side
/// road on the left), filled with the traffic: cars both ways, the bus, the motorbike, the junction's lights (the
/// main street's green, the side road's red), pedestrians on the sidewalks, the rider and a flock of riders around
/// it; seen from where the ride camera follows the rider.
void MakeTrafficPreview();

/// Where the previewed rider rides, and where the ride camera sits behind it.
namespace TrafficPreviewView
{
inline constexpr float RiderX = 6;
inline constexpr float RiderZ = 10;
} // namespace TrafficPreviewView

} // namespace Content
